#pragma once

#include <memory>

#include "supervisors/SupervisorModel.h"

namespace game {

// One supervisor of a chain, as the producing entities see it: its model.
// Still lacks: the supervisor's controller itself (its lifecycle steps, its figure and dialog
// bindings, its boost and cooldown tickers), which the supervisor issues build.
class SupervisorControl {
public:
    explicit SupervisorControl(std::unique_ptr<SupervisorModel> model) : supervisorModel(std::move(model)) {}

    std::unique_ptr<SupervisorModel> supervisorModel;
};

}  // namespace game
