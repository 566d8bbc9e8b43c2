#pragma once

#include <cstdint>

namespace game {

// The enumerations of the production statistics dialog, apart from the dialog so that the chain's
// statistics records can name them (the dialog derives from this).
class StatisticsModalTypes {
public:
    // Where a kind's tile sits on the dialog.
    enum class Placement : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
};

}  // namespace game
