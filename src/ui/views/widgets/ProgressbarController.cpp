/*
 * Turns numbers in the caller's units into fractions of the bar and draws them by moving anchors.
 * The setters keep the raw numbers and hand the fractions to two animated values, so that a
 * changed range can be applied to the same numbers again. Update polls both animations, redraws
 * what moved and lets the bar sleep once they have settled; WakeIfMoving brings it back.
 */
#include "ui/views/widgets/ProgressbarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/widgets/SharedAlike.h"

namespace game {

std::optional<float> ProgressbarController::Normalize(float x) const {
    const float range = maxValue - minValue;
    // The negated comparison also refuses a NaN range, and a maximum below the minimum. With a
    // range of 10 to 30, 15 gives 5 / 20 = 0.25 and 40 is held at 1.
    if (!(range > MIN_RANGE)) return std::nullopt;
    return std::clamp((x - minValue) / range, 0.0f, 1.0f);
}

// The number is kept even while the range is empty, and is drawn once SetMinValue or SetMaxValue
// opens the range. Applying difference again carries the ghost along: with a difference of 5, a
// value of 20 puts the ghost at 25.
void ProgressbarController::SetValue(float x) {
    currentValue = x;
    if (auto fraction = Normalize(x)) {
        visibleValue.SetValue(*fraction);
        WakeIfMoving();
        SetGhostDifference(difference);
    }
}

void ProgressbarController::PlaceGhost(float x) {
    currentGhostValue = x;
    if (auto fraction = Normalize(x)) {
        ghostValue.SetValue(*fraction);
        WakeIfMoving();
    }
}

void ProgressbarController::SetGhostValue(float x) {
    difference = 0;
    PlaceGhost(x);
}

void ProgressbarController::SetGhostDifference(float d) {
    difference = d;
    PlaceGhost(currentValue + d);
}

void ProgressbarController::SetMinValue(float m) {
    minValue = m;
    // SetValue moves the ghost to currentValue + difference, so the ghost's own number is read
    // first and put back through PlaceGhost, which leaves difference alone.
    const float ghost = currentGhostValue;
    SetValue(currentValue);
    PlaceGhost(ghost);
}

void ProgressbarController::SetMaxValue(float m) {
    maxValue = m;
    const float ghost = currentGhostValue;
    SetValue(currentValue);
    PlaceGhost(ghost);
}

void ProgressbarController::SetAllValues(float min, float max, float visible, float ghost) {
    SetMinValue(min);
    SetMaxValue(max);
    SetGhostValue(ghost);
    SetValue(visible);
}

void ProgressbarController::Reset(float min, float max) {
    // The range comes first: both setters apply the stored numbers again, which would start new
    // moves if they ran after the resets below.
    SetMinValue(min);
    SetMaxValue(max);
    // Both parts rest at 0, so that a running move cannot open them again and the next value moves
    // them out from the collapsed bar.
    visibleValue.ResetValue(0);
    ghostValue.ResetValue(0);
    WakeIfMoving();
    SetFill(progressbarHighlight, 0);
    SetFill(progressbarGhost, 0);
}

void ProgressbarController::SetFill(const engine::WeakRef<engine::GameObject>& part, float fraction) const {
    if (engine::GameObject* object = part.get()) {
        engine::RectTransform::Of(*object).SetAnchorMax({fraction, 1});
    }
}

void ProgressbarController::Update() {
    auto [visibleChanged, visible] = visibleValue.GetAnimatedValueWithChangeInfo();
    if (visibleChanged) {
        // The fill must be resized before PlaceText, which compares its width with that of the
        // text.
        SetFill(progressbarHighlight, visible);
        PlaceText();
    }
    auto [ghostChanged, ghost] = ghostValue.GetAnimatedValueWithChangeInfo();
    if (ghostChanged) SetFill(progressbarGhost, ghost);
    // Both at rest: the polls would answer no change until a setter moves a part, and that wakes us.
    if (visibleValue.Settled() && ghostValue.Settled()) {
        if (auto* scenes = engine::SceneManager::CurrentOrNull()) {
            scenes->Sleep(this, std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max());
        }
    }
}

void ProgressbarController::PlaceText() const {
    engine::GameObject* fill = progressbarHighlight.get();
    TextControl* label = progressbarHighlightText.get();
    if (!fill || !label) return;
    float textWidth = 0;
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) textWidth = text->preferredWidth();
    const float fillWidth = engine::RectTransform::Of(*fill).rect().width;
    // A text 90 wide goes to the right end on a fill of 150, and to the left end on a fill of 60
    // or of exactly 90. A label without a Text component counts as 0 wide.
    const engine::Vector2 place = fillWidth > textWidth ? engine::Vector2{1, 0.5f} : engine::Vector2{0, 0.5f};
    auto& rect = engine::RectTransform::Of(label->gameObject());
    rect.SetPivot(place);
    rect.SetAnchors(place, place);
}

