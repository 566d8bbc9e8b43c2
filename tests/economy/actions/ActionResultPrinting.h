#pragma once

#include <ostream>

#include "economy/actions/Action.h"

namespace game {

// Readable failures for the actions' answers.
inline std::ostream& operator<<(std::ostream& out, const ActionResult& r) {
    return out << EnumToString(r.refusal) << " " << r.cost << " " << EnumToString(r.currency) << " " << r.wholeCost;
}

}  // namespace game
