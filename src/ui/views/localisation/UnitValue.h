#pragma once

#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

// A value and its unit, two texts that their owner fills (the statistics screens).
class UnitValue : public engine::Component {
public:
    engine::WeakRef<TextControl> valueText;
    engine::WeakRef<TextControl> unitText;
};

}  // namespace game
