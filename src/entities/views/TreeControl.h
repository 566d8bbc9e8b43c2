#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "entities/farm/TreeTypes.h"
#include "world/views/ChainPartViews.h"

namespace game {

class GameTicker;
class GenericText;
class IconButton;
class ProgressbarControl;

// The view of one tree slot of a floor, and the tree picture of the tree dialog. It keeps the state
// it was given and re-applies it when the view starts; the animator's parameters follow the state.
class TreeControl : public Skinnable {
public:
    using TreeState = TreeTypes::TreeState;
    // The animator's "mode".
    enum class TreeMode : int32_t { Preview = 0, Growing = 1, Idle = 2, Flower = 3, Harvest = 4 };
    // The growing clip's length at speed 1.
    static constexpr float GROWING_CLIP_SECONDS = 3.0166f;

    // Fills the object with the tree's children and returns the view; used by the floor view's and
    // the dialog's builders.
    static TreeControl* Build(engine::GameObject& root);

    engine::WeakRef<IconButton> treeButton;
    engine::WeakRef<ProgressbarControl> progressBar;
    engine::WeakRef<engine::GameObject> fullyGrownObject;
    engine::WeakRef<engine::GameObject> shapeObject;
    engine::WeakRef<engine::Animator> treeAnimator;
    engine::WeakRef<GenericText> priceTag;
    TreeState treeState = TreeState::NotExisting;
    TreeMode treeAnimation = TreeMode::Idle;
    float treeBuildSeconds = 0;
    // The countdown the growing picture follows; it belongs to the tree's handler.
    const GameTicker* treeBuildTicker = nullptr;

    void SetTreeState(TreeState state, bool setObjects);
    void ShowHarvestAnimation(bool show);
    void ShowTreeAnimation(TreeMode mode);
    void SetTreeBuildTimings(float totalSeconds, const GameTicker* countdown);
    void SetPriceText(const std::string& text);
    void InitSkin(WorldControlTypes::Skin newSkin) override;
    IconButton* GetTreeButton() const;
    ProgressbarControl* GetProgressbarControl() const;
    GenericText* GetPriceTag() const;

protected:
    void Start() override { OnStarted(); }
    void OnStarted() { SetTreeState(treeState, true); }

private:
    void SetSkinParameter();
};

template <>
struct EnumNames<TreeControl::TreeMode> {
    static constexpr EnumEntry<TreeControl::TreeMode> entries[] = {
        {TreeControl::TreeMode::Preview, "Preview"},
        {TreeControl::TreeMode::Growing, "Growing"},
        {TreeControl::TreeMode::Idle, "Idle"},
        {TreeControl::TreeMode::Flower, "Flower"},
        {TreeControl::TreeMode::Harvest, "Harvest"},
    };
};

}  // namespace game
