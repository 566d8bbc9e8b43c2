/*
 * Presents the world map: it builds the dialog, opens it, wires its lands and the bottom bar, and
 * closes it again. Create must come before OpenModal, which hands the ModalHandler two callbacks:
 * one binds the buttons for this opening, the other runs the shared close procedure. Close
 * requests from the chains, the bar's world button and entering a land end in that same procedure,
 * guarded by a flag against re-entry. The world handler is only borrowed, so Release has to drop
 * it and the overview that refers to it.
 */
#include "world/views/WorldModalHandler.h"

#include <exception>
#include <stdexcept>

#include "ads/views/AdBoostModalHandler.h"
#include "chain/ChainSignals.h"
#include "chain/GenericProductionChain.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/views/MapServices.h"
#include "world/views/WorldOverviewModal.h"
#include "world/views/WorldSwitchModal.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Null while the game shuts down or before the registry exists, so callers test it on each use.
// The shutdown test comes first to leave the registry's Instance untouched during teardown.
UIOverlay* Overlay() {
    if (LoadedGameObject::IsShuttingDown()) return nullptr;
    LoadedGameObject* registry = LoadedGameObject::Instance();
    return registry ? registry->uiOverlay.get() : nullptr;
}

// The pointer must not be empty, because rethrowing an empty one is undefined. Rethrowing is the
// way to reach the text; a thrown value that is no std::exception gives "unknown failure".
std::string ErrorText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

WorldModalHandler::WorldModalHandler() {
    // Without the signals object nothing is bound, and the map then closes only through the other
    // paths.
    if (ChainSignals* signals = ChainSignals::Get()) {
        closeRequests = signals->worldMapCloseRequested.Subscribe([this](const ChainSignals::MapClose& why) {
            // Both branches close the map in the same way; they differ in the call name that gets
            // recorded.
            if (why == ChainSignals::MapClose::LandBought) {
                CloseWorldModal();
            } else {
                CloseModal();
            }
        });
    }
}

// Defined here because the header only forward-declares WorldOverviewModalHandler, and the
// unique_ptr needs the full type to delete it.
WorldModalHandler::~WorldModalHandler() = default;

WorldSwitchModal* WorldModalHandler::GetModal() const { return worldSwitchModal.get(); }

void WorldModalHandler::Create(WorldHandler& worldHandler) {
    worlds = &worldHandler;
    // Create may run again, so the previous opening's bindings and the old overview go before the
    // dialog they point at.
    openingSubscriptions.Clear();
    worldOverviewModalHandler.reset();
    if (WorldSwitchModal* old = worldSwitchModal.get()) engine::GameObject::Destroy(&old->gameObject());
    worldSwitchModal = nullptr;

    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    // A cast from null yields null, so a missing registry, collection or template all lead to the
    // fallback below.
    if (auto* templ = dynamic_cast<WorldSwitchModal*>(collection ? collection->worldSwitchModal.get() : nullptr)) {
        worldSwitchModal = dynamic_cast<WorldSwitchModal*>(templ->NewInstance());
    }
    if (!worldSwitchModal) {
        // A game scene without the map's template (tests, a stripped scene) gets one of its own.
        engine::GameObject* holder = engine::GameObject::Create("WorldSwitchTemplate", &gameObject());
        // The holder is switched off so that the template under it does not show; only the
        // instance made from it is used.
        holder->SetActive(false);
        auto* templ = PrefabSource::BuildTemplate<WorldSwitchModal>(WorldSwitchModal::Template(), holder);
        worldSwitchModal = templ ? dynamic_cast<WorldSwitchModal*>(templ->NewInstance()) : nullptr;
    }
    WorldSwitchModal* map = worldSwitchModal.get();
    // The handler stays stored in this case, but OpenModal finds no dialog and returns with a
    // warning.
    if (!map) {
        engine::Log::Error("[WorldModalHandler] the world map could not be made");
        return;
    }
    map->gameObject().SetParent(&gameObject(), false);
    map->Initialize(worldHandler);
    // The overview keeps a reference to the world handler, which is why Release destroys it while
    // that handler still exists.
    worldOverviewModalHandler = std::make_unique<WorldOverviewModalHandler>(worldHandler, gameObject());
    worldOverviewModalHandler->worldSwitchModal = map;
}

void WorldModalHandler::Release() {
    openingSubscriptions.Clear();
    // The dialog object itself stays, but it must stop listening to a handler that is about to go.
    if (WorldSwitchModal* map = worldSwitchModal.get()) map->EndSubscriptions();
    worldOverviewModalHandler.reset();
    worlds = nullptr;
}

