/*
 * Runs a production chain's factory, which turns stored water and fruit into batches and sells
 * each batch to the world's cash. The model keeps the input and output counters and the batch
 * parameters; the entity moves a batch through timed steps, from START over BLEND to SHIP and back
 * to IDLE. Each step stores what it shows in `shown` and emits it, so a batch runs with or without
 * a scene. The entity's model exists only after a load that found the production table, and the
 * lifecycle steps test for it. The chain part passes every lifecycle step to the entity first and
 * then to its own base class.
 */
#include "chain/BuildTypes.h"
#include "engine/RxTime.h"
#include "entities/factory/StandardFactoryHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "chain/ParameterLookup.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "services/events/GameEvent.h"
#include "entities/factory/FactorySupervisorBoostControl.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorBoostTable.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

using P = ParameterLookup::ParameterType;

namespace {

// Gives 0 when the game state, the worlds handler, the chain or its metrics are absent, or when a
// lookup throws out_of_range. CollectMoney raises anything below 1 to 1, so 0 means an ordinary
// sale and not a worthless one.
float ChainBoostFactor(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return 0.0f;
    try {
        GenericProductionChain* chain = state->worldsHandler->GetWorld(pcId).GetPC(pcId.pcTheme);
        return chain && chain->metrics ? chain->metrics->boostFactor.Value() : 0.0f;
    } catch (const std::out_of_range&) {
        return 0.0f;
    }
}

// A chain of another type fails the dynamic_cast and gives null, just like an absent chain, so
// callers have one case to test.
StandardPCOnboarding* ChainOnboarding(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    try {
        auto* chain = dynamic_cast<StandardProductionChain*>(state->worldsHandler->GetWorld(pcId).GetPC(pcId.pcTheme));
        return chain ? chain->standardOnboarding : nullptr;
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

// --- model ---

StandardFactoryModel::StandardFactoryModel(const std::string& key, BuildTypes::BuildMode mode, int32_t entityNumber,
                                           const PcId& chain)
    : GenericFactoryModel(key, mode, entityNumber) {
    baseKey = key;
    pcId = chain;
    productiveType = ProductiveType::StandardFactory;
    // The lookup uses pcId and productiveType, so both are assigned before it.
    performanceStatistic = EntityEnvironments::Current().PerformanceStatisticOf(pcId, productiveType);
    maxLevelReached.SetValue(Tables().GetIsMaxLevel(*this));
}

// Creates what the constructor leaves null; the counters and parameters must not be touched before
// this has run. The suffixes are part of the savegame keys, so renaming one cuts the counter off
// from its stored value.
void StandardFactoryModel::Load() {
    lowerInputCounter = std::make_unique<LargeNumberFromSavegame>(baseKey + ".lowerInputCounter", 10000.0);
    upperInputCounter = std::make_unique<LargeNumberFromSavegame>(baseKey + ".upperInputCounter", 0.0);
    outputCounter = std::make_unique<LargeNumberFromSavegame>(baseKey + ".outputCounter", 0.0);
    upgradeCosts = std::make_unique<GigaCostParameter>(*this, true);
    initializeUpgradeStep();
    performance = std::make_unique<GigaUpgradableParameter>(P::TotalPerformance, *this, true);
    // Time and speed row share one parameter type. The time, in seconds, drives the batch; the row
    // beside it is for display and is overwritten from the time by updateSpeedRow. Filling works
    // the same way.
    mixingTime = std::make_unique<FloatUpgradableParameter>(P::MixingSpeed, *this, true);
    mixingSpeed = std::make_unique<GigaUpgradableParameter>(P::MixingSpeed, *this, false);
    fillingTime = std::make_unique<FloatUpgradableParameter>(P::FillingSpeed, *this, true);
    fillingSpeed = std::make_unique<GigaUpgradableParameter>(P::FillingSpeed, *this, false);
    batchSize = std::make_unique<GigaUpgradableParameter>(P::BatchSize, *this, true);
    // These are raw pointers into the unique_ptrs above, so replacing one of those parameters
    // means filling this list again. It takes the speed rows, not the times.
    modalParameters = {performance.get(), mixingSpeed.get(), fillingSpeed.get(), batchSize.get()};
}

void StandardFactoryModel::StartWorker() {
    // Ends the subscriptions of an earlier start, so a second call does not make the handlers run
    // twice. It has to come before the new subscriptions, which listen to the same subject and
    // would be ended by it.
    cancelSubscriptionsSubject.OnNext(true);
    workerSubscriptions.Clear();
    startUpgradeStepCalculation();
    const auto until = cancelSubscriptionsSubject.AsObservable();
    mixingTime->ChangeAsObservable(true).TakeUntil(until).Subscribe([this](const auto&) { updateMixingSpeed(); }).AddTo(workerSubscriptions);
    fillingTime->ChangeAsObservable(true).TakeUntil(until).Subscribe([this](const auto&) { updateFillingSpeed(); }).AddTo(workerSubscriptions);
    // For mixing, the watched flag is the speed row's, which updateSpeedRow copies from
    // mixingTime; it changes once the row has been recalculated.
    for (const Bool* flag : {&mixingSpeed->isBoosted, &fillingTime->isBoosted, &batchSize->isBoosted})
        flag->ChangeAsObservable(false).TakeUntil(until).Subscribe([this](const bool& b) { updatePerformance(b); }).AddTo(workerSubscriptions);
    UpdatePerformance();
    updateNextBoostParameters();
}

// Batch size and times are refreshed before the performance, because a boosted performance is
// computed from their current and upgrade values. The speed rows are not touched here; they follow
// the times through the subscriptions made in StartWorker.
void StandardFactoryModel::UpdateUpgradableParameters() {
    upgradeCosts->UpdateParameter(1.0f);
    batchSize->UpdateParameter(1.0f);
    mixingTime->UpdateParameter(1.0f);
    fillingTime->UpdateParameter(1.0f);
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardFactoryModel::AddBoostParameters(SupervisorBoostParameters& parameters) {
    parameters.Add(P::MixingSpeed, mixingTime.get());
    parameters.Add(P::FillingSpeed, fillingTime.get());
}

// With no boost the performance comes from its own parameter. A single boosted input is enough to
// compute it as batch size divided by the whole batch time instead. For a batch of 100 with 4 s
// mixing and 6 s filling that is 100 / 10 = 10 per second.
void StandardFactoryModel::UpdateBoostedPerformance() {
    if (!mixingTime->isBoosted.Value() && !fillingTime->isBoosted.Value() && !batchSize->isBoosted.Value()) {
        performance->UpdateParameter(1.0f);
        performance->isBoosted.SetValue(false);
        return;
    }
    const GigaNumber batch = batchSize->currentValue;
    const GigaNumber current = batch / GigaNumber(mixingTime->currentValue + fillingTime->currentValue);
    // Upgrade values are increments and may be negative for times. Continuing the example, +20
    // batch and -2 s mixing give 120 / 8 = 15, so the upgrade passed on below is 15 - 10 = 5.
    const GigaNumber upgraded =
        (batch + batchSize->upgradeValue) / GigaNumber((mixingTime->currentValue + mixingTime->upgradeValue) +
                                                       (fillingTime->currentValue + fillingTime->upgradeValue));
    performance->SetParameter(current, upgraded - current);
    performance->isBoosted.SetValue(true);
}

void StandardFactoryModel::updateSpeedRow(const FloatUpgradableParameter& time, GigaUpgradableParameter& row) {
    // The rows show the batch without its supervisor boost.
    const GigaNumber boost(static_cast<double>(batchSize->boostValue));
    // A boosted batch of 200 with a boost of 2 counts as 100 here. The boost is a divisor and must
    // not be 0. The time is used as it stands, so a time boost does show in the row.
    const GigaNumber volume = batchSize->currentValue / boost;
    const GigaNumber deltaVolume = batchSize->upgradeValue / boost;
    row.SetParameter(Calculations::CalculateVolumeSpeed(volume, time.currentValue),
                     Calculations::CalculateUpgradeVolumeSpeed(volume, deltaVolume, time.currentValue, time.upgradeValue));
    // StartWorker watches this flag on the mixing row, so dropping the copy would also stop the
    // performance update for a mixing boost.
    row.isBoosted.SetValue(time.isBoosted.Value());
}

void StandardFactoryModel::updateMixingSpeed() { updateSpeedRow(*mixingTime, *mixingSpeed); }
void StandardFactoryModel::updateFillingSpeed() { updateSpeedRow(*fillingTime, *fillingSpeed); }

// --- handler ---

StandardFactoryEntity::StandardFactoryEntity(std::string key, const PcId& chain, SupervisorCohortControl* cohort)
    : GenericFactory(ProductiveType::StandardFactory, 0, chain, std::move(key)) {
    supervisorCohortControl = cohort;
    // Both lookups run at each call, not now, so the entity can be built before its chain can be
    // found. They capture this, so copies of them must not outlive the entity.
    boostFactorOf = [this] { return ChainBoostFactor(pcId); };
    onboardingOf = [this] { return ChainOnboarding(pcId); };
}

StandardFactoryEntity::~StandardFactoryEntity() { factoryView.Release(); }

// The counter lives in the model, which is not tested here, so the factory must have been loaded
// with its production table.
void StandardFactoryEntity::IncrementWaterCounter(const GigaNumber& amount) {
    GetWaterCounter().SetValue(GetWaterCounter().Value() + amount);
}

// Both inputs must be above zero, as a batch takes the same amount of each: water 500 with fruit 0
// is no work. The model is tested first because the counters are reached through it.
bool StandardFactoryEntity::IsWorkAvailable() {
    if (!entityModel) return false;
    return GetFruitCounter().Value() > GigaNumber() && GetWaterCounter().Value() > GigaNumber();
}

// Sells the whole output counter, not just the last batch. An output of 200 brings 200 at a boost
// factor of 0 or 1, and 300 at 1.5. Failures are logged and not passed on, so the SHIP step still
// goes on to IDLE.
void StandardFactoryEntity::CollectMoney() {
    try {
        StandardFactoryModel& m = factoryModel();
        const GigaNumber money = m.outputCounter->Value() * GigaNumber(std::max(1.0, static_cast<double>(boostFactorOf())));
        MoneyCounter* cash = EntityEnvironments::Current().WorldCash(pcId);
        // Leaving before the counter is cleared keeps the goods, and a later call sells them
        // together with the next batch.
        if (!cash) throw std::runtime_error("no cash wallet for the chain's world");
        cash->ObtainMoney(GameEvent::EventType::ObtainMoney, money, pcId, false);
        m.outputCounter->SetValue(GigaNumber());
        if (money > GigaNumber()) {
            // The truck gets 90% of a batch's time, at most 1.9 s, so it is done before the next
            // batch can ship: 1 s + 1 s gives 1.8 s, while 4 s + 6 s gives 9 s and is cut to 1.9
            // s.
            shown.truckSeconds = std::min(1.9f, (m.mixingTime->currentValue + m.fillingTime->currentValue) * 0.9f);
            shown.collectingText = "+" + money.ToString(true);
            onShipment.OnNext({shown.truckSeconds, shown.collectingText});
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("POTENTIAL ERROR ") + e.what());
    }
}

// The value is stored before it is emitted, so a subscriber that reads `shown` during the call
// finds the new text. showBarValue does the same.
void StandardFactoryEntity::showBarText(const std::string& text) {
    shown.barText = text;
    onBarText.OnNext(text);
}

void StandardFactoryEntity::showBarValue(float value) {
    shown.barValue = value;
    onBarValue.OnNext(value);
}

// For a batch of 4 s + 6 s the bar's maximum is 40. The first tick, t = 0 after 0.25 s, shows 3,
// and t = 37 after 9.5 s shows 40.
void StandardFactoryEntity::startProgressTicks() {
    // Only one ticker may run, or two batches would write to the bar in turn.
    progressTicks.Dispose();
    // The bar counts quarter seconds and starts three ahead, so it is full half a second early.
    progressTicks = engine::rx::Interval(PROGRESS_TICK_SECONDS)
                        .TakeUntil(onStopRendering.AsObservable())
                        .Subscribe([this](const int64_t& t) { showBarValue(static_cast<float>(t + 3)); });
}

// Each step does its work and schedules the next one with a delay, so the delays are what make up
// the batch's duration. Without a model only the base class's handling takes place.
void StandardFactoryEntity::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    GenericFactory::handleWorkStateMachineStep(previousStep, currentStep);
    if (!entityModel) return;
    StandardFactoryModel& m = factoryModel();
    switch (currentStep) {
        case IDLE:
            showBarText("");
            showBarValue(0);
            break;
        case START: {
            LargeNumberFromSavegame& water = GetWaterCounter();
            LargeNumberFromSavegame& fruit = GetFruitCounter();
            // The smallest of the three limits the batch, so neither counter can fall below zero:
            // water 500, fruit 80 and batch size 100 make 80, leaving 420 water and no fruit.
            const GigaNumber amount = Calculations::Min({water.Value(), fruit.Value(), m.batchSize->currentValue});
            progressingQuencholaAmount = amount;
            water.SetValue(water.Value() - amount);
            fruit.SetValue(fruit.Value() - amount);
            if (amount > GigaNumber()) {
                const float mix = m.mixingTime->currentValue;
                showBarText(amount.ToString(true));
                // The maximum is in quarter seconds to match PROGRESS_TICK_SECONDS; the factor 4
                // and that constant must change together.
                shown.barMax = (mix + m.fillingTime->currentValue) * 4.0f;
                shown.barValue = 0;
                // The maximum is announced before the ticks start, so the first value already has
                // its scale.
                onBarStart.OnNext(shown.barMax);
                startProgressTicks();
                shown.mixingSeconds = mix;
                onMixing.OnNext(mix);
                triggerNextWorkStep(BLEND, mix);
            } else {
                triggerNextWorkStep(IDLE, RETRY_SECONDS);
            }
            break;
        }
        // Entered when the mixing time is over: this step starts the filling, and SHIP follows at
        // its end. The filling time is read now, so a change made during mixing already affects
        // this delay.
        case BLEND:
            shown.fillingSeconds = m.fillingTime->currentValue;
            onFilling.OnNext(shown.fillingSeconds);
            triggerNextWorkStep(SHIP, m.fillingTime->currentValue);
            break;
        case SHIP:
            progressTicks.Dispose();
            // The batch must reach the output counter before CollectMoney, which sells from there.
            // Clearing the progress amount afterwards keeps the batch from being counted twice.
            m.outputCounter->SetValue(m.outputCounter->Value() + progressingQuencholaAmount);
            progressingQuencholaAmount = GigaNumber();
            CollectMoney();
            triggerNextWorkStep(IDLE, 0);
            break;
        default:
            break;
    }
}

engine::Task<void> StandardFactoryEntity::load() {
    // Without the production table the factory has no parameters: it stays idle rather than
    // failing its whole chain.
    const BalancingHandler* tables = BalancingHandler::Instance();
    if (!tables || !tables->HasKind(ProductiveType::StandardFactory)) {
        engine::Log::Warning("Factory " + baseKey + ": no production balancing table, the factory stays idle");
        // entityModel stays null on this path, which is why the other steps test it before use.
        co_return;
    }
    entityModel = std::make_unique<StandardFactoryModel>(baseKey + ".model", BuildTypes::BuildMode::BuildupBasic, 0, pcId);
    // The constructor creates no counters or parameters, so the model is not usable until this
    // call returns.
    entityModel->Load();
}

engine::Task<void> StandardFactoryEntity::unLoad() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

engine::Task<void> StandardFactoryEntity::startWorker() {
    if (entityModel) entityModel->StartWorker();
    co_return;
}

engine::Task<void> StandardFactoryEntity::stopWorker() {
    onUpgradeModalClose.OnNext(true);
    if (entityModel) entityModel->StopWorker();
    co_return;
}

engine::Task<void> StandardFactoryEntity::startRendering(WorldControl* control) {
    if (!entityModel) co_return;
    {
        // The block ends the lock before the view is bound and before the co_await below; a
        // recursive mutex must be released by the thread that took it, and a coroutine may resume
        // on another one.
        std::lock_guard<std::recursive_mutex> lock(automateLock);
        isOperatingSingle = false;
        if (entityModel) entityModel->isAutomated = false;
    }
    // The view shows what the onboarding revealed and sets its supervisor figure here as it binds.
    if (EntityViewPort<StandardFactoryEntity>* view = control ? control->GetFactoryPort() : nullptr) {
        // A null control or a world without a factory port is allowed; the factory then renders
        // without a view.
        view->BindTo(*this);
    }
    // Built after the binding, because it is handed the supervisorPerson that the binding sets.
    supervisorBoostControl =
        std::make_unique<FactorySupervisorBoostControl>(*this, supervisorCohortControl, supervisorPerson, true);
    SetBuildMode(BuildTypes::BuildMode::BuildupBasic);
    co_await GenericFactory::startRendering(control);
}

// Boost subscriptions and ticks end before the view is released, so neither reaches a view that is
// gone. The supervisor pointer is cleared with the view that supplied it.
engine::Task<void> StandardFactoryEntity::stopRendering() {
    onUpgradeModalClose.OnNext(true);
    if (supervisorBoostControl) supervisorBoostControl->CancelSubscriptions();
    progressTicks.Dispose();
    factoryView.Release();
    supervisorPerson = nullptr;
    co_await GenericFactory::stopRendering();
}

engine::Task<void> StandardFactoryEntity::show() { co_return; }

engine::Task<void> StandardFactoryEntity::hide() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

// --- the chain part ---

StandardFactoryHandler::StandardFactoryHandler(std::string key, const PcId& chain)
    : SupervisedChainPart("factory", key + ".StandardFactoryHandler",
                          ProductiveEntityModel::ProductiveType::StandardFactory, chain),
      baseKey(std::move(key)),
      pcId(chain),
      factory(std::make_unique<StandardFactoryEntity>(baseKey + ".StandardFactoryHandler", chain,
                                                      GetSupervisorCohortControl())) {
    // The cohort gives a saved supervisor back to the factory when the chain renders again.
    supervisorCohortControl->SetEntityLookup(
        [this](int32_t n) -> ProductiveEntityControl* { return n == 0 ? factory.get() : nullptr; });
}

StandardFactoryHandler::~StandardFactoryHandler() = default;

// The factory is loaded before the base part, whose cohort finds it as entity 0 through the lookup
// set in the constructor.
engine::Task<void> StandardFactoryHandler::load() {
    co_await factory->Load();
    co_await SupervisedChainPart::load();
}
engine::Task<void> StandardFactoryHandler::unLoad() {
    co_await factory->UnLoad();
    co_await SupervisedChainPart::unLoad();
}
engine::Task<void> StandardFactoryHandler::startWorker() {
    co_await factory->StartWorker();
    co_await SupervisedChainPart::startWorker();
}
engine::Task<void> StandardFactoryHandler::stopWorker() {
    co_await factory->StopWorker();
    co_await SupervisedChainPart::stopWorker();
}
// The order matters: the factory binds its supervisor figure and resets isAutomated first, and
// only then can the cohort give a saved supervisor back. The other way round, the reset would come
// after the supervisor's return.
engine::Task<void> StandardFactoryHandler::startRendering(WorldControl* control) {
    co_await factory->StartRendering(control);
    co_await SupervisedChainPart::startRendering(control);
}
// The factory has dropped its view and supervisor pointer by the time the base part stops
// rendering.
engine::Task<void> StandardFactoryHandler::stopRendering() {
    co_await factory->StopRendering();
    co_await SupervisedChainPart::stopRendering();
}
engine::Task<void> StandardFactoryHandler::show() {
    co_await factory->Show();
    co_await SupervisedChainPart::show();
}
// The steps are awaited one after the other, so the factory has signalled its upgrade modal to
// close before the base part hides.
engine::Task<void> StandardFactoryHandler::hide() {
    co_await factory->Hide();
    co_await SupervisedChainPart::hide();
}

}  // namespace game
