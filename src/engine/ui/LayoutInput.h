#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class GameObject;

// What layout groups and size fitters work from moves on together: the hierarchy (activation, components,
// parents, order), every rectangle's anchors, pivot and size, and the public layout fields (group settings,
// layout elements, fitters, text content and font, image sprites). Transforms are left out: animations
// move them every frame, and a group only has to put back a child moved that way.
// While the version stands, a layout would place everything where it already is.
// Each change is also marked where it happened, so that a group or fitter lays out again only when
// something it reads moved: the object's own rectangle and those up the chain while a layout group there
// reads its children's sizes (LayoutInputs::Mark); a change without an owner marks everything.
class LayoutInputs {
public:
    static uint64_t Version();
    // Called by a new text measurer: every layout may read differently now.
    static void Changed() {
        ++changes;
        ++everything;
    }
    // Called by a layout field of the component that takes a new value.
    static void Changed(const Component* owner);
    // Marks the object's rectangle, its parent's and further up while a layout group there sizes
    // itself from its children.
    static void Mark(const GameObject& object);
    // The count of marks, and of changes that mark everything.
    static uint64_t Marks() { return marks; }
    static uint64_t Everything() { return everything; }
    // Layout fields changed anywhere (what a group's list of children can follow besides the hierarchy).
    static uint64_t FieldChanges() { return changes; }

    // Tells the fields which component they belong to (done once, by the component's constructor, for
    // fields of its own).
    template <class... F>
    static void Bind(const Component* owner, F&... fields) {
        (fields.BindOwner(owner), ...);
    }

private:
    static thread_local uint64_t changes;
    static thread_local uint64_t everything;
    static thread_local uint64_t marks;
};

// A public field that layouts read: assigned and read like the plain value, but a new value moves the
// layout version on, so that layouts need not be redone every frame.
template <class T>
class LayoutField {
public:
    LayoutField() = default;
    LayoutField(T initial) : value(std::move(initial)) {}  // NOLINT: reads as the plain value
    // A copy belongs to no component until bound.
    LayoutField(const LayoutField& other) : value(other.value) {}
    LayoutField& operator=(const LayoutField& other) { return *this = other.value; }

    LayoutField& operator=(const T& v) {
        if (value == v) return *this;
        value = v;
        LayoutInputs::Changed(Owner());
        return *this;
    }
    LayoutField& operator=(T&& v) {
        if (value == v) return *this;
        value = std::move(v);
        LayoutInputs::Changed(Owner());
        return *this;
    }
    // The owner is kept as its distance back from the field, which lies inside it: a few bytes where a
    // pointer would take eight, in every field of every text and image.
    void BindOwner(const Component* c) {
        ownerOffset = c ? static_cast<uint32_t>(reinterpret_cast<const char*>(this) -
                                                reinterpret_cast<const char*>(c))
                        : 0;
    }

    operator const T&() const { return value; }  // NOLINT: reads as the plain value
    const T& get() const { return value; }
    // The members of the value, or for a pointer (a sprite) those of what it points to.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T> || requires(const T& t) { t.operator->(); }) {
            return (value);
        } else {
            return &value;
        }
    }
    explicit operator bool() const requires requires(const T& t) { static_cast<bool>(t); }
    { return static_cast<bool>(value); }

    friend bool operator==(const LayoutField& a, const T& b) { return a.value == b; }

private:
    // Null when unbound (no field lies at its owner's very start, where the vtable pointer is).
    const Component* Owner() const {
        if (ownerOffset == 0) return nullptr;
        return reinterpret_cast<const Component*>(reinterpret_cast<const char*>(this) - ownerOffset);
    }

    T value{};
    uint32_t ownerOffset = 0;
};

// A text field also reads as a string view and answers the common string questions.
class LayoutString : public LayoutField<std::string> {
public:
    using LayoutField<std::string>::LayoutField;
    LayoutString() = default;
    // So that a literal and a text meet in a conditional expression.
    LayoutString(const char* initial) : LayoutField<std::string>(std::string(initial)) {}  // NOLINT
    using LayoutField<std::string>::operator=;
    LayoutString& operator=(const char* v) {
        LayoutField<std::string>::operator=(std::string(v));
        return *this;
    }
    LayoutString& operator=(std::string_view v) {
        LayoutField<std::string>::operator=(std::string(v));
        return *this;
    }

    operator std::string_view() const { return get(); }  // NOLINT: reads as the plain value
    bool empty() const { return get().empty(); }
    size_t size() const { return get().size(); }
    const char* c_str() const { return get().c_str(); }
    size_t find(std::string_view s, size_t pos = 0) const { return get().find(s, pos); }
    size_t find(char c, size_t pos = 0) const { return get().find(c, pos); }

    friend bool operator==(const LayoutString& a, std::string_view b) { return a.get() == b; }
    friend bool operator==(const LayoutString& a, const std::string& b) { return a.get() == b; }
    friend bool operator==(const LayoutString& a, const char* b) { return a.get() == b; }
    friend std::string operator+(const LayoutString& a, const std::string& b) { return a.get() + b; }
    friend std::string operator+(const std::string& a, const LayoutString& b) { return a + b.get(); }
    friend std::string operator+(const LayoutString& a, const char* b) { return a.get() + b; }
    friend std::string operator+(const char* a, const LayoutString& b) { return a + b.get(); }
};

}  // namespace engine
