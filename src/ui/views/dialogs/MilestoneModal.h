#pragma once

#include <string>

#include "engine/Rx.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

struct ModalFrame;

// The congratulation pop-up for one reward: a banner text, the reward's picture and its value. It
// closes itself after a few seconds; the X button and the backdrop close it earlier.
class MilestoneModal : public StandardModal {
public:
    // Over every other dialog and the heads-up display; only info banners lie above it.
    static constexpr int SORTING_ORDER = 120;

    engine::WeakRef<engine::Image> mainIcon;
    engine::WeakRef<TextControl> valueText;
    engine::WeakRef<TextControl> bannerText;
    // The height every icon is shown at: the main icon's as the template places it.
    float targetHeight = 0;

    static engine::Prefab Template();

    // Shown as given (callers translate).
    void SetBannerText(const std::string& text);
    void SetValueText(const std::string& text);
    // The sprite, scaled to the template's icon height.
    void SetIcon(engine::SpritePtr sprite);
    // Opens the pop-up through the dialog registry and closes it once that many seconds of game time
    // have passed (at once for 0 or less), unless it was closed before.
    void ShowModalForSeconds(int32_t seconds);

protected:
    void Awake() override;
    // The builder's layout, for the collection pop-up too.
    static void BuildFrame(ModalFrame& frame);
    void RecordTargetHeight();

private:
    engine::rx::Subscriptions countdowns;
};

}  // namespace game
