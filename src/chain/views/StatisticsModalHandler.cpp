/*
 * Keeps the production records of one chain's entities and connects them to that chain's copy of
 * the statistics dialog. InitializeAfterEntities() fills the records, and registering or
 * unregistering a farm or pump changes them later. Opening the dialog hands
 * TriggerModalSubscriptions() to the modal handler; it binds totals, bottleneck, buttons and
 * toggle until the dialog closes or the cancel stream fires. switchArea() changes the listed type
 * and ends in handleElementDetail(), which shows that type's rows and hides the others. Without a
 * dialog the records are still kept and the dialog calls are skipped.
 */
#include "chain/views/StatisticsModalHandler.h"

#include <algorithm>

#include "chain/BottleneckHandler.h"
#include "chain/views/DetailStatisticsElement.h"
#include "chain/views/DetailStatisticsElementControl.h"
#include "chain/GenericFarm.h"
#include "chain/views/ProductionStatisticsElement.h"
#include "chain/StandardProductionChain.h"
#include "chain/views/StatisticsModal.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "services/analytics/StatisticsTracking.h"
#include "supervisors/SupervisorCohortControl.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

using Type = ProductiveEntityModel::ProductiveType;
using Placement = StatisticsModalTypes::Placement;

// HandleHeaderBoost() walks this list, so a type left out would keep its old tile background.
// RecordsOf() must know each entry, because its result is dereferenced there without a test.
constexpr Type LIST_ORDER[] = {Type::StandardFarm, Type::StandardPump, Type::StandardFactory, Type::StandardTransport};

}  // namespace

// The placements table must hold all four types, since later code reads it with at(), which throws
// on a missing key. It must also match the dialog's own placement map: farms, for instance, are
// LowerLeft in both.
StatisticsModalHandler::StatisticsModalHandler(const PcId& pcId, PerformanceStatistics statistics)
    : pcId(pcId),
      performanceStatistics(std::move(statistics)),
      placements{{Type::StandardFactory, Placement::UpperLeft},
                 {Type::StandardTransport, Placement::UpperRight},
                 {Type::StandardFarm, Placement::LowerLeft},
                 {Type::StandardPump, Placement::LowerRight}} {
    // Gives the bindings a valid cancel stream from the start; InitializeAfterEntities() replaces
    // it with the one passed in.
    onCancelSubscriptions = ownCancel.AsObservable();
    // The shutdown test comes first so that Instance() is not asked for during teardown.
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    // A scene without dialogs (the headless tests) keeps the records only.
    StatisticsModal* modal = collection ? collection->Create<StatisticsModal>(&ModalCollection::statisticsModal) : nullptr;
    statisticsModal = modal;
    if (!modal) return;
    modal->SetHeadline("Statistics");
    // The figure callbacks hold a weak reference, not the plain pointer, so a value that arrives
    // after the dialog is destroyed is ignored.
    engine::WeakRef<StatisticsModal> view = modal;
    // Turns a member function of the dialog into a callback that takes only the value, so each
    // placement can be subscribed to its total directly.
    const auto setter = [view](void (StatisticsModal::*set)(const GigaNumber&)) {
        return [view, set](const GigaNumber& value) {
            if (StatisticsModal* m = view.get()) (m->*set)(value);
        };
    };
    setStatisticsLookup = {{Placement::UpperLeft, setter(&StatisticsModal::SetUpperLeftStatistics)},
                           {Placement::UpperRight, setter(&StatisticsModal::SetUpperRightStatistics)},
                           {Placement::LowerLeft, setter(&StatisticsModal::SetLowerLeftStatistics)},
                           {Placement::LowerRight, setter(&StatisticsModal::SetLowerRightStatistics)}};
}

StatisticsModalHandler::~StatisticsModalHandler() {
    // Order matters: the callbacks capture this, so they end first. The rows were created with a
    // pointer to the dialog, so they go before the dialog object is destroyed.
    subscriptions.Clear();
    detailElementsList.clear();
    // The copy of the dialog belongs to this chain.
    if (StatisticsModal* modal = statisticsModal.get()) engine::GameObject::Destroy(&modal->gameObject());
}

StatisticsModal* StatisticsModalHandler::GetModal() const { return statisticsModal.get(); }

// Returns a pointer into this handler's own maps, so changes through it are lasting. Null for a
// type outside the four listed ones.
StatisticsModalHandler::Records* StatisticsModalHandler::RecordsOf(ProductiveType type) {
    switch (type) {
        case Type::StandardFarm: return &FarmStatistics;
        case Type::StandardPump: return &PumpStatistics;
        case Type::StandardFactory: return &FactoryStatistics;
        case Type::StandardTransport: return &TransportStatistics;
    }
    return nullptr;
}

