#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/items/GenericItemControl.h"
#include "economy/views/ItemCardNew.h"
#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

// One day's card of the week: an item card under a tint and a checkmark that tell collected, current
// and future days apart.
class RewardContainer : public engine::Component {
public:
    using DailyRewardState = GenericItemControl::DailyRewardState;

    static constexpr engine::Color COLLECTED_TINT{0, 0, 0, 0.4f};
    static constexpr engine::Color CURRENT_TINT{1, 1, 1, 0};
    static constexpr engine::Color FUTURE_TINT{0, 0, 0, 0.6f};

    engine::WeakRef<engine::Image> checkmark;
    engine::WeakRef<engine::Image> highlight;
    engine::WeakRef<ItemCardNew> itemCard;

    void SetUIState(DailyRewardState state);
    // "Day N" in the card's notification corner.
    void SetDayText(int32_t day);
    ItemCardNew* GetItemCardNew() const { return itemCard.get(); }
    // The card's content picture; none hides the picture rather than drawing an empty box.
    void SetContentSprite(engine::SpritePtr sprite);

    static engine::Prefab Template();
};

// The week's seventh day, with one slot per reward of a several-reward day.
class RewardContainerBig : public RewardContainer {
public:
    std::vector<engine::WeakRef<engine::Image>> rewardImage;
    std::vector<engine::WeakRef<TextControl>> rewardText;
    std::vector<engine::WeakRef<TextControl>> rewardTitle;

    // An index out of range goes to the nearest slot; without slots nothing is set.
    void SetRewardImageAtIndex(int32_t idx, engine::SpritePtr sprite);
    void SetRewardTextAtIndex(int32_t idx, const std::string& text);
    void SetRewardTitleAtIndex(int32_t idx, const std::string& text);

    static constexpr int32_t SLOTS = 3;
    static engine::Prefab Template();
};

// The week: six single-reward cards for weekdays 1 to 6 and the big card for weekday 7.
class RewardGridControl : public engine::Component {
public:
    std::vector<engine::WeakRef<RewardContainer>> rewardUIs;
    engine::WeakRef<RewardContainerBig> rewardUIBig;

    // A day with several value texts goes to the big card, one with a single text to the small card
    // at loopidx.
    void SetRewardUI(int32_t loopidx, const std::vector<std::string>& rewardValue,
                     const std::vector<engine::SpritePtr>& rewardImage, int32_t uiDay, GenericItemControl::DailyRewardState uiState);
    // Weekdays past the small cards title the big card's slot idx; others the small card's title.
    void SetTitleAtIndex(int32_t day, const std::string& text, int32_t idx);
};

}  // namespace game
