#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "world/scene/WorldControlTypes.h"

namespace game {

// A view that takes a chain theme's skin.
class Skinnable : public engine::Component {
public:
    virtual void InitSkin(WorldControlTypes::Skin newSkin) { skin = newSkin; }
    virtual WorldControlTypes::Skin GetSkin() const { return skin; }

protected:
    WorldControlTypes::Skin skin = WorldControlTypes::Skin::QuencholaGlimberry;
};

// One farm floor of the chain scene.
// Still lacks: the floor's modes, counters, texts, figures and animations.
class FarmControl : public Skinnable {
public:
    // A clone at that position with that skin.
    virtual FarmControl* NewInstance(const engine::Vector3& position, WorldControlTypes::Skin skin) = 0;
    virtual bool IsInitialized() const = 0;
};

// One pump cave of the chain scene.
// Still lacks: the cave's modes, counters, figures and buttons.
class PumpControl : public Skinnable {
public:
    // A clone at that position; it keeps the skin the cave template was given.
    virtual PumpControl* NewInstance(const engine::Vector3& position) = 0;
};

// Still lack their operations; only the skin is taken.
class FactoryControl : public Skinnable {};
class FarmTransportControl : public Skinnable {};
class BeachControl : public Skinnable {};

}  // namespace game
