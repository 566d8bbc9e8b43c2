#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

thread_local uint64_t LayoutInputs::changes = 0;
thread_local uint64_t LayoutInputs::everything = 0;
thread_local uint64_t LayoutInputs::marks = 0;

void LayoutInputs::Changed(const Component* owner) {
    ++changes;
    // A field of no component, or of one still being built: nothing tells where it is read.
    if (!owner || !owner->HasGameObject()) {
        ++everything;
        return;
    }
    // Destroyed, it is read no more (and its object may be gone).
    if (owner->IsDestroyed()) return;
    Mark(owner->gameObject());
}

void LayoutInputs::Mark(const GameObject& object) {
    const uint64_t mark = ++marks;
    if (auto* rt = object.GetComponent<RectTransform>()) rt->SetLayoutMark(mark);
    // The parent's group reads this object's sizes; a group's own sizes follow its children, so the
    // group above it reads them too, and so on.
    for (const GameObject* p = object.Parent(); p; p = p->Parent()) {
        auto* rt = p->GetComponent<RectTransform>();
        if (!rt) break;
        rt->SetLayoutMark(mark);
        if (!rt->LayoutGroupHere()) break;
    }
}

uint64_t LayoutInputs::Version() {
    // Each part only grows, so the sum moves whenever one of them does.
    return changes + GameObject::HierarchyVersion() + RectTransform::SizeVersion();
}

namespace {
// The winning opinion of one kind of size: the highest priority, the larger value among equals.
struct Opinion {
    float value = 0;
    int priority = -1000000;
    void Offer(float v, int p) {
        if (!(v >= 0)) return;
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};

enum class Kind { Min, Preferred, Flexible };

float Read(const LayoutSizeProvider& p, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min:
            return axis == 0 ? p.minWidth() : p.minHeight();
        case Kind::Preferred:
            return axis == 0 ? p.preferredWidth() : p.preferredHeight();
        case Kind::Flexible:
            return axis == 0 ? p.flexibleWidth() : p.flexibleHeight();
    }
    return -1;
}

// Calls f with each active provider of the object, in component order.
template <class F>
void ForEachProvider(const GameObject& object, F&& f) {
    for (auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* p = RectTransform::LayoutProviderOf(*c); p && c->isActiveAndEnabled()) f(*p);
    }
}

float Property(const GameObject& object, Kind kind, int axis) {
    Opinion o;
    ForEachProvider(object, [&](const LayoutSizeProvider& p) { o.Offer(Read(p, kind, axis), p.layoutPriority()); });
    return o.value;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject& object, int axis) {
    return Property(object, Kind::Min, axis);
}

float LayoutUtility::GetPreferredSize(const GameObject& object, int axis) {
    return std::max(Property(object, Kind::Preferred, axis), GetMinSize(object, axis));
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, int axis) {
    return Property(object, Kind::Flexible, axis);
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const GameObject& object, int axis) {
    Opinion min, preferred, flexible;
    ForEachProvider(object, [&](const LayoutSizeProvider& p) {
        int priority = p.layoutPriority();
        min.Offer(Read(p, Kind::Min, axis), priority);
        preferred.Offer(Read(p, Kind::Preferred, axis), priority);
        flexible.Offer(Read(p, Kind::Flexible, axis), priority);
    });
    return {min.value, std::max(preferred.value, min.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    // A final class: found by its type key, without a cast.
    for (auto& c : object.Components()) {
        if (!c->Is<LayoutElement>()) continue;
        auto* e = static_cast<const LayoutElement*>(c.get());
        if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
    }
    return false;
}

}  // namespace engine
