/*
 * Cuts a list of slot sizes into pages and gives each page's anchors. Pack fills pages greedily in
 * list order and labels each one through ModeOf; AreasOf turns that label into three areas, of
 * which unused ones are not shown.
 */
#include "economy/items/HorizontalItemLayout.h"

namespace game {

HorizontalItemLayout::DisplayMode HorizontalItemLayout::ModeOf(const std::vector<int32_t>& sizes) {
    // Only the first two sizes matter: {1, 2} doubles the right card, while {1} and {1, 1} both
    // give three equal areas.
    if (!sizes.empty() && sizes[0] == deckSizeMax) return DisplayMode::OneBigChild;
    if (!sizes.empty() && sizes[0] == 2) return DisplayMode::TwoChildsLeftChildDoubled;
    if (sizes.size() > 1 && sizes[1] == 2) return DisplayMode::TwoChildsRightChildDoubled;
    return DisplayMode::ThreeEqualChilds;
}

std::vector<HorizontalItemLayout::Page> HorizontalItemLayout::Pack(const std::vector<int32_t>& slotSizes) {
    std::vector<Page> pages;
    std::vector<size_t> deck;
    std::vector<int32_t> deckSizes;
    auto layOut = [&] {
        pages.push_back({ModeOf(deckSizes), deck});
        deck.clear();
        deckSizes.clear();
    };
    int32_t freeSlots = deckSizeMax;
    for (size_t i = 0; i < slotSizes.size(); ++i) {
        freeSlots -= slotSizes[i];
        // With sizes {1, 2, 1} the free slots go 2, 0, -1, so the third card closes page {0, 1}
        // and starts the next with 2 free.
        if (freeSlots < 0) {
            if (!deck.empty()) layOut();
            freeSlots = deckSizeMax - slotSizes[i];
        }
        deck.push_back(i);
        deckSizes.push_back(slotSizes[i]);
    }
    if (!deck.empty()) layOut();
    return pages;
}

std::array<HorizontalItemLayout::Area, 3> HorizontalItemLayout::AreasOf(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::ThreeEqualChilds:
            return {{{0, 0.3333f, true}, {0.3334f, 0.6666f, true}, {0.6667f, 1, true}}};
        case DisplayMode::TwoChildsLeftChildDoubled:
            return {{{0, 0.6666f, true}, {0.6667f, 1, true}, {0, 0, false}}};
        case DisplayMode::TwoChildsRightChildDoubled:
            return {{{0, 0.3333f, true}, {0.3334f, 1, true}, {0, 0, false}}};
        case DisplayMode::OneBigChild:
            return {{{0, 1, true}, {0, 0, false}, {0, 0, false}}};
    }
    return {};
}

}  // namespace game
