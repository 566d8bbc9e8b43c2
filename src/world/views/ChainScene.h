#pragma once

#include "engine/GameObject.h"

namespace game {

class StandardPcControl;

// The chain scene built by code: sky, farm floor template, transport, factory, beach, pump cave
// template and the parent of the clones, with the drink world's themed views.
class ChainScene {
public:
    // Layout, in scene units.
    static constexpr float SKY_START_Y = 3.0f;
    static constexpr float FACTORY_Y = 0.0f;
    // The beach lies beside the factory, on its right.
    static constexpr float BEACH_X = 1.45f;
    static constexpr float FARM_TEMPLATE_Y = 1.5f;
    static constexpr float PUMP_TEMPLATE_Y = -1.5f;
    // What a part's controls are laid out over: the screen's width, a floor's height.
    static constexpr engine::Vector2 PART_AREA{4.5f, 2.3f};

    static engine::Prefab Template();
    // The template every chain shares, built once per game under an inactive holder (until the scene
    // registry holds it).
    static StandardPcControl* GetTemplate();
    // Where live chain scenes are parented (until the scene registry holds it).
    static engine::GameObject* GetWorldContainer();
    // Hands both to the world's asset handler.
    static void RegisterSceneSource();
};

}  // namespace game
