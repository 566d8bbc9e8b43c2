/*
 * Takes one build slot of a chain from its barrier to a producing entity, one build mode at a
 * time. On each mode change handleOnBuildModeChangeSubscriptions drops the old mode's wiring and
 * connects the model's prices, ticker and flags to the panel. Taps come back through TapPanel to
 * the handler stored for the button, which runs an action, moves the barrier ticker or sets the
 * next mode. Subscriptions made here go into wiring, so endWiring can drop them together, and
 * wiringCount tells a wiring function that it was replaced while still running. initializeSuper
 * has to fill the model before a barrier mode is wired.
 */
#include "chain/BuildTypes.h"
#include "chain/GenericFarm.h"

#include <algorithm>
#include <stdexcept>

#include "chain/BalancingHandler.h"
#include "chain/ChainLookup.h"
#include "chain/EntityEnvironment.h"
#include "chain/ParameterLookup.h"
#include "chain/UpgradeDialogSignals.h"
#include "chain/actions/BuildEntityAction.h"
#include "chain/actions/RemoveBarrierAction.h"
#include "chain/actions/SpeedUpBarrierAction.h"
#include "core/state/GameState.h"
#include "core/values/Calculations.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/offers/IAPManager.h"
#include "services/events/GameEvent.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

using Mode = BuildTypes::BuildMode;
using P = ParameterLookup::ParameterType;
using EventType = GameEvent::EventType;

// --- the game's services ---

LargeNumber* GameBuildSlotEnvironment::WorldIdleIncome(const PcId& pcId) {
    GenericWorld* world = FindWorld(pcId);
    // The address of a member of the world's metrics: it must not be kept longer than the world.
    return world && world->worldMetrics ? &world->worldMetrics->idleIncome : nullptr;
}

Bool* GameBuildSlotEnvironment::PermanentVip() {
    GameState* state = GameState::InstanceIfExists();
    return state && state->VipManager ? state->VipManager->hasPermanentVIP.get() : nullptr;
}

Bool* GameBuildSlotEnvironment::PermanentNoWaitingTimes() {
    GameState* state = GameState::InstanceIfExists();
    return state && state->VipManager ? state->VipManager->hasPermanentNoWaitingTimes.get() : nullptr;
}

std::optional<engine::rx::Observable<BuildSlotEnvironment::AdInformation>> GameBuildSlotEnvironment::AdInfo(
    AdContext context) {
    GameState* state = GameState::InstanceIfExists();
    // No value means there is nothing to subscribe to; the barrier wiring then leaves the right
    // button without an ad.
    if (!state || !state->AdManager || !state->AdManager->GetAdLimitHandler()) return std::nullopt;
    return state->AdManager->GetAdLimitHandler()->GetAdIsAllowedCheck(context).AdInfoAsObservable(true);
}

void GameBuildSlotEnvironment::WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) {
    GameState* state = GameState::InstanceIfExists();
    // Without an ad manager the callback is dropped uncalled, so callers must not wait for an
    // answer.
    if (state && state->AdManager) state->AdManager->UserChoseToWatchAd(std::move(callback), context);
}

// --- the model ---

GenericFarmModel::GenericFarmModel(const std::string& key, Mode mode, int32_t entityNumber)
    : ProductiveEntityModel(key, mode, entityNumber) {
    // Kept because initializeSuper builds the ticker's savegame key from it after construction.
    baseKey = key;
}

// Loads the slot's prices and times from the balancing tables and creates the barrier ticker. The
// barrier wiring dereferences that ticker without a test, so this must have run first.
void GenericFarmModel::initializeSuper() {
    const BalancingHandler& tables = Tables();
    nextEntityCosts.SetValue(tables.GetEntityCosts(*this));
    // The table price is kept apart from the current one because updateNextEntityCostsSuperCash
    // starts from it at every income change. Starting from the last result would add the surcharge
    // again each time.
    tableEntityCostsSuperCash = tables.GetEntityCostsBottleCaps(*this);
    nextEntityCostsSuperCash.SetValue(tableEntityCostsSuperCash);
    originalBarrierTime = tables.GetLongValue(P::BarrierTime, *this);
    barrierTimeTicker = std::make_unique<GameTickerFromSaveGame>(baseKey + ".barrierTime", originalBarrierTime, false);
    barrierCosts.SetValue(tables.GetGigaValue(P::BarrierCosts, *this));
    barrierCostsSuperCash.SetValue(tables.GetLongValue(P::BarrierCostsBottleCaps, *this));
    barrierSuperCashForTimeReduction.SetValue(tables.GetLongValue(P::BarrierBottleCapsCostsTimeReduction, *this));
    spendingIsPossibleRightBuildControl.SetValue(false);
    spendingIsPossibleMiddleBuildControl.SetValue(false);
}

