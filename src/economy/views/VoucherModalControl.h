#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

// The voucher dialog: a text input for the code, its placeholder and the redeem button.
class VoucherModalControl : public StandardModal {
public:
    engine::WeakRef<engine::InputField> voucherTextInput;
    engine::WeakRef<TextControl> placeholderText;
    engine::WeakRef<TextButton> redeemButton;

    static engine::Prefab Template();

    std::string GetInputText() const;
    void ResetInputText();
    TextButton* GetRedeemButton() const { return redeemButton.get(); }

protected:
    void Awake() override;
};

}  // namespace game
