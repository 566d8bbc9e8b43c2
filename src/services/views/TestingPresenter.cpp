/*
 * Makes the testing dialog at load, keeps its slot-machine toggle and prestige field in step with
 * live values, and connects its controls to TestingModalManager while it is open. OnLoaded
 * subscribes Open to the manager's openRequested; Open labels the buttons and gives ModalHandler
 * one callback that wires the controls and one that releases them. The dialog is held weakly and
 * the manager is looked up at each click, so callbacks that outlive either of them do nothing.
 */
#include "services/views/TestingPresenter.h"

#include <array>
#include <charconv>
#include <functional>
#include <string>

#include "ads/views/ForcedAdSpinnerModalHandler.h"
#include "chain/GenericPCMetrics.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/testmode/TestingModalManager.h"
#include "services/views/TestingModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Null without a game-state root, and also until step 30 of the start-up has made the manager, so
// callers check the result.
TestingModalManager* Tools() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->testingModalManager.get() : nullptr;
}

std::string DecimalText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

void Label(TextButton* button, const char* text) {
    if (button) button->SetText(text);
}

}  // namespace

TestingModal* TestingPresenter::GetModal() const { return testingModal.get(); }

void TestingPresenter::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    TestingModal* modal = collection ? collection->Create<TestingModal>(&ModalCollection::testingModal) : nullptr;
    TestingModalManager* tools = Tools();
    // Leaving here means openRequested is never subscribed and the dialog is never reported as
    // available.
    if (!modal || !tools) {
        engine::Log::Error("[TestingModalManager] no testing dialog");
        return;
    }
    testingModal = modal;
    modal->SetHeadline("Testing");
    const auto untilClosed = modal->CloseAsObservable().AsUnit();
    // Drops the mirrors of an earlier load, so that one change does not set the same control
    // twice.
    mirrors.Clear();
    FeatureToggles::Instance()
        .ENABLE_SLOTMACHINE.ChangeAsObservable(true)
        .TakeUntil(untilClosed)
        .Subscribe([this](const bool& on) {
            // Set without notifying, so that a mirrored value is not taken for a user's change and
            // sent back to the switch it came from.
            if (TestingModal* m = testingModal.get(); m && m->GetSlotmachineToggle())
                m->GetSlotmachineToggle()->SetIsOnWithoutNotify(on);
        })
        .AddTo(mirrors);
    if (GenericPCMetrics* metrics = TestingModalManager::CurrentMetrics()) {
        metrics->prestigeFactor.ChangeAsObservable(true)
            .TakeUntil(untilClosed)
            .Subscribe([this](const float& factor) {
                if (TestingModal* m = testingModal.get(); m && m->GetPrestigeInputField())
                    m->GetPrestigeInputField()->SetTextWithoutNotify(DecimalText(factor));
            })
            .AddTo(mirrors);
    }
    modal->InitializeFeatureToggles();

    bindings.Clear();
    // Comes after the mirrors and rows, so a request to open finds a finished dialog; availability
    // is announced only once someone listens.
    tools->openRequested.Subscribe([this](const engine::rx::Unit&) { Open(); }).AddTo(bindings);
    tools->SetDialogAvailable(true);
}

void TestingPresenter::Open() {
    TestingModal* modal = testingModal.get();
    ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!modal || !handler) return;
    Label(modal->GetForcedAdSpinnerButton(), "Open");
    Label(modal->GetAddBottleCapsButton(), "+ 10.000");
    Label(modal->GetRemoveBottleCapsButton(), "- 10.000");
    Label(modal->GetAddCashButton(), "+ 1bh");
    Label(modal->GetRemoveCashButton(), "- 1bh");
    Label(modal->GetAddChipsButton(), "+ 10");
    Label(modal->GetRemoveChipsButton(), "- 10");
    // Nothing is wired yet at this point: the controls are connected when the handler calls the
    // first callback.
    handler->OpenModal(
        modal, [this] { HandleModalOpenSubscriptions(); }, [this](DialogTypes::CloseType type) { OnModalIsClosed(type); });
}

