/*
 * Presents one producing entity at a time in the upgrade dialog. Requests arrive through
 * UpgradeDialogSignals: a bind request picks the entity, fills the rows and subscribes to its
 * model, and an open request shows the dialog. Model changes then flow into the headline, bar,
 * button and rows, while clicks and the chosen factor flow back to the entity. Several reactions
 * read maxLevelReached, so it is set before they are subscribed; the remembered boost levels are
 * reset when the content changes. Until a dialog is loaded, view updates are skipped.
 */
#include "chain/views/UpgradeModalHandler.h"

#include <cfenv>
#include <cmath>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/UpgradeDialogSignals.h"
#include "engine/Log.h"
#include "engine/RxTime.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

std::string T(const std::string& key, std::initializer_list<Translator::Arg> args = {}) {
    return Translator::Instance().T(key, args);
}

EntityEnvironment::RevealFlag RowsFlagOf(ProductiveEntityModel::ProductiveType type) {
    using Type = ProductiveEntityModel::ProductiveType;
    using Flag = EntityEnvironment::RevealFlag;
    // There is no default label, so a compiler warning can point at a kind added later. The return
    // after the switch covers values outside the enum.
    switch (type) {
        case Type::StandardFarm:
            return Flag::withFarmUpgradeModalParams;
        case Type::StandardPump:
            return Flag::withPumpUpgradeModalParams;
        case Type::StandardFactory:
            return Flag::withProductionUpgradeModalParams;
        case Type::StandardTransport:
            return Flag::withTransportUpgradeModalParams;
    }
    return Flag::withFarmUpgradeModalParams;
}

}  // namespace

// --- rows ---

UpgradeModalHandler::HorizontalDetail::HorizontalDetail(HorizontalItemControl* itemControl,
                                                        const std::string& label, engine::SpritePtr icon,
                                                        std::string unit, bool show)
    : itemControl(itemControl), unit(std::move(unit)) {
    // The setters skip a null itemControl, so a row can exist without its view. The unit is only
    // stored here and reaches the view with the next SetParameter.
    SetLabel(label);
    SetIcon(std::move(icon));
    ShowItem(show);
}

void UpgradeModalHandler::HorizontalDetail::SetLabel(const std::string& text) {
    if (itemControl) itemControl->SetLabel(text);
}

void UpgradeModalHandler::HorizontalDetail::SetIcon(engine::SpritePtr sprite) {
    if (itemControl) itemControl->SetIcon(std::move(sprite));
}

void UpgradeModalHandler::HorizontalDetail::ShowItem(bool show) {
    if (itemControl) itemControl->ShowItem(show);
}

void UpgradeModalHandler::HorizontalDetail::HighlightDetail(bool highlight) {
    if (itemControl) itemControl->SetHighlight(highlight);
}

void UpgradeModalHandler::HorizontalDetail::SetParameter(const GenericValuePair& pair) {
    if (!itemControl) return;
    const std::string gain = pair.UpgradeValueToString();
    // The unit is joined to the value, so the view's own unit argument stays empty, while the gain
    // keeps its unit separate. Value text "12" with unit "%" is passed as "12%" and "".
    itemControl->SetValue(pair.ValueToString() + unit, "");
    itemControl->SetNotificationText(gain, unit, pair.IsPositive());
    // A positive gain can still be formatted as "0"; the notification is hidden then, as it would
    // announce no visible change.
    itemControl->ShowNotification(pair.IsPositive() && gain != "0");
}

// --- presenter ---

