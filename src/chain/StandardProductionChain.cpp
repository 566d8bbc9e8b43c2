/*
 * Builds the parts of one production chain, passes each lifecycle step through them in a fixed
 * order, and evens out the performance of its four producing kinds for older savegames. Loading
 * ends with that balancing, because it needs the loaded levels. It derives a target from the
 * current performances, estimates for each kind how long the chain would need to earn the upgrade
 * to it, and adapts the kinds for which that takes too long. The stored balancing version decides
 * whether a later load does this again.
 */
#include "chain/StandardProductionChain.h"

#include <stdexcept>
#include <string>

#include "chain/BalancingHandler.h"
#include "chain/ChainSignals.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/Calculations.h"
#include "economy/boosts/BoostStageLookupSingleton.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/pump/CaveManager.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "ui/localisation/Translator.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {
// The enum text of the theme is part of the savegame key, and the parts extend that key with their
// own suffixes. Changing the text or the separator would leave the values stored under the old key
// unread.
std::string ChainKey(const std::string& worldKey, GenericProductionChain::PcTheme theme) {
    return worldKey + ".PC_" + EnumToString(theme);
}

// A given lookup takes precedence and needs no balancing tables. Without one the tables' singleton
// must exist, otherwise the constructor fails with this exception.
const ChainValueLookup& LookupOr(const ChainValueLookup* given) {
    if (given) return *given;
    BalancingHandler* tables = BalancingHandler::Instance();
    if (!tables) throw std::runtime_error("A chain cannot be created while the balancing tables are going away");
    return *tables;
}

std::string Number(double value) {
    return std::to_string(value);
}
}  // namespace

// The world is dereferenced while the base class is still being initialised, so it must not be
// null; the lookup may be.
StandardProductionChain::StandardProductionChain(const std::string& worldKey,
                                                 const WorldConfigHandler::ProductionChainConfig& config,
                                                 GenericWorld* world, const ChainValueLookup* lookup)
    : GenericProductionChain(PcId(world->worldConfig.worldTheme, config.pcTheme),
                             ChainKey(worldKey, config.pcTheme), config, world) {
    balancingVersion = std::make_unique<IntNumberFromSavegame>(baseKey + ".balancingVersion", -1, false);
    metrics = std::make_unique<GenericPCMetrics>(baseKey, pcId, world, LookupOr(lookup));
    auto standard = std::make_unique<StandardPCOnboarding>(baseKey, pcId);
    // The typed pointer is taken before ownership moves to the base-typed member. Moving a
    // unique_ptr does not move the object, so the pointer stays valid for as long as onboarding
    // keeps it.
    standardOnboarding = standard.get();
    onboarding = std::move(standard);
    factoryHandler = std::make_unique<StandardFactoryHandler>(baseKey + ".factoryHandler", pcId);
    transportHandler = std::make_unique<StandardTransportHandler>(baseKey + ".transportHandler", pcId);
    farmHandler = std::make_unique<FloorManager>(baseKey + ".farmHandler", pcId, 0);
    pumpHandler = std::make_unique<CaveManager>(baseKey + ".pumpHandler", pcId, 0);
    beachHandler = std::make_unique<BeachManager>(baseKey + ".beachHandler", pcId, 0);
    RegisterBoostStageTables();
}

StandardProductionChain::~StandardProductionChain() = default;

// A long stacked boost counts higher while much of it remains. Every chain registers the same two
// tables; a later registration replaces the earlier one.
void StandardProductionChain::RegisterBoostStageTables() {
    BoostStageLookupSingleton* lookup = BoostStageLookupSingleton::Instance();
    if (!lookup) return;
    BoostStageList income;
    income.AddBoostStage(BoostStage(2.5f, 10800));
    income.AddBoostStage(BoostStage(3.0f, 18000));
    income.AddBoostStage(BoostStage(3.5f, 25200));
    income.AddBoostStage(BoostStage(4.0f, 32400));
    lookup->AddBoostStageList(BoostItem::BoostItemType::IncomeBoost, BoostItem::AdBoostFactor,
                              std::move(income));
    BoostStageList permanent;
    permanent.AddBoostStage(BoostStage(1.0f, 10800));
    permanent.AddBoostStage(BoostStage(1.5f, 18000));
    permanent.AddBoostStage(BoostStage(2.0f, 25200));
    lookup->AddBoostStageList(BoostItem::BoostItemType::PermanentBooster,
                              BoostItem::AdditionalPermanentBooster, std::move(permanent));
}

