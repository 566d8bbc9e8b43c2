#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconTextButton.h"

namespace game {

class SpinnerControl;

// The forced-ad spinner's dialog: the invitation, the wheel and the one button that first asks for
// an ad and then spins. Its presenter is ForcedAdSpinnerModalHandler.
class ForcedAdSpinnerModal : public StandardModal {
public:
    engine::WeakRef<TextControl> fillText;
    engine::WeakRef<SpinnerControl> spinnerControl;
    engine::WeakRef<IconTextButton> SpinButton;
    std::string textDefault;

    static engine::Prefab Template();

    // Given in English, shown translated.
    void SetFillText(const std::string& text);
    IconTextButton* GetSpinButton() const { return SpinButton.get(); }
    SpinnerControl* GetSpinnerControl() const;

protected:
    void Awake() override;
};

}  // namespace game
