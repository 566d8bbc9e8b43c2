#pragma once

#include "chain/BuildTypes.h"

namespace game {

// Which parts of a farm floor or a pump cave show in each build mode: one table for both slots, read
// by their scene views.
class BuildModeVisibility {
public:
    using Mode = BuildTypes::BuildMode;
    enum class Slot { Floor, Cave };

    struct Parts {
        // False: the mode leaves the slot's look as it was.
        bool changes = false;
        bool landscape = false;
        bool basic = false;
        bool barrier = false;
        bool panel = false;
        bool operator==(const Parts&) const = default;
    };

    static Parts For(Slot slot, Mode mode);
};

}  // namespace game