std::shared_ptr<ProductionStatisticsElement> StatisticsModalHandler::NewRecord(ProductiveEntityControl& entity) const {
    // An entity without its balancing table has no model and produces nothing to show.
    if (!entity.entityModel || !entity.entityModel->performance) return nullptr;
    // The total belongs to the entity type, so all farms, for example, get the same one. If the
    // type has no total, the record is still created, with null in its place.
    auto total = performanceStatistics.find(entity.GetEntityType());
    return std::make_shared<ProductionStatisticsElement>(
        entity, total == performanceStatistics.end() ? nullptr : total->second.currentPerformance);
}

void StatisticsModalHandler::InitializeAfterEntities(engine::rx::Observable<bool> cancel) {
    // Taken over before the chain test, so the new stream applies even when there is no chain to
    // read entities from.
    onCancelSubscriptions = cancel;
    if (!chain) return;
    if (FloorManager* floors = chain->farmHandler.get()) {
        for (const auto& floor : floors->GetAllFarms()) {
            // Entities that are not operating yet get no record here; RegisterNewProducingEntity()
            // can add them later.
            if (!floor || !floor->IsOperating()) continue;
            if (auto record = NewRecord(*floor)) FarmStatistics[floor->GetEntityNumber()] = record;
        }
    }
    if (CaveManager* caves = chain->pumpHandler.get()) {
        for (const auto& cave : caves->GetAllPumps()) {
            if (!cave || !cave->IsOperating()) continue;
            if (auto record = NewRecord(*cave)) PumpStatistics[cave->GetEntityNumber()] = record;
        }
    }
    // Transport and factory exist once per chain, so their single record is stored under 0, the
    // key handleElementDetail() looks up.
    if (chain->transportHandler) {
        if (auto record = NewRecord(chain->transportHandler->GetTransport())) TransportStatistics[0] = record;
    }
    if (chain->factoryHandler) {
        if (auto record = NewRecord(chain->factoryHandler->GetFactory())) FactoryStatistics[0] = record;
    }
}

void StatisticsModalHandler::RegisterNewProducingEntity(ProductiveEntityControl& entity) {
    const ProductiveType type = entity.GetEntityType();
    // Only farms and pumps come and go one by one. The records of factory and transport are set in
    // InitializeAfterEntities() and are not touched here.
    if (type != Type::StandardFarm && type != Type::StandardPump) return;
    Records& records = *RecordsOf(type);
    // A second registration of the same number is ignored; it would otherwise add another row for
    // the same entity.
    if (records.count(entity.GetEntityNumber())) return;
    auto record = NewRecord(entity);
    if (!record) return;
    records[entity.GetEntityNumber()] = record;
    appendRow(record);
}

void StatisticsModalHandler::UnregisterNewProducingEntity(ProductiveEntityControl& entity) {
    const ProductiveType type = entity.GetEntityType();
    if (type != Type::StandardFarm && type != Type::StandardPump) return;
    Records& records = *RecordsOf(type);
    // erase() returns 0 for a number that was never recorded, and then there is no row to look
    // for.
    if (!records.erase(entity.GetEntityNumber())) return;
    removeElement(entity.GetEntityNumber(), type);
}

// The row shares ownership of the record with the map, so the record outlives its removal from the
// map for as long as the row exists. The dialog pointer is null when the scene has no dialog.
void StatisticsModalHandler::appendRow(const std::shared_ptr<ProductionStatisticsElement>& record) {
    detailElementsList.push_back(std::make_unique<DetailStatisticsElementControl>(record, statisticsModal.get(), this));
}

void StatisticsModalHandler::removeElement(int32_t number, ProductiveType type) {
    std::erase_if(detailElementsList, [&](const std::unique_ptr<DetailStatisticsElementControl>& row) {
        const ProductionStatisticsElement& record = row->GetRelatedStatisticsElement();
        // Type and number are both compared because numbers repeat between types: farm 2 and pump
        // 2 are different rows.
        if (record.GetEntityType() != type || record.GetEntityNumber() != number) return false;
        // The visible element is destroyed here, while the row can still name it; returning true
        // then drops the row itself.
        if (DetailStatisticsElement* element = row->GetRelatedElement()) element->DestroyElement();
        return true;
    });
}

