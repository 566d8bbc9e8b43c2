#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

// A vector in 16 bytes, with its size and capacity held in 32 bits: every scene object holds two
// (children and components), most of them short or empty. Grows as std::vector does, by doubling;
// its elements must move without throwing.
template <class T>
class SlimVector {
public:
    using value_type = T;
    using size_type = size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

    SlimVector() = default;
    SlimVector(const SlimVector& other) {
        if (other.count == 0) return;
        items = Allocate(other.count);
        capacity = other.count;
        for (const T& item : other) {
            std::construct_at(items + count, item);
            ++count;
        }
    }
    SlimVector(SlimVector&& other) noexcept
        : items(std::exchange(other.items, nullptr)),
          count(std::exchange(other.count, 0)),
          capacity(std::exchange(other.capacity, 0)) {}
    SlimVector& operator=(SlimVector other) noexcept {
        std::swap(items, other.items);
        std::swap(count, other.count);
        std::swap(capacity, other.capacity);
        return *this;
    }
    ~SlimVector() {
        clear();
        Deallocate(items, capacity);
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    T& operator[](size_t i) { return items[i]; }
    const T& operator[](size_t i) const { return items[i]; }
    const T& at(size_t i) const {
        if (i >= count) throw std::out_of_range("SlimVector::at");
        return items[i];
    }
    T& front() { return items[0]; }
    const T& front() const { return items[0]; }
    T& back() { return items[count - 1]; }
    const T& back() const { return items[count - 1]; }

    iterator begin() { return items; }
    iterator end() { return items + count; }
    const_iterator begin() const { return items; }
    const_iterator end() const { return items + count; }
    const_iterator cbegin() const { return items; }
    const_iterator cend() const { return items + count; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    void push_back(T value) {
        if (count == capacity) Grow();
        std::construct_at(items + count, std::move(value));
        ++count;
    }

    iterator insert(const_iterator pos, T value) {
        const size_t at = static_cast<size_t>(pos - items);
        if (count == capacity) Grow();
        if (at == count) {
            std::construct_at(items + count, std::move(value));
        } else {
            std::construct_at(items + count, std::move(items[count - 1]));
            std::move_backward(items + at, items + count - 1, items + count);
            items[at] = std::move(value);
        }
        ++count;
        return items + at;
    }

    iterator erase(const_iterator pos) {
        const size_t at = static_cast<size_t>(pos - items);
        std::move(items + at + 1, items + count, items + at);
        --count;
        std::destroy_at(items + count);
        return items + at;
    }

    // First to last, as std::vector does; the size drops once all are gone.
    void clear() {
        std::destroy(items, items + count);
        count = 0;
    }

private:
    static T* Allocate(uint32_t n) { return std::allocator<T>().allocate(n); }
    static void Deallocate(T* p, uint32_t n) {
        if (p) std::allocator<T>().deallocate(p, n);
    }
    void Grow() {
        if (capacity > UINT32_MAX / 2) throw std::length_error("SlimVector");
        const uint32_t grown = capacity == 0 ? 1 : capacity * 2;
        T* moved = Allocate(grown);
        for (uint32_t i = 0; i < count; ++i) {
            std::construct_at(moved + i, std::move(items[i]));
            std::destroy_at(items + i);
        }
        Deallocate(items, capacity);
        items = moved;
        capacity = grown;
    }

    T* items = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
};

}  // namespace engine
