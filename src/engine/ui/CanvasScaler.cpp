/*
 * Turns the screen size and the scaler's settings into one scale factor. The setters check or
 * clamp a value where it needs it, store it and then have the canvas on the same object refresh.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

void CanvasScaler::Changed() {
    if (auto* canvas = gameObject().GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
    scaleMode = value;
    Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 value) {
    // Written as negated comparisons so that NaN is refused too. ScaleFactorFor divides by both
    // sides, so neither may be zero.
    if (!(value.x > 0) || !(value.y > 0) || !std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Warning("Canvas scaler of '" + gameObject().name() + "': reference resolution " +
                     std::to_string(value.x) + "x" + std::to_string(value.y) + " refused");
        return;
    }
    reference = value;
    Changed();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode value) {
    matchMode = value;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    // NaN is caught first because clamp would hand it back unchanged.
    match = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Changed();
}

void CanvasScaler::SetScaleFactor(float value) {
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Warning("Canvas scaler of '" + gameObject().name() + "': scale factor " + std::to_string(value) +
                     " refused");
        return;
    }
    constantFactor = value;
    Changed();
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantFactor;
    float wRatio = screenWidth / reference.x;
    float hRatio = screenHeight / reference.y;
    switch (matchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // With reference 800x600 and a 400x1200 screen the ratios are 0.5 and 2, their
            // logarithms -1 and 1; a match of 0.5 gives 0, so the factor is 1.
            float logWidth = std::log2(wRatio);
            float logHeight = std::log2(hRatio);
            return std::exp2(logWidth + (logHeight - logWidth) * match);
        }
        // On a 1600x600 screen with reference 800x600 the ratios are 2 and 1: Expand takes 1,
        // Shrink takes 2.
        case ScreenMatchMode::Expand:
            return std::min(wRatio, hRatio);
        case ScreenMatchMode::Shrink:
            return std::max(wRatio, hRatio);
    }
    return 1;
}

float CanvasScaler::CurrentScaleFactor() const {
    return ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

}  // namespace engine