// This order applies to every lifecycle step, the stopping ones included. The constructor creates
// each part, so the list holds no null entry, and the chain keeps the ownership.
std::vector<PcLifetimeHook*> StandardProductionChain::LifeTimeEntities() const {
    return {metrics.get(),     onboarding.get(),  factoryHandler.get(), transportHandler.get(),
            farmHandler.get(), pumpHandler.get(), beachHandler.get()};
}

// The order must match the local enum in CheckAndUpgradeEntities, which indexes this array.
// Swapping two entries would compare and adapt the wrong kinds without a compile error.
std::array<PerformanceRegulation*, 4> StandardProductionChain::Kinds() const {
    return {farmHandler.get(), pumpHandler.get(), factoryHandler.get(), transportHandler.get()};
}

// Each part's step is awaited before the next one starts; a part's failure ends the fan-out there
// and fails the chain's step with it.
engine::Task<void> StandardProductionChain::load() {
    // The floors, the transport and the factory find each other through the chain.
    farmHandler->SetChain(this);
    transportHandler->SetChain(this);
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->Load();
    co_await GenericProductionChain::load();
    // Has to follow the loading of all parts. An entity without a model reports a performance of
    // 0, which would end the adaptation early while the balancing version would still be stored.
    BalancePerformances(RegulationMode::Average, 0.1f, true);
}

engine::Task<void> StandardProductionChain::unLoad() {
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->UnLoad();
}

engine::Task<void> StandardProductionChain::startWorker() {
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->StartWorker();
}

engine::Task<void> StandardProductionChain::stopWorker() {
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->StopWorker();
}

engine::Task<void> StandardProductionChain::startRendering(WorldControl* control) {
    // Set before the first part starts and cleared in stopRendering only after the last one has
    // stopped, so the control is set throughout the parts' rendering steps.
    worldControl = control;
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->StartRendering(control);
    co_await GenericProductionChain::startRendering(control);
}

engine::Task<void> StandardProductionChain::stopRendering() {
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->StopRendering();
    worldControl = nullptr;
}

// The metrics, shown first, see every part rendered and none shown.
engine::Task<void> StandardProductionChain::show() {
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->Show();
    // Sent only after every part has been shown; if a part fails, the exception leaves the
    // coroutine before this line and neither the signal nor the scene hears of the chain.
    if (ChainSignals* signals = ChainSignals::Get()) signals->chainShown.OnNext(pcId);
    if (WorldControl* control = worldControl.get()) control->SetProductionChain(pcId);
}

engine::Task<void> StandardProductionChain::hide() {
    for (PcLifetimeHook* part : LifeTimeEntities()) co_await part->Hide();
}

void StandardProductionChain::UpdateParameters() {
    farmHandler->UpdateParameters();
    pumpHandler->UpdateParameters();
    factoryHandler->UpdateParameters(false);
    transportHandler->UpdateParameters(false);
}

GigaNumber StandardProductionChain::GetTargetPerformance(RegulationMode mode) const {
    const GigaNumber farms = farmHandler->GetPerformance();
    const GigaNumber pumps = pumpHandler->GetPerformance();
    const GigaNumber transport = transportHandler->GetPerformance();
    const GigaNumber factory = factoryHandler->GetPerformance();
    switch (mode) {
        case RegulationMode::Max:
            return std::max({farms, pumps, transport, factory});
        case RegulationMode::Min:
            return Calculations::Min({farms, pumps, transport, factory});
        // Leaves the switch for the mean below: performances of 10, 20, 30 and 40 give 25. Naming
        // the case, with no default, lets the compiler warn when a mode is added.
        case RegulationMode::Average:
            break;
    }
    return (farms + pumps + transport + factory) / GigaNumber(4);
}

// Old savegames of the first chain only; a new savegame passes once too (-1), with nothing to adapt.
void StandardProductionChain::BalancePerformances(RegulationMode mode, float allowedGap,
                                                  bool allowDecrement) {
    if (balancingVersion->Value() > 0 || pcId.pcTheme != PcTheme::GlimberryQuenchola) return;
    // Taken once, before any kind is adapted, so all four are measured against the same target.
    const GigaNumber target = GetTargetPerformance(mode);
    engine::Log::Info("Balance Performances");
    engine::Log::Info("Calculated target Performance of " + target.ToString());
    const bool changed =
        checkAndUpgradeEntities(target, allowedGap, allowDecrement, BALANCING_THRESHOLD_DAYS);
    // Written even when no kind was adapted. A positive stored version makes the method return at
    // its first check, which keeps a later load from adapting the chain again.
    balancingVersion->SetValue(CURRENT_BALANCING_VERSION);
    // A new player has earned no idle income yet and is told nothing.
    if (metrics->idleIncome.Value() > GigaNumber()) {
        Translator& t = Translator::Instance();
        if (ChainSignals* signals = ChainSignals::Get()) {
            signals->announcementRequested.OnNext(
                {t.T("New Fruits!"),
                 t.T("We are happy to announce new fruits with a new balancing and prestige system!"),
                 t.T(changed ? "You will keep everything and we gifted you some extra levels!"
                             : "You will keep everything!"),
                 t.T("Check it out")});
        }
    }
}

