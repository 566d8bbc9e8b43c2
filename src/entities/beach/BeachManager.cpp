#include "core/state/DialogTypes.h"
#include "entities/beach/BeachManager.h"

#include <charconv>
#include <limits>

#include "chain/EntityEnvironment.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/views/BeachUpgradeModalControl.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "entities/views/SellerPersonControl.h"
#include "services/events/GameEvent.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/GenericButton.h"
#include "world/scene/WorldControl.h"

namespace game {

BeachManager::BeachManager(const std::string& key, const PcId& id, int32_t n, engine::Random* randomSource)
    : ChainPart("beach"),
      baseKey(key + ".BeachManager." + std::to_string(n)),
      pcId(id),
      number(n),
      random(randomSource) {}

BeachManager::~BeachManager() = default;

BeachControl* BeachManager::GetBeachControl() const { return beachControl.get(); }
BeachUpgradeModalControl* BeachManager::GetBeachUpgradeModalControl() const { return beachUpgradeModalControl.get(); }

int64_t BeachManager::getUpgradeCosts(int32_t lvl) {
    if (lvl < 0) lvl = 0;
    if (lvl < TABLE_LENGTH) return upgradeCostsList[static_cast<size_t>(lvl)];
    return upgradeCostsList.back() + (int64_t{lvl} - TABLE_LENGTH + 1) * COST_INCREMENT;
}

float BeachManager::getBeachFactor(int32_t lvl) {
    if (lvl < 0) lvl = 0;
    if (lvl < TABLE_LENGTH) return beachFactorsList[static_cast<size_t>(lvl)];
    // Every level past the table adds a step, which grows by 5 every ten levels (10 for levels 31 to
    // 40, 15 for 41 to 50, ...); summed in closed form, so a high saved level costs no loop.
    const int64_t past = int64_t{lvl} - TABLE_LENGTH + 1;
    const int64_t blocks = past / 10;
    const int64_t rest = past % 10;
    const double sum = static_cast<double>(beachFactorsList.back()) + 100.0 * static_cast<double>(blocks) +
                       25.0 * static_cast<double>(blocks) * static_cast<double>(blocks - 1) +
                       static_cast<double>(rest) * (10.0 + 5.0 * static_cast<double>(blocks));
    return static_cast<float>(sum);
}

void BeachManager::UpgradeLevel() {
    if (!level || level->Value() == std::numeric_limits<int32_t>::max()) return;
    SupercashCounter* caps = EntityEnvironments::Current().Supercash();
    if (!caps || !caps->SpendSupercash(GameEvent::EventType::SupercashSpendingBeachUpgrade, upgradeCosts.Value(),
                                       std::string("beachUpgrade")))
        return;
    level->SetValue(level->Value() + 1);
    upgradeCosts.SetValue(getUpgradeCosts(level->Value()));
    beachFactor.SetValue(getBeachFactor(level->Value()));
}

std::string BeachManager::ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void BeachManager::OpenBeachUpgradeModal() {
    BeachUpgradeModalControl* dialog = beachUpgradeModalControl.get();
    if (!dialog || !level) return;
    if (HorizontalItemControl* row = dialog->GetBeachFactorItem()) row->SetLabel(Translator::Instance().T("Beach factor"));
    engine::WeakRef<BeachUpgradeModalControl> ref = dialog;
    ModalHandler::Instance()->OpenModal(
        dialog,
        [this, ref] {
            if (BeachUpgradeModalControl* d = ref.get()) bindUpgradeModal(*d);
        },
        [ref](DialogTypes::CloseType) {
            if (BeachUpgradeModalControl* d = ref.get()) d->Close();
        },
        onCancelSubscriptions.AsObservable());
}

void BeachManager::bindUpgradeModal(BeachUpgradeModalControl& dialog) {
    modalSubscriptions.Clear();
    const engine::rx::Observable<bool> cancel = onCancelSubscriptions.AsObservable();
    const engine::rx::Observable<DialogTypes::CloseType> closed = dialog.CloseAsObservable();
    engine::WeakRef<BeachUpgradeModalControl> ref = &dialog;
    auto until = [&](auto stream) { return stream.TakeUntil(cancel).TakeUntil(closed); };
    auto showPrice = [this, ref] {
        BeachUpgradeModalControl* d = ref.get();
        if (PillButton* button = d ? d->GetUpgradeButton() : nullptr)
            button->SetPillText(std::to_string(upgradeCosts.Value()));
    };

    modalSubscriptions.Add(until(level->ChangeAsObservable(true)).Subscribe([ref](const int32_t& value) {
        BeachUpgradeModalControl* d = ref.get();
        if (TextControl* headline = d ? d->headlineText.get() : nullptr)
            headline->SetText(Translator::Instance().T("Beach Level") + " " + std::to_string(value));
    }));
    modalSubscriptions.Add(until(upgradeCosts.ChangeAsObservable(true)).Subscribe([showPrice](const int64_t&) { showPrice(); }));
    if (PillButton* button = dialog.GetUpgradeButton()) {
        modalSubscriptions.Add(until(button->ButtonClickAsObservable()).Subscribe(
            [this](const GenericButton::ButtonType&) { UpgradeLevel(); }));
    }
    modalSubscriptions.Add(until(beachFactor.ChangeAsObservable(true)).Subscribe([this, ref](const float&) {
        BeachUpgradeModalControl* d = ref.get();
        HorizontalItemControl* row = d ? d->GetBeachFactorItem() : nullptr;
        if (!row) return;
        row->SetValue(beachFactor.ToString(), "");
        const int32_t current = GetBeachLevel();
        const float gain = getBeachFactor(current + 1) - getBeachFactor(current);
        row->SetNotificationText("+" + ShortestText(gain), "", true);
        row->ShowNotification(true);
    }));
    modalSubscriptions.Add(until(level->ChangeAsObservable(true)).Subscribe([ref, showPrice](const int32_t&) {
        BeachUpgradeModalControl* d = ref.get();
        if (PillButton* button = d ? d->GetUpgradeButton() : nullptr)
            button->SetButtonText(Translator::Instance().T("Upgrade Level {0}x", {1}));
        showPrice();
    }));
}

engine::Task<void> BeachManager::load() {
    // A saved level below 1 would read before the tables; the top bound keeps the next level
    // representable. A second load keeps the bound value: the tree holds only what was last saved.
    if (!level) {
        level = std::make_unique<IntNumberFromSavegame>(baseKey + ".level", 1, true, 1,
                                                        std::numeric_limits<int32_t>::max() - 1);
    }
    upgradeCosts.SetValue(getUpgradeCosts(level->Value()));
    beachFactor.SetValue(getBeachFactor(level->Value()));
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::unLoad() {
    cancelSubscriptions();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::startWorker() { return engine::Task<void>::CompletedTask(); }

engine::Task<void> BeachManager::stopWorker() {
    cancelSubscriptions();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::startRendering(WorldControl* control) {
    BeachControl* view = control ? control->GetBeachControl() : nullptr;
    beachControl = view;
    if (BeachUpgradeModalControl* dialog = view ? view->GetBeachUpgradeModalControl() : nullptr)
        beachUpgradeModalControl = dialog->NewInstanceAs<BeachUpgradeModalControl>();
    quencholaSellerLogic = std::make_unique<QuencholaSellerLogic>(
        *this, baseKey, pcId, view ? view->GetSellerPersonControl() : nullptr,
        view ? view->GetBeachSellerModalControl() : nullptr, random);
    if (!view) return engine::Task<void>::CompletedTask();
    view->Initialize(pcId);
    const engine::rx::Observable<bool> cancel = onCancelSubscriptions.AsObservable();
    if (GenericButton* slot = view->GetSlotmachineButton()) {
        subscriptions.Add(slot->ButtonClickAsObservable().TakeUntil(cancel).Subscribe(
            [](const GenericButton::ButtonType&) { BeachEnvironments::Current().OpenSlotmachine(); }));
    }
    if (ChipsCounter* chips = EntityEnvironments::Current().Chips()) {
        subscriptions.Add(chips->ChangeAsObservable(true).TakeUntil(cancel).Subscribe([this](const int64_t& count) {
            if (BeachControl* v = beachControl.get()) v->SetChipCounter(count);
        }));
    }
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::stopRendering() {
    cancelSubscriptions();
    subscriptions.Clear();
    modalSubscriptions.Clear();
    if (BeachUpgradeModalControl* dialog = beachUpgradeModalControl.get()) dialog->DestroyInstance();
    beachUpgradeModalControl = nullptr;
    if (quencholaSellerLogic) {
        quencholaSellerLogic->CancelSubscriptions();
        quencholaSellerLogic->DestroyInstance();
        quencholaSellerLogic.reset();
    }
    beachControl = nullptr;
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::show() { return engine::Task<void>::CompletedTask(); }

engine::Task<void> BeachManager::hide() {
    cancelSubscriptions();
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