void StatisticsModalHandler::OpenStatisticsModal() {
    // The click is recorded before the dialog is looked up, so it counts even if nothing can be
    // opened.
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject("open_statistics_modal");
    StatisticsModal* modal = statisticsModal.get();
    if (!modal || ModalHandler::IsShuttingDown()) {
        engine::Log::Error("[StatisticsModalHandler] the chain has no statistics dialog");
        return;
    }
    ModalHandler::Instance()->OpenModal(
        modal, [this] { TriggerModalSubscriptions(); },
        [this](ModalControl::CloseType closeType) { OnModalIsClosed(closeType); });
}

// The reason for closing makes no difference: the dialog is closed in each case, provided it still
// exists.
void StatisticsModalHandler::OnModalIsClosed(ModalControl::CloseType) {
    if (StatisticsModal* modal = statisticsModal.get()) modal->Close();
}

void StatisticsModalHandler::TriggerModalSubscriptions() {
    // Bindings of an earlier opening are dropped first, so that one click or one change is not
    // handled twice.
    subscriptions.Clear();
    StatisticsModal* modal = statisticsModal.get();
    if (!modal) return;
    const engine::rx::Observable<ModalControl::CloseType> closed = modal->CloseAsObservable();
    // Each stream wrapped in this ends with whichever comes first, the cancel stream or the
    // dialog's closing. The cancel stream is read when binding, so a replaced one takes effect at
    // the next opening.
    const auto bound = [&](const auto& stream) { return stream.TakeUntil(onCancelSubscriptions).TakeUntil(closed); };

    if (TemplateButton* all = modal->GetActivateAllButton()) {
        subscriptions.Add(bound(all->ButtonClickAsObservable()).Subscribe([this](const ButtonType&) {
            onBoostAllManagers();
        }));
    }
    // Leads from type to placement to setter: StandardFarm gives LowerLeft, whose entry calls
    // SetLowerLeftStatistics(). A type without a total, or a placement without a setter, is
    // skipped and its tile keeps its text.
    for (const auto& [type, placement] : placements) {
        auto record = performanceStatistics.find(type);
        auto set = setStatisticsLookup.find(placement);
        if (record == performanceStatistics.end() || !record->second.currentPerformance || set == setStatisticsLookup.end())
            continue;
        subscriptions.Add(bound(record->second.currentPerformance->ChangeAsObservable(true)).Subscribe(set->second));
    }
    if (bottleneckHandler) {
        subscriptions.Add(bound(bottleneckHandler->BottleneckChangeAsObservable(true)).Subscribe(
            [this](const ProductiveType& type) { setBottleneck(type); }));
    }
    const std::pair<SimpleButton*, void (StatisticsModalHandler::*)()> tiles[] = {
        {modal->GetFarmDetailButton(), &StatisticsModalHandler::initializeFarmDetails},
        {modal->GetPumpDetailButton(), &StatisticsModalHandler::initializePumpDetails},
        {modal->GetFactoryDetailButton(), &StatisticsModalHandler::initializeFactoryDetails},
        {modal->GetTransportDetailButton(), &StatisticsModalHandler::initializeTransportDetails},
    };
    for (const auto& tile : tiles) {
        SimpleButton* button = tile.first;
        // The member pointer is copied into the callback because the tiles array is local and is
        // gone by the time a click arrives.
        const auto action = tile.second;
        if (!button) continue;
        subscriptions.Add(bound(button->ButtonClickAsObservable()).Subscribe([this, action](const ButtonType&) {
            (this->*action)();
        }));
    }
    GameState* root = GameState::InstanceIfExists();
    if (root && root->isBottleneckActive) {
        // Passes the stored setting to the switch. The dialog sets it silently, so this does not
        // run back into OnBottleneckToggle().
        subscriptions.Add(bound(root->isBottleneckActive->ChangeAsObservable(true)).Subscribe([this](const bool& on) {
            if (StatisticsModal* m = statisticsModal.get()) m->SetBottleneckToggleStatus(on);
        }));
    }
    subscriptions.Add(bound(modal->BottleneckToggleAsObservable()).Subscribe([this](const bool& value) {
        OnBottleneckToggle(value);
    }));
    // selectedDetails stays in the handler, so the dialog reopens on the area viewed last.
    // switchArea() would return early for an unchanged type, which is why its two last steps are
    // called directly here.
    modal->SelectElement(placements.at(selectedDetails));
    handleElementDetail();
}

