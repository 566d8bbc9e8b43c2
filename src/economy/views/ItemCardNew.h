#pragma once

#include "economy/items/ItemCardTypes.h"

namespace game {

// The item card view.
// Still lacks: the card itself (settings, setters, picture index, button types, count badge,
// countdown); only the kinds an item model names exist so far.
class ItemCardNew {
public:
    using ItemCardType = ItemCardTypes::ItemCardType;
    using PackageSize = ItemCardTypes::PackageSize;
};

}  // namespace game
