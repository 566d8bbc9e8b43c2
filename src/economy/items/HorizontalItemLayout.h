#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/values/EnumNames.h"

namespace game {

// How a row of cards is cut into pages of three slots, and where a page puts its three slot areas.
// A card takes 1, 2 or 3 slots.
class HorizontalItemLayout {
public:
    enum class DisplayMode : int32_t {
        ThreeEqualChilds = 0,
        TwoChildsLeftChildDoubled = 1,
        TwoChildsRightChildDoubled = 2,
        OneBigChild = 3,
    };
    static constexpr int32_t deckSizeMax = 3;

    struct Page {
        DisplayMode mode = DisplayMode::ThreeEqualChilds;
        // Positions in the given list.
        std::vector<size_t> cards;
        bool operator==(const Page&) const = default;
    };
    // One slot area: its horizontal anchors; it spans the page's full height.
    struct Area {
        float minX = 0;
        float maxX = 0;
        bool shown = false;
        bool operator==(const Area&) const = default;
    };

    // The cards in order, a new page whenever the next card no longer fits.
    static std::vector<Page> Pack(const std::vector<int32_t>& slotSizes);
    // The mode of one page from its cards' slot sizes.
    static DisplayMode ModeOf(const std::vector<int32_t>& deckSlotSizes);
    static std::array<Area, 3> AreasOf(DisplayMode mode);
};

template <>
struct EnumNames<HorizontalItemLayout::DisplayMode> {
    using E = HorizontalItemLayout::DisplayMode;
    static constexpr EnumEntry<E> entries[] = {
        {E::ThreeEqualChilds, "ThreeEqualChilds"},
        {E::TwoChildsLeftChildDoubled, "TwoChildsLeftChildDoubled"},
        {E::TwoChildsRightChildDoubled, "TwoChildsRightChildDoubled"},
        {E::OneBigChild, "OneBigChild"},
    };
};

}  // namespace game
