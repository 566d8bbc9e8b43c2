#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The state of a floor's next tree, apart from the tree view so that the tree rules can name it.
struct TreeTypes {
    enum class TreeState : int32_t { NotExisting = 0, ReadyToBuy = 1, Growing = 2, FullyGrown = 3, Preview = 4 };
};

template <>
struct EnumNames<TreeTypes::TreeState> {
    static constexpr EnumEntry<TreeTypes::TreeState> entries[] = {
        {TreeTypes::TreeState::NotExisting, "NotExisting"},
        {TreeTypes::TreeState::ReadyToBuy, "ReadyToBuy"},
        {TreeTypes::TreeState::Growing, "Growing"},
        {TreeTypes::TreeState::FullyGrown, "FullyGrown"},
        {TreeTypes::TreeState::Preview, "Preview"},
    };
};

}  // namespace game
