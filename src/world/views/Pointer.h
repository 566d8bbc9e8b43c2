#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// A pointing hand or arrow that draws the eye to something in the chain scene (the bottleneck pointer,
// the onboarding pointers), drawn on a world canvas of its own. The wrapper is what moves and what
// shows; a new pointer is hidden.
class Pointer : public engine::Component {
public:
    // Over the chain's own buttons, under every dialog.
    static constexpr int SORTING_ORDER = 5;

    engine::WeakRef<engine::GameObject> pointerCanvas;
    engine::WeakRef<engine::GameObject> pointerWrapper;
    engine::WeakRef<engine::Image> pointerImage;
    // A counter, hidden when the pointer is created.
    engine::WeakRef<GenericText> pointerSteps;
    // Owners subscribe to its clicks.
    engine::WeakRef<SimpleButton> pointerButton;

    // A pointer from the template at that world position.
    static Pointer* NewInstance(const engine::Prefab& templ, float x, float y, float z);

    void SetImage(engine::SpritePtr sprite) {
        if (auto* i = pointerImage.get()) i->sprite = std::move(sprite);
    }
    void ShowPointer();
    void HidePointer();
    bool IsShown() const;
    // Moves the wrapper to that world position.
    void SetPosition(float x, float y, float z);
    engine::Vector3 GetPosition() const;
    SimpleButton* GetPointerButton() const { return pointerButton.get(); }
    // Whether taps stop at the pointer; one nobody listens to lets them through to what it points at.
    void SetClickable(bool clickable);
    void DestroyPointer();

    // The pointer with its canvas, image, counter and button.
    static engine::Prefab Template();

protected:
    void Awake() override;
};

}  // namespace game