UpgradeModalHandler::UpgradeModalHandler() {
    // Without the signals object nothing is subscribed and the presenter reacts to no request. The
    // callbacks below capture this, so they are collected in signalSubscriptions for the
    // destructor to clear.
    UpgradeDialogSignals* signals = UpgradeDialogSignals::Get();
    if (!signals) return;
    // Reads the field at call time, so the caller gets the factor chosen last, not the one from
    // construction.
    signals->chosenFactor = [this] { return upgradeFactor; };
    signalSubscriptions.Add(signals->bindRequested.Subscribe([this](ProductiveEntityControl* const& entity) {
        if (entity) Bind(*entity);
    }));
    signalSubscriptions.Add(
        signals->openRequested.Subscribe([this](ProductiveEntityControl* const& entity) { ShowModal(entity); }));
    signalSubscriptions.Add(signals->closeRequested.Subscribe(
        [this](const UpgradeDialogSignals::CloseType& type) { OnClose(type); }));
    signalSubscriptions.Add(signals->boostLevelItemsChanged.Subscribe(
        [this](const UpgradeDialogSignals::BoostLevelItems& items) {
            // The values are passed by position, so their order has to follow the presenter's own
            // BoostLevelItems: supercash, chips, performance.
            OnNextBoostLevelItemsChange({items.supercashValue, items.chipsValue, items.performanceIncreaseValue});
        }));
    signalSubscriptions.Add(signals->levelChanged.Subscribe([this](const int32_t& level) { OnLevelChange(level); }));
    signalSubscriptions.Add(signals->contentChanging.Subscribe([this](const bool&) { ChangeModalContent(); }));
    signalSubscriptions.Add(signals->swipeRequested.Subscribe([this](const UpgradeDialogSignals::Swipe& swipe) {
        UpgradeModalControl* modal = upgradeModal.get();
        if (!modal) return;
        if (swipe == UpgradeDialogSignals::Swipe::Left) {
            modal->SwipeLeft();
        } else {
            modal->SwipeRight();
        }
    }));
    // Bind's reactions hold a raw pointer to the entity. Its subscriptions are dropped with it,
    // and OnClose must not find it as the related entity any more.
    signalSubscriptions.Add(signals->entityGone.Subscribe([this](ProductiveEntityControl* const& entity) {
        if (relatedProductiveEntity == entity) relatedProductiveEntity = nullptr;
        bindSubscriptions.erase(entity);
    }));
}

UpgradeModalHandler::~UpgradeModalHandler() {
    signalSubscriptions.Clear();
    // chosenFactor captures this and is not part of signalSubscriptions, so it has to be emptied
    // separately or it would outlive the presenter.
    if (UpgradeDialogSignals* signals = UpgradeDialogSignals::IfListened()) signals->chosenFactor = {};
}