// --- the slot ---

namespace {

using Button = BuildPanel::Button;

// The panel only receives text; the two overloads below turn their number into a string and end up
// here.
void Text(BuildPanel& panel, Button button, std::string text) { panel.text.OnNext({button, std::move(text)}); }
void Text(BuildPanel& panel, Button button, const GigaNumber& value) { Text(panel, button, value.ToString()); }
void Text(BuildPanel& panel, Button button, int64_t value) { Text(panel, button, std::to_string(value)); }
void Interactable(BuildPanel& panel, Button button, bool value) { panel.interactable.OnNext({button, value}); }
void Shown(BuildPanel& panel, Button button, bool value) { panel.shown.OnNext({button, value}); }

}  // namespace

AdManager::AdContext GenericFarm::BarrierAdContext() const {
    // Every kind other than the standard pump counts as a farm for the ad limits.
    return GetEntityType() == ProductiveType::StandardPump ? AdManager::AdContext::AdBoostBarrierRemovementPump
                                                           : AdManager::AdContext::AdBoostBarrierRemovementFarm;
}

std::string GenericFarm::KindAndNumber() const {
    return EnumToString(GetEntityType()) + std::to_string(GetEntityNumber());
}

bool GenericFarm::IsOperating() const {
    const LifeTimeState state = GetLifeTimeState();
    // Relies on the order of LifeTimeState: states after IsCreated qualify, except InProgress,
    // which is excluded by name. The model is tested before the build mode is read.
    return state > LifeTimeState::IsCreated && state != LifeTimeState::InProgress && entityModel &&
           GetBuildMode() == Mode::BuildupBasic;
}

void GenericFarm::endWiring() {
    // Announced first, so that listeners hear of the change while the old subscriptions and
    // handlers are still in place.
    onBuildModeChangeSubject.OnNext(true);
    wiring.Clear();
    panel.taps.Clear();
    // Destroys the stored handlers, possibly the one that is running; TapPanel calls a copy for
    // that reason.
    taps = {};
    adTap = nullptr;
}

void GenericFarm::OnTap(Button button, std::function<void()> handler) {
    taps[static_cast<size_t>(button)] = std::move(handler);
}

void GenericFarm::TapPanel(Button button) {
    // Copied: the handler may end the wiring that holds it.
    if (std::function<void()> tap = taps[static_cast<size_t>(button)]) tap();
    // The right button has a second handler, adTap, which UpdateAdButton sets and clears as ads
    // come and go without touching the handler in taps.
    if (button != Button::Right) return;
    if (std::function<void()> tap = adTap) tap();
}

void GenericFarm::handleOnBuildModeChangeSubscriptions(Mode mode) {
    // Must come before anything is wired: otherwise a repeated call for the same mode would leave
    // two sets of subscriptions writing to the panel.
    endWiring();
    // Counted even when the next line returns, so a wiring function further up the call stack
    // still notices that its wiring was dropped.
    ++wiringCount;
    if (!buildControl || !entityModel) return;
    panel.wired.OnNext(mode);
    // Ties the wiring to rendering: once the slot stops being drawn, model changes no longer reach
    // the panel and taps find no handler.
    onStopRendering.AsObservable().Subscribe([this](const bool&) { endWiring(); }).AddTo(wiring);

    switch (mode) {
        case Mode::Barrier:
            wireBarrier();
            break;
        case Mode::BarrierInRemovement:
            wireBarrierInRemovement();
            break;
        case Mode::BarrierCompleted:
            initializeAddNewEntity(mode);
            OnTap(Button::Middle, [this] { onUnlockBarrier(); });
            Text(panel, Button::Middle, Translator::Instance().T("Unlock"));
            break;
        case Mode::ReadyToBuild:
            wireReadyToBuild();
            break;
        case Mode::ReadyToBuildForFree:
            OnTap(Button::Middle, [this] { AddFreeEntity(); });
            Text(panel, Button::Middle, Translator::Instance().T(
                GetEntityType() == ProductiveType::StandardPump ? "Add pump" : "Add farm"));
            break;
        case Mode::BuildupBasic:
            // Known entities are ignored there: this runs again at every start of rendering.
            if (PCStatistics* statistics = EntityEnvironments::Current().StatisticsOf(pcId))
                statistics->producingEntityBuilt.OnNext(this);
            break;
        default:
            break;
    }
}

