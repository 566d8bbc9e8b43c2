#pragma once

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/WeakRef.h"

namespace game {

// Scales a dialog canvas: 800 wide, and at least 1400 high, taller on screens taller than 800 x 1400
// in proportion; the height is matched fully. Set once, when the object is created.
class ModalCanvasScaler : public engine::Component {
public:
    static constexpr float referenceWidth = 800;
    static constexpr float minimumHeight = 1400;

    // The canvas's scaler; the one on the same object when not set.
    engine::WeakRef<engine::CanvasScaler> canvasScaler;

    // The reference height for a screen of that size in pixels.
    static float ReferenceHeightFor(int screenWidth, int screenHeight);

protected:
    void Awake() override;
};

}  // namespace game
