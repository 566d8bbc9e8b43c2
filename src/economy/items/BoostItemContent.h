#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"

namespace game {

// The boost part of an item card: the colour of its border and headline, the rocket and which of its
// two animations plays. The card keeps it in its settings and draws it; the control sets it.
class BoostItemContent {
public:
    enum class boostItemColor : int32_t {
        RED = 0,
        ORANGE = 1,
        YELLOW = 2,
        GREEN = 3,
        AQUA = 4,
        LIGHT_BLUE = 5,
        DARK_BLUE = 6,
        PINK = 7,
        FUCHSIA = 8,
        VIOLET = 9,
        DISABLED = 10,
    };

    static constexpr const char* CIRCULAR_ANIMATION = "CircularMovementItemBoost";
    static constexpr const char* IDLE_ANIMATION = "IdleItemBoost";

    // The HTML colour of the table entry; a value outside the table takes ORANGE's.
    static const char* ColorText(boostItemColor color) {
        switch (color) {
            case boostItemColor::RED: return "#FF0700";
            case boostItemColor::ORANGE: return "#FF8600";
            case boostItemColor::YELLOW: return "#F1FF00";
            case boostItemColor::GREEN: return "#00FF28";
            case boostItemColor::AQUA: return "#00FFF1";
            case boostItemColor::LIGHT_BLUE: return "#00A5FF";
            case boostItemColor::DARK_BLUE: return "#002BFF";
            case boostItemColor::PINK: return "#D079FF";
            case boostItemColor::FUCHSIA: return "#BC00A0";
            case boostItemColor::VIOLET: return "#8B00FF";
            case boostItemColor::DISABLED: return "#838385";
        }
        return "#FF8600";
    }

    boostItemColor color = boostItemColor::ORANGE;
    bool rocketShown = true;
    // The clip now playing; empty before the first.
    std::string rocketAnimation;
    bool operator==(const BoostItemContent&) const = default;
};

template <>
struct EnumNames<BoostItemContent::boostItemColor> {
    using E = BoostItemContent::boostItemColor;
    static constexpr EnumEntry<E> entries[] = {
        {E::RED, "RED"},         {E::ORANGE, "ORANGE"},       {E::YELLOW, "YELLOW"},       {E::GREEN, "GREEN"},
        {E::AQUA, "AQUA"},       {E::LIGHT_BLUE, "LIGHT_BLUE"}, {E::DARK_BLUE, "DARK_BLUE"}, {E::PINK, "PINK"},
        {E::FUCHSIA, "FUCHSIA"}, {E::VIOLET, "VIOLET"},       {E::DISABLED, "DISABLED"},
    };
};

}  // namespace game
