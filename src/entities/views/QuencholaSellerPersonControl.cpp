/*
 * Assembles the drink world's seller figure in code and shows his reward on it. Build creates the
 * children and leaves both the figure and its reward panel inactive, so Show and
 * SetIsRewardAvailable have to bring them up separately. SetReward only fills in the text and the
 * icon, and may be called while the panel is hidden. The getters hand out the buttons that the
 * base class subscribes to.
 */
#include "entities/views/QuencholaSellerPersonControl.h"

#include "entities/beach/BeachReward.h"
#include "engine/ui/Renderer.h"
#include "entities/views/ViewSprites.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

QuencholaSellerPersonControl* QuencholaSellerPersonControl::Build(engine::GameObject& root) {
    auto* figure = root.AddComponent<QuencholaSellerPersonControl>();
    views::AddSprite(root, "Beach/seller", {0.14f, 0.28f}, {0.4f, 0.75f, 0.45f, 1}, 1)->gameObject().transform().localPosition =
        {0, 0.08f, 0};
    figure->sellerButton = widgets::BuildSimpleButton(widgets::AddSized(root, "SellerButton", {160, 240}, {0.5f, 0.5f}),
                                                      GenericButton::ButtonType::NotDefined);
    engine::GameObject& panel = widgets::AddSized(root, "RewardPanel", {220, 90}, {0.5f, 1.0f});
    figure->rewardPanel = &panel;
    figure->rewardIcon = widgets::AddImage(widgets::AddSized(panel, "RewardIcon", {64, 64}, {0.15f, 0.5f}), "");
    figure->rewardValue = widgets::AddText(widgets::AddSized(panel, "RewardValue", {140, 64}, {0.6f, 0.5f}), "0", 32, true);
    // The button has the panel's full size, 220 by 90, so a tap anywhere on the reward collects
    // it. As the panel's child it is shown and hidden with it.
    figure->collectButton = widgets::BuildSimpleButton(widgets::AddSized(panel, "CollectButton", {220, 90}, {0.5f, 0.5f}),
                                                       GenericButton::ButtonType::NotDefined);
    // SetReward picks among these three, so they are loaded before the first reward can arrive.
    figure->cashIcon = engine::Sprites::Load("Icons/cash_icon");
    figure->supercashIcon = engine::Sprites::Load("Icons/bottle_caps_icon");
    figure->chipsIcon = engine::Sprites::Load("Icons/chips_icon");
    panel.SetActive(false);
    figure->Hide();
    return figure;
}

void QuencholaSellerPersonControl::SetReward(const BeachReward& reward) {
    if (GenericText* t = rewardValue.get()) t->SetText(reward.value.ToString());
    if (engine::Image* icon = rewardIcon.get()) {
        // A new reward type needs a case here and an icon loaded in Build; without a case the
        // previous reward's icon stays.
        switch (reward.rewardType) {
            case BeachReward::RewardType::Cash: icon->sprite = cashIcon; break;
            case BeachReward::RewardType::Supercash: icon->sprite = supercashIcon; break;
            case BeachReward::RewardType::Chips: icon->sprite = chipsIcon; break;
        }
    }
}

void QuencholaSellerPersonControl::SetIsRewardAvailable(bool isAvailable) {
    if (engine::GameObject* panel = rewardPanel.get()) panel->SetActive(isAvailable);
}

GenericButton* QuencholaSellerPersonControl::GetSellerButton() const { return sellerButton.get(); }
GenericButton* QuencholaSellerPersonControl::GetCollectButton() const { return collectButton.get(); }

}  // namespace game
