/*
 * Builds a row of three slot areas and fits cards into them. The display mode sets each area's
 * horizontal share and whether it shows, and the children are then parented to the areas by index.
 * Awake applies both from the stored fields, so a mode or children set before it take effect then.
 */
#include "economy/views/HorizontalItemPage.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

using engine::RectTransform;

engine::Prefab HorizontalItemPage::Template() {
    return PrefabSource::Make("HorizontalItemPage", [](engine::GameObject& root) {
        RectTransform::Of(root).SetSizeDelta({PAGE_WIDTH, PAGE_HEIGHT});
        auto* page = root.AddComponent<HorizontalItemPage>();
        for (int i = 0; i < 3; ++i) page->containers.emplace_back(&widgets::AddStretched(root, "Area" + std::to_string(i + 1)));
    });
}

void HorizontalItemPage::Awake() {
    SetDisplayMode(displayMode);
    // SetChilds clears childs before refilling it, so the live children are gathered in a list of
    // their own; dead references drop out here.
    std::vector<engine::GameObject*> children;
    for (const auto& child : childs) {
        if (child) children.push_back(child.get());
    }
    SetChilds(children);
}

void HorizontalItemPage::SetDisplayMode(DisplayMode mode) {
    displayMode = mode;
    const auto areas = HorizontalItemLayout::AreasOf(mode);
    for (size_t i = 0; i < containers.size() && i < areas.size(); ++i) {
        engine::GameObject* area = containers[i].get();
        if (!area) continue;
        RectTransform& rect = RectTransform::Of(*area);
        // The anchors alone carry the width: with zero offsets, an area from 0 to 0.5 covers 500
        // of a page 1000 wide.
        rect.SetAnchors({areas[i].minX, 0}, {areas[i].maxX, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        area->SetActive(areas[i].shown);
    }
}

void HorizontalItemPage::SetChilds(const std::vector<engine::GameObject*>& children) {
    childs.clear();
    for (engine::GameObject* child : children) childs.emplace_back(child);
    for (size_t i = 0; i < children.size() && i < containers.size(); ++i) {
        engine::GameObject* child = children[i];
        engine::GameObject* area = containers[i].get();
        // A null or destroyed child leaves its slot empty; later cards do not move up.
        if (!child || child->IsDestroyed() || !area) continue;
        child->SetParent(area, false);
        RectTransform& rect = RectTransform::Of(*child);
        // The card keeps its height, centred; its width follows the slot.
        const float height = rect.sizeDelta().y;
        rect.SetAnchors({0, 0.5f}, {1, 0.5f});
        // Between stretched anchors the width is relative to the slot: -2 * 8 = -16, so a 500 wide
        // slot gives a 484 wide card.
        rect.SetSizeDelta({-2 * CHILD_INSET, height});
        rect.SetAnchoredPosition({0, 0});
        child->transform().localScale = engine::Vector3::One();
    }
}

HorizontalItemPage* HorizontalItemPage::NewInstance(engine::GameObject* parent) const {
    return PrefabSource::Clone<HorizontalItemPage>(*this, parent);
}

void HorizontalItemPage::Destroy() { engine::GameObject::Destroy(&gameObject(), 1.0); }

}  // namespace game