void GenericFarm::wireBarrier() {
    GenericFarmModel& m = genericFarmModel();
    // A barrier nobody has started to remove always has its full time, whatever the ticker held
    // before. This has to precede initializeAddNewEntity, which reads the ticker: a barrier time
    // of 600 stays in this mode, while one of 0 goes straight on to BarrierCompleted.
    m.barrierTimeTicker->SetValue(m.originalBarrierTime);
    const int64_t call = wiringCount;
    // Stops when the slot has moved on or was wired anew during the call. Carrying on would put
    // the barrier's handlers and subscriptions on top of the newer wiring.
    if (initializeAddNewEntity(Mode::Barrier) || call != wiringCount) return;
    OnTap(Button::Right, [this] { onRemoveBarrier(); });
    OnTap(Button::Left, [this] { onRemoveBarrierWithSuperCash(); });
    m.barrierCosts.ChangeAsObservable(true)
        .Subscribe([this](const GigaNumber& v) { Text(panel, Button::Right, v); })
        .AddTo(wiring);
    // Set before the cash subscription, whose handler compares the wallet with this value;
    // otherwise the price of an earlier mode could decide whether the button is enabled.
    m.cashSpendingBuildControl.SetValue(m.barrierCosts.Value());
    if (MoneyCounter* cash = EntityEnvironments::Current().WorldCash(pcId)) {
        cash->ChangeAsObservable(true)
            .Subscribe([this](const GigaNumber& v) { checkIfSpendingRightIsPossible(v); })
            .AddTo(wiring);
    }
    m.spendingIsPossibleRightBuildControl.ChangeAsObservable(true)
        .Subscribe([this](const bool& v) { Interactable(panel, Button::Right, v); })
        .AddTo(wiring);
    m.barrierCostsSuperCash.ChangeAsObservable(true)
        .Subscribe([this](const int64_t& v) { Text(panel, Button::Left, v); })
        .AddTo(wiring);
}

