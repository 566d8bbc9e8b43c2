/*
 * Walks down from a scene part and gives each topmost rect-transform tree without a canvas a
 * world-space one. The walk stops at the first rect transform on a branch, so nested controls stay
 * on their tree's canvas, and a second Attach skips trees already converted. Scales are taken
 * relative to the part, so scaled objects in between don't change a control's size.
 */
#include "ui/views/widgets/WorldUi.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::widgets::world_ui {
namespace {

// A zero divisor, such as a part scaled to nothing, leaves the first value undivided instead of
// producing infinity.
float Ratio(float a, float b) { return b != 0 ? a / b : a; }

void Visit(engine::GameObject& object, engine::GameObject& part, engine::Vector2 area) {
    auto* rt = object.GetComponent<engine::RectTransform>();
    engine::GameObject* parent = object.Parent();
    const bool island = rt && parent && !parent->GetComponent<engine::RectTransform>() &&
                        !object.GetComponent<engine::Canvas>();
    if (island) {
        // The anchor point as laid out against the part's area, in the parent's units.
        const engine::Vector2 lo = rt->anchorMin(), hi = rt->anchorMax(), pivot = rt->pivot();
        const engine::Vector2 anchor{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
        const engine::Vector3 partScale = part.transform().LossyScale();
        const engine::Vector3 parentScale = parent->transform().LossyScale();
        const float sx = Ratio(parentScale.x, partScale.x);
        const float sy = Ratio(parentScale.y, partScale.y);
        const engine::Vector2 offset = rt->anchoredPosition();
        // A stretched tree spans its share of the area, so what it anchors inside has room.
        const engine::Vector2 span{(hi.x - lo.x) * area.x / SCALE, (hi.y - lo.y) * area.y / SCALE};
        const engine::Vector2 size = rt->sizeDelta();
        // The old anchors, offset and size are all read above, since these calls replace them.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({size.x + span.x, size.y + span.y});
        // With an area 9 wide, anchor 1, offset -240 and sx 2, x is (4.5 - 1) / 2 = 1.75 parent
        // units.
        rt->SetAnchoredPosition({Ratio((anchor.x - 0.5f) * area.x + offset.x * SCALE, sx),
                                 Ratio((anchor.y - 0.5f) * area.y + offset.y * SCALE, sy)});
        object.transform().localScale = {Ratio(SCALE, sx), Ratio(SCALE, sy), 1};
        auto* canvas = object.AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->sortingOrder = SORTING_ORDER;
        return;
    }
    if (rt) return;  // already inside a control tree
    std::vector<engine::GameObject*> children;
    for (auto& child : object.Children()) children.push_back(child.get());
    for (engine::GameObject* child : children) Visit(*child, part, area);
}

}  // namespace

void Attach(engine::GameObject& part, engine::Vector2 area) {
    std::vector<engine::GameObject*> children;
    for (auto& child : part.Children()) children.push_back(child.get());
    for (engine::GameObject* child : children) Visit(*child, part, area);
}

}  // namespace game::widgets::world_ui
