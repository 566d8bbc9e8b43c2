/*
 * Connects one chain's BottleneckHandler to the screen. The constructor creates the dialog and
 * listens for two signals: pointerPlaced moves or hides the shared pointer, and dialogRequested
 * opens the dialog. While the dialog is open it follows changes of the bottleneck. Subscriptions
 * are held in three groups, because the handler's last as long as the presenter, the pointer's
 * until the next placement, and the dialog's until it closes or opens again.
 */
#include "chain/views/BottleneckPresenter.h"

#include <stdexcept>

#include "chain/views/BottleneckModal.h"
#include "chain/views/StatisticsModalHandler.h"
#include "engine/Log.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {

namespace {

using Type = BottleneckHandler::ProductiveType;

// Null during shutdown, so that callers do not ask for the singleton while it is going away.
AnimationManager* Animations() { return AnimationManager::IsShuttingDown() ? nullptr : AnimationManager::Instance(); }

}  // namespace

BottleneckPresenter::BottleneckPresenter(BottleneckHandler& handler, StatisticsModalHandler* statistics)
    : handler(handler), statisticsModalHandler(statistics) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    // A scene without dialogs (the headless tests) keeps no dialog; the pointer still follows.
    if (collection) {
        BottleneckModal* modal = collection->Create<BottleneckModal>(&ModalCollection::bottleneckModal);
        bottleneckModal = modal;
        if (modal) modal->SetHeadline("Current Bottleneck");
    }
    handlerSubscriptions.Add(handler.pointerPlaced.Subscribe(
        [this](const BottleneckHandler::PointerPlace& at) { place(at); }));
    // The bool carries nothing of use here; the signal itself is the request.
    handlerSubscriptions.Add(handler.dialogRequested.Subscribe([this](const bool&) { open(); }));
}

// The callbacks capture this and the dialog's raw pointer, so they are ended before the dialog is
// destroyed.
BottleneckPresenter::~BottleneckPresenter() {
    handlerSubscriptions.Clear();
    pointerSubscriptions.Clear();
    modalSubscriptions.Clear();
    // The copy of the dialog belongs to this chain.
    if (BottleneckModal* modal = bottleneckModal.get()) engine::GameObject::Destroy(&modal->gameObject());
}

BottleneckModal* BottleneckPresenter::GetModal() const { return bottleneckModal.get(); }

void BottleneckPresenter::place(const BottleneckHandler::PointerPlace& at) {
    // Each placement subscribes to the button anew. Without this clear, two placements would leave
    // two subscriptions, and one tap would request the dialog twice.
    pointerSubscriptions.Clear();
    AnimationManager* animations = Animations();
    if (!animations) return;
    if (!at.shown) {
        animations->HideBottleneckPointer();
        return;
    }
    animations->SetBottleneckPointerPosition(at.at.x, at.at.y, at.at.z);
    Pointer* pointer = animations->GetBottleneckPointer();
    SimpleButton* button = pointer ? pointer->GetPointerButton() : nullptr;
    if (!button) return;
    // The click goes to the handler and not straight to open(), which runs when the handler
    // publishes dialogRequested.
    pointerSubscriptions.Add(button->ButtonClickAsObservable()
                                 .TakeUntil(handler.onCancelSubscriptions)
                                 .Subscribe([this](const ButtonType&) { handler.OpenBottleneckModal(); }));
}

// Pumps, factories and transports use the sprites stored on the modal, while a farm takes the main
// icon of the chain's own assets.
void BottleneckPresenter::showInModal(Type type) {
    BottleneckModal* modal = bottleneckModal.get();
    if (!modal) return;
    engine::SpritePtr icon;
    switch (type) {
        case Type::StandardFarm:
            if (!WorldAssetHandler::IsShuttingDown()) {
                // A chain missing from the asset collection is logged and leaves the icon empty;
                // the text below is still updated.
                try {
                    icon = WorldAssetHandler::Instance()->GetPcAssetsCollection(handler.pcId).mainIcon;
                } catch (const std::out_of_range&) {
                    engine::Log::Error("[BottleneckHandler] the chain has no assets for its main icon");
                }
            }
            break;
        case Type::StandardPump: icon = modal->pumpIcon; break;
        case Type::StandardFactory: icon = modal->factoryIcon; break;
        case Type::StandardTransport: icon = modal->transportIcon; break;
    }
    modal->SetBottleneckIcon(icon);
    modal->SetBottleneckText(BottleneckHandler::TextOf(type));
}

void BottleneckPresenter::open() {
    BottleneckModal* modal = bottleneckModal.get();
    if (!modal || ModalHandler::IsShuttingDown()) return;
    // Drops what an earlier opening subscribed, so its button callbacks cannot run beside the new
    // ones.
    modalSubscriptions.Clear();
    // Held by value, because the callback below captures it and must not depend on this local
    // variable.
    const engine::rx::Observable<bool> cancel = handler.onCancelSubscriptions;
    ModalHandler::Instance()->OpenModal(
        modal,
        [this, modal, cancel] {
            // Taken once per opening and shared by the subscriptions below, so closing the dialog
            // ends them all.
            const engine::rx::Observable<ModalControl::CloseType> closed = modal->CloseAsObservable();
            modalSubscriptions.Add(handler.BottleneckChangeAsObservable(true)
                                       .TakeUntil(cancel)
                                       .TakeUntil(closed)
                                       .Subscribe([this](const Type& type) { showInModal(type); }));
            if (TemplateButton* button = modal->GetOkButton()) {
                modalSubscriptions.Add(button->ButtonClickAsObservable()
                                           .TakeUntil(cancel)
                                           .TakeUntil(closed)
                                           .Subscribe([modal](const ButtonType&) { modal->Close(); }));
            }
            if (TemplateButton* button = modal->GetStatisticsButton()) {
                modalSubscriptions.Add(button->ButtonClickAsObservable()
                                           .TakeUntil(cancel)
                                           .TakeUntil(closed)
                                           .Subscribe([this, modal](const ButtonType&) {
                                               // This dialog closes first, even when there is no
                                               // statistics dialog to open.
                                               modal->Close();
                                               if (!statisticsModalHandler) return;
                                               // Set before the statistics dialog opens, so that
                                               // the current bottleneck's kind is already selected
                                               // by then.
                                               statisticsModalHandler->selectedDetails = handler.GetBottleNeckType();
                                               statisticsModalHandler->OpenStatisticsModal();
                                           }));
            }
        },
        [modal](ModalControl::CloseType) { modal->Close(); }, cancel);
}

}  // namespace game