void GenericFarm::wireBarrierInRemovement() {
    GenericFarmModel& m = genericFarmModel();
    const int64_t call = wiringCount;
    // If the ticker is already at 0 when the slot is wired, the removal is finished and the mode
    // changes here without waiting for a tick.
    if (initializeAddNewEntity(Mode::BarrierInRemovement) || call != wiringCount) return;
    m.barrierSuperCashForTimeReduction.ChangeAsObservable(true)
        .Subscribe([this](const int64_t& v) { Text(panel, Button::Left, v); })
        .AddTo(wiring);
    BuildSlotEnvironment& env = BuildSlotEnvironments::Current();
    const Bool* vip = env.PermanentVip();
    const Bool* noWaiting = env.PermanentNoWaitingTimes();
    const bool hasVip = vip && vip->Value();
    const bool hasNoWaiting = noWaiting && noWaiting->Value();
    // Either entitlement replaces the ad offer with an instant unlock. The flags are read once per
    // wiring, so a later purchase shows up only when the slot is wired again, as onVipChange does.
    if (hasVip || hasNoWaiting) {
        Text(panel, Button::Right, Translator::Instance().T("Unlock"));
        // With both entitlements the no-waiting-times icon shows.
        if (hasVip) panel.rightIcon.OnNext(IAPManager::VipPackage::PermanentVip);
        if (hasNoWaiting) panel.rightIcon.OnNext(IAPManager::VipPackage::PermanentNoBarrierWaitingTimes);
        OnTap(Button::Right, [this] { onRemoveBarrierInstantly(); });
    } else if (auto info = env.AdInfo(BarrierAdContext())) {
        // The right button gets no handler in taps on this path; UpdateAdButton decides through
        // adTap whether a tap starts an ad.
        info->Subscribe([this](const AdLimitHandler::AdInformation& i) { UpdateAdButton(i); }).AddTo(wiring);
    }
    GameTickerFromSaveGame& ticker = *m.barrierTimeTicker;
    ticker.ValueAsObservable(1)
        .Subscribe([this](const int64_t& remaining) {
            panel.duration.OnNext(Calculations::ToTimeString(remaining));
        })
        .AddTo(wiring);
    // Subscribing to the ticker can run handlers at once, and these may lead to a new wiring. The
    // count is compared again after each step, so that nothing of this mode is added to its
    // successor.
    if (call != wiringCount) return;
    // The common end of a removal, whether the time ran out or was cut short: whoever brings the
    // ticker to 0 need not change the mode as well.
    ticker.OnZeroAsObservable().Subscribe([this](const int64_t&) { onBarrierRemoved(); }).AddTo(wiring);
    if (call != wiringCount) return;
    ticker.ValueAsObservable(1)
        .Subscribe([this](const int64_t& remaining) { updateBarrierProgress(remaining); })
        .AddTo(wiring);
    // The slider follows the model's fraction and not the ticker, so updateBarrierProgress stays
    // the one place that turns seconds into progress.
    m.barrierProgress.ChangeAsObservable(true)
        .Subscribe([this](const float& progress) { setTimeProgressSlider(progress); })
        .AddTo(wiring);
    OnTap(Button::Left, [this] { onSpeedUpBarrierRemovementBySuperCash(); });
}

void GenericFarm::wireReadyToBuild() {
    GenericFarmModel& m = genericFarmModel();
    LargeNumber* income = BuildSlotEnvironments::Current().WorldIdleIncome(pcId);
    // Prices the supercash offer before anything is subscribed. Without a world the income counts
    // as 0, which hides that offer.
    updateNextEntityCostsSuperCash(income ? income->Value() : GigaNumber());
    MoneyCounter* cash = EntityEnvironments::Current().WorldCash(pcId);
    // Both cash checks compare the wallet with this copy, so it is set before either of them is
    // subscribed.
    m.cashSpendingBuildControl.SetValue(m.nextEntityCosts.Value());
    // Entity numbers start at 0, so number 1 is the second floor. Pumps with that number take the
    // general path below.
    if (GetEntityType() == ProductiveType::StandardFarm && GetEntityNumber() == 1) {
        // The second floor offers cash only, on the blue, animated middle button.
        Shown(panel, Button::Left, false);
        Shown(panel, Button::Right, false);
        Shown(panel, Button::Middle, true);
        panel.highlighted.OnNext(Button::Middle);
        OnTap(Button::Middle, [this] { onBuildButton(); });
        m.nextEntityCosts.ChangeAsObservable(true)
            .Subscribe([this](const GigaNumber& v) { Text(panel, Button::Middle, v); })
            .AddTo(wiring);
        if (cash) {
            cash->ChangeAsObservable(true)
                .Subscribe([this](const GigaNumber& v) { checkIfSpendingMiddleIsPossible(v); })
                .AddTo(wiring);
        }
        m.spendingIsPossibleMiddleBuildControl.ChangeAsObservable(true)
            .Subscribe([this](const bool& v) { Interactable(panel, Button::Middle, v); })
            .AddTo(wiring);
        // Leaves before the supercash part, so the left button has neither a price nor a handler
        // for this slot.
        return;
    }
    OnTap(Button::Right, [this] { onBuildButton(); });
    m.nextEntityCosts.ChangeAsObservable(true)
        .Subscribe([this](const GigaNumber& v) { Text(panel, Button::Right, v); })
        .AddTo(wiring);
    if (cash) {
        cash->ChangeAsObservable(true)
            .Subscribe([this](const GigaNumber& v) { checkIfSpendingRightIsPossible(v); })
            .AddTo(wiring);
    }
    if (income) {
        // Each income change prices the supercash offer anew. The result reaches the panel through
        // the model: enableSuperCashBuild shows or hides the button, and nextEntityCostsSuperCash
        // carries its text.
        income->ChangeAsObservable(true)
            .Subscribe([this](const GigaNumber& v) { updateNextEntityCostsSuperCash(v); })
            .AddTo(wiring);
    }
    m.enableSuperCashBuild.ChangeAsObservable(true)
        .Subscribe([this](const bool& shown) { Shown(panel, Button::Left, shown); })
        .AddTo(wiring);
    m.spendingIsPossibleRightBuildControl.ChangeAsObservable(true)
        .Subscribe([this](const bool& v) { Interactable(panel, Button::Right, v); })
        .AddTo(wiring);
    OnTap(Button::Left, [this] { onBuildButtonWithSuperCash(); });
    m.nextEntityCostsSuperCash.ChangeAsObservable(true)
        .Subscribe([this](const int64_t& v) { Text(panel, Button::Left, v); })
        .AddTo(wiring);
}

