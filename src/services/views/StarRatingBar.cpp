/*
 * Builds a row of star buttons and shows a rating as a run of golden stars from the left. A click
 * or a call from outside ends in SetStarsSelected, which stores the index at once and then either
 * paints the result directly or starts a coroutine that turns the stars one by one. The coroutines
 * are static and hold the bar weakly, taking a strong reference for each step and releasing it
 * before each wait, so a bar may go away in the middle of an animation.
 */
#include "services/views/StarRatingBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/Animator.h"
#include "services/events/EventHandler.h"
#include "services/events/GameEvent.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Longer than the default 120 ms between stars, so the pops overlap: the first star is still
// popping when the second and third start at 0.12 s and 0.24 s.
constexpr float POPUP_SECONDS = 0.3f;
constexpr float BOUNCE_SECONDS = 0.4f;

// Gives null when the icons can't be reached, for instance during shutdown; SetStarIcon passes
// that null on as the icon.
engine::SpritePtr StarSprite(bool goldenStar) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    Icons* icons = registry ? registry->icons.get() : nullptr;
    if (!icons) return nullptr;
    return goldenStar ? icons->goldenStarIcon : icons->shadowStarIcon;
}

}  // namespace

StarRatingBar* StarRatingBar::Build(engine::GameObject& parent, engine::Vector2 starSize, float y) {
    engine::GameObject& row =
        widgets::AddPlaced(parent, "Stars", {starSize.x * STAR_COUNT, starSize.y}, 0, y);
    auto* bar = row.AddComponent<StarRatingBar>();
    for (int32_t i = 0; i < STAR_COUNT; ++i) {
        // The 2.0 is the middle index of five stars and must change along with STAR_COUNT. With a
        // width of 40 the centres lie at -80, -40, 0, 40 and 80.
        engine::GameObject& star = widgets::AddPlaced(row, "Star" + std::to_string(i), starSize,
                                                      starSize.x * (static_cast<float>(i) - 2.0f), 0);
        widgets::BuildTemplateButton(star, widgets::TemplateContent::Icon);
        auto* animator = star.AddComponent<engine::Animator>();
        animator->AddState(IDLE_STAR, BOUNCE_SECONDS, 0, true);
        animator->AddState(POPUP_STAR, POPUP_SECONDS);
        animator->AddState(POPUP_STAR_GOOD, POPUP_SECONDS);
        animator->AddState(IDLE_STAR_BOUNCE, BOUNCE_SECONDS);
        bar->starButtons.emplace_back(star.GetComponent<IconButton>());
        if (TemplateButton* button = star.GetComponent<TemplateButton>())
            button->SetButtonType(GenericButton::ButtonType::NotDefined);
    }
    for (int32_t i = 0; i < STAR_COUNT; ++i) bar->SetStarIcon(i, false);
    return bar;
}

// Old click handlers go first, so calling this twice with true still leaves one handler per star,
// and false leaves none. Each handler keeps its own copy of the star's index.
void StarRatingBar::SetAllowClick(bool allowed) {
    starClicks.Clear();
    allowClick.SetValue(allowed);
    if (!allowed) return;
    for (int32_t j = 0; j < static_cast<int32_t>(starButtons.size()); ++j) {
        IconButton* star = starButtons[static_cast<size_t>(j)].get();
        TemplateButton* button = star ? star->GetTemplateButton() : nullptr;
        if (!button) continue;
        button->ButtonClickAsObservable()
            .Subscribe([this, j](const GenericButton::ButtonType&) { onStarClicked(j); })
            .AddTo(starClicks);
    }
}

void StarRatingBar::onStarClicked(int32_t index) {
    SetStarsSelected(index);
}

// Only the upper end is limited: 7 becomes 4, while a negative index is stored as it came and
// leaves all stars in shadow.
void StarRatingBar::SetStarsSelected(int32_t index) {
    const int32_t idx = std::min(MAX_INDEX, index);
    // Back to shadow first, since the animation paints just the chosen stars: going from five
    // stars to two would otherwise leave the last three golden.
    for (int32_t i = 0; i < static_cast<int32_t>(starButtons.size()); ++i) SetStarIcon(i, false);
    ratingIndex.SetValue(idx);
    if (!gameObject().activeInHierarchy()) {
        // Nothing to animate on a hidden bar: the end state at once.
        golden = std::clamp(idx + 1, 0, STAR_COUNT);
        for (int32_t i = 0; i < static_cast<int32_t>(starButtons.size()); ++i) SetStarIcon(i, i <= idx);
        return;
    }
    Run(animateStars(WeakSelf<StarRatingBar>(), idx));
}

