/*
 * Gives the seller dialog's owner a narrow way to its widgets: setters for the texts that change,
 * and getters for the buttons it has to wire up. The dialog holds no amounts and does no
 * calculation; whatever string a setter receives is shown as it is. Setters and getters go through
 * weak references that Template fills, so a missing widget shows up as a skipped write or a null
 * pointer.
 */
#pragma once

#include <string>

#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"

namespace game {

// The seller dialog: the next reward and its countdown, the chain's idle income, the beach, price
// and ad factors with their buttons, the total income and the auto-collect button. Its owner
// translates the texts it hands over; the row names are translated when the dialog is created.
class BeachSellerModalControl : public StandardModal {
public:
    // The layout step assigns the reference fields below, so a new widget needs both a field here
    // and a line in that step.
    static engine::Prefab Template();

    // The references do not keep the widgets alive. They are public because the layout function in
    // Template assigns them from outside the class.
    engine::WeakRef<GenericText> sellerText;
    engine::WeakRef<GenericText> nextIncomeText;
    engine::WeakRef<IconTextButton> incomeDisplayButton;
    engine::WeakRef<IconTextButton> collectIncomeButton;
    engine::WeakRef<GenericText> idleCashName;
    engine::WeakRef<GenericText> idleCashText;
    engine::WeakRef<GenericText> beachFactorName;
    engine::WeakRef<GenericText> beachFactorText;
    engine::WeakRef<IconTextButton> upgradeBeachFactorButton;
    engine::WeakRef<GenericText> priceFactorName;
    engine::WeakRef<GenericText> priceFactorText;
    engine::WeakRef<IconTextButton> boostPriceFactorButton;
    engine::WeakRef<GenericText> adFactorName;
    engine::WeakRef<GenericText> adFactorText;
    engine::WeakRef<IconTextButton> boostAdFactorButton;
    engine::WeakRef<GenericText> totalIncomeName;
    engine::WeakRef<GenericText> totalIncomeText;
    engine::WeakRef<IconTextButton> autoCollectButton;

    void SetSellerText(const std::string& text) { Set(sellerText, text); }
    void SetIdleCashText(const std::string& text) { Set(idleCashText, text); }
    void SetBeachFactorText(const std::string& text) { Set(beachFactorText, text); }
    void SetPriceFactorText(const std::string& text) { Set(priceFactorText, text); }
    void SetAdFactorText(const std::string& text) { Set(adFactorText, text); }
    void SetTotalIncomeText(const std::string& text) { Set(totalIncomeText, text); }

    // Check the result of these getters before use: it is null when the button was not built or no
    // longer exists.
    IconTextButton* GetIncomeDisplayButton() const { return incomeDisplayButton.get(); }
    IconTextButton* GetCollectIncomeButton() const { return collectIncomeButton.get(); }
    IconTextButton* GetUpgradeBeachFactorButton() const { return upgradeBeachFactorButton.get(); }
    IconTextButton* GetBoostPriceFactorButton() const { return boostPriceFactorButton.get(); }
    IconTextButton* GetBoostAdFactorButton() const { return boostAdFactorButton.get(); }
    IconTextButton* GetAutoCollectButton() const { return autoCollectButton.get(); }
    // Awake has already put the translated row name in this text, so writing to it replaces that
    // name.
    GenericText* GetNextIncomeText() const { return nextIncomeText.get(); }

protected:
    void Awake() override;

private:
    // Drops the text when the widget is gone and does not keep it for later, so the owner has to
    // set it again on a new dialog.
    static void Set(const engine::WeakRef<GenericText>& field, const std::string& text) {
        if (GenericText* t = field.get()) t->SetText(text);
    }
};

}  // namespace game
