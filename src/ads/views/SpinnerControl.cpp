/*
 * Runs one wheel spin as a main-loop timer: PlayRewardAnimation stores the colour and starts the
 * timer, whose end tints the face and calls displayReward to show and grant the prize.
 * spinnerAnimationType carries the colour from start to end, so the tint, the pop-up and the grant
 * agree.
 */
#include "ads/views/SpinnerControl.h"

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/Image.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {
const char* StateOf(int32_t colour) {
    static const char* const states[] = {"spinner_blue", "spinner_green", "spinner_red", "spinner_pink", "spinner_purple"};
    return colour >= 0 && colour < SpinnerRewards::COLOUR_COUNT ? states[colour] : nullptr;
}
engine::Color TintOf(SpinnerRewards::SpinnerAnimation colour) {
    using A = SpinnerRewards::SpinnerAnimation;
    switch (colour) {
        case A::BLUE: return {0.25f, 0.45f, 0.95f, 1};
        case A::GREEN: return {0.3f, 0.8f, 0.35f, 1};
        case A::RED: return {0.9f, 0.25f, 0.25f, 1};
        case A::PINK: return {0.97f, 0.5f, 0.75f, 1};
        case A::PURPLE: return {0.6f, 0.35f, 0.85f, 1};
        case A::IDLE: break;
    }
    return {1, 1, 1, 1};
}
}  // namespace

// The timer's callback holds this, so it must not outlive the control; the loop may already be
// gone here, hence the check.
SpinnerControl::~SpinnerControl() {
    if (spinTimer && engine::MainLoop::CurrentOrNull()) engine::MainLoop::Current().Cancel(spinTimer);
}

void SpinnerControl::OnDestroy() {
    if (spinTimer) engine::MainLoop::Current().Cancel(spinTimer);
    spinTimer = 0;
}

void SpinnerControl::PlayRewardAnimation(int32_t reward) {
    const auto colour = static_cast<SpinnerAnimation>(reward);
    engine::Log::Info("playing spinner animation: " + EnumToString(colour));
    spinnerAnimationType = colour;
    const char* state = StateOf(reward);
    if (!state) return;
    playedState = state;
    engine::MainLoop& loop = engine::MainLoop::Current();
    loop.Cancel(spinTimer);
    spinTimer = loop.After(SPIN_SECONDS, [this] {
        // Cleared first, so IsSpinning is false for whatever displayReward sets off.
        spinTimer = 0;
        if (engine::Image* face = wheel.get()) face->color = TintOf(spinnerAnimationType);
        displayReward();
    });
}

void SpinnerControl::displayReward() {
    MilestonePopups::Show(Translator::Instance().T("Congrats!"), getRewardText(), getRewardIcon(), POPUP_SECONDS);
    rewardPlayer();
    // Set last, so an observer of the flag finds the reward already granted.
    spinnerAnimationDone.SetValue(true);
}

}  // namespace game
