/*
 * Connects the views of a production chain to the logic behind them. Each BindTo drops the view's
 * earlier subscriptions, hands the view to its handler and subscribes anew: model values and
 * handler events flow into the view's setters and animations, while button clicks flow back as
 * calls on the handler. The subscriptions live in the view's bindings and hold the handler by
 * reference, so a handler has to outlive them. The beach view also keeps its own copy of the
 * upgrade dialog, whose subscriptions form a second set that is renewed each time the dialog is
 * bound.
 */
#include "world/views/ChainPartViews.h"

#include "chain/EntityEnvironment.h"
#include "chain/views/BuildPanelPresenter.h"
#include "economy/wallets/ChipsCounter.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/BeachManager.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "chain/GenericParameter.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "entities/views/BeachUpgradeModalControl.h"
#include "entities/views/SellerBinding.h"
#include "entities/views/SellerPersonControl.h"
#include "entities/views/TreeBinding.h"
#include "entities/views/TreeControl.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/ProgressbarControl.h"

namespace game {

// Can be called again for another floor, because the old subscriptions go first; otherwise one
// click would reach two floors. Widgets the view lacks come back as null and are skipped, so a
// button that is missing now stays unconnected until the next BindTo.
void FarmControl::BindTo(StandardFarmHandler& floor) {
    bindings.Clear();
    // Remembered because Unbind takes no argument but needs this floor's tree handler to undo the
    // tree binding.
    boundFloor = &floor;
    floor.farmView.Set(*this, *this, gameObject());
    BuildPanelPresenter::Bind(floor, GetBuildControl());
    floor.supervisorPerson = GetSupervisorPerson();
    // Entity numbers are shifted by one for display: entity 0 is shown as layer 1, entity 4 as
    // layer 5.
    SetLayerNumber(floor.GetEntityNumber() + 1);
    StandardFarmModel& m = floor.farmModel();
    m.numberOfWorkers->ChangeAsObservable(true)
        .Subscribe([this](const auto& pair) { SetFarmerCount(pair.currentValue); })
        .AddTo(bindings);
    m.stock.ChangeAsObservable(true).Subscribe([this](const GigaNumber& v) { SetFruitStockText(v); }).AddTo(bindings);
    if (GenericButton* b = GetStatusButton()) {
        b->ButtonClickAsObservable()
            .Subscribe([&floor](const ButtonType&) { floor.OnEntityStatusButton(); })
            .AddTo(bindings);
    }
    if (GenericButton* b = GetWorkerButton()) {
        b->ButtonClickAsObservable().Subscribe([&floor](const ButtonType&) { floor.onWorkerClick(); }).AddTo(bindings);
    }
    m.maxPossibleUpgradeStep.ChangeAsObservable(true)
        .Subscribe([this](const int32_t& n) { SetNotificationCounter(n); })
        .AddTo(bindings);
    m.entityLevel.ChangeAsObservable(true).Subscribe([this](const int32_t& n) { SetLevelCounter(n); }).AddTo(bindings);
    floor.onBuildModeShown.AsObservable()
        .Subscribe([this](const BuildControl::BuildMode& mode) { SetFloorMode(mode); })
        .AddTo(bindings);
    floor.onFruitCollection.AsObservable()
        .Subscribe([this](const float& seconds) { DoCollectFruitAnimation(seconds); })
        .AddTo(bindings);
    // One event both starts and stops the work: with harvesting true it carries the timings and
    // the tree count for the workers' animation, with false only the stop and the tree count
    // matter.
    floor.onFarmerWork.AsObservable()
        .Subscribe([this](const StandardFarmHandler::FarmerWork& work) {
            if (work.harvesting) {
                DoFarmerHarvestAnimation(work.harvestSeconds, work.walkingSeconds, work.trees);
            } else {
                StopFarmerHarvestAnimation();
            }
            // Every grown tree sways while the workers harvest it.
            for (int32_t slot = 0; slot < work.trees; ++slot) {
                // The stop event passes through here too, handing false to the slots it counts.
                // With trees at 3 the slots 0, 1 and 2 are visited, and a slot without a tree
                // control is passed over.
                if (TreeControl* tree = GetTreeControl(slot)) tree->ShowHarvestAnimation(work.harvesting);
            }
        })
        .AddTo(bindings);
    // The tree binding gets the same bindings to add to, so the Clear at the start of BindTo and
    // Unbind also covers what it puts there.
    TreeBinding::BindTo(floor.GetTreeHandler(), *this, bindings);
}

// Subscriptions are dropped before the trees are released, so no floor event reaches the view
// halfway through. The floor must still be alive here, as its tree handler is used. A second call
// finds boundFloor null and skips the trees.
void FarmControl::Unbind() {
    bindings.Clear();
    if (boundFloor) TreeBinding::Unbind(boundFloor->GetTreeHandler(), *this);
    boundFloor = nullptr;
}

// Follows the same pattern as the farm, with one difference at the end: whether the status button
// shows is decided by a reveal flag looked up by the cave's chain id.
void PumpControl::BindTo(StandardPumpHandler& cave) {
    bindings.Clear();
    cave.pumpView.Set(*this, *this, gameObject());
    BuildPanelPresenter::Bind(cave, GetBuildControl());
    cave.supervisorPerson = GetSupervisorPerson();
    StandardPumpModel& m = cave.pumpModel();
    if (GenericButton* b = GetStatusButton()) {
        b->ButtonClickAsObservable()
            .Subscribe([&cave](const ButtonType&) { cave.OnEntityStatusButton(); })
            .AddTo(bindings);
    }
    if (GenericButton* b = GetWorkerButton()) {
        b->ButtonClickAsObservable().Subscribe([&cave](const ButtonType&) { cave.onWorkerClick(); }).AddTo(bindings);
    }
    m.maxPossibleUpgradeStep.ChangeAsObservable(true)
        .Subscribe([this](const int32_t& n) { SetNotificationCounter(n); })
        .AddTo(bindings);
    m.entityLevel.ChangeAsObservable(true).Subscribe([this](const int32_t& n) { SetLevelCounter(n); }).AddTo(bindings);
    cave.onBuildModeShown.AsObservable()
        .Subscribe([this](const BuildControl::BuildMode& mode) { SetCaveMode(mode); })
        .AddTo(bindings);
    // A chain without onboarding has not revealed the status buttons.
    if (Bool* statusButtons =
            EntityEnvironments::Current().RevealFlagOf(cave.pcId, EntityEnvironment::RevealFlag::withStatusButtons)) {
        statusButtons->ChangeAsObservable(true)
            .Subscribe([this](const bool& shown) {
                // The button is fetched again on each change instead of being captured, so a
                // button that is absent at that moment is simply skipped.
                if (GenericButton* b = GetStatusButton()) b->gameObject().SetActive(shown);
            })
            .AddTo(bindings);
    } else if (GenericButton* b = GetStatusButton()) {
        // Without a flag there is nothing to subscribe to, so the button is hidden once and
        // nothing bound here shows it again.
        b->gameObject().SetActive(false);
    }
}

// Binds the factory's buttons, its two storage counters, the counters of its model, the progress
// bar and the animations. The onboarding is optional and matters twice: for Initialize near the
// start and for the status button at the end.
void FactoryControl::BindTo(StandardFactoryEntity& factory) {
    bindings.Clear();
    factory.factoryView.Set(*this, *this, gameObject());
    factory.supervisorPerson = GetSupervisorPerson();
    // Two things may be missing here: the onboardingOf callback itself, which must not be called
    // when empty, and the onboarding it returns. Both cases end up as null.
    StandardPCOnboarding* onboarding = factory.onboardingOf ? factory.onboardingOf() : nullptr;
    if (onboarding) Initialize(*onboarding);
    if (GenericButton* b = GetOperationButton()) {
        // The operation button takes the place the worker button has on the farm and the pump: its
        // click goes to onWorkerClick.
        b->ButtonClickAsObservable().Subscribe([&factory](const ButtonType&) { factory.onWorkerClick(); }).AddTo(bindings);
    }
    if (GenericButton* b = GetStatusButton()) {
        b->ButtonClickAsObservable()
            .Subscribe([&factory](const ButtonType&) { factory.OnEntityStatusButton(); })
            .AddTo(bindings);
    }
    factory.GetFruitCounter().ChangeAsObservable(true)
        .Subscribe([this](const GigaNumber& v) { SetFruitStorageText(v); })
        .AddTo(bindings);
    factory.GetWaterCounter().ChangeAsObservable(true)
        .Subscribe([this](const GigaNumber& v) { SetWaterStorageText(v); })
        .AddTo(bindings);
    factory.entityModel->maxPossibleUpgradeStep.ChangeAsObservable(true)
        .Subscribe([this](const int32_t& n) { SetNotificationCounter(n); })
        .AddTo(bindings);
    factory.entityModel->entityLevel.ChangeAsObservable(true)
        .Subscribe([this](const int32_t& n) { SetLevelCounter(n); })
        .AddTo(bindings);
    factory.onBarText.AsObservable()
        .Subscribe([this](const std::string& text) {
            if (ProgressbarControl* bar = GetProgressBar()) bar->SetText(text);
        })
        .AddTo(bindings);
    factory.onBarValue.AsObservable()
        .Subscribe([this](const float& value) {
            if (ProgressbarControl* bar = GetProgressBar()) bar->SetValue(value);
        })
        .AddTo(bindings);
    // A new run sends its maximum, which goes to the bar together with zeros for the other values.
    // With a maximum of 8 the call is SetAllValues(0, 8, 0, 0); the progress itself then arrives
    // through onBarValue.
    factory.onBarStart.AsObservable()
        .Subscribe([this](const float& max) {
            if (ProgressbarControl* bar = GetProgressBar()) bar->SetAllValues(0, max, 0, 0);
        })
        .AddTo(bindings);
    factory.onMixing.AsObservable().Subscribe([this](const float& s) { DoMixingAnimation(s); }).AddTo(bindings);
    factory.onFilling.AsObservable().Subscribe([this](const float& s) { DoFillingAnimation(s); }).AddTo(bindings);
    // One shipment event drives both animations, so the truck and the collecting text start in the
    // same call.
    factory.onShipment.AsObservable()
        .Subscribe([this](const StandardFactoryEntity::Shipment& shipment) {
            DoTruckAnimation(shipment.truckSeconds);
            DoCollectingAnimation(shipment.collectingText);
        })
        .AddTo(bindings);
    // The event's bool is ignored; its arrival alone triggers the pump animation, whether it
    // carries true or false.
    factory.onPumpCycle.AsObservable().Subscribe([this](const bool&) { DoPumpAnimation(); }).AddTo(bindings);
    // Unlike the pump, a factory without onboarding or without this flag leaves the status
    // button's visibility as it was.
    if (onboarding && onboarding->withStatusButtons) {
        onboarding->withStatusButtons->ChangeAsObservable(true)
            .Subscribe([this](const bool& visible) {
                if (GenericButton* b = GetStatusButton()) b->gameObject().SetActive(visible);
            })
            .AddTo(bindings);
    }
}

// Connects the transport's clicks, counters, load text, movement and visibility. The handler
// decides when and how long to move; the view only plays the animation for the direction and
// seconds it is told.
void FarmTransportControl::BindTo(StandardTransportEntity& transport) {
    bindings.Clear();
    transport.transportView.Set(*this, *this, gameObject());
    transport.supervisorPerson = GetSupervisorPerson();
    StandardTransportModel& m = transport.transportModel();
    if (GenericButton* b = GetStatusButton()) {
        b->ButtonClickAsObservable()
            .Subscribe([&transport](const ButtonType&) { transport.OnEntityStatusButton(); })
            .AddTo(bindings);
    }
    if (GenericButton* b = GetWorkerButton()) {
        b->ButtonClickAsObservable()
            .Subscribe([&transport](const ButtonType&) { transport.onWorkerClick(); })
            .AddTo(bindings);
    }
    m.entityLevel.ChangeAsObservable(true).Subscribe([this](const int32_t& n) { SetLevelCounter(n); }).AddTo(bindings);
    m.cabinLoad.ChangeAsObservable(true).Subscribe([this](const GigaNumber& load) { SetLoadText(load); }).AddTo(bindings);
    m.maxPossibleUpgradeStep.ChangeAsObservable(true)
        .Subscribe([this](const int32_t& n) { SetNotificationCounter(n); })
        .AddTo(bindings);
    transport.onMove.AsObservable()
        .Subscribe([this](const StandardTransportEntity::Move& move) {
            if (move.up) {
                DoMoveUpAnimation(move.seconds);
            } else {
                DoMoveDownAnimation(move.seconds);
            }
        })
        .AddTo(bindings);
    transport.onFarmNumber.AsObservable().Subscribe([this](const int32_t& n) { SetFarmNumber(n); }).AddTo(bindings);
    transport.onVisible.AsObservable()
        .Subscribe([this](const bool& visible) {
            if (visible) {
                Show();
            } else {
                Hide();
            }
        })
        .AddTo(bindings);
    // A null flag means the button's visibility is not touched here; otherwise it follows the flag
    // for as long as the bindings last.
    if (Bool* statusButtons = transport.StatusButtonsFlag()) {
        statusButtons->ChangeAsObservable(true)
            .Subscribe([this](const bool& shown) {
                if (GenericButton* b = GetStatusButton()) b->gameObject().SetActive(shown);
            })
            .AddTo(bindings);
    }
}

// Starts with a full Unbind, not just a Clear, because an earlier binding may have left a dialog
// copy that has to be destroyed before a new one is made.
void BeachControl::BindTo(BeachManager& beach) {
    Unbind();
    beach.beachView.Set(*this, *this, gameObject());
    if (BeachUpgradeModalControl* dialog = GetBeachUpgradeModalControl()) {
        // The manager is given the copy, not the dialog the view was built with, so this view can
        // destroy it in Unbind without losing the source for the next BindTo.
        dialogCopy = dialog->NewInstanceAs<BeachUpgradeModalControl>();
        if (BeachUpgradeModalControl* copy = dialogCopy.get()) {
            beach.upgradeDialog = copy;
            beach.upgradeDialogObject = &copy->gameObject();
        }
    }
    // Runs before the seller logic is asked for. If there is still none afterwards, the figure and
    // the seller's dialog stay unbound and the rest of the beach is bound as usual.
    beach.StartSeller();
    if (QuencholaSellerLogic* seller = beach.GetQuencholaSellerLogic()) {
        if (SellerPersonControl* figure = GetSellerPersonControl()) figure->BindTo(*seller);
        SellerBinding::Bind(GetBeachSellerModalControl(), *seller);
    }
    Initialize(beach.pcId);
    // Streams limited by this signal end when the beach cancels or when the bindings are cleared,
    // whichever comes first.
    const engine::rx::Observable<bool> cancel = beach.CancelAsObservable();
    if (GenericButton* slot = GetSlotmachineButton()) {
        slot->ButtonClickAsObservable()
            .TakeUntil(cancel)
            .Subscribe([](const GenericButton::ButtonType&) { BeachEnvironments::Current().OpenSlotmachine(); })
            .AddTo(bindings);
    }
    if (ChipsCounter* chips = EntityEnvironments::Current().Chips()) {
        chips->ChangeAsObservable(true)
            .TakeUntil(cancel)
            .Subscribe([this](const int64_t& count) { SetChipCounter(count); })
            .AddTo(bindings);
    }
    beach.onOpenUpgradeDialog.AsObservable()
        .Subscribe([this, &beach](const bool&) { OpenUpgradeDialog(beach); })
        .AddTo(bindings);
}

// Both sets of subscriptions go before the dialog copy is destroyed, so none of them fires into a
// dialog being torn down. Resetting the reference makes a repeated call harmless, which BindTo
// relies on when nothing was bound yet.
void BeachControl::Unbind() {
    bindings.Clear();
    dialogBindings.Clear();
    if (BeachUpgradeModalControl* copy = dialogCopy.get()) copy->DestroyInstance();
    dialogCopy = nullptr;
}

// Does nothing without a dialog copy. The row label is translated at each opening, while the
// changing values are connected later by BindUpgradeDialog, from the first callback given to the
// modal handler.
void BeachControl::OpenUpgradeDialog(BeachManager& beach) {
    BeachUpgradeModalControl* dialog = dialogCopy.get();
    if (!dialog) return;
    if (HorizontalItemControl* row = dialog->GetBeachFactorItem()) row->SetLabel(Translator::Instance().T("Beach factor"));
    // The callbacks are kept by the modal handler and may run when the view or the dialog is
    // already gone, so they hold weak references and check them. The beach is held by plain
    // reference and has to outlive them.
    engine::WeakRef<BeachUpgradeModalControl> ref = dialog;
    engine::WeakRef<BeachControl> self = this;
    ModalHandler::Instance()->OpenModal(
        dialog,
        [self, ref, &beach] {
            BeachControl* view = self.get();
            BeachUpgradeModalControl* d = ref.get();
            if (view && d) view->BindUpgradeDialog(beach, *d);
        },
        [ref](ModalControl::CloseType) {
            if (BeachUpgradeModalControl* d = ref.get()) d->Close();
        },
        beach.CancelAsObservable());
}

void BeachControl::BindUpgradeDialog(BeachManager& beach, BeachUpgradeModalControl& dialog) {
    // Leaves one live set of subscriptions however often the dialog is opened. With two sets, one
    // tap on the upgrade button would call UpgradeLevel twice.
    dialogBindings.Clear();
    const engine::rx::Observable<bool> cancel = beach.CancelAsObservable();
    const engine::rx::Observable<ModalControl::CloseType> closed = dialog.CloseAsObservable();
    engine::WeakRef<BeachUpgradeModalControl> ref = &dialog;
    // Ends a stream at the beach's cancel or the dialog's closing, whichever is first. The
    // parameter is auto because the streams carry different value types; the lambda is used only
    // within this method, so capturing locals by reference is fine.
    auto until = [&](auto stream) { return stream.TakeUntil(cancel).TakeUntil(closed); };
    // Reads the current costs instead of taking a value, so the cost stream and the level stream
    // can both call it. It is copied into those subscriptions, hence the weak reference to the
    // dialog.
    auto showPrice = [&beach, ref] {
        BeachUpgradeModalControl* d = ref.get();
        if (PillButton* button = d ? d->GetUpgradeButton() : nullptr)
            button->SetPillText(std::to_string(beach.GetUpgradeCosts().Value()));
    };
    // Only the words are translated; the number is appended after a space, so level 7 reads "Beach
    // Level 7" when the text has no translation.
    dialogBindings.Add(until(beach.GetBeachLevelNumber().ChangeAsObservable(true)).Subscribe([ref](const int32_t& value) {
        BeachUpgradeModalControl* d = ref.get();
        if (TextControl* headline = d ? d->headlineText.get() : nullptr)
            headline->SetText(Translator::Instance().T("Beach Level") + " " + std::to_string(value));
    }));
    dialogBindings.Add(
        until(beach.GetUpgradeCosts().ChangeAsObservable(true)).Subscribe([showPrice](const int64_t&) { showPrice(); }));
    if (PillButton* button = dialog.GetUpgradeButton()) {
        dialogBindings.Add(until(button->ButtonClickAsObservable()).Subscribe([&beach](const GenericButton::ButtonType&) {
            beach.UpgradeLevel();
        }));
    }
    // The emitted float is unused: the row takes the factor's own text form and reads the gain of
    // the next level afresh. A gain text of 0.5 appears as "+0.5" in the notification.
    dialogBindings.Add(until(beach.GetBeachFactor().ChangeAsObservable(true)).Subscribe([&beach, ref](const float&) {
        BeachUpgradeModalControl* d = ref.get();
        HorizontalItemControl* row = d ? d->GetBeachFactorItem() : nullptr;
        if (!row) return;
        row->SetValue(beach.GetBeachFactor().ToString(), "");
        row->SetNotificationText("+" + BeachManager::ShortestText(beach.NextLevelGain()), "", true);
        row->ShowNotification(true);
    }));
    // A second subscription to the level, this time for the button: it sets the text again, with 1
    // for the placeholder, and then refreshes the price.
    dialogBindings.Add(until(beach.GetBeachLevelNumber().ChangeAsObservable(true)).Subscribe([ref, showPrice](const int32_t&) {
        BeachUpgradeModalControl* d = ref.get();
        if (PillButton* button = d ? d->GetUpgradeButton() : nullptr)
            button->SetButtonText(Translator::Instance().T("Upgrade Level {0}x", {1}));
        showPrice();
    }));
}

}  // namespace game