// Skips a barrier whose time is used up. True means that the mode was changed to BarrierCompleted
// and the caller must stop wiring the old one; false means that it may go on.
bool GenericFarm::initializeAddNewEntity(Mode mode) {
    if (mode != Mode::Barrier && mode != Mode::BarrierInRemovement) return false;
    if (genericFarmModel().barrierTimeTicker->Value() > 0) return false;
    SetBuildMode(Mode::BarrierCompleted);
    return true;
}

void GenericFarm::onVipChange(bool) {
    // The argument is not needed: wiring the current mode again reads both entitlements afresh.
    // The model is tested because the build mode is read from it.
    if (entityModel) handleOnBuildModeChangeSubscriptions(GetBuildMode());
}

void GenericFarm::TriggerModalLevelUpdate(int32_t level) {
    // Without a listening dialog the level is simply not reported; nothing is stored for a dialog
    // opened later.
    if (UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened()) dialog->levelChanged.OnNext(level);
}

void GenericFarm::onRemoveBarrier() { RemoveBarrierAction(*this, Currency::Cash).Execute(); }

void GenericFarm::onRemoveBarrierWithSuperCash() { RemoveBarrierAction(*this, Currency::Supercash).Execute(); }

void GenericFarm::onSpeedUpBarrierRemovementBySuperCash() { SpeedUpBarrierAction(*this).Execute(); }

void GenericFarm::onSpeedUpBarrierRemovementByAd() {
    // The ad context is worked out again for each request, so it matches the one whose limits the
    // button shows.
    BuildSlotEnvironments::Current().WatchAd([this](bool ok) { onBarrierAdIsFinished(ok); }, BarrierAdContext());
}

void GenericFarm::onBarrierAdIsFinished(bool wasSuccessful) {
    // The answer comes when the ad ends, by which time the model may be gone. An ad that was not
    // successful leaves the barrier time unchanged.
    if (!wasSuccessful || !entityModel) return;
    GameTickerFromSaveGame& ticker = *genericFarmModel().barrierTimeTicker;
    // Shortens the time left when the ad ends, not the time left when it was tapped, so seconds
    // that passed meanwhile stay counted.
    ticker.SetValue(ticker.Value() - AD_TIME_REDUCTION_SECONDS);
}

// Only empties the ticker; the subscription to its zero, made in wireBarrierInRemovement, then
// calls onBarrierRemoved and changes the mode.
void GenericFarm::onRemoveBarrierInstantly() { genericFarmModel().barrierTimeTicker->SetValue(0); }

void GenericFarm::onBarrierRemoved() { SetBuildMode(Mode::BarrierCompleted); }

// Unlocking only opens the slot for building; the entity itself is still to be bought in
// ReadyToBuild.
void GenericFarm::onUnlockBarrier() { SetBuildMode(Mode::ReadyToBuild); }

void GenericFarm::onBuildButton() { BuildEntityAction(*this, Currency::Cash).Execute(); }

