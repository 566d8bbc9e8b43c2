#pragma once

namespace game {

// The catalogue pictures that logic names; the icon catalogue turns a name into its sprite.
struct IconTypes {
    enum class IconId { BronzeStar, Rocket, Cash, BottleCaps, Chips };
};

}  // namespace game
