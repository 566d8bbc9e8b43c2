#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace game {

// The progress bar that dialogs and views hold: a value and a ghost value (a preview) between a
// minimum and a maximum, a text, a target marker and a colour theme.
class ProgressbarControl : public engine::Component {
public:
    enum class Color : int32_t {
        BEAUTIFUL_ORANGE = 0,
        BASIC_BLUE = 1,
        BASIC_GREEN = 2,
        BASIC_DARK_ORANGE = 3
    };

    virtual void SetMinValue(float minValue) = 0;
    virtual void SetMaxValue(float maxValue) = 0;
    virtual void SetValue(float value) = 0;
    virtual void SetGhostDifference(float difference) = 0;
    virtual void SetGhostValue(float value) = 0;
    virtual void SetAllValues(float minValue, float maxValue, float visibleValue, float ghostValue) = 0;
    virtual void Reset(float minValue, float maxValue) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetTargetText(const std::string& text) = 0;
    virtual void ShowTarget(bool show) = 0;
    // Completes with true when the target star's animation has played.
    virtual engine::Task<bool> TriggerTargetReachedAnimation() = 0;
    virtual void SetAnimationDuration(float seconds) = 0;
    virtual void SetColor(Color color) = 0;
};

template <>
struct EnumNames<ProgressbarControl::Color> {
    static constexpr EnumEntry<ProgressbarControl::Color> entries[] = {
        {ProgressbarControl::Color::BEAUTIFUL_ORANGE, "BEAUTIFUL_ORANGE"},
        {ProgressbarControl::Color::BASIC_BLUE, "BASIC_BLUE"},
        {ProgressbarControl::Color::BASIC_GREEN, "BASIC_GREEN"},
        {ProgressbarControl::Color::BASIC_DARK_ORANGE, "BASIC_DARK_ORANGE"},
    };
};

}  // namespace game
