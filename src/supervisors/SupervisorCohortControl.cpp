/*
 * Keeps the supervisors hired for one kind of entity in a chain: it loads them, hires, assigns,
 * boosts and sells them, and passes each lifetime step on to them. supervisorsDict owns the
 * controls by id, while the savegame collections record which exist, which are free and which
 * entity has which; load must have made those collections before most operations take effect.
 * OpenSupervisorModal sets the entity that later assign and unassign calls act on. A sale runs
 * from SellSupervisor through the player's answer to ExecuteSale and FinishSale, with CompleteSale
 * paying out and removing the supervisor.
 */
#include "supervisors/SupervisorCohortControl.h"

#include "supervisors/actions/SellSupervisorAction.h"

#include <algorithm>
#include <utility>

#include "chain/ChainSignals.h"
#include "chain/EntityEnvironment.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/CollectionFromSavegame.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/pump/CaveManager.h"
#include "entities/transport/StandardTransportHandler.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorEnvironment.h"
#include "core/values/TextTranslation.h"
#include "economy/wallets/MoneyCounter.h"
#include "world/worlds/WorldHandler.h"

namespace game {

using State = PcLifetimeHook::LifeTimeState;

SupervisorCohortControl::SupervisorCohortControl(const std::string& key, ProductiveType relatedEntityType,
                                                 const PcId& pcId)
    : baseKey(key + ".SupervisorCohortControl"), pcId(pcId), relatedEntityType(relatedEntityType) {}

// The supervisors' ticks and bindings refer to their records: they go first.
SupervisorCohortControl::~SupervisorCohortControl() {
    // The sale callbacks hold only weak pointers to self, so once it is reset an answer or an ad
    // result that arrives late finds no cohort and does nothing.
    self.reset();
    supervisorModalControl.reset();
    pendingSales.clear();
    hireSupervisorControl.reset();
    supervisorsDict.clear();
}

void SupervisorCohortControl::AddEntity(int32_t number) {
    if (!assignedSupervisors) return;
    // An empty id means that the entity has no supervisor. try_emplace leaves an existing entry
    // alone, so an entity that registers again on its next rendering keeps its assignment.
    assignedSupervisors->Dictionary().try_emplace(number, "");
}

void SupervisorCohortControl::OpenSupervisorModal(ProductiveEntityControl* producingEntity) {
    // Remembered beyond the dialog's opening: hiring, assigning and unassigning all act on this
    // entity until another one is opened.
    relatedProducingEntity = producingEntity;
    std::string assigned;
    if (producingEntity && assignedSupervisors) {
        auto entry = assignedSupervisors->Dictionary().find(producingEntity->GetEntityNumber());
        if (entry != assignedSupervisors->Dictionary().end()) assigned = entry->second;
    }
    // A null entity, one without an entry and one with no supervisor all send an empty id.
    onOpenRequest.OnNext(assigned);
}

SupervisorCohortControl* SupervisorCohortControl::Of(const PcId& pcId,
                                                     SupervisorModel::ApplicationField area) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    const auto& worlds = state->worldsHandler->GetAllWorlds();
    auto world = worlds.find(pcId.worldTheme);
    if (world == worlds.end() || !world->second) return nullptr;
    // Only a StandardProductionChain has the four handlers read below; for another chain there is
    // no cohort to return.
    auto* chain = dynamic_cast<StandardProductionChain*>(world->second->GetPC(pcId.pcTheme));
    if (!chain) return nullptr;
    using Area = SupervisorModel::ApplicationField;
    const SupervisedChainPart* part = nullptr;
    switch (area) {
        case Area::Farm:
            part = chain->farmHandler.get();
            break;
        case Area::Pump:
            part = chain->pumpHandler.get();
            break;
        case Area::Transport:
            part = chain->transportHandler.get();
            break;
        case Area::Production:
            part = chain->factoryHandler.get();
            break;
    }
    return part ? part->GetSupervisorCohortControl() : nullptr;
}