void GenericFarm::onBuildButtonWithSuperCash() { BuildEntityAction(*this, Currency::Supercash).Execute(); }

void GenericFarm::AddFreeEntity() {
    // The money event of amount 0 is what counts; the wallet's answer does not.
    if (MoneyCounter* cash = EntityEnvironments::Current().WorldCash(pcId))
        (void)cash->SpendMoneyForProducingEntity(EventType::MoneySpendingCreateNewProducingEntity, GigaNumber(), pcId,
                                                 this);
    SetBuildMode(Mode::BuildupBasic);
    TriggerAddNextEntity();
}

void GenericFarm::updateNextEntityCostsSuperCash(const GigaNumber& idleIncome) {
    GenericFarmModel& m = genericFarmModel();
    // Guards the division below. At an income of 0 the last price stays in the model, but the
    // offer is hidden.
    if (idleIncome > GigaNumber()) {
        const double q = (m.nextEntityCosts.Value() / idleIncome).GetValue();
        // The table price grows with the ratio of cash price to idle income: a ratio of 36000 adds
        // one COST_PER_HOUR, a ratio of 18000 half of it. The cap is applied while the value is
        // still a double, so a huge ratio is cut down before the conversion to int64_t.
        const double price = std::min(static_cast<double>(m.tableEntityCostsSuperCash) + q / 36000.0 * COST_PER_HOUR,
                                      static_cast<double>(MAX_SUPERCASH_COSTS));
        // The cast drops the fraction, so 12.9 costs 12.
        m.nextEntityCostsSuperCash.SetValue(static_cast<int64_t>(price));
        m.enableSuperCashBuild.SetValue(true);
    } else {
        m.enableSuperCashBuild.SetValue(false);
    }
}

void GenericFarm::checkIfSpendingRightIsPossible(const GigaNumber& cash) {
    // Having exactly the price is enough. Only the flag is set here; its own subscription passes
    // the result on to the button.
    genericFarmModel().spendingIsPossibleRightBuildControl.SetValue(cash >= genericFarmModel().cashSpendingBuildControl.Value());
}

void GenericFarm::checkIfSpendingMiddleIsPossible(const GigaNumber& cash) {
    genericFarmModel().spendingIsPossibleMiddleBuildControl.SetValue(cash >= genericFarmModel().cashSpendingBuildControl.Value());
}

void GenericFarm::updateBarrierProgress(int64_t remaining) {
    const GenericFarmModel& m = genericFarmModel();
    // A slot without a barrier time has nothing to show.
    if (m.originalBarrierTime <= 0) return;
    // The fraction of the time that has passed: with 600 seconds in all and 150 remaining it is 1
    // - 0.25 = 0.75.
    genericFarmModel().barrierProgress.SetValue(1.0f - static_cast<float>(remaining) /
                                                           static_cast<float>(m.originalBarrierTime));
}

void GenericFarm::setTimeProgressSlider(float progress) {
    if (buildControl) panel.progress.OnNext(progress);
}

void GenericFarm::UpdateAdButton(const AdLimitHandler::AdInformation& information) {
    onUpdateAdButtonAsync.OnNext(true);
    // Cleared before the state is looked at, so that only AdCanShow leaves a tap that starts an
    // ad.
    adTap = nullptr;
    if (!buildControl) return;
    using S = AdLimitHandler::AdState;
    switch (information.adState) {
        case S::AdCanShow:
            Text(panel, Button::Right, Translator::Instance().T("Watch Ad"));
            Interactable(panel, Button::Right, true);
            adTap = [this] { onSpeedUpBarrierRemovementByAd(); };
            break;
        case S::NoAdAvailable:
            Text(panel, Button::Right, Translator::Instance().T("Watch Ad"));
            // Keeps the label but disables the button, so the offer stays in view until an ad is
            // available.
            Interactable(panel, Button::Right, false);
            break;
        case S::AdLimitReached:
            Text(panel, Button::Right,
                 Translator::Instance().T("Next ad in") + ": " + Calculations::ToTimeString(information.timeToNextAd));
            break;
    }
}

}  // namespace game
