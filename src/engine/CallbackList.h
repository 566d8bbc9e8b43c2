#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list: entries run in the order added; removing takes out the last entry equal
// to the one given, by target object and member function (or by an explicit key), as delegates do.
template <class... Args>
class CallbackList {
public:
    // Identity of an entry: the target object and which of its member functions (or a caller's key).
    struct Key {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Key& o) const { return target == o.target && type == o.type && method == o.method; }
    };

    template <class C, class R>
    static Key KeyOf(C* target, R (C::*method)(Args...)) {
        Key k;
        k.target = target;
        k.type = typeid(method);
        static_assert(sizeof(method) <= sizeof(k.method));
        std::memcpy(k.method.data(), &method, sizeof(method));
        return k;
    }
    static Key KeyOf(const void* target, int tag) {
        Key k;
        k.target = target;
        k.type = typeid(int);
        std::memcpy(k.method.data(), &tag, sizeof(tag));
        return k;
    }

    template <class C, class R>
    void Add(C* target, R (C::*method)(Args...)) {
        Add(KeyOf(target, method), [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); });
    }
    void Add(Key key, std::function<void(Args...)> fn) {
        entries.push_back(std::make_shared<Entry>(Entry{key, std::move(fn)}));
    }

    template <class C, class R>
    bool Remove(C* target, R (C::*method)(Args...)) {
        return Remove(KeyOf(target, method));
    }
    bool Remove(const Key& key) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if ((*it)->key == key) {
                (*it)->removed = true;
                entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    // Entries added during the call wait for the next one; entries removed during it are skipped.
    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (auto& e : snapshot) {
            if (!e->removed) e->fn(args...);
        }
    }

    size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        for (auto& e : entries) e->removed = true;
        entries.clear();
    }

private:
    struct Entry {
        Key key;
        std::function<void(Args...)> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