// The pointer is borrowed from supervisorsDict and stays good only until the supervisor is
// removed, so code that waits keeps the id and looks it up again.
SupervisorControl* SupervisorCohortControl::GetSupervisor(const std::string& supervisorId) const {
    auto found = supervisorsDict.find(supervisorId);
    return found == supervisorsDict.end() ? nullptr : found->second.get();
}

ProductiveEntityControl* SupervisorCohortControl::EntityOf(int32_t entityNumber) const {
    return entityLookup ? entityLookup(entityNumber) : nullptr;
}

// The control is first brought to the cohort's lifetime stage, then joins supervisorsDict and the
// saved references, and only then is announced and perhaps assigned. AssignSupervisor finds
// supervisors through supervisorsDict, so joining has to come before it.
engine::Task<void> SupervisorCohortControl::HireSupervisor(std::unique_ptr<SupervisorModel> model,
                                                           HireMode hireMode) {
    if (!model) co_return;
    auto created = std::make_unique<SupervisorControl>(std::move(model));
    SupervisorControl* control = created.get();
    // The stage the cohort is at, or the one it is moving to.
    const State target = lifeTimeState == State::InProgress ? nextLifeTimeState : lifeTimeState;
    // Held by the task until it joins: a cohort step running meanwhile does not see it yet.
    co_await control->BringToLifeTimeState(target, worldControl);

    const std::string id = control->supervisorModel->id.Value();
    const std::string recordKey = control->supervisorModel->baseKey;
    // Moving the unique_ptr does not move the control itself, and the id and record key were
    // copied beforehand.
    supervisorsDict[id] = std::move(created);
    if (supervisorSavegameReferences) supervisorSavegameReferences->Dictionary()[id] = recordKey;
    // Only hires paid with cash are counted; the other modes leave the number as it is.
    if (hireMode == HireMode::WithCash && totalHiredSupervisorsWithCash) {
        totalHiredSupervisorsWithCash->SetValue(totalHiredSupervisorsWithCash->Value() + 1);
    }
    onHired.OnNext(id);
    if (hireSupervisorControl) hireSupervisorControl->GetNextManager(hireMode);
    if (relatedProducingEntity && assignedSupervisors) {
        auto& assigned = assignedSupervisors->Dictionary();
        auto entry = assigned.find(relatedProducingEntity->GetEntityNumber());
        // The new supervisor goes straight to the entity whose dialog was opened last, but only if
        // that entity has none. The entity is read after the wait above, so it is the one opened
        // last by then.
        if (entry == assigned.end() || entry->second.empty()) AssignSupervisor(id);
    }
    UpdateSalesPrices();
}

// Frees the entity from its present supervisor, takes the new one off the available list, marks it
// assigned, binds it to the entity's boost control and only then writes the entry. Listeners to
// onAssigned therefore find the lists already up to date.
void SupervisorCohortControl::AssignSupervisor(const std::string& supervisorId) {
    // Only the entity whose dialog was opened last can be assigned to.
    if (!relatedProducingEntity || !assignedSupervisors) return;
    SupervisorControl* control = GetSupervisor(supervisorId);
    if (!control) return;
    const int32_t n = relatedProducingEntity->GetEntityNumber();
    auto& assigned = assignedSupervisors->Dictionary();
    if (auto entry = assigned.find(n); entry != assigned.end() && !entry->second.empty()) {
        // A copy is needed because UnassignSupervisor takes its id by reference and empties this
        // very entry before it uses the id again. Passing entry->second would put an empty id on
        // the available list.
        const std::string previous = entry->second;
        // This also puts the entity's multipliers back to 1 when it has a boost control, which
        // matters because a new supervisor's boost sets only the parameters of its own functions.
        UnassignSupervisor(previous);
    }
    auto& available = availableSupervisors->List();
    available.erase(std::remove(available.begin(), available.end(), supervisorId), available.end());
    control->AssignSupervisor();
    // An entity without a boost control still gets its entry below; initializeAfterRelatedEntity
    // binds the supervisor from that entry at the next start of rendering.
    if (SupervisorBoostControl* boost = relatedProducingEntity->GetSupervisorBoostControl()) {
        boost->AssignSupervisor(control);
    }
    assigned[n] = supervisorId;
    onAssigned.OnNext(supervisorId);
}

