#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"

namespace game {

// The animation state of a dialog, fed by the animation events of its open and close animations.
// Owners that must act when a dialog is fully open or fully closed filter modalState.
class ModalStateHelper : public engine::Component {
public:
    enum class ModalState : int32_t { COMPLETELY_CLOSED = 0, IS_VISIBLE = 1, COMPLETELY_OPEN = 2 };

    engine::rx::BehaviorSubject<ModalState> modalState{ModalState::COMPLETELY_CLOSED};

    void TriggerModalState(ModalState state) { modalState.OnNext(state); }
};

template <>
struct EnumNames<ModalStateHelper::ModalState> {
    static constexpr EnumEntry<ModalStateHelper::ModalState> entries[] = {
        {ModalStateHelper::ModalState::COMPLETELY_CLOSED, "COMPLETELY_CLOSED"},
        {ModalStateHelper::ModalState::IS_VISIBLE, "IS_VISIBLE"},
        {ModalStateHelper::ModalState::COMPLETELY_OPEN, "COMPLETELY_OPEN"},
    };
};

}  // namespace game
