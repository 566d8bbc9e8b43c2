/*
 * Builds the set of dialog templates and maps each dialog's field to the class that builds it.
 * Entries pairs a field's name with a pointer to that member; Template walks this table, asks
 * TemplateFor for the prefab of each name and stores the built result in the field. ReportMissing
 * searches the same table the other way, from field to name, when Create in the header has no
 * dialog to return. The table and the name checks in TemplateFor have to agree on the spelling of
 * the names.
 */
#include "ui/views/dialogs/ModalCollection.h"

#include "chain/views/CollectIdleCashModal.h"
#include "ads/views/BoostModal.h"
#include "ads/views/ForcedAdSpinnerModal.h"
#include "chain/views/BottleneckModal.h"
#include "chain/views/PrestigeModal.h"
#include "chain/views/QuencholaUpgradeModal.h"
#include "chain/views/StatisticsModal.h"
#include "economy/views/BuyItemModal.h"
#include "economy/views/VoucherModalControl.h"
#include "economy/views/InventoryModal.h"
#include "economy/views/RewardModal.h"
#include "economy/views/SlotmachineModal.h"
#include "economy/views/NewShopModal.h"
#include "engine/Log.h"
#include "liveops/views/MessagingModalControl.h"
#include "liveops/views/OfferModal.h"
#include "economy/views/ProductOfferModal.h"
#include "entities/views/TreeModal.h"
#include "ui/views/dialogs/AnnouncementModal.h"
#include "ui/views/dialogs/ConfirmationDialogueModal.h"
#include "ui/views/dialogs/LoadingModal.h"
#include "ui/views/dialogs/MilestoneCollectionModal.h"
#include "ui/views/dialogs/MilestoneModal.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/PrefabSource.h"
#include "world/views/WorldOverviewModal.h"
#include "world/views/WorldSwitchModal.h"
#include "world/views/LoadingScreenModal.h"
#include "services/views/DebugModal.h"
#include "services/views/RatingModal.h"
#include "services/views/SettingsModal.h"
#include "services/views/TestingModal.h"
#include "supervisors/views/ManagerModal.h"

