#pragma once

#include "engine/GameObject.h"

namespace engine {

// How a root canvas scales with the screen, on the same object as the canvas.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return scaleMode; }
    void SetUiScaleMode(ScaleMode value);
    // Non-positive sizes are refused with a log line.
    Vector2 referenceResolution() const { return reference; }
    void SetReferenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return matchMode; }
    void SetScreenMatchMode(ScreenMatchMode value);
    // 0 follows the width, 1 the height; clamped to 0..1.
    float matchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    // The factor of the constant-pixel-size mode; non-positive values are refused.
    float scaleFactor() const { return constantFactor; }
    void SetScaleFactor(float value);

    // The factor for a screen of that size. Matching width or height blends the two ratios on a
    // logarithmic scale, so that halving the width and doubling the height cancel out at 0.5.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    float CurrentScaleFactor() const;

private:
    void Changed();

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    Vector2 reference{800, 600};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0;
    float constantFactor = 1;
};

}  // namespace engine
