#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

thread_local uint64_t LayoutInputs::changes = 0;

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

float Property(const GameObject& object, Kind kind, int axis) {
    Opinion o;
    for (auto& c : object.Components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* p = dynamic_cast<const LayoutSizeProvider*>(c.get());
        if (p) o.Offer(Read(*p, kind, axis), p->layoutPriority());
    }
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
    for (auto& c : object.Components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* p = dynamic_cast<const LayoutSizeProvider*>(c.get());
        if (!p) continue;
        int priority = p->layoutPriority();
        min.Offer(Read(*p, Kind::Min, axis), priority);
        preferred.Offer(Read(*p, Kind::Preferred, axis), priority);
        flexible.Offer(Read(*p, Kind::Flexible, axis), priority);
    }
    return {min.value, std::max(preferred.value, min.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (auto& c : object.Components()) {
        auto* e = dynamic_cast<const LayoutElement*>(c.get());
        if (e && e->isActiveAndEnabled() && e->ignoreLayout) return true;
    }
    return false;
}

}  // namespace engine
