/*
 * Sets up a canvas scaler once, in Awake, from the proportions of the screen.
 */
#include "ui/views/dialogs/ModalCanvasScaler.h"

#include <algorithm>

#include "engine/ui/Screen.h"

namespace game {

float ModalCanvasScaler::ReferenceHeightFor(int screenWidth, int screenHeight) {
    // The screen refuses sizes below one pixel, so the width is never 0 here.
    float scaled =
        referenceWidth / static_cast<float>(std::max(1, screenWidth)) * static_cast<float>(screenHeight);
    // A 1080 x 2400 screen gives 800 / 1080 * 2400, about 1778; a 1080 x 1800 one gives about 1333
    // and is raised to 1400.
    return std::max(minimumHeight, scaled);
}

void ModalCanvasScaler::Awake() {
    if (!canvasScaler) canvasScaler = gameObject().GetComponent<engine::CanvasScaler>();
    engine::CanvasScaler* scaler = canvasScaler.get();
    // Without a scaler the canvas is left as it is.
    if (!scaler) return;
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(
        {referenceWidth, ReferenceHeightFor(engine::Screen::width(), engine::Screen::height())});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(1);
}

}  // namespace game
