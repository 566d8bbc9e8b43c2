#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"

namespace game {

// A pointing hand or arrow that draws the eye to something on screen (the bottleneck pointer).
// Still lacks: the show, hide and follow operations of the animation manager.
class Pointer : public engine::Component {
public:
    engine::WeakRef<engine::Image> image;

    void SetImage(engine::SpritePtr sprite) {
        if (auto* i = image.get()) i->sprite = std::move(sprite);
    }

    // The pointer with its image.
    static engine::Prefab Template();
};

}  // namespace game