engine::Task<void> WorldModalHandler::OpenModal() {
    WorldSwitchModal* map = worldSwitchModal.get();
    if (!map || !worlds) {
        engine::Log::Warning("[WorldModalHandler] the world map does not exist yet");
        co_return;
    }
    // Undone in closeProcedure, which returns the display to the chain's view and stops the sea.
    if (UIOverlay* overlay = Overlay()) overlay->SetCurrentView(UIOverlay::CurrentView::WorldContext);
    map->SetSeaRunning(true);
    ModalHandler::Instance()->OpenModal(
        map, [this] { handleSubscriptions(); }, [this](ModalControl::CloseType type) { onModalIsClosed(type); });

    GenericWorld* world = worlds->GetCurrentWorld();
    GenericProductionChain* current = world ? world->GetCurrentPC() : nullptr;
    // With no current chain the map is still open; only the bar's setup and the zoom are left out.
    if (!current) co_return;
    // A copy, because the chain object may be replaced during the delay below.
    const PcId pcId = current->pcId;
    UIOverlay* overlay = Overlay();
    if (BottomBar* bar = overlay ? overlay->GetBottomBarWorldModal() : nullptr) {
        if (SimpleButton* worldButton = bar->worldButton.get()) {
            worldButton->SetButtonImage(map_services::MainIcon(pcId));
            worldButton->SetActive(true);
        }
        if (IconTextButton* overview = bar->boostButton.get()) {
            overview->SetText("Overview");
            if (TemplateButton* button = overview->GetTemplateButton()) button->SetActive(true);
        }
    }

    // The dialog can be destroyed during the delay. After it the coroutine uses only this weak
    // reference and its own copy of the id, never a member.
    engine::WeakRef<WorldSwitchModal> ref = map;
    co_await engine::Delay(ZOOM_DELAY_SECONDS);
    WorldSwitchModal* stillThere = ref.get();
    if (!stillThere) co_return;
    // A failed zoom costs only the animation; the map stays open and usable.
    try {
        stillThere->ZoomToIsland(pcId.worldTheme);
        if (WorldSwitchWavesAnimationControl* waves = stillThere->waveControl.get()) {
            waves->StartWaveAnimation();
            waves->SetAnimationOffset();
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[WorldModalHandler] no zoom onto the current island: ") + e.what());
    }
}

void WorldModalHandler::handleSubscriptions() {
    WorldSwitchModal* map = worldSwitchModal.get();
    if (!map || !worlds) return;
    // Each opening binds afresh; leftovers would make one click act twice.
    openingSubscriptions.Clear();
    // TakeUntil needs just the event, so the close type is turned into a plain bool. The bindings
    // below share this one end signal.
    const auto closed = map->CloseAsObservable().Select([](const ModalControl::CloseType&) { return true; });
    openingSubscriptions.Add(map->EnterPcAsObservable().TakeUntil(closed).Subscribe(
        [this](const PcId& pcId) { engine::Forget(enterLand(pcId), "WorldModalHandler.enterLand"); }));
    openingSubscriptions.Add(map->BoostPcAsObservable().TakeUntil(closed).Subscribe([](const PcId& pcId) {
        if (AdBoostModalHandler::IsShuttingDown()) return;
        AdBoostModalHandler::Instance()->OpenAdBoostModal(pcId);
    }));
    openingSubscriptions.Add(map->CollectPcCashAsObservable().TakeUntil(closed).Subscribe([this](const PcId& pcId) {
        // Looked up when the button is used, so the chain is the one the handler holds then.
        GenericProductionChain* target = worlds ? worlds->GetPc(pcId) : nullptr;
        if (target) target->CollectIdleCash(GenericProductionChain::CollectMode::WithAd);
    }));
    UIOverlay* overlay = Overlay();
    // Without a bar the lands stay bound; only the overview and world buttons are missing.
    if (BottomBar* bar = overlay ? overlay->GetBottomBarWorldModal() : nullptr) {
        IconTextButton* overview = bar->boostButton.get();
        if (TemplateButton* button = overview ? overview->GetTemplateButton() : nullptr) {
            openingSubscriptions.Add(button->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
                [this](const GenericButton::ButtonType&) {
                    if (worldOverviewModalHandler) worldOverviewModalHandler->OpenModal();
                }));
        }
        if (SimpleButton* worldButton = bar->worldButton.get()) {
            openingSubscriptions.Add(worldButton->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
                [this](const GenericButton::ButtonType&) { closeProcedure(); }));
        }
    }
    map->HandleSubscriptions(*worlds);
}

void WorldModalHandler::CloseWorldModal() {
    ServiceCalls::Record("WorldModalHandler.CloseWorldModal");
    closeProcedure();
}

void WorldModalHandler::CloseModal() {
    ServiceCalls::Record("WorldModalHandler.CloseModal");
    closeProcedure();
}

// The close type makes no difference. A close started by closeProcedure itself also arrives here
// and stops at its flag.
void WorldModalHandler::onModalIsClosed(ModalControl::CloseType /*closeType*/) { closeProcedure(); }

void WorldModalHandler::closeProcedure() {
    WorldSwitchModal* map = worldSwitchModal.get();
    // Closing the dialog reports its close, which brings the registry back here.
    if (!map || closing) return;
    // For example, CloseModal sets the flag, Close reports back through onModalIsClosed, that
    // inner call returns at once, and the steps below run a single time.
    closing = true;
    map->CloseAllPopUps();
    map->Close();
    map->SetSeaRunning(false);
    // The overview lies over the map and must not outlast it; this call also gives the map its
    // scrolling back.
    if (worldOverviewModalHandler) worldOverviewModalHandler->OnWorldOverviewIsClosed();
    if (UIOverlay* overlay = Overlay()) overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    closing = false;
}

// The id is taken by value because the coroutine outlives the event that passed it by reference.
engine::Task<void> WorldModalHandler::enterLand(PcId pcId) {
    closeProcedure();
    WorldHandler* handler = worlds;
    if (!handler) co_return;
    std::exception_ptr failure;
    try {
        co_await handler->SwitchProductionChain(pcId, false);
    } catch (...) {
        // Kept and logged after the try block; nobody awaits this task, so an escaping exception
        // would have no caller to handle it.
        failure = std::current_exception();
    }
    if (failure) engine::Log::Error("WORLD SWITCH ERROR " + ErrorText(failure));
}

}  // namespace game