void SupervisorCohortControl::UnassignSupervisor(const std::string& supervisorId) {
    if (supervisorId.empty() || !relatedProducingEntity || !assignedSupervisors) return;
    const int32_t n = relatedProducingEntity->GetEntityNumber();
    auto& assigned = assignedSupervisors->Dictionary();
    auto entry = assigned.find(n);
    // Nothing happens unless the entity opened last holds exactly this supervisor. One assigned to
    // another entity is not released here; in a sale, RemoveSupervisor clears that entry.
    if (entry == assigned.end() || entry->second != supervisorId) return;
    if (SupervisorControl* control = GetSupervisor(supervisorId)) control->UnassignSupervisor();
    if (SupervisorBoostControl* boost = relatedProducingEntity->GetSupervisorBoostControl()) {
        boost->UnassignSupervisor();
    }
    // The entry is emptied rather than erased, so the entity stays registered.
    entry->second = "";
    availableSupervisors->AddUnique(supervisorId);
    onUnassigned.OnNext(supervisorId);
}

void SupervisorCohortControl::ActivateBoost(int32_t entityNumber) {
    if (!assignedSupervisors) return;
    const auto& assigned = assignedSupervisors->Dictionary();
    auto entry = assigned.find(entityNumber);
    if (entry == assigned.end() || entry->second.empty()) return;
    // Whether a boost really starts is up to the supervisor's own state; this method only finds
    // who is assigned.
    if (SupervisorControl* control = GetSupervisor(entry->second)) control->Activate();
}

void SupervisorCohortControl::ActivateAllBoost() {
    if (!assignedSupervisors) return;
    // The numbers are copied first, so that a listener changing the assignments during an
    // activation cannot invalidate the loop's iterators.
    std::vector<int32_t> numbers;
    for (const auto& [number, id] : assignedSupervisors->Dictionary()) numbers.push_back(number);
    for (int32_t number : numbers) ActivateBoost(number);
}

void SupervisorCohortControl::UpdateSalesPrices() {
    for (auto& [id, control] : supervisorsDict) {
        if (control->supervisorModel) control->supervisorModel->UpdateSalesPrice();
    }
}

SupervisorModel::ApplicationField SupervisorCohortControl::GetApplicationField() const {
    using Area = SupervisorModel::ApplicationField;
    switch (relatedEntityType) {
        case ProductiveType::StandardFarm:
            return Area::Farm;
        case ProductiveType::StandardPump:
            return Area::Pump;
        case ProductiveType::StandardTransport:
            return Area::Transport;
        case ProductiveType::StandardFactory:
            return Area::Production;
    }
    // Reached only by a value outside the four kinds. It is logged and treated as Farm, so the
    // caller still gets a usable area.
    engine::Log::Error("POTENTIAL ERROR: no area for producing type " +
                       std::to_string(static_cast<int>(relatedEntityType)));
    return Area::Farm;
}

int32_t SupervisorCohortControl::GetNumberOfTotalHiredSupervisorsWithCash() const {
    // Reads as 0 until load has made the counter.
    return totalHiredSupervisorsWithCash ? totalHiredSupervisorsWithCash->Value() : 0;
}

int32_t SupervisorCohortControl::GetRelatedEntityNumber() const {
    // -1 stands for no entity opened yet.
    return relatedProducingEntity ? relatedProducingEntity->GetEntityNumber() : -1;
}

