#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Rx.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

// One content row of the offer dialog: an icon and its quantity text.
class BundleItemControl : public engine::Component {
public:
    engine::WeakRef<engine::Image> itemIcon;
    engine::WeakRef<TextControl> itemQuantity;

    void SetText(const std::string& text);
    void SetIcon(engine::SpritePtr sprite);
};

// The timed-offer dialog: the offer's name as headline, up to four rows of contents, the time left,
// the price on the buy button and the left and right buttons while more than one bundle is active.
class OfferModal : public StandardModal {
public:
    static constexpr size_t ROWS = 4;

    std::array<engine::WeakRef<BundleItemControl>, ROWS> BundleItems;
    engine::WeakRef<TextButton> BuyButton;
    engine::WeakRef<TextControl> TimeLeft;
    engine::WeakRef<TextControl> DiscountPercent;
    engine::WeakRef<TextButton> LeftNavigationButton;
    engine::WeakRef<TextButton> RightNavigationButton;
    engine::WeakRef<engine::GameObject> Timer;
    // Emitting ends the subscriptions of the offer shown until then.
    engine::rx::Subject<bool> onSwitchAreaSubject;
    // The lights state played last ("all_shine", "pattern_1", "pattern_2").
    std::string lightsState;

    static engine::Prefab Template();

    BundleItemControl* GetBundleItem(size_t i) const { return i < ROWS ? BundleItems[i].get() : nullptr; }
    void ShowNavigationButtons(bool shown);
    void SetBundlePrice(const std::string& text);
    void SetDiscountPercent(int32_t percent);
    // The time left as two units ("05h30m").
    void SetTimeLeft(int64_t seconds);
    void ShowTimer(bool shown);
    void PlayLightAnimation(const std::string& state) { lightsState = state; }
    void TriggerUnsubscriptions() { onSwitchAreaSubject.OnNext(true); }
};

}  // namespace game