void TestingPresenter::HandleModalOpenSubscriptions() {
    TestingModal* modal = testingModal.get();
    if (!modal) return;
    // Without this, subscriptions left from an earlier opening would make one click run its tool
    // twice.
    modalSubscriptions.Clear();
    const auto untilClosed = modal->CloseAsObservable().AsUnit();
    // Skips a button that is missing, so the others still work. The subscription holds its own
    // copy of the tool, because the parameter is gone by the time of the click.
    auto wire = [&](TextButton* button, std::function<void(TestingModalManager&)> tool) {
        TemplateButton* face = button ? button->GetTemplateButton() : nullptr;
        if (!face) return;
        face->ButtonClickAsObservable()
            .TakeUntil(untilClosed)
            .Subscribe([tool](const GenericButton::ButtonType&) {
                if (TestingModalManager* tools = Tools()) tool(*tools);
            })
            .AddTo(modalSubscriptions);
    };
    wire(modal->GetForcedAdSpinnerButton(),
         [](TestingModalManager&) {
             if (ForcedAdSpinnerModalHandler* spinner = ForcedAdSpinnerModalHandler::InstanceIfExists())
                 spinner->OpenForcedAdSpinnerModal();
         });
    wire(modal->GetAddBottleCapsButton(), [](TestingModalManager& t) { t.AddBottleCaps(); });
    wire(modal->GetRemoveBottleCapsButton(), [](TestingModalManager& t) { t.RemoveBottleCaps(); });
    wire(modal->GetResetBottleCapsButton(), [](TestingModalManager& t) { t.ResetBottleCaps(); });
    wire(modal->GetAddCashButton(), [](TestingModalManager& t) { t.AddCash(); });
    wire(modal->GetRemoveCashButton(), [](TestingModalManager& t) { t.RemoveCash(); });
    wire(modal->GetResetCashButton(), [](TestingModalManager& t) { t.ResetCash(); });
    wire(modal->GetAddChipsButton(), [](TestingModalManager& t) { t.addChips(); });
    wire(modal->GetRemoveChipsButton(), [](TestingModalManager& t) { t.removeChips(); });
    wire(modal->GetResetChipsButton(), [](TestingModalManager& t) { t.resetChips(); });
    // The field is read at the click and not at the wiring, so the tool gets what was typed since
    // the dialog opened. The text is passed on unparsed.
    wire(modal->GetApplyPrestigeButton(), [this](TestingModalManager& t) {
        TestingModal* m = testingModal.get();
        t.applyPrestigeFactor(m && m->GetPrestigeInputField() ? m->GetPrestigeInputField()->text() : "");
    });
    wire(modal->GetSavegameDownloadStartButton(), [this](TestingModalManager& t) {
        TestingModal* m = testingModal.get();
        t.savegameDoDownload(m && m->GetSavegameDownloadUrlInput() ? m->GetSavegameDownloadUrlInput()->text() : "");
    });
    // This listener is not tied to untilClosed like the others, so its handle is kept for
    // OnModalIsClosed; otherwise every opening would add one more callback.
    slotmachineListener = modal->SubscribeOnSlotmachineToggleButton([](bool on) {
        if (TestingModalManager* tools = Tools()) tools->setSlotmachineFeatureToggle(on);
    });
    for (auto& [name, rowRef] : modal->toggles) {
        ToggleRow* row = rowRef.get();
        engine::Toggle* toggle = row ? row->toggle.get() : nullptr;
        if (!toggle) continue;
        // A copy for the callback to hold, since name is only a reference into the dialog's map.
        const FeatureToggles::ToogleName key = name;
        toggle->onValueChanged.AsObservable()
            .TakeUntil(untilClosed)
            .Subscribe([key](const bool& on) {
                // The switch is looked up again at each change, so one that has since gone or is
                // null is passed over.
                auto& dynamic = FeatureToggles::Instance().DYNAMIC_TOGGLES;
                if (auto found = dynamic.find(key); found != dynamic.end() && found->second) found->second->SetValue(on);
            })
            .AddTo(modalSubscriptions);
    }
}

void TestingPresenter::OnModalIsClosed(DialogTypes::CloseType /*closeType*/) {
    TestingModal* modal = testingModal.get();
    // Done before the null check, so the subscriptions are released even when the dialog no longer
    // exists.
    modalSubscriptions.Clear();
    if (!modal) return;
    modal->Close();
    modal->UnsubscribeOnSlotmachineToggleButton(slotmachineListener);
    slotmachineListener = 0;
}

}  // namespace game
