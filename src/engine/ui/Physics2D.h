#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class Collider2D;

struct Collision2D {
    Collider2D* collider = nullptr;       // the own collider
    Collider2D* otherCollider = nullptr;  // the one it touched
    GameObject* gameObject = nullptr;     // the other object
};

// Components that want to hear when a collider of their object starts touching another.
class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
};

// A 2D collider; only enabled ones on active objects take part.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    virtual Rect WorldBounds() const = 0;
    virtual bool OverlapPoint(Vector2 point) const { return WorldBounds().Contains(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A box of the given size around the object's position plus offset, scaled with the object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Vector2 offset{};
    Rect WorldBounds() const override;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    float distance = 0;
    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the enabled colliders. When several contain the point the topmost is taken: the smallest
// world z (nearest the camera), among equals the one enabled last.
class Physics2D {
public:
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // A zero direction casts at the point itself; otherwise the nearest collider along the ray within
    // the distance is hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction = {}, float distance = 1e30f);
    // Tells both objects when two colliders touch (the physics step, tests, later the front end).
    static void NotifyContact(Collider2D& a, Collider2D& b);
    // Finds the pairs of colliders that started overlapping since the last call and notifies them.
    static void DetectContacts();
    static const std::vector<Collider2D*>& Enabled();
};

}  // namespace engine