// Counts the stars of the selection, not those already turned: with index 2 it gives 3 as soon as
// the animation has begun.
int32_t StarRatingBar::GetFilledStars() const {
    return golden;
}

void StarRatingBar::AnimateStarsChain() {
    Run(animateStarsChain(WeakSelf<StarRatingBar>()));
}

// Resets the movement but not the icons.
void StarRatingBar::ResetAnimation() {
    for (int32_t i = 0; i < static_cast<int32_t>(starButtons.size()); ++i) Play(i, IDLE_STAR);
}

void StarRatingBar::Run(engine::Task<void> routine) {
    if (gameObject().activeInHierarchy()) StartCoroutine(std::move(routine));
}

// The index isn't checked here, so callers must stay within starButtons; a star without a button
// or an animator is passed over.
void StarRatingBar::Play(int32_t star, const char* state) const {
    IconButton* button = starButtons[static_cast<size_t>(star)].get();
    if (auto* animator = button ? button->gameObject().GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

void StarRatingBar::SetStarIcon(int32_t star, bool goldenStar) const {
    if (IconButton* button = starButtons[static_cast<size_t>(star)].get()) button->SetIcon(StarSprite(goldenStar));
}

// Both arguments are taken by value, so they live in the coroutine and stay valid across the
// waits.
engine::Task<void> StarRatingBar::animateStars(std::weak_ptr<StarRatingBar> weak, int32_t idx) {
    {
        auto self = weak.lock();
        if (!self) co_return;
        self->ResetAnimation();
        // What is shown once the stars have passed; a hidden bar shows it at once.
        self->golden = std::clamp(idx + 1, 0, STAR_COUNT);
    }
    for (int32_t i = 0; i < STAR_COUNT; ++i) {
        double pause = 0;
        {
            auto self = weak.lock();
            // A destroyed bar can still be held in memory by another reference, so a successful
            // lock alone isn't enough to go on.
            if (!self || self->IsDestroyed() || i >= static_cast<int32_t>(self->starButtons.size())) co_return;
            // Milliseconds to seconds: 120 gives 0.12. Read at each step, so a new speed takes
            // effect during a running animation.
            pause = 0.001 * self->starRatingIntervalSpeed;
            // With index 2, stars 0 to 2 turn golden at about 0, 0.12 and 0.24 s, and stars 3 and
            // 4 just bounce at 0.36 and 0.48 s.
            if (i <= idx) {
                self->SetStarIcon(i, true);
                self->Play(i, POPUP_STAR);
                // Every pop plays the first star's sound.
                EventHandler::Instance()->OnEvent(
                    GameEvent(GameEvent::EventType::StarRating1, GameEvent::EventClass::StarRatingEvent));
                // A full rating gets an extra finish: the last star plays the special pop and a
                // bounce runs through the whole row, as a coroutine of its own beside this one.
                if (i == STAR_COUNT - 1 && idx == MAX_INDEX) {
                    self->SetStarIcon(i, true);
                    self->Play(i, POPUP_STAR_GOOD);
                    self->AnimateStarsChain();
                }
            } else {
                self->Play(i, IDLE_STAR_BOUNCE);
            }
        }
        // Waits outside the block above, because self would otherwise keep the bar alive during
        // the pause.
        co_await engine::Delay(pause);
    }
}

engine::Task<void> StarRatingBar::animateStarsChain(std::weak_ptr<StarRatingBar> weak) {
    // This lead-in is fixed, unlike the pauses between the stars, which follow
    // starRatingIntervalSpeed.
    co_await engine::Delay(0.120);
    for (int32_t i = 0; i < STAR_COUNT; ++i) {
        double pause = 0;
        {
            auto self = weak.lock();
            if (!self || self->IsDestroyed() || i >= static_cast<int32_t>(self->starButtons.size())) co_return;
            self->Play(i, IDLE_STAR_BOUNCE);
            pause = 0.001 * self->starRatingIntervalSpeed;
        }
        co_await engine::Delay(pause);
    }
}

}  // namespace game
