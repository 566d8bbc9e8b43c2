#pragma once

#include <string>

#include "economy/items/GenericItemControl.h"
#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class IconButton;

// Parts a calendar scene may carry besides the week's cards; each only shows what it is given.

// A single day's box: icon button, day and amount texts, and its state.
class RewardSingleContainer : public engine::Component {
public:
    engine::WeakRef<IconButton> iconButton;
    engine::WeakRef<TextControl> dayText;
    engine::WeakRef<TextControl> rewardAmountText;
    GenericItemControl::DailyRewardState rewardState = GenericItemControl::DailyRewardState::Collected;

    // Values outside the three states are ignored.
    void SetRewardState(int32_t state);
    IconButton* GetIconButton() const { return iconButton.get(); }
    void SetContainerIcon(engine::SpritePtr sprite);
    void SetContainerValue(const std::string& text);
    void SetDayText(const std::string& text);
};

// The value, day and picture of one reward.
class RewardStateUI : public engine::Component {
public:
    engine::WeakRef<TextControl> rewardValue;
    engine::WeakRef<TextControl> dayText;
    engine::WeakRef<engine::Image> rewardImage;

    void SetRewardValueText(const std::string& text);
    void SetDayText(const std::string& text);
    void SetRewardImage(engine::SpritePtr sprite);
};

// A filter over a day's picture: light and checked when collected, clear when current, shaded ahead.
class RewardBackdropFilter : public engine::Component {
public:
    engine::WeakRef<engine::Image> filterColor;
    engine::WeakRef<engine::Image> checkmark;
    engine::Color shadow{0, 0, 0, 0.5f};
    engine::Color highlight{1, 1, 1, 0.5f};

    // The sprite of this object's own image.
    void SetMaskSprite(engine::SpritePtr sprite);
    void SetFilterColor(engine::Color color);
    void SetStateCollected();
    void SetStateCurrent();
    void SetStateFuture();

private:
    void ShowCheckmark(bool shown);
};

}  // namespace game
