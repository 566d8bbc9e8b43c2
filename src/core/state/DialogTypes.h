#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// What the logic and the dialogs share about a dialog, apart from the dialog classes.
class DialogTypes {
public:
    // How a dialog was closed, as its close callbacks are told.
    enum class CloseType : int32_t { BACKDROP = 0, X_BUTTON = 1, NOT_DEFINED = 2 };
};

template <>
struct EnumNames<DialogTypes::CloseType> {
    static constexpr EnumEntry<DialogTypes::CloseType> entries[] = {
        {DialogTypes::CloseType::BACKDROP, "BACKDROP"},
        {DialogTypes::CloseType::X_BUTTON, "X_BUTTON"},
        {DialogTypes::CloseType::NOT_DEFINED, "NOT_DEFINED"},
    };
};

}  // namespace game
