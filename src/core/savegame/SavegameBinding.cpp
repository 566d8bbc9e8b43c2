/*
 * Ties one persistent value to the store that was current when the value was created, and passes
 * its reads, writes, registration and deletion on under the value's key. Each call looks the store
 * up anew through Store() and leaves out the store's part once it is gone; ReadStored then answers
 * with the default.
 */
#include "core/savegame/SavegameBinding.h"

#include "core/savegame/PersistentSavegame.h"
#include "engine/Log.h"

namespace game {
namespace {

std::string Shown(const SavegameBinding::Json& node) {
    std::string text = node.dump();
    // 117 characters and three dots make a shortened text exactly 120 long.
    if (text.size() > 120) text = text.substr(0, 117) + "...";
    return text;
}

}  // namespace

SavegameBinding::SavegameBinding(std::string key)
    : key(std::move(key)), store(PersistentSavegame::Instance()->WeakSelf<PersistentSavegame>()) {}

PersistentSavegame* SavegameBinding::Store() const {
    // The store's object keeps it alive until it is freed, so the pointer stays valid during the call.
    return store.lock().get();
}

SavegameBinding::Json SavegameBinding::ReadStored(const Json& defaultNode) const {
    PersistentSavegame* current = Store();
    return current ? current->GetValueOrDefault(key, defaultNode) : defaultNode;
}

void SavegameBinding::SubscribeAndRegister(bool softPersistent) {
    if (PersistentSavegame* current = Store()) current->SubscribeBeforeSave(this);
    RegisterSavegameKey(softPersistent);
}

void SavegameBinding::ReportUnreadable(const Json& stored, const std::string& expected, const Json& fallback) const {
    engine::Log::Warning("[FromSavegame] '" + key + "' holds " + Shown(stored) + ", which is not " + expected +
                         "; using the default " + Shown(fallback) + ".");
}

// Unsubscribing comes first: a value still subscribed would write its node back at the next save.
void SavegameBinding::DeleteFromSavegame() {
    UnsubscribeOnSave();
    if (PersistentSavegame* current = Store()) current->DeleteValue(key);
}

void SavegameBinding::RegisterSavegameKey(bool softPersistent) {
    if (PersistentSavegame* current = Store()) current->RegisterParameter(key, this, softPersistent);
}

// AfterUnsubscribe runs also when the store is gone, so derived kinds get their turn either way.
void SavegameBinding::UnsubscribeOnSave() {
    if (PersistentSavegame* current = Store()) current->UnsubscribeBeforeSave(this);
    AfterUnsubscribe();
}

void SavegameBinding::OnSave() {
    if (PersistentSavegame* current = Store()) current->SetItem(key, SavedNode());
}

}  // namespace game