// Makes the entity the shown one and connects its model to the dialog and the dialog's buttons to
// it. SetRelatedEntity has to run before the subscriptions: it creates the rows that the parameter
// loop indexes and sets the maximum level flag that the texts depend on. An entity without a model
// changes nothing.
void UpgradeModalHandler::Bind(ProductiveEntityControl& entity) {
    if (!entity.entityModel) return;
    ProductiveEntityModel& model = *entity.entityModel;
    ProductiveEntityControl* shown = &entity;
    UpgradeModalHandler* handler = this;
    SetRelatedEntity(shown);
    const ProductiveType kind = entity.GetEntityType();
    // Entity numbers are turned into displayed ones: number 0 becomes 1. This comes before the
    // level subscription because OnLevelChange puts the number into the headline. For other kinds
    // the field keeps its former value.
    if (kind == ProductiveType::StandardFarm || kind == ProductiveType::StandardPump) {
        entityNumber = entity.GetEntityNumber() + 1;
    }
    // Ended with the entity's own dialog subscriptions.
    const auto until = entity.onUpgradeModalClose.AsObservable();
    // One set of subscriptions is kept per entity. Clearing it first means that binding the same
    // entity again replaces its reactions; otherwise one click would trigger the upgrade twice.
    std::unique_ptr<engine::rx::Subscriptions>& entry = bindSubscriptions[shown];
    if (!entry) entry = std::make_unique<engine::rx::Subscriptions>();
    entry->Clear();
    engine::rx::Subscriptions& bag = *entry;
    // Each binding has two ends: the entity's close stream, and the bag when it is cleared or
    // erased. The references captured here are used only while Bind runs; the reactions themselves
    // capture pointers by value.
    const auto follow = [&](auto stream, auto reaction) {
        stream.TakeUntil(until).Subscribe(reaction).AddTo(bag);
    };

    follow(model.entityLevel.ChangeAsObservable(true),
           [handler](const int32_t& level) { handler->OnLevelChange(level); });
    if (model.upgradeCosts) {
        follow(model.upgradeCosts->ChangeAsObservable(true),
               [handler](const GenericParameter<GigaNumber>::ValuePair& pair) {
                   handler->OnUpgradeCostsChange(pair);
               });
        follow(model.upgradeCosts->isBoosted.ChangeAsObservable(true),
               [handler](const bool& boosted) { handler->SetIsCostHighlighted(boosted); });
    }
    follow(model.selectedUpgradeStep.ChangeAsObservable(true),
           [handler](const int32_t& step) { handler->OnSelectedUpgradeStepChange(step); });
    follow(model.nextBoostLevel.ChangeAsObservable(true),
           [handler](const int32_t& level) { handler->OnNextBoostLevelChange(level); });
    follow(model.maxLevelReached.ChangeAsObservable(true),
           [handler](const bool& reached) { handler->OnMaxLevelReached(reached); });
    follow(model.upgradePossible.ChangeAsObservable(true),
           [handler](const bool& possible) { handler->OnUpgradePossibleChange(possible); });
    // Parameter i feeds row i. The reactions capture the index and check it again, since
    // horizontalDetails can grow for a later entity and a kept reference to an element might not
    // survive that.
    for (size_t i = 0; i < model.modalParameters.size() && i < horizontalDetails.size(); ++i) {
        ParameterFunctions* parameter = model.modalParameters[i];
        follow(parameter->ChangeAsObservableGeneric(true),
               [handler, i](const std::shared_ptr<const GenericValuePair>& pair) {
                   if (pair && i < handler->horizontalDetails.size())
                       handler->horizontalDetails[i].SetParameter(*pair);
               });
        follow(parameter->GetIsBoosted().ChangeAsObservable(true), [handler, i](const bool& boosted) {
            if (i < handler->horizontalDetails.size()) handler->horizontalDetails[i].HighlightDetail(boosted);
        });
    }
    if (PillButton* upgrade = GetUpgradeButton()) {
        follow(upgrade->ButtonClickAsObservable(), [shown](const ButtonType&) { shown->onEntityUpgradeButton(); });
    }
    // Passing false leaves out the latest stored factor, so binding alone does not count as a
    // change of upgrade mode.
    follow(ToggleClickAsObservable(false),
           [shown](const UpgradeFactor& factor) { shown->onChangeUpgradeMode(factor); });
    if (SimpleButton* left = GetLeftButton()) {
        follow(left->ButtonClickAsObservable(), [shown](const ButtonType&) { shown->onLeftButton(); });
    }
    if (SimpleButton* right = GetRightButton()) {
        follow(right->ButtonClickAsObservable(), [shown](const ButtonType&) { shown->onRightButton(); });
    }
}

// Creates the dialog from the template in the loaded collection. The work is done by the time the
// finished task is returned. If the registry, the collection or the template is absent, a warning
// is logged and upgradeModal is not set.
engine::Task<void> UpgradeModalHandler::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    auto* dialogTemplate =
        collection ? dynamic_cast<UpgradeModalControl*>(collection->upgradeModal.get()) : nullptr;
    if (dialogTemplate) {
        SetModal(dynamic_cast<UpgradeModalControl*>(dialogTemplate->NewInstance()));
    } else {
        engine::Log::Warning("[UpgradeModalHandler] no upgrade dialog template: the dialog cannot open");
    }
    return engine::Task<void>::CompletedTask();
}

void UpgradeModalHandler::SetModal(UpgradeModalControl* modal) {
    upgradeModal = modal;
    // The listener id is not kept, so this is meant to be called once per dialog. A second call
    // with the same one would add another listener and publish each factor twice.
    if (modal) modal->SubscribeUpgradeFactor([this](UpgradeFactor factor) { OnFactorChange(factor); });
}

// Opens the dialog with the content that Bind prepared. The entity argument is not read, so the
// bind request has to come first.
void UpgradeModalHandler::ShowModal(ProductiveEntityControl*) {
    UpgradeModalControl* modal = upgradeModal.get();
    if (!modal) return;
    ModalHandler::Instance()->OpenModal(modal, {}, [this](ModalControl::CloseType type) { OnClose(type); });
}

