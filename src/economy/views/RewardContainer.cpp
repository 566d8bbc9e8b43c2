/*
 * Builds the cards of the reward calendar and fills them with a day's values, pictures and state.
 * The two Template functions assemble the object trees through the shared AddCard helper and store
 * weak references to the parts in the container, which its setters look up again on each call and
 * skip when they are gone. RewardGridControl is the entry point for a whole week: it picks the
 * small or the big card for a day and passes the data on to that card's setters. Days and indices
 * come in counted from 0, and the grid adds 1 just before a day is shown.
 */
#include "economy/views/RewardContainer.h"

#include <algorithm>

#include "economy/views/ItemCardNew.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localisation/Translator.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A small card is the standard item card at 0.6 of its size.
constexpr float CARD_SCALE = 0.6f;
// The big card's slot centres lie 185 apart, so neighbouring 180-wide texts keep a gap of 5. The
// rightmost text ends at 140 + 90 = 230 of the card's half width of 312, which leaves the corner
// free.
constexpr Vector2 SMALL_SIZE{192, 300};
constexpr Vector2 BIG_SIZE{624, 240};
constexpr Vector2 CHECKMARK_SIZE{90, 90};
constexpr Vector2 SLOT_IMAGE_SIZE{110, 110};
constexpr Vector2 SLOT_TEXT_SIZE{180, 40};
// Clear of the notification corner at the top right.
constexpr float SLOT_X[RewardContainerBig::SLOTS] = {-230, -45, 140};
constexpr float SLOT_TITLE_Y = 70;
constexpr float SLOT_VALUE_Y = -80;

// The text starts empty and is filled later through the container's SetReward...AtIndex methods.
// Centring is skipped when the control has no text element.
GenericText* CentredText(GameObject& parent, const std::string& name, Vector2 size, float x, float y, float fontSize) {
    GenericText* text = widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", fontSize, true);
    if (engine::Text* element = text->TextElement()) element->alignment = engine::Text::Alignment::Center;
    return text;
}

// The card without its button (a calendar day is claimed by the dialog's buttons), under the tint
// and the checkmark.
ItemCardNew* AddCard(GameObject& root, RewardContainer& container) {
    // Expects the item card template to carry an ItemCardNew, since the component is used
    // unchecked. Works for both containers because it writes just the members that the big one
    // inherits.
    GameObject* object = GameObject::Instantiate(ItemCardNew::Template(), &root);
    auto* card = object->GetComponent<ItemCardNew>();
    if (IconTextButton* button = card->bottomButton.get()) button->gameObject().SetActive(false);
    card->SetNotificationCornerStyle(ItemCard::NotificationCornerStyle::ActiveGreen);
    container.itemCard = card;

    // The tint stretches over the whole card, so it must not take raycasts or it would catch the
    // taps meant for what lies below. It starts as a future day, the same fallback that SetUIState
    // uses.
    engine::Image* tint = widgets::AddImage(widgets::AddStretched(root, "Highlight"), "");
    tint->color = RewardContainer::FUTURE_TINT;
    tint->raycastTarget = false;
    container.highlight = tint;
    engine::Image* check = widgets::AddImage(widgets::AddSized(root, "Checkmark", CHECKMARK_SIZE), "Icons/check_icon");
    check->raycastTarget = false;
    // Hidden until SetUIState reports a collected day.
    check->gameObject().SetActive(false);
    container.checkmark = check;
    return card;
}

// Brings an index into the list's range: with three slots, -1 gives 0 and 5 gives 2. The list must
// not be empty, as the upper bound would then be -1, below the lower one, which std::clamp does
// not allow; the callers check for that first.
template <class T>
size_t Clamped(int32_t idx, const std::vector<T>& list) {
    return static_cast<size_t>(std::clamp<int32_t>(idx, 0, static_cast<int32_t>(list.size()) - 1));
}

}  // namespace

// A state other than collected or current falls back to the future tint. The current day's tint
// has alpha 0, so its card shows undimmed, while collected and future days are darkened by 0.4 and
// 0.6.
void RewardContainer::SetUIState(DailyRewardState state) {
    engine::Color tint = FUTURE_TINT;
    if (state == DailyRewardState::Collected) tint = COLLECTED_TINT;
    if (state == DailyRewardState::CurrentReward) tint = CURRENT_TINT;
    if (engine::Image* image = highlight.get()) image->color = tint;
    if (engine::Image* image = checkmark.get()) image->gameObject().SetActive(state == DailyRewardState::Collected);
}

// Takes the day as it is to be read, counted from 1. The pattern is translated as well as the
// word, so a language can put the number first.
void RewardContainer::SetDayText(int32_t day) {
    ItemCardNew* card = itemCard.get();
    if (!card) return;
    card->SetNotificationCornerText(Translator::Instance().T("{0} {1}", {Translator::Instance().T("Day"), day}));
}

void RewardContainer::SetContentSprite(engine::SpritePtr sprite) {
    ItemCardNew* card = itemCard.get();
    engine::Image* picture = card ? card->contentImage.get() : nullptr;
    if (!picture) return;
    // The colour has to be chosen before the next line moves the sprite away; after the move the
    // test would no longer tell whether a picture was given.
    picture->color = sprite ? engine::Color::White() : engine::Color::Clear();
    picture->sprite = std::move(sprite);
}

