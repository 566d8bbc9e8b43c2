/*
 * Builds the calendar's progress bar with one star at the end of each week and plays the stars
 * golden one after another. Every star holds two stacked pictures, of which SetState shows one,
 * and an animator whose clip switches them through an event. TriggerCheckpointReachedAnimation
 * only starts the clips; the golden picture appears when the event fires. It stays golden until
 * SetState is called with ACTIVE, so a replay needs that reset first.
 */
#include "economy/views/RewardModalProgressbar.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr engine::Vector2 STAR_SIZE{64, 64};
// Longer than the 0.08 s step between stars, so the clips of neighbouring stars overlap.
constexpr float STAR_SECONDS = 0.5f;
constexpr const char* IDLE_STATE = "idle";
constexpr const char* COLLECT_EVENT = "ShowCollectedStar";

}  // namespace

// Exactly one of the two pictures is switched on, as the states exclude each other.
void RewardProgressbarStar::SetState(StarState state) {
    if (GameObject* star = activeStar.get()) star->SetActive(state == StarState::ACTIVE);
    if (GameObject* star = collectedStar.get()) star->SetActive(state == StarState::COLLECTED);
}

// The replacement background is read only here, so setNewBackgroundImage has an effect only if it
// is called before this. Without a replacement the base's picture stays.
void RewardModalProgressbar::initialize() {
    ProgressbarController::initialize();
    if (!newBackgroundImage) return;
    if (engine::Image* image = progressbarBackgroundImage.get()) image->sprite = newBackgroundImage;
}

// There is no target star to animate, so a finished task is returned and a caller that awaits it
// goes on at once.
engine::Task<bool> RewardModalProgressbar::TriggerTargetReachedAnimation() { return engine::Task<bool>::FromResult(true); }

engine::Task<void> RewardModalProgressbar::TriggerCheckpointReachedAnimation(int32_t checkpoint) {
    // The bar may go while the routine waits: only the reference is read after a wait.
    engine::WeakRef<RewardModalProgressbar> self = this;
    // With checkpoint 2 the first star starts after 0.08 s and the second after 0.16 s. Zero or
    // less plays nothing, a count above the number of stars ends at the last one, and a star that
    // is gone is skipped but still takes its step.
    for (int32_t i = 0; i < checkpoint; ++i) {
        co_await engine::Delay(STAR_STEP_SECONDS);
        RewardModalProgressbar* bar = self.get();
        if (!bar) co_return;
        if (static_cast<size_t>(i) >= bar->rewardProgressbarStars.size()) co_return;
        RewardProgressbarStar* star = bar->rewardProgressbarStars[static_cast<size_t>(i)].get();
        if (engine::Animator* animator = star ? star->GetStarAnimator() : nullptr)
            animator->Play(TARGET_REACHED_STATE);
    }
}

engine::Prefab RewardModalProgressbar::Template() {
    return PrefabSource::Make("RewardModalProgressbar", [](GameObject& root) {
        auto* bar = root.AddComponent<RewardModalProgressbar>();
        Build(root, *bar);
        bar->color = Color::BASIC_GREEN;
        // The bar's own target star is replaced by one star at the end of every week.
        if (GameObject* target = bar->progressbarStarContainer.get()) target->SetActive(false);
        for (int32_t week = 1; week <= WEEKS; ++week) {
            // The cast keeps this from being an integer division, which would put the first three
            // stars at 0. The anchors come out as 0.25, 0.5, 0.75 and 1.
            const float at = static_cast<float>(week) / WEEKS;
            GameObject& object = widgets::AddSized(root, "Star" + std::to_string(week), STAR_SIZE, {at, 0.5f});
            // Moved left by half its width, 32, so that a star ends at its week's mark and the
            // fourth does not stick out past the bar.
            RectTransform::Of(object).SetAnchoredPosition({-STAR_SIZE.x / 2, 0});
            auto* star = object.AddComponent<RewardProgressbarStar>();
            GameObject& active = widgets::AddStretched(object, "ActiveStar");
            widgets::AddImage(active, "Icons/star_shadow")->raycastTarget = false;
            GameObject& collected = widgets::AddStretched(object, "CollectedStar");
            widgets::AddImage(collected, "Icons/star_golden")->raycastTarget = false;
            // Matches the ACTIVE state, so a new star looks right before SetState is first called.
            collected.SetActive(false);
            star->activeStar = &active;
            star->collectedStar = &collected;
            auto* animator = object.AddComponent<engine::Animator>();
            animator->AddState(IDLE_STATE, 1, 0, true);
            animator->AddState(TARGET_REACHED_STATE, STAR_SECONDS);
            // Going back to idle does not undo the golden picture, because the pictures are
            // switched by SetState and not by the animator's states.
            animator->AddExitTransition(TARGET_REACHED_STATE, IDLE_STATE);
            // The clip turns the star golden half-way.
            engine::WeakRef<RewardProgressbarStar> owner = star;
            // The callback is stored in the animator, so it holds a weak reference and does
            // nothing once the star is gone.
            animator->AddEvent(TARGET_REACHED_STATE, 0.5f, COLLECT_EVENT, [owner] {
                if (RewardProgressbarStar* s = owner.get()) s->SetState(RewardProgressbarStar::StarState::COLLECTED);
            });
            star->starAnimator = animator;
            bar->rewardProgressbarStars.emplace_back(star);
        }
    });
}

}  // namespace game