void UpgradeModalHandler::OnClose(ModalControl::CloseType closeType) {
    // Closing the view publishes its close, which comes back here through the registry.
    if (closing) return;
    // The flag covers only the view's Close, so the nested call returns at once and the entity is
    // told once, by the outer call, with the close type that started it. It is lowered before the
    // entity is notified.
    closing = true;
    if (UpgradeModalControl* modal = upgradeModal.get()) modal->Close();
    closing = false;
    if (relatedProductiveEntity) relatedProductiveEntity->OnModalIsClosed(closeType);
}

// Passing null only forgets the entity; kind, pcId and rows keep their last values. For an entity
// with a model, kind and pcId are stored first because initializeHorizontalItems uses both to look
// up the reveal flag.
void UpgradeModalHandler::SetRelatedEntity(ProductiveEntityControl* entity) {
    relatedProductiveEntity = entity;
    if (!entity || !entity->entityModel) return;
    relatedProducingEntityType = entity->GetEntityType();
    pcId = entity->pcId;
    if (UpgradeModalControl* modal = upgradeModal.get()) modal->SetPcId(pcId);
    initializeHorizontalItems(*entity->entityModel);
    // Also applied when false, so a maximum reached by the previously shown entity does not carry
    // over to this one.
    OnMaxLevelReached(entity->entityModel->maxLevelReached.Value());
}

void UpgradeModalHandler::initializeHorizontalItems(const ProductiveEntityModel& model) {
    UpgradeModalControl* modal = upgradeModal.get();
    if (!modal) return;
    const int32_t n = static_cast<int32_t>(model.modalParameters.size());
    modal->SetHorizontalItemCount(n);
    for (int32_t i = 0; i < n; ++i) {
        const ParameterFunctions& parameter = *model.modalParameters[i];
        HorizontalItemControl* row = modal->GetHorizontalItem(i);
        // Existing details are pointed at their row again and relabelled. The index rises by one
        // each time, so a new detail is appended at exactly position i. With four details and six
        // parameters, 0 to 3 are reused and 4 and 5 are added. Surplus details stay in the list,
        // while SetHorizontalItemCount deactivates their rows.
        if (i < static_cast<int32_t>(horizontalDetails.size())) {
            HorizontalDetail& detail = horizontalDetails[i];
            detail.SetModalItem(row);
            detail.SetLabel(parameter.GetName());
            detail.SetIcon(parameter.GetIcon());
            detail.SetUnit(parameter.GetUnit());
        } else {
            horizontalDetails.emplace_back(row, parameter.GetName(), parameter.GetIcon(), parameter.GetUnit(),
                                           false);
        }
    }
    if (n > 0) horizontalDetails[0].ShowItem(true);
    // Before the reveal flag of the kind only the performance row shows.
    const bool details =
        EntityEnvironments::Current().IsRevealed(pcId, RowsFlagOf(relatedProducingEntityType));
    for (int32_t i = 1; i < n; ++i) horizontalDetails[i].ShowItem(details);
}

void UpgradeModalHandler::OnLevelChange(int32_t level) {
    UpgradeModalControl* modal = upgradeModal.get();
    if (!modal) return;
    // At level 12 the headline's second line reads "Level 12", or "Maximum Level 12" at the
    // maximum, before translation. The bar's text uses "Level" in both cases.
    const std::string status = T(maxLevelReached ? "Maximum Level" : "Level") + " " + std::to_string(level);
    if (ProgressbarControl* bar = modal->GetProgressbar()) {
        bar->SetValue(static_cast<float>(level));
        bar->SetText(T("Level") + " " + std::to_string(level));
    }
    // The returned name serves as a translation key, hence the T call when the headline is put
    // together.
    const std::string name =
        EntityEnvironments::Current().LongEntityName(pcId, relatedProducingEntityType, entityNumber);
    modal->SetHeadline(T(name) + "\n" + status);
}

void UpgradeModalHandler::OnUpgradeCostsChange(const GenericParameter<GigaNumber>::ValuePair& pair) {
    PillButton* button = GetUpgradeButton();
    if (!button) return;
    // At the maximum there is no next level to pay for, so a dash replaces the price even if the
    // costs are published again.
    button->SetPillText(maxLevelReached ? "-" : pair.currentValue.ToString());
}

