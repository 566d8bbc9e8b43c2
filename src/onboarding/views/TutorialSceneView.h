#pragma once

#include "onboarding/guidance/TutorialScene.h"

namespace game {

// The chain scene's and the HUD's answer to what the tutorial asks of the scene: it finds the
// buttons and figures through the entities' views and the bottom bar, and shows the themed
// scene's parts.
class TutorialSceneView final : public TutorialScene {
public:
    // Installs the one answer; again and again is fine.
    static void Install();

    engine::GameObject* ButtonOf(const ProductiveEntityControl* entity, Button button) const override;
    engine::rx::Observable<ButtonType> TapsOf(const ProductiveEntityControl* entity, Button button) const override;
    engine::rx::Observable<SupervisorModel::ManagerState> FigureStateOf(
        const ProductiveEntityControl* entity) const override;
    void HideFigure(const ProductiveEntityControl* entity) const override;
    void Reveal(const PcId& pcId, Part part) const override;
};

}  // namespace game
