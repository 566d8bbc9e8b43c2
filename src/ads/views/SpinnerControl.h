#pragma once

#include <cstdint>
#include <string>

#include "ads/SpinnerRewards.h"
#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class Image;
}

namespace game {

// The forced-ad spinner's wheel: a spin shows one colour and, when it has stopped, shows and grants
// that colour's reward. The spin is a timer of SPIN_SECONDS; its end plays the part of the
// animation's end event.
class SpinnerControl : public engine::Component, public SpinnerRewards {
public:
    static constexpr double SPIN_SECONDS = 3.0;
    static constexpr int32_t POPUP_SECONDS = 2;

    ~SpinnerControl() override;

    // Plays the colour's spin; any other value plays nothing.
    void PlayRewardAnimation(int32_t reward);
    // Run once when a spin has stopped: the pop-up, the grant, then spinnerAnimationDone.
    void displayReward();
    std::string getRewardText() const { return RewardText(rewardsLookupDict, spinnerAnimationType); }
    IconTypes::IconId getRewardIcon() const { return RewardIcon(rewardsLookupDict, spinnerAnimationType); }
    void rewardPlayer() const { Grant(rewardsLookupDict, spinnerAnimationType); }
    void ResetSpinner() { spinnerAnimationDone.SetValue(false); }
    void UpdateRewardDict(RewardTable table) { rewardsLookupDict = std::move(table); }

    // "spinner_blue" … "spinner_purple" while a spin plays or after; empty before the first.
    const std::string& PlayedState() const { return playedState; }
    bool IsSpinning() const { return spinTimer != 0; }

    Bool spinnerAnimationDone{false};
    SpinnerAnimation spinnerAnimationType = SpinnerAnimation::IDLE;
    RewardTable rewardsLookupDict = BuiltInRewards();
    // The wheel's face, tinted with the colour it stops on.
    engine::WeakRef<engine::Image> wheel;

protected:
    void OnDestroy() override;

private:
    std::string playedState;
    uint64_t spinTimer = 0;
};

}  // namespace game
