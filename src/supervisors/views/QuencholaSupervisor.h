#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/values/EnumType.h"
#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "services/events/ButtonType.h"
#include "supervisors/views/SupervisorPersonControl.h"

namespace engine {
class Animator;
}

namespace game {

class BaseSortingOrder;
class IconList;
class PrincipalSkinner;
class QuencholaBoostItem;
class TemplateButton;
class TextControl;

// The game's supervisor figure. Before it has started only its looks and visibility follow the
// state; its first start re-applies gender and rank, which redraws the animator and the flame too.
class QuencholaSupervisor : public SupervisorPersonControl {
public:
    // Layout units of the boost button: an icon's width, the gap between icons, the button's height,
    // and the width it keeps around its icons.
    // Where the figure of a floor or a cave stands, in world units from the slot's middle: left of
    // the trees and the worker, so its buttons take none of their taps.
    static constexpr float SLOT_FIGURE_X = -1.8f;
    static constexpr float BOOST_ICON_WIDTH = 50;
    static constexpr float BOOST_ICON_GAP = 5;
    static constexpr float BOOST_BUTTON_HEIGHT = 80;
    static constexpr float BOOST_BUTTON_BASE_WIDTH = 50;
    // Animator parameters.
    static constexpr const char* MALE_PARAMETER = "male";
    static constexpr const char* STATE_PARAMETER = "state";
    // Values of STATE_PARAMETER.
    static constexpr int ANIMATION_READY = 0;
    static constexpr int ANIMATION_BOOSTING = 1;
    static constexpr int ANIMATION_COOLDOWN = 2;
    static constexpr int FLAME_OFF = 0;
    static constexpr int FLAME_BURNING = 1;

    engine::WeakRef<engine::GameObject> supervisorUnassigned, supervisorAssigned;
    engine::WeakRef<SimpleButton> supervisorButton;
    // Holds the first icon list.
    engine::WeakRef<TemplateButton> boostButton;
    engine::WeakRef<IconList> iconList, iconListStatus;
    engine::WeakRef<TextControl> timeText;
    // The countdown and the second icon list.
    engine::WeakRef<engine::GameObject> statusContainer;
    engine::WeakRef<QuencholaBoostItem> boostItemPrefab;
    engine::WeakRef<engine::Animator> newSupervisorAnimator;
    // Body skin by skin index; flame off (skin 0) or burning (skin 1).
    engine::WeakRef<PrincipalSkinner> newSupervisorSkinner, flameSkinner;
    engine::WeakRef<BaseSortingOrder> newSupervisorOrder;
    engine::WeakRef<engine::SpriteRenderer> flameColor1, flameColor2, flameColor3;
    engine::SpritePtr moneyDiscount, walkingSpeed, harvestSpeed, harvestVolume, pumpRotationsSpeed,
        pumpVolume, transportSpeed, loadingSpeed, loadCapacity, mixingTime, fillingTime, batchSize;
    bool enableCanvasMode = false;
    int canvasModeLayerNumber = 400;
    bool flipX = false;
    bool flipY = false;
    // Flame colour by rank index.
    std::vector<engine::Color32> rankFlameColors;
    std::map<BoostFunction, engine::SpritePtr> boostFunctionLookup;
    SupervisorRank supervisorRank = SupervisorRank::JuniorManager;
    Gender gender = Gender::Male;
    bool isActivated = false;
    EnumType<ManagerState> managerState{ManagerState::Placeholder};

    QuencholaSupervisor();

    SimpleButton* GetSupervisorButton() override { return supervisorButton.get(); }
    SimpleButton* GetBoostButton() override;
    void SetBoosts(const FunctionSet& functions) override;
    void ClearBoosts() override;
    void SetTimeText(const std::string& text) override;
    void SetManagerState(ManagerState state) override;
    engine::rx::Observable<ManagerState> GetManagerState() override {
        return managerState.ChangeAsObservable(true);
    }
    void SetRank(SupervisorRank rank) override;
    void SetGender(Gender newGender) override;

    // Every sprite under the animator object, hidden ones included.
    void SetMaskInteraction(engine::SpriteRenderer::MaskInteraction mode);
    // Gender and rank again (the statistics screen after it rebuilt its cards).
    void Reload();
    void SetFlameColor(engine::Color color);

    // JuniorManager 0, SeniorManager 1, the two higher ranks 2.
    static int RankIndex(SupervisorRank rank);
    // The rank index, plus 3 for a man: women wear skins 0 to 2, men 3 to 5.
    static int SkinIndex(SupervisorRank rank, Gender gender);
    // The boost button's width for that many functions.
    static float BoostButtonWidth(size_t functionCount);

    // The figure's object tree; the figure's own button gets the given type.
    static engine::Prefab Template(ButtonType supervisorButtonType = ButtonType::NotDefined);

protected:
    void Awake() override { OnObjectCreated(); }
    void Start() override { OnStarted(); }

private:
    void OnObjectCreated();
    void OnStarted();
    void RedrawState();
    void SetAnimatorState(int animationState);
    void ShowBoostButton(bool show);
    void ShowStatus(bool show);
    void ShowFlame(int flameSkin);
};

}  // namespace game
