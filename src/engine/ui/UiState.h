#pragma once

#include <optional>

#include "engine/StaticState.h"

namespace engine::detail {

// Game-wide state of the UI layer (registries, screen, input): made on first use and forgotten when the
// running game goes away (StaticState::ResetAll), so each test starts from a fresh screen.
template <class T>
T& UiState() {
    static std::optional<T> value;
    if (!value) {
        value.emplace();
        StaticState::RegisterReset([] { value.reset(); });
    }
    return *value;
}

}  // namespace engine::detail
