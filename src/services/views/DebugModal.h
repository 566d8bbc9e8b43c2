#pragma once

#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/GenericText.h"

namespace game {

// A headline and a free text, for diagnostics; its owner is DebugModalHandler.
class DebugModal : public StandardModal {
public:
    engine::WeakRef<GenericText> debugText;

    static engine::Prefab Template();
    GenericText* GetDebugText() const { return debugText.get(); }

protected:
    void Awake() override;
};

}  // namespace game