// Takes the supervisor out of every collection and hands its ownership to the caller, who can
// still run its last steps. An unknown id returns null and changes nothing.
std::unique_ptr<SupervisorControl> SupervisorCohortControl::RemoveSupervisor(
    const std::string& supervisorId) {
    auto found = supervisorsDict.find(supervisorId);
    if (found == supervisorsDict.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the control while the entity's
    // boost control may still be bound to it.
    std::unique_ptr<SupervisorControl> control = std::move(found->second);
    supervisorsDict.erase(found);
    if (supervisorSavegameReferences) supervisorSavegameReferences->Dictionary().erase(supervisorId);
    if (availableSupervisors) {
        auto& available = availableSupervisors->List();
        available.erase(std::remove(available.begin(), available.end(), supervisorId), available.end());
    }
    if (assignedSupervisors) {
        // All entities are searched, since the supervisor may be assigned to a different one than
        // the entity opened last.
        for (auto& [number, id] : assignedSupervisors->Dictionary()) {
            if (id != supervisorId) continue;
            id = "";
            // The entity must not keep working for, or be boosted by, a supervisor that has gone.
            ProductiveEntityControl* entity = EntityOf(number);
            // When the lookup has no answer for this number, the entity opened last is used if it
            // is the one meant.
            if (!entity && relatedProducingEntity && relatedProducingEntity->GetEntityNumber() == number) {
                entity = relatedProducingEntity;
            }
            SupervisorBoostControl* boost = entity ? entity->GetSupervisorBoostControl() : nullptr;
            // The pointer comparison leaves a boost control alone that is unbound or already bound
            // to another supervisor.
            if (boost && boost->supervisorControl == control.get()) boost->UnassignSupervisor();
        }
    }
    return control;
}

SupervisorCohortControl::SalesObject::SalesObject(SupervisorCohortControl* cohort, std::string supervisorId)
    : supervisorCohortControl(cohort ? cohort->self : nullptr), supervisorId(std::move(supervisorId)) {}

void SupervisorCohortControl::SalesObject::OnAdWatched(bool wasSuccessful) {
    std::shared_ptr<SupervisorCohortControl*> cohort = supervisorCohortControl.lock();
    // The lock fails once the cohort is destroyed, and the ad's result is then ignored.
    if (cohort && *cohort) (*cohort)->OnAdWatched(wasSuccessful, supervisorId);
}

// Only asks the question: price, assignment and lists stay untouched until the answer reaches
// ExecuteSale.
void SupervisorCohortControl::SellSupervisor(const std::string& supervisorId) {
    SupervisorControl* control = GetSupervisor(supervisorId);
    if (!control || !control->supervisorModel) {
        engine::Log::Warning("[SupervisorSale] no supervisor " + supervisorId + " to sell in " + baseKey);
        return;
    }
    // The answer may come much later, so the callback keeps a weak pointer and a copy of the id
    // instead of this and the control.
    std::weak_ptr<SupervisorCohortControl*> cohort = self;
    SupervisorEnvironments::Current().ConfirmSale(
        control->supervisorModel->salesPrice.Value(), SUPERVISOR_AD_SALE_MULTIPLICATOR,
        [cohort, supervisorId](bool withRewardedAd) {
            if (auto alive = cohort.lock(); alive && *alive) (*alive)->ExecuteSale(withRewardedAd, supervisorId);
        });
}

// The stored salesPrice is the full price, paid with permanent VIP or after a watched ad. Selling
// without an ad pays that price divided by SUPERVISOR_AD_SALE_MULTIPLICATOR.
void SupervisorCohortControl::ExecuteSale(bool withRewardedAd, const std::string& supervisorId) {
    SupervisorControl* control = GetSupervisor(supervisorId);
    // Sold meanwhile (two answers to one question): the second one sells nothing.
    if (!control || !control->supervisorModel) return;
    SupervisorEnvironment& environment = SupervisorEnvironments::Current();
    if (environment.HasPermanentVip()) {
        FinishSale(supervisorId);
    } else if (withRewardedAd) {
        // Shared ownership keeps the sales object alive for as long as the ad callback exists,
        // even after this method has returned.
        auto salesObject = std::make_shared<SalesObject>(this, supervisorId);
        environment.WatchAd([salesObject](bool wasSuccessful) { salesObject->OnAdWatched(wasSuccessful); });
    } else {
        LargeNumber& price = control->supervisorModel->salesPrice;
        // Written back to the record because CompleteSale reads the amount to pay from there.
        price.SetValue(price.Value() / GigaNumber(SUPERVISOR_AD_SALE_MULTIPLICATOR));
        FinishSale(supervisorId);
    }
}

void SupervisorCohortControl::OnAdWatched(bool wasSuccessful, const std::string& supervisorId) {
    SupervisorControl* control = GetSupervisor(supervisorId);
    // The supervisor may have been sold while the ad was running, so it is looked up again by id.
    if (!control || !control->supervisorModel) return;
    // A failed ad does not call off the sale; it only lowers the price to the one without an ad.
    if (!wasSuccessful) {
        LargeNumber& price = control->supervisorModel->salesPrice;
        price.SetValue(price.Value() / GigaNumber(SUPERVISOR_AD_SALE_MULTIPLICATOR));
    }
    FinishSale(supervisorId);
}

void SupervisorCohortControl::FinishSale(const std::string& supervisorId) {
    // Finished sales are cleared out here, at the start of the next one, and not by the sale
    // itself, which would destroy its own action while running.
    std::erase_if(pendingSales, [](const PendingSale& sale) { return sale.task.IsCompleted(); });
    auto action = std::make_unique<SellSupervisorAction>(this, supervisorId);
    if (!action->Query().Ok()) return;
    SellSupervisorAction* running = action.get();
    // Action and task are stored together so that the action outlives its running task. The braces
    // are evaluated from left to right, so action is already empty when Execute is called; that is
    // why running was taken beforehand.
    pendingSales.push_back({std::move(action), running->Execute()});
}

// The id comes by reference into a coroutine, so the caller's string must live until onSold has
// been sent. Nothing waits between the first check and the removal.
engine::Task<void> SupervisorCohortControl::CompleteSale(const std::string& supervisorId) {
    SupervisorControl* held = GetSupervisor(supervisorId);
    if (!held || !held->supervisorModel) co_return;
    UnassignSupervisor(supervisorId);
    // Read while the record is still whole, since SellSupervisor below deletes its saved keys.
    const GigaNumber price = held->supervisorModel->salesPrice.Value();
    if (MoneyCounter* cash = EntityEnvironments::Current().WorldCash(pcId)) {
        cash->ObtainMoney(GameEvent::EventType::ObtainMoneyManagerSale, price, true);
    } else {
        // The sale still goes through without a wallet: the supervisor is removed and no money is
        // paid.
        engine::Log::Error("[SupervisorSale] no cash wallet for the chain: the sale of " + supervisorId + " pays nothing");
    }
    SupervisorEnvironments::Current().ShowInfoBanner(TextTranslation::T("Manager sold for") + " " + price.ToString(),
                                                      1.5f);
    // Out of every list, the available one included, so that nothing saved still names it.
    std::unique_ptr<SupervisorControl> control = RemoveSupervisor(supervisorId);
    onSold.OnNext(supervisorId);
    // RemoveSupervisor has handed over ownership, so the control lives in this coroutine until its
    // last lifetime step is done and is then destroyed.
    control->SellSupervisor();
    co_await control->BringToLifeTimeState(State::IsCreated, nullptr);
    // The sold supervisor has already left supervisorsDict, so only the remaining ones are
    // recalculated.
    UpdateSalesPrices();
}

std::vector<std::string> SupervisorCohortControl::HeldIds() const {
    std::vector<std::string> ids;
    ids.reserve(supervisorsDict.size());
    for (const auto& [id, control] : supervisorsDict) ids.push_back(id);
    return ids;
}

// Steps run one after another, each awaited before the next begins. The ids are a snapshot, so
// hires or removals during a wait cannot break the loop, but a supervisor who joins meanwhile is
// not visited.
engine::Task<void> SupervisorCohortControl::EachSupervisor(
    std::function<engine::Task<void>(SupervisorControl&)> step) {
    for (const std::string& id : HeldIds()) {
        // A supervisor removed while an earlier one stepped is passed over.
        if (SupervisorControl* control = GetSupervisor(id)) co_await step(*control);
    }
}

engine::Task<void> SupervisorCohortControl::load() {
    // The collections are made once; loading again keeps the ones in memory with whatever has
    // changed in them.
    if (!assignedSupervisors) {
        totalHiredSupervisorsWithCash =
            std::make_unique<IntNumberFromSavegame>(baseKey + ".totalHiredSupervisors", 0, false);
        supervisorSavegameReferences = std::make_unique<DictionaryFromSavegame<std::string, std::string>>(
            baseKey + ".supervisorSavegameReferences", false);
        assignedSupervisors = std::make_unique<DictionaryFromSavegame<int32_t, std::string>>(
            baseKey + ".assignedSupervisors", false);
        availableSupervisors =
            std::make_unique<ListFromSavegame<std::string>>(baseKey + ".availableSupervisors", false);
    }
    // A copy, because a hire or sale during the wait below may change the dictionary being walked.
    const auto references = supervisorSavegameReferences->Dictionary();
    for (const auto& [id, recordKey] : references) {
        // Supervisors already held keep their control, and with it the bindings and ticks attached
        // to it.
        if (supervisorsDict.count(id)) continue;
        auto control = std::make_unique<SupervisorControl>(recordKey, pcId);
        co_await control->Load();
        const std::string loadedId = control->supervisorModel->id.Value();
        // An empty id is how a missing record shows itself after loading. The new control is
        // dropped and the rest of the references still load.
        if (loadedId.empty()) {
            // The record under the reference is gone; nothing is there to load.
            engine::Log::Error("Supervisor record missing under " + recordKey + " (cohort " + baseKey + ")");
            continue;
        }
        supervisorsDict[loadedId] = std::move(control);
    }
}

// Binds saved assignments to the entities' boost controls. It needs load to have run and the
// entities to be rendering already, since those without a boost control are passed over. Only the
// boost control is bound; the supervisor's own assign step is not repeated.
void SupervisorCohortControl::initializeAfterRelatedEntity() {
    for (const auto& [number, id] : assignedSupervisors->Dictionary()) {
        if (id.empty()) continue;
        SupervisorControl* control = GetSupervisor(id);
        if (!control) continue;
        ProductiveEntityControl* entity = EntityOf(number);
        SupervisorBoostControl* boost = entity ? entity->GetSupervisorBoostControl() : nullptr;
        if (boost) boost->AssignSupervisor(control);
    }
}

engine::Task<void> SupervisorCohortControl::startRendering(WorldControl* control) {
    worldControl = control;
    initializeAfterRelatedEntity();
    // Made once: the candidates in memory may hold rolls not saved yet.
    if (!hireSupervisorControl) {
        auto hire = std::make_unique<HireSupervisorControl>(*this);
        // Kept in a local variable until it is initialized, so a hire during the wait does not
        // call GetNextManager on a half-ready control.
        co_await hire->Initialize();
        hireSupervisorControl = std::move(hire);
    }
    co_await EachSupervisor([control](SupervisorControl& s) { return s.StartRendering(control); });
    // A new screen for every rendering: the old one goes first, with its dialog.
    supervisorModalControl.reset();
    // Sent last, when the supervisors are rendering and the old screen is gone, so listeners
    // receive a cohort that is ready to be shown.
    if (ChainSignals* signals = ChainSignals::Get()) signals->supervisorCohortRendering.OnNext(this);
}

// This and the steps below only pass the call on. The controls stay in supervisorsDict, so a later
// load adds just the references not held yet.
engine::Task<void> SupervisorCohortControl::unLoad() {
    co_await EachSupervisor([](SupervisorControl& s) { return s.UnLoad(); });
}
engine::Task<void> SupervisorCohortControl::startWorker() {
    co_await EachSupervisor([](SupervisorControl& s) { return s.StartWorker(); });
}
engine::Task<void> SupervisorCohortControl::stopWorker() {
    co_await EachSupervisor([](SupervisorControl& s) { return s.StopWorker(); });
}
engine::Task<void> SupervisorCohortControl::stopRendering() {
    co_await EachSupervisor([](SupervisorControl& s) { return s.StopRendering(); });
    // The next start builds a new screen anyway: a chain out of sight keeps no dialog and no cards.
    supervisorModalControl.reset();
}
engine::Task<void> SupervisorCohortControl::show() {
    co_await EachSupervisor([](SupervisorControl& s) { return s.Show(); });
}
engine::Task<void> SupervisorCohortControl::hide() {
    co_await EachSupervisor([](SupervisorControl& s) { return s.Hide(); });
}

}  // namespace game