bool StandardProductionChain::checkAndUpgradeEntities(const GigaNumber& targetPerformance, float allowedGap,
                                                      bool allowDecrement, double timeThreshold) {
    // Stays at zero when the world has no metrics; the estimates then count the full upgrade
    // costs.
    GigaNumber cash;
    if (world && world->worldMetrics) cash = world->worldMetrics->moneyCounter->Value();
    return CheckAndUpgradeEntities(Kinds(), targetPerformance, allowedGap, allowDecrement, timeThreshold,
                                   cash);
}

// Works only on its arguments and reads no state of a chain. The result tells whether a kind was
// asked to adapt, not whether its level really moved.
bool StandardProductionChain::CheckAndUpgradeEntities(const std::array<PerformanceRegulation*, 4>& kinds,
                                                      const GigaNumber& target, float allowedGap,
                                                      bool allowDecrement, double timeThreshold,
                                                      const GigaNumber& cash) {
    enum { Farms, Pumps, Factory, Transport };
    std::array<GigaNumber, 4> performances;
    // All performances are read before the first change, so adapting the farms does not shift the
    // gaps computed later for transport and factory.
    for (size_t i = 0; i < kinds.size(); ++i) performances[i] = kinds[i]->GetPerformance();
    const GigaNumber slowest = Calculations::Min(performances);
    // The slowest kind limits what the chain earns and is the divisor below. At 10 or less the
    // chain is left as it is, which also keeps the division away from zero.
    if (slowest <= GigaNumber(10)) return false;

    std::array<double, 4> days{};
    for (size_t i = 0; i < kinds.size(); ++i) {
        const GigaNumber cost = kinds[i]->GetUpgradeCostsToTargetPerformance(target);
        // Missing cash divided by the slowest performance gives seconds, and 86400 seconds make a
        // day. A cost of 9,640,000 with 1,000,000 in cash and a slowest performance of 100 leaves
        // 8,640,000 / 100 = 86,400 seconds, so 1 day. Cash above the cost gives a negative time,
        // which stays under any positive threshold. Each kind is measured against the whole cash,
        // and nothing is spent here.
        days[i] = ((cost - cash) / slowest).GetValue() / 86400.0;
    }
    engine::Log::Info("Threshold " + Number(timeThreshold) + "s");
    engine::Log::Info("Target performance " + target.ToString());

    bool changed = false;
    // Farms and pumps are handed the target itself, unlike the single entities further down. A
    // time exactly at the threshold still counts as reachable by playing and changes nothing.
    const auto adaptContainer = [&](int kind, const char* name) {
        engine::Log::Info(std::string("Time to upgrade ") + name + ": " + Number(days[kind]) + "days");
        if (days[kind] <= timeThreshold) return;
        kinds[kind]->SetPerformance(target, allowedGap, allowDecrement);
        changed = true;
    };
    // The single entities get the gap to the target, reduced by the allowed gap.
    const auto adaptEntity = [&](int kind, const char* name) {
        engine::Log::Info(std::string("Time to upgrade ") + name + ": " + Number(days[kind]) + "days");
        if (days[kind] <= timeThreshold) return;
        // With a target of 100, a performance of 60 and an allowed gap of 0.1, the entity is asked
        // to close 40 * 0.9 = 36. The reduction must happen here, because the entity's own
        // AdaptPerformance does not use allowedGap.
        const GigaNumber gap =
            (target - performances[kind]) * GigaNumber(1.0 - static_cast<double>(allowedGap));
        kinds[kind]->SetPerformance(gap, allowedGap, allowDecrement);
        changed = true;
    };
    adaptContainer(Farms, "farm");
    adaptContainer(Pumps, "pump");
    adaptEntity(Transport, "transport");
    adaptEntity(Factory, "factory");
    return changed;
}

}  // namespace game
