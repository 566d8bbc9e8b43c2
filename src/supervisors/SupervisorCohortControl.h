#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chain/PcLifetimeHook.h"
#include "economy/actions/Action.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "chain/ProductiveEntityModel.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorModel.h"
#include "core/values/PcIdCore.h"

namespace game {

class SellSupervisorAction;

class IntNumberFromSavegame;
class ProductiveEntityControl;
class SupervisorControl;
template <class K, class V>
class DictionaryFromSavegame;
template <class T>
class ListFromSavegame;

// The supervisors of one area of one chain: every hired supervisor, which entity each works on,
// the count of cash hires (which drives the hire price), and the operations hire, assign, unassign
// and boost. It walks the chain's lifecycle through its owner and carries every step to each of its
// supervisors, one after another.
//
// Saved under C = key + ".SupervisorCohortControl": C + ".totalHiredSupervisors" (number),
// ".supervisorSavegameReferences" (id -> record key), ".assignedSupervisors" (entity number as text
// -> id, "" for none), ".availableSupervisors" (ids unassigned since their last assignment).
// The screen's cards follow the cohort through the supervisor streams below (hired, assigned,
// unassigned, sold); the hire dialog's candidates live under C + ".HireControl".
// Each time it starts rendering it asks the screen for a new supervisor screen (ChainSignals), which
// the views hang on it as its screen part and which opens on ModalOpenRequests.
class SupervisorCohortControl : public PcLifetimeHook {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using HireMode = HireSupervisorControl::HireMode;
    // The entity of a number in the cohort's area (the farm container's GetFarm, the cave
    // container's GetCave, the factory or transport itself for number 0); null when there is none.
    using EntityLookup = std::function<ProductiveEntityControl*(int32_t entityNumber)>;

    static constexpr int32_t SUPERVISOR_AD_SALE_MULTIPLICATOR = 20;

    // One rewarded-ad request of a sale. A result after the cohort has gone is dropped.
    class SalesObject {
    public:
        SalesObject(SupervisorCohortControl* cohort, std::string supervisorId);
        void OnAdWatched(bool wasSuccessful);

        std::weak_ptr<SupervisorCohortControl*> supervisorCohortControl;
        std::string supervisorId;
    };

    SupervisorCohortControl(const std::string& key, ProductiveType relatedEntityType, const PcId& pcId);
    ~SupervisorCohortControl() override;

    // Set by the owner before the cohort first renders.
    void SetEntityLookup(EntityLookup lookup) { entityLookup = std::move(lookup); }

    // The entity gets an empty assignment unless it has one.
    void AddEntity(int32_t number);
    // Remembers the entity as the one the manager dialog was opened for, and asks the screen to open
    // on its assigned supervisor.
    void OpenSupervisorModal(ProductiveEntityControl* producingEntity);
    // Joins a fresh record at the cohort's stage; a cash hire is counted, and the supervisor starts
    // working on the last dialog's entity when that has none.
    engine::Task<void> HireSupervisor(std::unique_ptr<SupervisorModel> model, HireMode hireMode);
    // Both about the entity the manager dialog was opened for last.
    void AssignSupervisor(const std::string& supervisorId);
    void UnassignSupervisor(const std::string& supervisorId);
    // The boost of the supervisor working on that entity, if the cohort holds one.
    void ActivateBoost(int32_t entityNumber);
    // ActivateBoost for every assigned entity, in number order.
    void ActivateAllBoost();
    void UpdateSalesPrices();
    // The argument is ignored (a change-stream handler).
    void UpdateSalesPrices(int32_t) { UpdateSalesPrices(); }
    SupervisorModel::ApplicationField GetApplicationField() const;
    int32_t GetNumberOfTotalHiredSupervisorsWithCash() const;
    // -1 before the manager dialog was first opened.
    int32_t GetRelatedEntityNumber() const;
    // Takes a supervisor out of the cohort: out of the supervisors, the saved references, the
    // available list and any assignment, whose entity lets it go. Returns its control, for the sale
    // to take it down; null when the cohort does not hold it.
    std::unique_ptr<SupervisorControl> RemoveSupervisor(const std::string& supervisorId);

