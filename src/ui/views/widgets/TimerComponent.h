#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/GenericText.h"

namespace game {

// A countdown shown as single digit cells (the item cards of the shop); leading zeros are dimmed.
class TimerComponent : public engine::Component {
public:
    static constexpr int MIN_DIGITS = 4;
    static constexpr uint8_t BRIGHT_ALPHA = 255;
    static constexpr uint8_t DIMMED_ALPHA = 180;
    static constexpr uint8_t DIGIT_GREY = 80;

    // One cell per digit, the first being the rightmost.
    std::vector<engine::WeakRef<engine::Image>> characterContainer;
    std::vector<engine::WeakRef<GenericText>> characterText;
    // The two unit labels.
    std::vector<engine::WeakRef<GenericText>> unitTexts;
    int time = 0;
    engine::SpritePtr backgroundNormalLeft, backgroundNormalRight, backgroundWarningLeft,
        backgroundWarningRight;

    void SetTime(int t);
    // The first two entries, as given; fewer than two clear both labels.
    void SetUnits(const std::optional<std::vector<std::string>>& units);

protected:
    void Awake() override { SetTime(time); }
};

}  // namespace game
