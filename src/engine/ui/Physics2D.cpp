/*
 * Keeps the enabled colliders in the order they were enabled, answers point and ray queries from
 * that list and passes contacts on to listeners. Colliders enter and leave it through OnEnable and
 * OnDisable, and the queries walk it backwards so that a later one wins a tie. DetectContacts
 * compares the bounds pairwise and hands pairs to NotifyContact, which tells each side in turn.
 */
#include "engine/ui/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct Colliders {
    std::vector<Collider2D*> enabled;
    std::set<std::pair<const Collider2D*, const Collider2D*>> touching;
};
Colliders& State() {
    return detail::UiState<Colliders>();
}

// Strictly less, so equal depths compare as neither before the other and a stable sort leaves them
// as they came.
bool InOrder(const Collider2D* a, const Collider2D* b) {
    float za = a->transform().Position().z;
    float zb = b->transform().Position().z;
    return za < zb;
}

void Tell(Collider2D& own, Collider2D& other) {
    auto components = own.gameObject().Components();
    for (auto& c : components) {
        // Asked just before each call, so a listener switched off by an earlier callback of this
        // round is passed over.
        if (!c->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<CollisionListener2D*>(c.get());
        if (!listener) continue;
        try {
            // One trigger is enough: the test is symmetric, so both sides get the trigger
            // callback.
            if (own.isTrigger || other.isTrigger) {
                listener->OnTriggerEnter2D(other);
            } else {
                listener->OnCollisionEnter2D({&own, &other, &other.gameObject()});
            }
        } catch (const std::exception& e) {
            // Caught per listener, so the remaining ones still hear of the contact.
            Log::Error("Exception in a collision callback of '" + own.gameObject().name() + "': " + e.what());
        }
    }
}

// Entry distance of a ray into a rectangle (slab test), or nothing.
std::optional<float> Enter(const Rect& r, Vector2 origin, Vector2 dir) {
    // Starting at 0 gives an origin inside the rectangle distance 0 and rules out rectangles
    // behind it.
    float tMin = 0;
    float tMax = 1e30f;
    for (int axis = 0; axis < 2; ++axis) {
        float o = axis == 0 ? origin.x : origin.y;
        float d = axis == 0 ? dir.x : dir.y;
        float lo = axis == 0 ? r.xMin() : r.yMin();
        float hi = axis == 0 ? r.xMax() : r.yMax();
        // A ray parallel to this axis never crosses its edges, so the origin must already lie
        // between them; this also avoids dividing by zero.
        if (d == 0) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        // A negative direction meets the high edge first: from 5 with direction -1, edges 1 and 3
        // give 4 and 2, swapped to enter at 2.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}
}  // namespace

void Collider2D::OnEnable() {
    State().enabled.push_back(this);
}

void Collider2D::OnDisable() {
    auto& s = State();
    s.enabled.erase(std::remove(s.enabled.begin(), s.enabled.end(), this), s.enabled.end());
    // Without this the set would keep pointers to a collider that may soon be gone.
    for (auto it = s.touching.begin(); it != s.touching.end();) {
        it = (it->first == this || it->second == this) ? s.touching.erase(it) : std::next(it);
    }
}

Rect BoxCollider2D::WorldBounds() const {
    Vector3 p;
    Vector3 s;
    transform().Placement(p, s);
    // A mirrored object still needs a positive size, while the offset keeps its sign: at x 10 with
    // scale -3, size 2 and offset 1, the box is 6 wide around 7.
    float w = std::fabs(size.x * s.x);
    float h = std::fabs(size.y * s.y);
    float cx = p.x + offset.x * s.x;
    float cy = p.y + offset.y * s.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

const std::vector<Collider2D*>& Physics2D::Enabled() {
    return State().enabled;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> hits;
    const auto& all = State().enabled;
    // Later enabled first, so that a stable sort by depth keeps them ahead among equals.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // Edges count as inside, as for the engine's boxes.
        Rect b = (*it)->WorldBounds();
        if (point.x >= b.xMin() && point.x <= b.xMax() && point.y >= b.yMin() && point.y <= b.yMax()) {
            hits.push_back(*it);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), InOrder);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    float length = std::sqrt(SqrMagnitude(direction));
    if (length == 0) {
        Collider2D* c = OverlapPoint(origin);
        return c ? RaycastHit2D{c, origin, 0} : RaycastHit2D{};
    }
    // With unit length, the ray parameter is a distance: (3, 4) becomes (0.6, 0.8), and 10 along
    // it lands (6, 8) away.
    Vector2 dir = direction * (1 / length);
    RaycastHit2D best;
    const auto& all = State().enabled;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto t = Enter((*it)->WorldBounds(), origin, dir);
        if (!t || *t > distance) continue;
        // Only a strictly nearer hit replaces the best, so at equal distance the one enabled last
        // stays; depth plays no part here.
        if (!best || *t < best.distance) best = {*it, origin + dir * *t, *t};
    }
    return best;
}

void Physics2D::NotifyContact(Collider2D& a, Collider2D& b) {
    Tell(a, b);
    // The first round of callbacks may have destroyed either collider.
    if (!a.IsDestroyed() && !b.IsDestroyed()) Tell(b, a);
}

void Physics2D::DetectContacts() {
    auto& s = State();
    auto all = s.enabled;
    std::set<std::pair<const Collider2D*, const Collider2D*>> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> fresh;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (&all[i]->gameObject() == &all[j]->gameObject()) continue;
            if (!all[i]->WorldBounds().Overlaps(all[j]->WorldBounds())) continue;
            auto key = std::minmax<const Collider2D*>(all[i], all[j]);
            now.insert(key);
            if (!s.touching.count(key)) fresh.emplace_back(all[i], all[j]);
        }
    }
    // Stored before any callback runs, so that OnDisable during one removes its pairs from the new
    // set.
    s.touching = std::move(now);
    // Destroyed colliders stay in memory until the end of the frame; a callback may have destroyed one.
    for (auto& [a, b] : fresh) {
        if (a->isActiveAndEnabled() && b->isActiveAndEnabled()) NotifyContact(*a, *b);
    }
}

}  // namespace engine