    // The sale: the confirmation is asked; nothing happens for a supervisor the cohort does not hold.
    void SellSupervisor(const std::string& supervisorId);
    // The confirmation's answer: permanent VIP sells at the full price; the ad button asks for an
    // ad; the plain button sells at a twentieth.
    void ExecuteSale(bool withRewardedAd, const std::string& supervisorId);
    // A failed or aborted ad still sells, at a twentieth; a supervisor gone meanwhile is ignored.
    void OnAdWatched(bool wasSuccessful, const std::string& supervisorId);
    // Runs the sale action at the record's current sales price without waiting for it.
    void FinishSale(const std::string& supervisorId);
    // The sale's steps (the sale action's): unassign, pay, banner, out of every list, the record
    // deleted, the control taken down, the others' prices refreshed.
    engine::Task<void> CompleteSale(const std::string& supervisorId);
    // The hire dialog's candidates, made when the cohort first renders; null before.
    HireSupervisorControl* GetHireSupervisorControl() const { return hireSupervisorControl.get(); }
    // Remembers the entity as OpenSupervisorModal does, without asking the screen to open.
    void SetRelatedEntity(ProductiveEntityControl* producingEntity) { relatedProducingEntity = producingEntity; }

    // What the screen follows, by supervisor id.
    engine::rx::Observable<std::string> SupervisorHired() const { return onHired.AsObservable(); }
    engine::rx::Observable<std::string> SupervisorAssigned() const { return onAssigned.AsObservable(); }
    engine::rx::Observable<std::string> SupervisorUnassigned() const { return onUnassigned.AsObservable(); }
    engine::rx::Observable<std::string> SupervisorSold() const { return onSold.AsObservable(); }
    // The entity the screen is to open for, with its assigned supervisor ("" for none).
    engine::rx::Observable<std::string> ModalOpenRequests() const { return onOpenRequest.AsObservable(); }

    // What the views keep of the cohort: its supervisor screen, rebuilt at every start of rendering.
    struct ScreenPart {
        virtual ~ScreenPart() = default;
    };

    // The cohort of the area in the chain; null when the chain or its area's part does not exist.
    static SupervisorCohortControl* Of(const PcId& pcId, SupervisorModel::ApplicationField area);

    // The control of a held supervisor; null otherwise.
    SupervisorControl* GetSupervisor(const std::string& supervisorId) const;

    std::string baseKey;
    PcId pcId;
    std::map<std::string, std::unique_ptr<SupervisorControl>> supervisorsDict;
    // Bound in the load step; null before.
    std::unique_ptr<DictionaryFromSavegame<std::string, std::string>> supervisorSavegameReferences;
    std::unique_ptr<DictionaryFromSavegame<int32_t, std::string>> assignedSupervisors;
    std::unique_ptr<ListFromSavegame<std::string>> availableSupervisors;
    std::unique_ptr<IntNumberFromSavegame> totalHiredSupervisorsWithCash;
    ProductiveEntityControl* relatedProducingEntity = nullptr;
    ProductiveType relatedEntityType;
    // Set by the views; null where nothing is drawn.
    std::unique_ptr<ScreenPart> supervisorModalControl;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    // Re-binds every saved assignment to its entity (silently), then renders every supervisor.
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;

private:
    void initializeAfterRelatedEntity();
    ProductiveEntityControl* EntityOf(int32_t entityNumber) const;
    // The held supervisors' ids now, so that a step may await each while hires join.
    std::vector<std::string> HeldIds() const;
    engine::Task<void> EachSupervisor(std::function<engine::Task<void>(SupervisorControl&)> step);

    EntityLookup entityLookup;
    WorldControl* worldControl = nullptr;
    std::unique_ptr<HireSupervisorControl> hireSupervisorControl;
    // Sales started and not yet done; each action lives until its task ends.
    struct PendingSale {
        std::unique_ptr<SellSupervisorAction> action;
        engine::Task<ActionResult> task;
    };
    std::vector<PendingSale> pendingSales;
    // Lets an ad result arriving after the cohort's end find nothing.
    std::shared_ptr<SupervisorCohortControl*> self = std::make_shared<SupervisorCohortControl*>(this);
    engine::rx::Subject<std::string> onHired, onAssigned, onUnassigned, onSold, onOpenRequest;
};

}  // namespace game
