#pragma once

#include <vector>

#include "economy/items/HorizontalItemLayout.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

// One row of up to three card slots; its mode decides how wide each slot is.
class HorizontalItemPage : public engine::Component {
public:
    using DisplayMode = HorizontalItemLayout::DisplayMode;
    // A card sits this far inside its slot's left and right edges.
    static constexpr float CHILD_INSET = 8;
    static constexpr float PAGE_WIDTH = 1000;
    static constexpr float PAGE_HEIGHT = 520;

    static engine::Prefab Template();

    // The three slot areas, left to right.
    std::vector<engine::WeakRef<engine::GameObject>> containers;
    DisplayMode displayMode = DisplayMode::ThreeEqualChilds;
    std::vector<engine::WeakRef<engine::GameObject>> childs;

    void SetDisplayMode(DisplayMode mode);
    // Moves the children into the areas in order, as many as there are areas.
    void SetChilds(const std::vector<engine::GameObject*>& children);
    HorizontalItemPage* NewInstance(engine::GameObject* parent) const;
    // The page goes a second later, so a running layout can still move its cards away.
    void Destroy();

protected:
    void Awake() override;
};

}  // namespace game
