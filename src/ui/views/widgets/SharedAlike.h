#pragma once

#include <memory>
#include <utility>

namespace game {

// The value, shared with the last one made alike: the copies of a template fill the same tables
// from the same sprites, which need not be kept once per copy. Never changed once made.
template <class T>
std::shared_ptr<const T> SharedAlike(T value) {
    static thread_local std::weak_ptr<const T> last;
    if (auto shared = last.lock(); shared && *shared == value) return shared;
    auto made = std::make_shared<const T>(std::move(value));
    last = made;
    return made;
}

}  // namespace game
