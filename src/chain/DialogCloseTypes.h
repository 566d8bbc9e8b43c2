#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// How a dialog was closed, shared by the logic that asks for a close and the dialogs.
struct DialogCloseTypes {
    enum class CloseType : int32_t { BACKDROP = 0, X_BUTTON = 1, NOT_DEFINED = 2 };
};

template <>
struct EnumNames<DialogCloseTypes::CloseType> {
    static constexpr EnumEntry<DialogCloseTypes::CloseType> entries[] = {
        {DialogCloseTypes::CloseType::BACKDROP, "BACKDROP"},
        {DialogCloseTypes::CloseType::X_BUTTON, "X_BUTTON"},
        {DialogCloseTypes::CloseType::NOT_DEFINED, "NOT_DEFINED"},
    };
};

}  // namespace game
