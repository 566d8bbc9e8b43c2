#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rx.h"
#include "engine/ui/Color.h"
#include "supervisors/SupervisorModel.h"

namespace game {

// What a supervisor card shows, as its control fills it; the drawn card reads it and publishes its
// buttons' presses here. It holds no game logic.
class SupervisorItemCard {
public:
    enum class BarColor : int32_t { BASIC_GREEN = 0, BASIC_DARK_ORANGE = 1, BASIC_BLUE = 2 };
    enum class ButtonColor : int32_t { COLOR_ORANGE = 0, COLOR_BLUE = 1 };
    enum class ButtonKind : int32_t { Assign = 0, Sell = 1, Buy = 2 };

    struct FunctionRow {
        SupervisorModel::BoostFunction function;
        std::string text;
        // The boost value text, in the rank colour.
        std::string boostText;
    };
    struct Button {
        bool shown = false;
        std::string text;
        ButtonColor color = ButtonColor::COLOR_ORANGE;
        bool enabled = true;
        bool bottleCapsIcon = false;
    };
    struct Bar {
        int64_t minimum = 0;
        int64_t maximum = 0;
        int64_t value = 0;
        std::string text;
        BarColor color = BarColor::BASIC_GREEN;
    };

    std::string managerName;
    std::string managerRank;
    engine::Color32 rankColor;
    SupervisorModel::Gender gender = SupervisorModel::Gender::Male;
    SupervisorModel::SupervisorRank rank = SupervisorModel::SupervisorRank::JuniorManager;
    SupervisorModel::ManagerState figureState = SupervisorModel::ManagerState::NoShow;
    std::vector<FunctionRow> functions;
    // The bar while a boost or cooldown runs; the two lengths otherwise.
    bool progressbarShown = false;
    bool cooldownValuesShown = true;
    std::string hotBoostText;
    std::string cooldownText;
    std::string boostInfoText;
    Bar bar;
    Button assignButton;
    Button sellButton;
    Button buyButton;

    // The drawn card's presses; only shown buttons are pressed.
    void Press(ButtonKind kind);
    engine::rx::Observable<ButtonKind> Presses() const { return presses.AsObservable(); }
    // After every change of what is shown.
    void Changed() { changed.OnNext(true); }
    engine::rx::Observable<bool> Changes() const { return changed.AsObservable(); }

private:
    engine::rx::Subject<ButtonKind> presses;
    engine::rx::Subject<bool> changed;
};

}  // namespace game
