#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/widgets/AnimatedValue.h"
#include "ui/views/widgets/ProgressbarControl.h"

namespace game {

// The progress bar: a filled part and a ghost part, both gliding to their fractions of the bar, and
// redrawn only on frames in which one of them moved. With both at rest it sleeps until a setter moves
// one of them.
class ProgressbarController : public ProgressbarControl {
public:
    struct ProgressbarTheme {
        engine::SpritePtr background;
        engine::SpritePtr highlight;
        engine::SpritePtr ghost;
        bool operator==(const ProgressbarTheme&) const = default;
    };
    using ProgressbarThemes = std::array<ProgressbarTheme, 4>;

    static constexpr float ANIMATION_SECONDS = 0.2f;
    static constexpr float MIN_RANGE = 0.00001f;
    static constexpr const char* TARGET_REACHED_STATE = "target_reached";
    static constexpr size_t THEME_COUNT = std::tuple_size_v<ProgressbarThemes>;

    engine::WeakRef<engine::GameObject> progressbarHighlight;
    engine::WeakRef<engine::GameObject> progressbarGhost;
    engine::WeakRef<TextControl> progressbarHighlightText;
    engine::WeakRef<engine::Animator> progressbarStarAnimator;
    engine::WeakRef<engine::GameObject> progressbarStarContainer;
    engine::WeakRef<TextControl> progressbarStarText;
    engine::WeakRef<engine::Image> progressbarBackgroundImage;
    engine::WeakRef<engine::Image> progressbarHighlightImage;
    engine::WeakRef<engine::Image> progressbarGhostImage;

    engine::SpritePtr beautifulBackground, beautifulOrangeHighlight, beautifulOrangeGhost;
    engine::SpritePtr basicBackground, basicBlueHighlight, basicBlueGhost, basicGreenHighlight,
        basicGreenGhost, basicDarkOrangeHighlight, basicDarkOrangeGhost;

    // In the caller's units.
    float minValue = 0, maxValue = 0, currentValue = 0, currentGhostValue = 0;

    std::string defaultText;
    bool showTarget = false;
    Color color = Color::BEAUTIFUL_ORANGE;

    // Filled by initialize from the sprites above; bars built alike share theirs. None before.
    std::shared_ptr<const ProgressbarThemes> progressbarThemes;
    // The ghost's offset from the value.
    float difference = 0;

    void SetMinValue(float m) override;
    void SetMaxValue(float m) override;
    void SetValue(float x) override;
    void SetGhostDifference(float d) override;
    void SetGhostValue(float x) override;
    void SetAllValues(float min, float max, float visible, float ghost) override;
    void Reset(float min, float max) override;
    void SetText(const std::string& text) override;
    void SetTargetText(const std::string& text) override;
    void ShowTarget(bool show) override;
    engine::Task<bool> TriggerTargetReachedAnimation() override;
    void SetAnimationDuration(float seconds) override;
    // Colours outside the four themes are refused with a log line.
    void SetColor(Color c) override;

    virtual void initialize();

    // The bar's object template (a bar 600 x 60 with its text, ghost and target star).
    static engine::Prefab Template();
    // Builds that bar's object tree on root (for bars of a derived class).
    static void Build(engine::GameObject& root, ProgressbarController& bar);

protected:
    void Awake() override { initialize(); }
    void Update() override;

private:
    // Fractions of the bar (0 to 1). Changed only here, so that every change wakes the bar.
    AnimatedValue visibleValue{ANIMATION_SECONDS, 0};
    AnimatedValue ghostValue{ANIMATION_SECONDS, 0};

    // Back into the Update phase when a part has a move to show.
    void WakeIfMoving();
    // The fraction of the bar for x; none while the range is empty.
    std::optional<float> Normalize(float x) const;
    void PlaceGhost(float x);
    void SetFill(const engine::WeakRef<engine::GameObject>& part, float fraction) const;
    void PlaceText() const;
};

}  // namespace game
