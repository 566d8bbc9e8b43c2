#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"

namespace game {

// One boost icon on the supervisor figure.
class QuencholaBoostItem : public engine::Component {
public:
    engine::WeakRef<engine::Image> image;

    // A copy of this template at the world position (the figure has no rotation to keep); null with a
    // log line when this object was not built from a template.
    QuencholaBoostItem* NewInstance(float x, float y, float z) const;
    void SetIcon(const engine::SpritePtr& sprite);

    // An icon object: a picture that fills it.
    static engine::Prefab Template();
};

}  // namespace game
