#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

// One line of text shown over everything for a few seconds, on a canvas of its own; it takes no
// taps, so the game stays playable under it.
class InfoBanner : public engine::Component {
public:
    // Above the heads-up display and every dialog.
    static constexpr int SORTING_ORDER = 200;

    std::string infoTextRaw;
    engine::WeakRef<TextControl> infoText;
    engine::WeakRef<engine::GameObject> infoBannerWrapper;

    // The banner template: a screen canvas with the hidden wrapper and its text.
    static engine::Prefab Template();
    // A new banner from the template at (0, 0, 1); null when the template carries no banner.
    static InfoBanner* NewInstance(const engine::Prefab& templ);

    // Shows the text and, after that many seconds of game time, hides the banner (and with destroy
    // also destroys it).
    void ShowForSeconds(const std::string& text, float duration, bool destroy);
    void SetInfoText(const std::string& text);
    void Show();
    void Hide(bool destroy);
    void HideAndDestroy();
    bool IsShown() const;

protected:
    void Awake() override;

private:
    engine::Task<void> HideAfter(float duration, bool destroy);
};

}  // namespace game
