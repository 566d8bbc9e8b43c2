/*
 * Passes pictures, texts, colours and states on to the widgets of a calendar scene. The widgets
 * are held by weak references, so a part the scene lacks, or one already gone, is skipped without
 * an error. Nothing is queued for later: a value set while its widget is missing is lost.
 */
#include "economy/views/RewardSceneViews.h"

#include "ui/views/widgets/IconButton.h"

namespace game {
namespace {

void SetText(const engine::WeakRef<TextControl>& control, const std::string& text) {
    if (TextControl* t = control.get()) t->SetText(text);
}

}  // namespace

void RewardSingleContainer::SetRewardState(int32_t state) {
    // Checked before the cast, so a value such as 3 leaves the previous state standing instead of
    // becoming an enumerator that does not exist.
    if (state < 0 || state > 2) return;
    rewardState = static_cast<GenericItemControl::DailyRewardState>(state);
}

void RewardSingleContainer::SetContainerIcon(engine::SpritePtr sprite) {
    if (IconButton* button = iconButton.get()) button->SetIcon(std::move(sprite));
}

void RewardSingleContainer::SetContainerValue(const std::string& text) { SetText(rewardAmountText, text); }

void RewardSingleContainer::SetDayText(const std::string& text) { SetText(dayText, text); }

void RewardStateUI::SetRewardValueText(const std::string& text) { SetText(rewardValue, text); }

void RewardStateUI::SetDayText(const std::string& text) { SetText(dayText, text); }

void RewardStateUI::SetRewardImage(engine::SpritePtr sprite) {
    if (engine::Image* image = rewardImage.get()) image->sprite = std::move(sprite);
}

void RewardBackdropFilter::SetMaskSprite(engine::SpritePtr sprite) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->sprite = std::move(sprite);
}

void RewardBackdropFilter::SetFilterColor(engine::Color color) {
    if (engine::Image* image = filterColor.get()) image->color = color;
}

void RewardBackdropFilter::ShowCheckmark(bool shown) {
    if (engine::Image* image = checkmark.get()) image->gameObject().SetActive(shown);
}

void RewardBackdropFilter::SetStateCollected() {
    SetFilterColor(highlight);
    ShowCheckmark(true);
}

void RewardBackdropFilter::SetStateCurrent() {
    // The current day is marked by a fully transparent filter; the filter image itself stays
    // active.
    SetFilterColor(engine::Color::Clear());
    ShowCheckmark(false);
}

void RewardBackdropFilter::SetStateFuture() {
    SetFilterColor(shadow);
    ShowCheckmark(false);
}

}  // namespace game
