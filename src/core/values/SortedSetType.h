#pragma once

#include <memory>
#include <mutex>
#include <set>

namespace game {

// A set kept in T's natural order (enumerations by their numbers) behind one lock per T, shared by
// every sorted set of that T. It publishes nothing.
//
// The set is handed out shared: callers add, test, count and enumerate on it without the lock, and a
// set obtained before ResetEmpty stays valid (it is simply no longer the one held).
template <class T>
class SortedSetType {
public:
    using Set = std::set<T>;

    SortedSetType() : sortedSet(std::make_shared<Set>()) {}
    virtual ~SortedSetType() = default;
    SortedSetType(const SortedSetType&) = delete;
    SortedSetType& operator=(const SortedSetType&) = delete;

    std::shared_ptr<Set> SortedSet() const {
        std::lock_guard<std::recursive_mutex> lock(c_lock());
        return sortedSet;
    }

    // Replaces the held set by a new empty one.
    void ResetEmpty() {
        auto fresh = std::make_shared<Set>();
        std::lock_guard<std::recursive_mutex> lock(c_lock());
        sortedSet = std::move(fresh);
    }

protected:
    static std::recursive_mutex& c_lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    std::shared_ptr<Set> sortedSet;
};

}  // namespace game