void StatisticsModalHandler::handleElementDetail() {
    std::map<ProductiveType, int32_t> existing;
    // Counts the rows per type before any are added. A type without rows reads as 0, since the map
    // creates missing entries with that value.
    for (const auto& row : detailElementsList) ++existing[row->GetRelatedStatisticsElement().GetEntityType()];
    for (const auto& [type, records] : {std::pair{Type::StandardFarm, &FarmStatistics}, std::pair{Type::StandardPump, &PumpStatistics}}) {
        // Entity numbers run from 0 without gaps: the records past the existing rows have none yet.
        for (int32_t k = existing[type]; k < static_cast<int32_t>(records->size()); ++k) {
            auto record = records->find(k);
            if (record != records->end()) appendRow(record->second);
        }
    }
    // At most one row each. The count keeps a second opening from adding the same row again.
    for (const auto& [type, records] : {std::pair{Type::StandardFactory, &FactoryStatistics}, std::pair{Type::StandardTransport, &TransportStatistics}}) {
        auto record = records->find(0);
        if (existing[type] == 0 && record != records->end()) appendRow(record->second);
    }
    for (const auto& row : detailElementsList) {
        DetailStatisticsElement* element = row->GetRelatedElement();
        if (row->GetRelatedStatisticsElement().GetEntityType() != selectedDetails) {
            if (element) element->Hide();
            continue;
        }
        if (element) element->Show();
        // This runs even if the row had no element above, which is why the element is tested
        // before Show(). The bindings are made anew on each pass because an area switch ends them.
        row->InitializeElement();
        row->HandleSubscription();
    }
}

void StatisticsModalHandler::switchArea(ProductiveType type) {
    // Clicking the tile already selected changes nothing, so its rows are not bound a second time.
    if (selectedDetails == type) return;
    selectedDetails = type;
    StatisticsModal* modal = statisticsModal.get();
    if (!modal) return;
    // Has to come before handleElementDetail(): sent afterwards, the signal would end the bindings
    // the new rows have just made.
    modal->TriggerUnsubscriptions();
    modal->SelectElement(placements.at(type));
    handleElementDetail();
}

void StatisticsModalHandler::setBottleneck(ProductiveType type) {
    // at() throws for a type outside the placements table, so the bottleneck stream may only
    // deliver the four known types.
    if (StatisticsModal* modal = statisticsModal.get()) modal->SetBottleneck(placements.at(type));
}

void StatisticsModalHandler::OnBottleneckToggle(bool value) {
    // Storing the setting and applying it are independent: without a game state the bottleneck
    // handler is still told, and the other way round.
    if (GameState* root = GameState::InstanceIfExists(); root && root->isBottleneckActive)
        root->isBottleneckActive->SetValue(value);
    if (bottleneckHandler) bottleneckHandler->ActivateBottleNeck(value);
}

void StatisticsModalHandler::HandleHeaderBoost() {
    StatisticsModal* modal = statisticsModal.get();
    if (!modal) return;
    for (Type type : LIST_ORDER) {
        const Records& records = *RecordsOf(type);
        // One boosted entity is enough: with three farms of which one is boosted, the farm tile
        // shows the boosted background. With no records the result is false and the tile shows the
        // normal one.
        const bool boosted = std::any_of(records.begin(), records.end(),
                                         [](const auto& entry) { return entry.second->GetIsBoosted().Value(); });
        modal->SetPerformanceIsBoosted(placements.at(type), boosted);
    }
}

void StatisticsModalHandler::activateAllGroups() {
    if (!chain) return;
    // A handler that is absent, or one without a supervisor group, leaves a null entry that the
    // loop skips, so the remaining groups are still boosted.
    SupervisorCohortControl* groups[] = {
        chain->farmHandler ? chain->farmHandler->GetSupervisorCohortControl() : nullptr,
        chain->pumpHandler ? chain->pumpHandler->GetSupervisorCohortControl() : nullptr,
        chain->factoryHandler ? chain->factoryHandler->GetSupervisorCohortControl() : nullptr,
        chain->transportHandler ? chain->transportHandler->GetSupervisorCohortControl() : nullptr,
    };
    for (SupervisorCohortControl* group : groups) {
        if (group) group->ActivateAllBoost();
    }
}

void StatisticsModalHandler::onBoostAllManagers() {
    // The groups are boosted first, so the tile backgrounds are worked out from the state after
    // the boost and not before it.
    activateAllGroups();
    HandleHeaderBoost();
}

// Boosts the groups only when watched is true; false leaves everything as it is. Tile backgrounds
// are not recalculated on this path.
void StatisticsModalHandler::onBoostAllManagers(bool watched) {
    if (watched) activateAllGroups();
}

}  // namespace game
