#pragma once

#include <cstdint>

namespace engine {

// Moves on with every change of the hierarchy and every change of a transform's local values on this
// thread: while it stands still, nothing placed from transforms has moved.
uint64_t LayoutVersion();

}  // namespace engine
