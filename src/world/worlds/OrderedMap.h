#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

// A small map that keeps its keys in the order they were first set; setting a key again replaces
// its value in place. The world and chain records follow the world table's row order everywhere,
// which an ordered std::map by enumerator value would lose. Linear lookups: it holds a handful of
// entries.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) Set(entry.first, entry.second);
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    const V* Find(const K& key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    // Throws std::out_of_range when the key is missing.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("OrderedMap: no such key");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    // Appends a new key; a key that is already there keeps its place and gets the new value.
    V& Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        entries.emplace_back(key, std::move(value));
        return entries.back().second;
    }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> entries;
};

}  // namespace game