void UpgradeModalHandler::SetIsCostHighlighted(bool highlighted) {
    if (UpgradeModalControl* modal = upgradeModal.get()) modal->SetHighlightCosts(highlighted);
}

void UpgradeModalHandler::OnSelectedUpgradeStepChange(int32_t step) {
    UpgradeModalControl* modal = upgradeModal.get();
    if (!modal) return;
    if (PillButton* button = modal->GetUpgradeButton()) {
        button->SetButtonText(maxLevelReached ? "Maximum Level" : T("Upgrade Level {0}x", {step}));
    }
    // The bar gets the number of levels to be added, not the level that would be reached: step 10
    // at level 15 passes 10, not 25.
    if (ProgressbarControl* bar = modal->GetProgressbar()) bar->SetGhostDifference(static_cast<float>(step));
}

// False only lowers the flag. The button's texts and state and the bar's target are then left to
// the reactions for step, costs, upgradePossible and boost level.
void UpgradeModalHandler::OnMaxLevelReached(bool reached) {
    maxLevelReached = reached;
    if (!reached) return;
    UpgradeModalControl* modal = upgradeModal.get();
    if (!modal) return;
    if (PillButton* button = modal->GetUpgradeButton()) {
        button->SetButtonText("Max Upgrade");
        button->SetPillText("-");
        button->SetButtonInteractable(false);
    }
    if (ProgressbarControl* bar = modal->GetProgressbar()) bar->SetTargetText("");
}

void UpgradeModalHandler::OnUpgradePossibleChange(bool possible) {
    // The maximum wins over the model's answer, so a late "possible" cannot enable the button
    // again.
    if (PillButton* button = GetUpgradeButton()) button->SetButtonInteractable(possible && !maxLevelReached);
}

// Makes the bar span one boost section. With a last boost level of 10 and a next one of 25 it runs
// from 10 to 25 and shows "25" as its target.
void UpgradeModalHandler::setBoostLevelRange(int32_t lastBoostLevel, int32_t boostLevel) {
    UpgradeModalControl* modal = upgradeModal.get();
    ProgressbarControl* bar = modal ? modal->GetProgressbar() : nullptr;
    if (!bar) return;
    bar->SetMinValue(static_cast<float>(lastBoostLevel));
    bar->SetMaxValue(static_cast<float>(boostLevel));
    bar->SetTargetText(std::to_string(boostLevel));
}

// Moves the bar to the section that ends at value, either at once or after the target animation.
// Example: after a content change the remembered level is -1, so 25 sets the range at once. A
// following 50 differs from 25, so the animation plays and the range waits. If 50 is published
// again during the wait, it is ignored.
void UpgradeModalHandler::OnNextBoostLevelChange(int32_t value) {
    const int32_t previous = currentBoostLevel;
    currentBoostLevel = value;
    const BalancingHandler* tables = BalancingHandler::Instance();
    // The lookup starts one below value, so the boost level being approached is not itself the
    // starting point. Without balancing tables the section begins at 0.
    const int32_t lastBoostLevel =
        tables ? tables->CalculateLastBoostLevel(relatedProducingEntityType, value - 1) : 0;
    if (value == previous || previous < 0) {
        // The entity republishes its boost level right after the dialog opened: a range still
        // waiting for the star keeps waiting, so the move stays visible.
        if (value == previous && pendingBoostLevel == value) return;
        setBoostLevelRange(lastBoostLevel, value);
        return;
    }
    // A boost level was passed, or another entity is shown: the star plays, the range follows.
    UpgradeModalControl* modal = upgradeModal.get();
    if (ProgressbarControl* bar = modal ? modal->GetProgressbar() : nullptr) {
        // The animation is started without waiting for it; the timer below alone decides when the
        // range moves.
        engine::Forget(bar->TriggerTargetReachedAnimation(), "UpgradeModalHandler target reached");
    }
    pendingBoostLevel = value;
    // Finished timers are removed here, on the next boost change, and not from their own
    // completion callback, which would destroy a subscription while it is still running.
    std::erase_if(delayedRangeUpdates, [](const DelayedRangeUpdate& u) { return *u.ended; });
    // The flag is shared by the list entry and the completion callback, so it stays valid when the
    // list moves its entries or drops them.
    auto ended = std::make_shared<bool>(false);
    delayedRangeUpdates.push_back(
        {ended, engine::rx::Timer(BOOST_RANGE_DELAY_SECONDS)
                    .TakeUntil(onModalChange.AsObservable())
                    .Subscribe(
                        [this, lastBoostLevel, value](const int64_t&) {
                            // Only the newest wait may clear the mark. If 75 follows 50 before the
                            // delay is over, the timer for 50 still applies its range but leaves
                            // 75 pending.
                            if (pendingBoostLevel == value) pendingBoostLevel = -1;
                            setBoostLevelRange(lastBoostLevel, value);
                        },
                        [ended] { *ended = true; })});
}