void ProgressbarController::SetColor(Color c) {
    const int index = static_cast<int>(c);
    if (index < 0 || index >= static_cast<int>(THEME_COUNT)) {
        engine::Log::Error("Progress bar '" + gameObject().name() + "': no colour theme " +
                           std::to_string(index));
        return;
    }
    color = c;
    static const ProgressbarTheme none{};
    // Before initialize there are no themes: the images get empty sprites, but color is already
    // stored and initialize applies it.
    const ProgressbarTheme& theme = progressbarThemes ? (*progressbarThemes)[static_cast<size_t>(index)] : none;
    if (engine::Image* image = progressbarHighlightImage.get()) image->sprite = theme.highlight;
    if (engine::Image* image = progressbarGhostImage.get()) image->sprite = theme.ghost;
    if (engine::Image* image = progressbarBackgroundImage.get()) image->sprite = theme.background;
}

void ProgressbarController::SetText(const std::string& text) {
    if (TextControl* label = progressbarHighlightText.get()) label->SetText(text);
}

void ProgressbarController::SetTargetText(const std::string& text) {
    if (TextControl* label = progressbarStarText.get()) label->SetText(text);
}

void ProgressbarController::ShowTarget(bool show) {
    if (engine::GameObject* star = progressbarStarContainer.get()) star->SetActive(show);
}

void ProgressbarController::SetAnimationDuration(float seconds) {
    visibleValue.SetAnimationDuration(seconds);
    ghostValue.SetAnimationDuration(seconds);
    WakeIfMoving();
}

// A sleeping bar gets no Update, so a change to either animated value must be followed by this
// call.
void ProgressbarController::WakeIfMoving() {
    if (visibleValue.Settled() && ghostValue.Settled()) return;
    if (auto* scenes = engine::SceneManager::CurrentOrNull()) scenes->Wake(this);
}

engine::Task<bool> ProgressbarController::TriggerTargetReachedAnimation() {
    engine::Animator* star = progressbarStarAnimator.get();
    if (!star) co_return true;
    star->Play(TARGET_REACHED_STATE);
    const double length = star->CurrentStateLength();
    // Whole milliseconds, as the wait is given.
    const double milliseconds = std::isfinite(length) && length > 0 ? std::floor(length * 1000.0) : 0.0;
    // A length of 1.2345 seconds waits 1.234; a zero, negative, infinite or NaN length waits 0.
    // Nothing of the bar is used after the wait.
    co_await engine::Delay(milliseconds / 1000.0);
    co_return true;
}

void ProgressbarController::initialize() {
    // The order must match the numbers of Color, which SetColor uses as the index, and the table
    // must be filled before SetColor reads it below.
    progressbarThemes = SharedAlike(ProgressbarThemes{
        ProgressbarTheme{beautifulBackground, beautifulOrangeHighlight, beautifulOrangeGhost},
        ProgressbarTheme{basicBackground, basicBlueHighlight, basicBlueGhost},
        ProgressbarTheme{basicBackground, basicGreenHighlight, basicGreenGhost},
        ProgressbarTheme{basicBackground, basicDarkOrangeHighlight, basicDarkOrangeGhost},
    });
    ShowTarget(showTarget);
    SetText(defaultText);
    SetColor(color);
}

}  // namespace game
