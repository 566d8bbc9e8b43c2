/*
 * Binds each field of a message or offer record to a savegame key built from the record's base
 * key, and deletes those keys again. The shared constructor covers the common fields, and the two
 * kinds add their own fields and their own icon suffix. Deletion runs through the base class,
 * which calls DeleteOwnFields for the part only the concrete kind knows. The offer kind also looks
 * up its store product while it is constructed.
 */
#include "liveops/messaging/GenericInGameMessageModel.h"

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "liveops/messaging/InGameMessageIAPModel.h"
#include "liveops/messaging/InGameMessageModel.h"

namespace game {

// baseKey is declared before the bound fields and so is initialised first, as their keys are built
// from it: a key "m1" gives "m1.messageId". Moving its declaration below them would build keys
// from an unconstructed string. wasShown takes no value from Fields and starts as false.
GenericInGameMessageModel::GenericInGameMessageModel(std::string key, InGameMessageType type, const char* iconSuffix,
                                                     const Fields& f)
    : baseKey(std::move(key)),
      messageId(baseKey + ".messageId", f.messageId, false),
      wasShown(baseKey + ".wasShown", false, false),
      showableMessage(baseKey + ".showableMessage", f.showable, false),
      showMessageNotificationIcon(baseKey + ".showMessageIcon", f.showIcon, false),
      popupMessage(baseKey + ".popupMessage", f.popup, false),
      notificationIconReference(baseKey + iconSuffix, f.notificationIcon, false),
      inGameMessageType(type),
      savegameCondition(baseKey + ".sagaCondition", f.condition, false),
      headline(baseKey + ".headline", f.headline, false),
      infoText(baseKey + ".infoText", f.infoText, false) {}

void GenericInGameMessageModel::DeleteFromSavegame() {
    // Lists the shared bound fields by hand; a field added to the record has to be added here too
    // to have its own deletion called.
    for (FromSavegame* field : std::initializer_list<FromSavegame*>{
             &messageId, &wasShown, &showableMessage, &showMessageNotificationIcon, &popupMessage,
             &notificationIconReference, &savegameCondition, &headline, &infoText}) {
        field->DeleteFromSavegame();
    }
    DeleteOwnFields();
    // Comes after the single fields and is skipped when there is no savegame.
    if (PersistentSavegame* store = PersistentSavegame::CurrentOrNull()) store->DeleteValue(baseKey);
}

InGameMessageModel::InGameMessageModel(const std::string& key) : InGameMessageModel(key, Fields{}, MessageFields{}) {}

InGameMessageModel::InGameMessageModel(const std::string& key, const Fields& fields, const MessageFields& m)
    : GenericInGameMessageModel(key, InGameMessageType::InGameMessage, ".notificationIconReference", fields),
      messageType(baseKey + ".messageType", m.type, false),
      buttonText(baseKey + ".buttonText", m.buttonText, false),
      mainImageReference(baseKey + ".mainImageReference", m.mainImage, false),
      linkTo(baseKey + ".linkTo", m.linkTo, false),
      rewardType(baseKey + ".rewardType", m.rewardType, false),
      rewardAmount(baseKey + ".rewardAmount", m.rewardAmount, false) {}

void InGameMessageModel::DeleteOwnFields() {
    messageType.DeleteFromSavegame();
    buttonText.DeleteFromSavegame();
    mainImageReference.DeleteFromSavegame();
    linkTo.DeleteFromSavegame();
    rewardType.DeleteFromSavegame();
    rewardAmount.DeleteFromSavegame();
}

InGameMessageIAPModel::InGameMessageIAPModel(const std::string& key) : InGameMessageIAPModel(key, Fields{}, "") {}

// The icon suffix differs from the message kind's, so changing either one would make existing
// saves miss their icon.
InGameMessageIAPModel::InGameMessageIAPModel(const std::string& key, const Fields& fields, const std::string& productId)
    : GenericInGameMessageModel(key, InGameMessageType::InGameMessageIAP, ".notificationIcon", fields),
      iapProductId(baseKey + ".iapProductId", productId, false) {
    // Runs in the body because the search compares against iapProductId, which must already be
    // bound.
    LookUpProduct();
}

void InGameMessageIAPModel::LookUpProduct() {
    GameState* root = GameState::InstanceIfExists();
    // Without a root or a product manager, iapProductConfig is left untouched.
    if (!root || !root->IapManager) return;
    for (const IAPManager::IapProductConfig& config : root->IapManager->GetIapProductConfigs()) {
        // The first config with the same id wins; if none matches, nothing is assigned.
        if (config.id == iapProductId.Value()) {
            iapProductConfig = config;
            return;
        }
    }
}

void InGameMessageIAPModel::DeleteOwnFields() { iapProductId.DeleteFromSavegame(); }

}  // namespace game
