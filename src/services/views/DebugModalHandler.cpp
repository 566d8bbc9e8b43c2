/*
 * Presents two dialogs, one for debug text and one for announcements. The debug dialog is made in
 * OnLoaded(), the announcement dialog when it is first needed. Both go through the ModalHandler,
 * which receives a callback that closes the dialog. Announcements arrive through a signal
 * subscribed to in the constructor or by a direct call, and each is recorded even if it cannot be
 * shown.
 */
#include "services/views/DebugModalHandler.h"

#include "chain/ChainSignals.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "services/views/DebugModal.h"
#include "ui/views/dialogs/AnnouncementModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

DebugModalHandler::DebugModalHandler() {
    if (ChainSignals* signals = ChainSignals::Get()) {
        // The callback captures this, so the subscription is kept as a member and must not outlive
        // the handler. Without ChainSignals at construction there is no later attempt to
        // subscribe.
        announcementRequests =
            signals->announcementRequested.Subscribe([this](const ChainSignals::Announcement& a) {
                OpenAnnouncementModal(a.headline, a.text, a.secondText, a.buttonText);
            });
    }
}

void DebugModalHandler::OnLoaded() {
    ServiceCalls::Record("DebugModalHandler.OnLoaded");
    // The shutdown question comes first so that Instance() is not called while the registry is
    // going away. The same pattern guards ModalHandler below.
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    if (collection) debugModal = collection->Create<DebugModal>(&ModalCollection::debugModal);
}

DebugModal* DebugModalHandler::GetDebugModal() const { return debugModal.get(); }

void DebugModalHandler::OpenModal(const std::string& headlineText, const std::string& debugText) {
    DebugModal* modal = debugModal.get();
    ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    // Needs OnLoaded() to have made the dialog. Otherwise only the headline reaches the log, not
    // the text.
    if (!modal || !handler) {
        engine::Log::Info("[DebugModalHandler] No debug dialog to show \"" + headlineText + "\"");
        return;
    }
    modal->SetHeadline(headlineText);
    if (GenericText* t = modal->GetDebugText()) t->SetText(debugText);
    // The handler may keep the callback longer than the dialog lives, so it holds a weak pointer
    // and does nothing once the dialog is gone.
    std::weak_ptr<DebugModal> weak = modal->WeakSelf<DebugModal>();
    handler->OpenModal(modal, {}, [weak](ModalControl::CloseType) {
        if (auto m = weak.lock()) m->Close();
    });
}

AnnouncementModal* DebugModalHandler::GetAnnouncementModal() const { return announcementModal.get(); }

// Reuses the dialog while it exists and makes a new one if the weak reference has lapsed. A failed
// attempt is not remembered, so the next announcement tries again.
AnnouncementModal* DebugModalHandler::EnsureAnnouncementModal() {
    if (AnnouncementModal* modal = announcementModal.get()) return modal;
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    if (!collection) return nullptr;
    announcementModal = collection->Create<AnnouncementModal>(&ModalCollection::announcementModal);
    return announcementModal.get();
}

void DebugModalHandler::OpenAnnouncementModal(const std::string& headline, const std::string& text,
                                              const std::string& secondText, const std::string& buttonText) {
    // Recorded before the dialog is looked up, so Announcements() lists this one even when the
    // early return below is taken.
    announcements.push_back({headline, text, secondText, buttonText});
    AnnouncementModal* modal = EnsureAnnouncementModal();
    ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!modal || !handler) {
        engine::Log::Info("[DebugModalHandler] No announcement dialog to show \"" + headline + "\"");
        return;
    }
    // All announcements share one dialog: a second one that arrives while the first is open
    // overwrites its texts.
    modal->SetHeadline(headline);
    if (GenericText* t = modal->GetAnnouncementText()) t->SetText(text);
    if (GenericText* t = modal->GetRebalancingText()) t->SetText(secondText);
    TemplateButton* button = nullptr;
    if (TextButton* b = modal->GetButton()) {
        b->SetText(buttonText);
        button = b->GetTemplateButton();
    }
    if (button) {
        std::weak_ptr<AnnouncementModal> weak = modal->WeakSelf<AnnouncementModal>();
        // Each opening subscribes anew, as the dialog is reused. TakeUntil ends the clicks when
        // the dialog closes, so an earlier opening's subscription does not react to a later one's
        // button.
        buttonClicks = button->ButtonClickAsObservable()
                           .TakeUntil(modal->CloseAsObservable())
                           .Subscribe([weak](const GenericButton::ButtonType&) {
                               if (auto m = weak.lock()) m->Close();
                           });
    }
    handler->OpenModal(modal, {}, [this](ModalControl::CloseType) { onAnnouncementModalIsClosed(); });
}

void DebugModalHandler::onAnnouncementModalIsClosed() {
    // Looks the dialog up again at closing time, so one destroyed in the meantime is skipped.
    if (AnnouncementModal* modal = announcementModal.get()) modal->Close();
}

}  // namespace game
