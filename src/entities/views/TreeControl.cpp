/*
 * Builds one tree slot and turns its state into visible objects and animator parameters.
 * SetTreeState is the centre: it stores the state, optionally switches the objects, then sets the
 * animator's mode and skin. The other setters mostly store a value that SetTreeState uses, and the
 * animation setters run it again when the tree is already grown. Build timings therefore have to
 * be stored before the Growing state is set. Widgets are held by weak references, and a missing
 * one is skipped.
 */
#include "entities/views/TreeControl.h"

#include <algorithm>

#include "core/values/TickerObservableType.h"
#include "engine/Random.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

// Layout of one tree slot, in the floor view's reference pixels.
constexpr engine::Vector2 TREE_SIZE{180, 240};
constexpr engine::Vector2 BUTTON_SIZE{96, 96};
constexpr engine::Vector2 PRICE_SIZE{180, 48};

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// Adds the view first, then creates each child and stores a weak reference to it. The children
// belong to the root's object tree, not to the view.
TreeControl* TreeControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<TreeControl>();
    engine::GameObject& grown = widgets::AddSized(root, "FullyGrown", TREE_SIZE, {0.5f, 0.5f});
    widgets::AddImage(grown, "Trees/tree");
    auto* animator = grown.AddComponent<engine::Animator>();
    animator->AddState("idle", 1, 0, true);
    // The floor's look switches its objects on and off; the tree keeps its parameters meanwhile.
    animator->keepAnimatorStateOnDisable = true;
    view->treeAnimator = animator;
    view->fullyGrownObject = &grown;
    engine::GameObject& shape = widgets::AddSized(root, "Shape", TREE_SIZE, {0.5f, 0.5f});
    widgets::AddImage(shape, "Trees/tree_shape");
    view->shapeObject = &shape;
    engine::GameObject& button = widgets::AddSized(root, "TreeButton", BUTTON_SIZE, {0.5f, 0.6f});
    widgets::BuildTemplateButton(button, widgets::TemplateContent::Icon);
    view->treeButton = button.GetComponent<IconButton>();
    // The bar comes from its own template and keeps that template's layout, unlike the children
    // sized here.
    engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), &root);
    view->progressBar = bar->GetComponent<ProgressbarControl>();
    engine::GameObject& price = widgets::AddSized(root, "PriceTag", PRICE_SIZE, {0.5f, 0.1f});
    view->priceTag = widgets::AddText(price, "", 30, true);
    return view;
}

IconButton* TreeControl::GetTreeButton() const { return treeButton.get(); }
ProgressbarControl* TreeControl::GetProgressbarControl() const { return progressBar.get(); }
GenericText* TreeControl::GetPriceTag() const { return priceTag.get(); }

// With setObjects false the objects stay as they are and only the animator follows, except that
// FullyGrown shows the tree object in either case. The tree dialog uses this to change the
// picture's mode without bringing up the shape or the picture's own bar.
void TreeControl::SetTreeState(TreeState state, bool setObjects) {
    treeState = state;
    engine::Animator* animator = treeAnimator.get();
    ProgressbarControl* bar = progressBar.get();
    switch (state) {
        case TreeState::NotExisting:
            if (setObjects) {
                SetActive(fullyGrownObject, false);
                SetActive(shapeObject, false);
            }
            // Leaves before the animator and skin are touched; the next visible state sets both.
            return;
        case TreeState::ReadyToBuy:
            if (setObjects) {
                SetActive(fullyGrownObject, true);
                SetActive(shapeObject, true);
                if (bar) bar->gameObject().SetActive(false);
            }
            if (animator) animator->SetInteger("mode", static_cast<int>(TreeMode::Preview));
            break;
        case TreeState::Growing:
            if (setObjects) {
                SetActive(fullyGrownObject, true);
                SetActive(shapeObject, true);
                if (bar) bar->gameObject().SetActive(true);
            }
            if (animator) {
                // The length is a divisor and the ticker is dereferenced, so both have to be
                // there; otherwise the tree shows as a preview.
                if (treeBuildSeconds > 0 && treeBuildTicker) {
                    const float remaining = static_cast<float>(treeBuildTicker->Value());
                    // Stretches the clip over the build time and enters it at the progress made so
                    // far. For 60 seconds with 45 remaining, the speed is 3.0166 / 60, about 0.05,
                    // and the offset is 1 - 45 / 60 = 0.25. The clamp gives 0 when more than the
                    // total remains. The ticker is read only at this moment, not followed.
                    animator->SetFloat("growingSpeed", GROWING_CLIP_SECONDS / treeBuildSeconds);
                    animator->SetFloat("growingOffset", std::clamp(1.0f - remaining / treeBuildSeconds, 0.0f, 1.0f));
                    animator->SetInteger("mode", static_cast<int>(TreeMode::Growing));
                } else {
                    animator->SetInteger("mode", static_cast<int>(TreeMode::Preview));
                }
            }
            break;
        case TreeState::FullyGrown:
            SetActive(fullyGrownObject, true);
            if (setObjects) SetActive(shapeObject, false);
            // Uses the stored animation instead of a fixed mode, so a choice made before the tree
            // was grown takes effect here.
            if (animator) animator->SetInteger("mode", static_cast<int>(treeAnimation));
            break;
        case TreeState::Preview:
            if (setObjects) {
                SetActive(fullyGrownObject, true);
                SetActive(shapeObject, false);
                if (bar) bar->gameObject().SetActive(false);
            }
            if (animator) animator->SetInteger("mode", static_cast<int>(TreeMode::Preview));
            break;
    }
    SetSkinParameter();
}

void TreeControl::ShowHarvestAnimation(bool show) {
    // Draws a new offset on each call, so trees that start together need not move in step.
    if (engine::Animator* animator = treeAnimator.get())
        animator->SetFloat("harvestOffset", static_cast<float>(engine::Random::Current().NextFloat()));
    treeAnimation = show ? TreeMode::Harvest : TreeMode::Idle;
    // For a tree that is not grown yet the choice is only stored; changing the mode now would
    // disturb its growing or preview picture.
    if (treeState == TreeState::FullyGrown) SetTreeState(TreeState::FullyGrown, true);
}

void TreeControl::ShowTreeAnimation(TreeMode mode) {
    treeAnimation = mode;
    if (treeState == TreeState::FullyGrown) SetTreeState(TreeState::FullyGrown, true);
}

// Changes nothing visible until the next SetTreeState. The ticker is borrowed, so it has to be
// replaced or set to null before its owner goes.
void TreeControl::SetTreeBuildTimings(float totalSeconds, const GameTicker* countdown) {
    treeBuildSeconds = totalSeconds;
    treeBuildTicker = countdown;
}

void TreeControl::SetPriceText(const std::string& text) {
    if (GenericText* t = priceTag.get()) t->SetText(text);
}

// The skin is stored as well as applied, so SetTreeState can set it again with a later state.
void TreeControl::InitSkin(WorldControlTypes::Skin newSkin) {
    skin = newSkin;
    SetSkinParameter();
}

void TreeControl::SetSkinParameter() {
    if (engine::Animator* animator = treeAnimator.get()) animator->SetInteger("skin", static_cast<int>(skin));
}

}  // namespace game
