#pragma once

#include <string>

#include "economy/shop/ShopPageSurface.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

class GenericText;

// One section of the shop dialog: a ribbon header, a grid of item cards and the text shown instead
// of them.
class ShopPage : public engine::Component, public ShopPageSurface {
public:
    // Cards are drawn at this scale, so a card fills a cell of the section's grid.
    static constexpr float CARD_SCALE = 0.64f;

    engine::WeakRef<engine::GameObject> content;
    engine::WeakRef<GenericText> infoText;
    engine::WeakRef<GenericText> headerText;
    RibbonColor headerRibbonColor = RibbonColor::Red;
    std::string header;

    void SetGridCardSize(GridCardSize size) override;
    void SetHeaderBackgroundColor(RibbonColor color) override;
    void SetHeaderText(const std::string& text) override;
    void SetInfoText(const std::string& text) override;
    void ShowItems(bool show) override;
    void AddItemCard(ItemCard& card) override;
    void ClearItems() override;
    void SetLayoutHeight(float height) override;
    float GetLayoutHeight() const override { return layoutHeight; }
    void SetVisible(bool visible) override;

    // A page of that width under parent.
    static ShopPage& Build(engine::GameObject& parent, const std::string& name, float width);

private:
    float layoutHeight = 0;
};

}  // namespace game
