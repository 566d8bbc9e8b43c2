#pragma once

#include <utility>

#include "chain/ProductiveEntityControl.h"

namespace game {

// The build state of a producing entity, as its logic hands it on.
using EntityBuildMode = decltype(std::declval<const ProductiveEntityControl&>().GetBuildMode());

}  // namespace game