engine::Prefab RewardContainer::Template() {
    return PrefabSource::Make("RewardContainer", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta(SMALL_SIZE);
        auto* container = root.AddComponent<RewardContainer>();
        ItemCardNew* card = AddCard(root, *container);
        // Just the card is scaled. The tint and the checkmark are children of the root and keep
        // their own sizes.
        card->transform().localScale = engine::Vector3{CARD_SCALE, CARD_SCALE, 1};
    });
}

// A null sprite makes the slot's image transparent, as SetContentSprite does for the card's
// picture.
void RewardContainerBig::SetRewardImageAtIndex(int32_t idx, engine::SpritePtr sprite) {
    if (rewardImage.empty()) return;
    if (engine::Image* image = rewardImage[Clamped(idx, rewardImage)].get()) {
        image->color = sprite ? engine::Color::White() : engine::Color::Clear();
        image->sprite = std::move(sprite);
    }
}

void RewardContainerBig::SetRewardTextAtIndex(int32_t idx, const std::string& text) {
    if (rewardText.empty()) return;
    if (TextControl* control = rewardText[Clamped(idx, rewardText)].get()) control->SetText(text);
}

void RewardContainerBig::SetRewardTitleAtIndex(int32_t idx, const std::string& text) {
    if (rewardTitle.empty()) return;
    if (TextControl* control = rewardTitle[Clamped(idx, rewardTitle)].get()) control->SetText(text);
}

engine::Prefab RewardContainerBig::Template() {
    return PrefabSource::Make("RewardContainerBig", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta(BIG_SIZE);
        auto* container = root.AddComponent<RewardContainerBig>();
        ItemCardNew* card = AddCard(root, *container);
        // The card gives the frame and the corner; the slots show the rewards.
        RectTransform::Of(card->gameObject()).SetSizeDelta(BIG_SIZE);
        // Works only after AddCard has set itemCard; before that the call would find no card and
        // leave the picture visible.
        container->SetContentSprite(nullptr);
        GameObject& slots = widgets::AddStretched(card->gameObject(), "Slots");
        // The three lists grow together, so one index addresses the image, title and value of the
        // same slot. Images stay transparent until a sprite arrives.
        for (int32_t i = 0; i < SLOTS; ++i) {
            const float x = SLOT_X[i];
            GameObject& slot = widgets::AddStretched(slots, "Slot" + std::to_string(i));
            engine::Image* image = widgets::AddImage(widgets::AddPlaced(slot, "Image", SLOT_IMAGE_SIZE, x, 0), "");
            image->color = engine::Color::Clear();
            container->rewardImage.emplace_back(image);
            container->rewardTitle.emplace_back(CentredText(slot, "Title", SLOT_TEXT_SIZE, x, SLOT_TITLE_Y, 24));
            container->rewardText.emplace_back(CentredText(slot, "Value", SLOT_TEXT_SIZE, x, SLOT_VALUE_Y, 30));
        }
    });
}

// The number of value texts, not the weekday, chooses the card. loopidx is the weekday from 0 and
// matters for small cards alone, while uiDay is the calendar day from 0 and is shown plus 1, so 9
// reads as day 10.
void RewardGridControl::SetRewardUI(int32_t loopidx, const std::vector<std::string>& rewardValue,
                                    const std::vector<engine::SpritePtr>& rewardImage, int32_t uiDay,
                                    GenericItemControl::DailyRewardState uiState) {
    if (rewardValue.size() > 1) {
        RewardContainerBig* big = rewardUIBig.get();
        if (!big) return;
        for (size_t i = 0; i < rewardValue.size(); ++i) {
            big->SetRewardTextAtIndex(static_cast<int32_t>(i), rewardValue[i]);
            // Values lead the loop: with two texts and one picture, the second slot gets its text
            // and a hidden image.
            big->SetRewardImageAtIndex(static_cast<int32_t>(i), i < rewardImage.size() ? rewardImage[i] : nullptr);
        }
        big->SetDayText(uiDay + 1);
        big->SetUIState(uiState);
        return;
    }
    // Also stops an empty value list, which would otherwise reach rewardValue[0] below.
    if (loopidx < 0 || static_cast<size_t>(loopidx) >= rewardUIs.size() || rewardValue.empty()) {
        engine::Log::Warning("[DailyReward] No card for weekday " + std::to_string(loopidx + 1));
        return;
    }
    RewardContainer* container = rewardUIs[static_cast<size_t>(loopidx)].get();
    ItemCardNew* card = container ? container->GetItemCardNew() : nullptr;
    if (!card) return;
    card->SetValueText(rewardValue[0]);
    container->SetContentSprite(rewardImage.empty() ? nullptr : rewardImage[0]);
    container->SetDayText(uiDay + 1);
    container->SetUIState(uiState);
}

// With six small cards, days 0 to 5 set a small card's title and ignore idx, and day 6 sets the
// title of slot idx on the big card.
void RewardGridControl::SetTitleAtIndex(int32_t day, const std::string& text, int32_t idx) {
    if (day < 0) return;
    if (static_cast<size_t>(day) >= rewardUIs.size()) {
        if (RewardContainerBig* big = rewardUIBig.get()) big->SetRewardTitleAtIndex(idx, text);
        return;
    }
    RewardContainer* container = rewardUIs[static_cast<size_t>(day)].get();
    if (ItemCardNew* card = container ? container->GetItemCardNew() : nullptr) card->SetTitleText(text);
}

}  // namespace game
