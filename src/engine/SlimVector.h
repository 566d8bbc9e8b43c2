#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

// A vector in two pointers: every scene object holds two (children and components), most of them
// short or empty. Its capacity is kept in front of the elements, in what the allocator's rounding
// leaves over anyway, so walking it costs what walking a std::vector does. Its elements must move
// without throwing.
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
    static_assert(alignof(T) <= alignof(std::max_align_t));

    SlimVector() = default;
    SlimVector(const SlimVector& other) {
        if (other.empty()) return;
        first = Allocate(other.size());
        last = first;
        for (const T& item : other) {
            std::construct_at(last, item);
            ++last;
        }
    }
    SlimVector(SlimVector&& other) noexcept
        : first(std::exchange(other.first, nullptr)), last(std::exchange(other.last, nullptr)) {}
    SlimVector& operator=(SlimVector other) noexcept {
        std::swap(first, other.first);
        std::swap(last, other.last);
        return *this;
    }
    ~SlimVector() {
        clear();
        Deallocate(first);
    }

    size_t size() const { return static_cast<size_t>(last - first); }
    bool empty() const { return first == last; }

    T& operator[](size_t i) { return first[i]; }
    const T& operator[](size_t i) const { return first[i]; }
    const T& at(size_t i) const {
        if (i >= size()) throw std::out_of_range("SlimVector::at");
        return first[i];
    }
    T& front() { return *first; }
    const T& front() const { return *first; }
    T& back() { return last[-1]; }
    const T& back() const { return last[-1]; }

    iterator begin() { return first; }
    iterator end() { return last; }
    const_iterator begin() const { return first; }
    const_iterator end() const { return last; }
    const_iterator cbegin() const { return first; }
    const_iterator cend() const { return last; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    void push_back(T value) {
        if (size() == Capacity()) Grow();
        std::construct_at(last, std::move(value));
        ++last;
    }

    iterator insert(const_iterator pos, T value) {
        const size_t at = static_cast<size_t>(pos - first);
        if (size() == Capacity()) Grow();
        if (first + at == last) {
            std::construct_at(last, std::move(value));
        } else {
            std::construct_at(last, std::move(last[-1]));
            std::move_backward(first + at, last - 1, last);
            first[at] = std::move(value);
        }
        ++last;
        return first + at;
    }

    iterator erase(const_iterator pos) {
        T* at = first + (pos - first);
        std::move(at + 1, last, at);
        --last;
        std::destroy_at(last);
        return at;
    }

    // First to last, as std::vector does; the size drops once all are gone.
    void clear() {
        std::destroy(first, last);
        last = first;
    }

private:
    // The capacity's slot in front of the elements keeps them aligned.
    static constexpr size_t HEADER = std::max(sizeof(uint32_t), alignof(T));

    size_t Capacity() const { return first ? *CapacitySlot(first) : 0; }
    static uint32_t* CapacitySlot(T* items) {
        return std::launder(reinterpret_cast<uint32_t*>(reinterpret_cast<std::byte*>(items) - HEADER));
    }
    static T* Allocate(size_t n) {
        if (n > (UINT32_MAX - HEADER) / sizeof(T)) throw std::length_error("SlimVector");
        auto* block = static_cast<std::byte*>(::operator new(HEADER + n * sizeof(T)));
        ::new (static_cast<void*>(block)) uint32_t(static_cast<uint32_t>(n));
        return reinterpret_cast<T*>(block + HEADER);
    }
    static void Deallocate(T* items) {
        if (items) ::operator delete(reinterpret_cast<std::byte*>(items) - HEADER);
    }
    void Grow() {
        const size_t capacity = Capacity();
        // One at a time while short (most lists stay at one to four), then by half.
        const size_t grown = capacity < 4 ? capacity + 1 : capacity + capacity / 2;
        T* moved = Allocate(grown);
        T* to = moved;
        for (T* from = first; from != last; ++from, ++to) {
            std::construct_at(to, std::move(*from));
            std::destroy_at(from);
        }
        Deallocate(first);
        first = moved;
        last = to;
    }

    T* first = nullptr;
    T* last = nullptr;
};

}  // namespace engine
