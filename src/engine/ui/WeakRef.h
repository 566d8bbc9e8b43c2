#pragma once

#include <memory>

namespace engine {

// A reference to a component or object that reads as null once its target is destroyed, so widgets
// can hold parts that the game may destroy first (contents of a list, a camera).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { Set(target); }  // NOLINT: assigned like a plain pointer
    WeakRef& operator=(T* target) {
        Set(target);
        return *this;
    }

    T* get() const {
        if (!raw) return nullptr;
        if (weak.expired() && Managed()) return nullptr;
        return raw->IsDestroyed() ? nullptr : raw;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    void Set(T* target) {
        raw = target;
        weak.reset();
        if (target) {
            if (auto owner = target->weak_from_this().lock()) weak = std::shared_ptr<const void>(owner);
        }
    }
    // Whether the target was owned by a shared pointer when set: its weak pointer then has an owner,
    // which it keeps when it expires; one set to an unowned target has none.
    bool Managed() const {
        const std::weak_ptr<const void> none;
        return weak.owner_before(none) || none.owner_before(weak);
    }

    T* raw = nullptr;
    std::weak_ptr<const void> weak;
};

}  // namespace engine