std::string UpgradeModalHandler::PerformanceIncreaseText(float performanceIncreaseValue) {
    // The value is a factor, where 1.5 means 50 percent more. A gain above 0 and up to 1 becomes
    // "< 1", so 1.005 does not appear as zero. 1.125 gives 12.5, which is rounded to the even 12.
    const double increase = static_cast<double>(performanceIncreaseValue) * 100.0 - 100.0;
    if (increase > 0 && increase <= 1) return "< 1";
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(increase);
    return std::to_string(static_cast<int64_t>(rounded));
}

void UpgradeModalHandler::OnNextBoostLevelItemsChange(const BoostLevelItems& items) {
    UpgradeModalControl* modal = upgradeModal.get();
    if (!modal) return;
    // The list is rebuilt on each change; without clearing, the rewards of the former boost level
    // would remain beside the new ones. Rewards of zero get no item.
    modal->ClearBoostLevelItems();
    if (items.chipsValue > 0) {
        modal->AddBoostLevelItem("+" + std::to_string(items.chipsValue),
                                 UpgradeModalControl::BoostLevelItem::Chips);
    }
    if (items.supercashValue > 0) {
        modal->AddBoostLevelItem("+" + std::to_string(items.supercashValue),
                                 UpgradeModalControl::BoostLevelItem::Supercash);
    }
    if (items.performanceIncreaseValue > 0) {
        modal->AddBoostLevelItem("+" + PerformanceIncreaseText(items.performanceIncreaseValue) + "%",
                                 UpgradeModalControl::BoostLevelItem::Boost);
    }
}

void UpgradeModalHandler::OnFactorChange(UpgradeFactor factor) {
    // Stored before publishing, so a listener that asks for chosenFactor already gets the new
    // value.
    upgradeFactor = factor;
    toggleButtonObservable.OnNext(factor);
}

engine::rx::Observable<UpgradeModalHandler::UpgradeFactor> UpgradeModalHandler::ToggleClickAsObservable(
    bool withLatestValue) const {
    auto stream = toggleButtonObservable.AsObservable();
    // Skip(1) drops the first item each subscriber receives, which is the stored factor and not a
    // click. Bind relies on this to hear only later changes.
    return withLatestValue ? stream : stream.Skip(1);
}

// Has to run before the next entity's values arrive. The signal ends range timers still waiting,
// which would otherwise put the old entity's section on the bar. The -1 makes the next boost level
// set its range at once, without the animation for a level passed.
void UpgradeModalHandler::ChangeModalContent() {
    onModalChange.OnNext(true);
    currentBoostLevel = -1;
    pendingBoostLevel = -1;
}

// Null while no dialog is loaded, as with the two getters below, so callers check the result
// before use.
PillButton* UpgradeModalHandler::GetUpgradeButton() const {
    UpgradeModalControl* modal = upgradeModal.get();
    return modal ? modal->GetUpgradeButton() : nullptr;
}

SimpleButton* UpgradeModalHandler::GetLeftButton() const {
    UpgradeModalControl* modal = upgradeModal.get();
    return modal ? modal->GetLeftButton() : nullptr;
}

SimpleButton* UpgradeModalHandler::GetRightButton() const {
    UpgradeModalControl* modal = upgradeModal.get();
    return modal ? modal->GetRightButton() : nullptr;
}

}  // namespace game
