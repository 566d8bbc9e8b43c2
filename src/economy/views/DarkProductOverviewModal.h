#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/values/GigaNumber.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"

namespace game {

class GenericText;
class TemplateButton;

// The chips, bottle-cap and cash counters at the top of the shop's dialogs, each an icon and a value.
struct TopbarCounters {
    engine::WeakRef<GenericText> chipsCounter, capsCounter, cashCounter;
    engine::WeakRef<engine::Image> chipsIcon, capsIcon, cashIcon;

    // Builds the three counters in a row at the height y of the parent.
    void Build(engine::GameObject& parent, float y);
    // Chips and bottle-cap icons from the icon catalogue, the cash icon of the world shown.
    void SetIcons();
    void ShowChips(bool shown);
    void SetChips(int64_t value);
    void SetCaps(int64_t value);
    void SetCash(const GigaNumber& value);
};

// A dialog that shows one of its pages at a time, chosen by its tab buttons, under the three wallet
// counters. The inventory dialog is one.
class DarkProductOverviewModal : public StandardModal {
public:
    TopbarCounters counters;
    std::vector<engine::WeakRef<TemplateButton>> buttons;
    std::vector<engine::WeakRef<engine::GameObject>> pages;
    int32_t selectedPageIndex = -1;
    // Empty until a subclass fills it; a page without a flag cannot be selected.
    std::vector<bool> enabledPages;
    // The counters' wallet subscriptions of the current opening.
    engine::rx::Subscriptions counterSubscriptions;

    // Selects the first enabled page (-1 when none); with at most one enabled page no tab shows.
    void resetPages();
    // Clamped to the pages; a disabled or already selected page changes nothing.
    void SetPage(int32_t index);
    engine::rx::Observable<int32_t> PageChangeAsObservable() const { return onPageChangeSubject.AsObservable(); }

    void SetChipsCounter(int64_t value) { counters.SetChips(value); }
    void SetSuperCashCounter(int64_t value) { counters.SetCaps(value); }
    void SetMoneyCounter(const GigaNumber& value) { counters.SetCash(value); }

    // Adds the counters at the height counterY of the panel and one tab per name at its foot.
    static void BuildFrame(DarkProductOverviewModal& modal, engine::GameObject& panel, float counterY,
                           const std::vector<std::string>& tabTexts);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::rx::Subject<int32_t> onPageChangeSubject;
    engine::rx::Subscriptions tabSubscriptions;
};

// Binds such a dialog's counters to the wallets.
class DarkProductOverviewModalUtility {
public:
    // Until the dialog's next close: the current world's cash, the bottle caps and the chips, each
    // from its current value.
    static void BootstrapTopbarCounter(DarkProductOverviewModal& modal);
};

}  // namespace game