namespace game {
namespace {

using C = ModalCollection;

// Dialogs with a snackbar strip (offer hints that VIP players do not see).
bool HasSnackbar(const std::string& name) {
    return name == "upgradeModal" || name == "managerModal" || name == "treeModal" || name == "boostModal" ||
           name == "collectIdleCashModal" || name == "statisticsModal";
}

// Full-screen dialogs: no visible panel frame around their content.
bool IsFullScreen(const std::string& name) {
    return name == "shopModal" || name == "inventoryModal" || name == "loadingScreenModal" ||
           name == "worldSwitchModal" || name == "worldOverviewModal";
}

}  // namespace

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. A new dialog needs a field in the class, a row here and a branch in TemplateFor. Without
// the row its field is never filled by Template, and ReportMissing calls it unknown. The compiler
// checks the member pointer but not the string beside it: a misspelt name still compiles and gets
// the plain standard frame from TemplateFor.
const std::vector<ModalCollection::Entry>& ModalCollection::Entries() {
    static const std::vector<Entry> entries = {
        {"inventoryModal", &C::inventoryModal},
        {"shopModal", &C::shopModal},
        {"buyItemModal", &C::buyItemModal},
        {"testingModal", &C::testingModal},
        {"loadingModal", &C::loadingModal},
        {"newMilestoneModal", &C::newMilestoneModal},
        {"milestoneCollectionModal", &C::milestoneCollectionModal},
        {"productOfferModal", &C::productOfferModal},
        {"managerModal", &C::managerModal},
        {"treeModal", &C::treeModal},
        {"upgradeModal", &C::upgradeModal},
        {"slotmachineModal", &C::slotmachineModal},
        {"worldSwitchModal", &C::worldSwitchModal},
        {"worldOverviewModal", &C::worldOverviewModal},
        {"statisticsModal", &C::statisticsModal},
        {"offerModal", &C::offerModal},
        {"forcedAdSpinnerModal", &C::forcedAdSpinnerModal},
        {"collectIdleCashModal", &C::collectIdleCashModal},
        {"boostModal", &C::boostModal},
        {"messagingModalControl", &C::messagingModalControl},
        {"dailyRewardModal", &C::dailyRewardModal},
        {"ratingModal", &C::ratingModal},
        {"bottleneckModal", &C::bottleneckModal},
        {"settingsModal", &C::settingsModal},
        {"confirmationDialogueModal", &C::confirmationDialogueModal},
        {"voucherModalControl", &C::voucherModalControl},
        {"loadingScreenModal", &C::loadingScreenModal},
        {"prestigeModal", &C::prestigeModal},
        {"debugModal", &C::debugModal},
        {"announcementModal", &C::announcementModal},
    };
    return entries;
}

// The name is compared exactly, case included, and the first match returns. The branches can stand
// in any order, because each tests a different name.
engine::Prefab ModalCollection::TemplateFor(const std::string& fieldName) {
    // The animation manager's overlays and the announcement.
    if (fieldName == "loadingModal") return LoadingModal::Template();
    if (fieldName == "newMilestoneModal") return MilestoneModal::Template();
    if (fieldName == "milestoneCollectionModal") return MilestoneCollectionModal::Template();
    if (fieldName == "announcementModal") return AnnouncementModal::Template();
    if (fieldName == "loadingScreenModal") return LoadingScreenModal::Template();
    if (fieldName == "confirmationDialogueModal") return ConfirmationDialogueModal::Template();
    if (fieldName == "collectIdleCashModal") return CollectIdleCashModal::Template();
    if (fieldName == "bottleneckModal") return BottleneckModal::Template();
    if (fieldName == "prestigeModal") return PrestigeModal::Template();
    if (fieldName == "boostModal") return BoostModal::Template();
    if (fieldName == "worldSwitchModal") return WorldSwitchModal::Template();
    if (fieldName == "worldOverviewModal") return WorldOverviewModal::Template();
    if (fieldName == "treeModal") return TreeModal::Template();
    // The field name does not always follow the class: this one is built by QuencholaUpgradeModal,
    // shopModal by NewShopModal and dailyRewardModal by RewardModal. Look a dialog up by its field
    // name, since that is the key used in Entries.
    if (fieldName == "upgradeModal") return QuencholaUpgradeModal::Template();
    if (fieldName == "statisticsModal") return StatisticsModal::Template();
    if (fieldName == "ratingModal") return RatingModal::Template();
    if (fieldName == "settingsModal") return SettingsModal::Template();
    if (fieldName == "debugModal") return DebugModal::Template();
    if (fieldName == "testingModal") return TestingModal::Template();
    if (fieldName == "forcedAdSpinnerModal") return ForcedAdSpinnerModal::Template();
    if (fieldName == "buyItemModal") return BuyItemModal::Template();
    // For this dialog and messagingModalControl the field name ends in ModalControl, and the
    // string must repeat that ending.
    if (fieldName == "voucherModalControl") return VoucherModalControl::Template();
    if (fieldName == "messagingModalControl") return MessagingModalControl::Template();
    if (fieldName == "offerModal") return OfferModal::Template();
    if (fieldName == "productOfferModal") return ProductOfferModal::Template();
    if (fieldName == "managerModal") return ManagerModal::Template();
    if (fieldName == "inventoryModal") return InventoryModal::Template();
    if (fieldName == "shopModal") return NewShopModal::Template();
    if (fieldName == "dailyRewardModal") return RewardModal::Template();
    if (fieldName == "slotmachineModal") return SlotmachineModal::Template();
    // Every other dialog is a standard dialog frame until its own class and builder arrive; a dialog
    // class takes over its entry here with StandardModalBuilder::Template<ItsClass>(name, frame, fill).
    ModalFrame frame;
    frame.withSnackbar = HasSnackbar(fieldName);
    if (IsFullScreen(fieldName)) {
        frame.panelSize = {800, 1400};
        frame.panelSprite = "Modals/fullscreen_background";
    }
    // The field name is passed on as the template's name too.
    return StandardModalBuilder::Template<StandardModal>(fieldName, frame);
}

// Makes one object with the collection on it and a child that holds the templates. The fields
// refer to the templates weakly, so they become null if the holder and its children are destroyed.
engine::Prefab ModalCollection::Template() {
    return PrefabSource::Make("ModalCollection", [](engine::GameObject& root) {
        auto* collection = root.AddComponent<ModalCollection>();
        engine::GameObject* holder = engine::GameObject::Create("Templates", &root);
        // Has to happen before the loop: templates built under an active holder could run their
        // Awake as if they were real dialogs.
        holder->SetActive(false);
        for (const Entry& entry : Entries()) {
            // The member pointer selects the field to fill: for the row "shopModal" this assigns
            // collection->shopModal. Each template is kept as a ModalControl, whatever its class,
            // and Create casts the new instance back to the class its caller asks for.
            collection->*entry.field =
                PrefabSource::BuildTemplate<ModalControl>(TemplateFor(entry.name), holder);
        }
    });
}

// Create calls this both when the template is null and when the new instance is not of the
// requested class, so the message alone does not tell the two apart. The search is linear, which
// is enough for a short table read on failure.
void ModalCollection::ReportMissing(Field field) const {
    for (const Entry& entry : Entries()) {
        // Pointers to members compare equal when they name the same member, so this finds the row
        // without looking at what the field holds.
        if (entry.field == field) {
            engine::Log::Error(std::string("ModalCollection: no dialog could be made from ") + entry.name);
            return;
        }
    }
    // Reached for a field that has no row in Entries.
    engine::Log::Error("ModalCollection: no dialog could be made from an unknown template");
}

}  // namespace game
