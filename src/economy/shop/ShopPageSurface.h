#pragma once

#include <cstdint>
#include <string>

namespace game {

class ItemCard;

// What the shop's logic asks of one page of the shop dialog; the dialog's page view implements it.
class ShopPageSurface {
public:
    enum class RibbonColor : int32_t { Green = 0, Orange = 1, Yellow = 2, Red = 3 };
    // Size1: cells 230 x 320 in three columns; Size2: 480 x 320; Size3: 730 x 320, one column each.
    enum class GridCardSize : int32_t { Size1 = 0, Size2 = 1, Size3 = 2 };

    virtual ~ShopPageSurface() = default;
    virtual void SetGridCardSize(GridCardSize size) = 0;
    virtual void SetHeaderBackgroundColor(RibbonColor color) = 0;
    virtual void SetHeaderText(const std::string& text) = 0;
    virtual void SetInfoText(const std::string& text) = 0;
    // The cards when true, the info text when false.
    virtual void ShowItems(bool show) = 0;
    virtual void AddItemCard(ItemCard& card) = 0;
    // Destroys every card on the page.
    virtual void ClearItems() = 0;
    virtual void SetLayoutHeight(float height) = 0;
    virtual float GetLayoutHeight() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace game
