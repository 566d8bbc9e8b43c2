#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// A pointing hand or arrow that draws the eye to something on screen (the bottleneck pointer). The
// wrapper is what moves and what shows; a new pointer is hidden.
class Pointer : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> pointerWrapper;
    engine::WeakRef<engine::Image> image;
    // Owners subscribe to its clicks.
    engine::WeakRef<SimpleButton> pointerButton;

    void SetImage(engine::SpritePtr sprite) {
        if (auto* i = image.get()) i->sprite = std::move(sprite);
    }
    void ShowPointer();
    void HidePointer();
    bool IsShown() const;
    // Moves the wrapper to that world position.
    void SetPosition(float x, float y, float z);
    engine::Vector3 GetPosition() const;
    SimpleButton* GetPointerButton() const { return pointerButton.get(); }

    // The pointer with its image and button.
    static engine::Prefab Template();

protected:
    void Awake() override { HidePointer(); }
};

}  // namespace game
