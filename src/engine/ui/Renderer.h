#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Renderer;

// A public field that a renderer's bounds are worked out from: assigned and read like the plain value, but
// a new value has the renderer's visibility worked out again at the next check.
template <class T>
class BoundsField {
public:
    BoundsField(Renderer& owner, T initial) : value(std::move(initial)), owner(owner) {}
    BoundsField(const BoundsField&) = delete;
    BoundsField& operator=(const BoundsField& other) { return *this = other.value; }
    BoundsField& operator=(const T& v);
    BoundsField& operator=(T&& v);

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
    decltype(auto) operator*() const requires requires(const T& t) { *t; }
    { return *value; }
    explicit operator bool() const requires requires(const T& t) { static_cast<bool>(t); }
    { return static_cast<bool>(value); }

    // Any value the field's own compares with (a float field with an int too), without the ambiguity
    // of converting either side.
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, BoundsField>) && requires(const T& t, const U& u) { t == u; }
    friend bool operator==(const BoundsField& a, const U& b) {
        return a.value == b;
    }

private:
    T value;
    Renderer& owner;
};

// Something drawn in the world. Each frame the cameras decide which renderers they see; a change is told
// to the VisibilityListener components of the renderer's object. A renderer starts unseen and is unseen
// while disabled.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    // Whether a camera sees it: as of the last check for a renderer whose object has a visibility
    // listener, else as of now.
    bool isVisible() const;
    // Tells the object's listeners on a change; tests and the front end may call it directly.
    void SetVisible(bool value);
    // Where the renderer draws, in world units. An override reads the transform's placement and fields
    // that tell of a change (BoundsField, or BoundsChanged): the check only asks again after one of those.
    virtual Rect bounds() const;

    // Checks every enabled renderer that has a listener against every enabled camera, once per frame (the
    // cameras call it). A renderer is asked for its bounds again only when they or the cameras' views may
    // have changed, or it joined the checked ones since.
    static void UpdateAllVisibility();
    // Every checked renderer is asked each frame while set: the way to compare the change-driven check with.
    static void CheckEveryRendererEachFrame(bool value);

    // Something bounds() reads, other than the placement, took a new value.
    void BoundsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The flip and the listeners' calls, without marking the renderer for another check.
    void ApplyVisible(bool value);

    bool visible = false;
    // Whether the bounds must be asked for again at the next check, whatever the transform's stamp.
    bool boundsStale = true;
    // The transform change count when the bounds were last read for visibility.
    uint64_t boundsCheckedAt = 0;
    // The build of the checked list that last held this renderer.
    uint64_t checkedListBuild = 0;
};

template <class T>
BoundsField<T>& BoundsField<T>::operator=(const T& v) {
    if (value == v) return *this;
    value = v;
    owner.BoundsChanged();
    return *this;
}

template <class T>
BoundsField<T>& BoundsField<T>::operator=(T&& v) {
    if (value == v) return *this;
    value = std::move(v);
    owner.BoundsChanged();
    return *this;
}

// A sprite in the world: one world unit per pixelsPerUnit pixels, centred on the object.
class SpriteRenderer : public Renderer {
public:
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

    BoundsField<SpritePtr> sprite{*this, nullptr};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;

    Rect bounds() const override;
};

// Adds delta to the sorting order of every renderer at and below the object (inactive ones too unless
// told otherwise), keeping their order among each other.
void ShiftSortingOrders(GameObject& root, int delta, bool includeInactive = true);

}  // namespace engine
