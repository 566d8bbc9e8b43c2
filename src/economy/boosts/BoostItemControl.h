#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/boosts/BoostItemVisualModel.h"
#include "economy/items/BoostItemContent.h"
#include "economy/items/GenericItemControl.h"

namespace game {

// The card of a boost in the shop or the inventory: its look by state, the colour of its factor, the
// count corner and the countdown of a running boost of its kind, and buying it with bottle caps or an
// ad. Using a stored boost is the inventory's.
class BoostItemControl : public GenericItemControl {
public:
    using Color = BoostItemContent::boostItemColor;

    static constexpr double BANNER_SECONDS = 1.5;
    static constexpr int32_t POPUP_SECONDS = 2;
    // The count the ad card's corner shows as unlimited.
    static constexpr int64_t AD_CARD_COUNT = 2147483647;
    // Above this many seconds the countdown shows hours and minutes.
    static constexpr int64_t MINUTES_AND_SECONDS_UP_TO = 5940;

    // What the countdown shows: four digits (minutes and seconds, or hours and minutes) and units.
    struct Countdown {
        int32_t value = 0;
        std::vector<std::string> units;
        bool operator==(const Countdown&) const = default;
    };

    explicit BoostItemControl(BoostItemVisualModel& itemModel, bool inventoryMode = false);
    ~BoostItemControl() override;

    void OnLoaded() override;
    void InitializeItemCard() override;
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    // Pays through BuyBoostWithCapsAction; on success the banner "+ " and the duration text.
    void OnAcquireWithBottleCaps() override;
    // The income-boost ad; once watched, the pop-up and the boost.
    void OnAcquireWithAd() override;
    void OnReferenceClick() override {}
    // Boosts are never daily rewards: only logs.
    void CollectAsDailyReward(bool adBoost = false) override;
    std::string GetRewardValueString(bool adBoost = false) override;

    // The colour rule of a boost value.
    static Color GetColor(float boostValue);
    static Countdown CountdownOf(int64_t seconds);
    // The card goes with its subscriptions.
    void DestroyItem();

    BoostItemVisualModel& itemModel;
    const bool inventoryMode;

private:
    void handleCount(int64_t count);
    void handleDuration(int64_t seconds, bool showCountdown);
    void checkDisabled();
    void fillByState();
    std::string recordTimeText() const;

    engine::rx::Subscriptions adButtonSubscriptions;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace game
