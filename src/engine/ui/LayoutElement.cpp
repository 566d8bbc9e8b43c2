#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {
float Property(const GameObject& object, const std::function<float(const LayoutSizeProvider&)>& read) {
    float value = 0;
    int priority = -1000000;
    for (auto& c : object.Components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* p = dynamic_cast<const LayoutSizeProvider*>(c.get());
        if (!p) continue;
        float v = read(*p);
        if (!(v >= 0)) continue;
        if (p->layoutPriority() > priority) {
            priority = p->layoutPriority();
            value = v;
        } else if (p->layoutPriority() == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject& object, int axis) {
    return Property(object,
                    [axis](const LayoutSizeProvider& p) { return axis == 0 ? p.minWidth() : p.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const GameObject& object, int axis) {
    float preferred = Property(object, [axis](const LayoutSizeProvider& p) {
        return axis == 0 ? p.preferredWidth() : p.preferredHeight();
    });
    return std::max(preferred, GetMinSize(object, axis));
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, int axis) {
    return Property(object, [axis](const LayoutSizeProvider& p) {
        return axis == 0 ? p.flexibleWidth() : p.flexibleHeight();
    });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (auto& c : object.Components()) {
        auto* e = dynamic_cast<const LayoutElement*>(c.get());
        if (e && e->isActiveAndEnabled() && e->ignoreLayout) return true;
    }
    return false;
}

}  // namespace engine
