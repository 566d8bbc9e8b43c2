#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

// The game scene's dialog templates, one per dialog. Owners create their dialog once with
// NewInstance on the template held here. The templates sit under an inactive holder, so they never
// start themselves.
class ModalCollection : public engine::Component {
public:
    using Field = engine::WeakRef<ModalControl> ModalCollection::*;
    struct Entry {
        const char* name;
        Field field;
    };

    engine::WeakRef<ModalControl> inventoryModal;
    engine::WeakRef<ModalControl> shopModal;
    engine::WeakRef<ModalControl> buyItemModal;
    engine::WeakRef<ModalControl> testingModal;
    engine::WeakRef<ModalControl> loadingModal;
    engine::WeakRef<ModalControl> newMilestoneModal;
    engine::WeakRef<ModalControl> milestoneCollectionModal;
    engine::WeakRef<ModalControl> productOfferModal;
    engine::WeakRef<ModalControl> managerModal;
    engine::WeakRef<ModalControl> treeModal;
    engine::WeakRef<ModalControl> upgradeModal;
    engine::WeakRef<ModalControl> slotmachineModal;
    engine::WeakRef<ModalControl> worldSwitchModal;
    engine::WeakRef<ModalControl> worldOverviewModal;
    engine::WeakRef<ModalControl> statisticsModal;
    engine::WeakRef<ModalControl> offerModal;
    engine::WeakRef<ModalControl> forcedAdSpinnerModal;
    engine::WeakRef<ModalControl> collectIdleCashModal;
    engine::WeakRef<ModalControl> boostModal;
    engine::WeakRef<ModalControl> messagingModalControl;
    engine::WeakRef<ModalControl> dailyRewardModal;
    engine::WeakRef<ModalControl> ratingModal;
    engine::WeakRef<ModalControl> bottleneckModal;
    engine::WeakRef<ModalControl> settingsModal;
    engine::WeakRef<ModalControl> confirmationDialogueModal;
    engine::WeakRef<ModalControl> voucherModalControl;
    engine::WeakRef<ModalControl> loadingScreenModal;
    engine::WeakRef<ModalControl> prestigeModal;
    engine::WeakRef<ModalControl> debugModal;
    engine::WeakRef<ModalControl> announcementModal;

    // The 30 fields in their order.
    static const std::vector<Entry>& Entries();
    // The template of one dialog, by field name (the one place where each dialog's builder is chosen).
    static engine::Prefab TemplateFor(const std::string& fieldName);
    // The collection with all its dialog templates.
    static engine::Prefab Template();

    // A new dialog from the template of that field, as its own class; null with a log line when the
    // template is missing or of another class.
    template <class T = ModalControl>
    T* Create(Field field) const {
        ModalControl* templ = (this->*field).get();
        ModalControl* instance = templ ? templ->NewInstance() : nullptr;
        T* typed = dynamic_cast<T*>(instance);
        if (!typed) ReportMissing(field);
        return typed;
    }

private:
    void ReportMissing(Field field) const;
};

}  // namespace game
