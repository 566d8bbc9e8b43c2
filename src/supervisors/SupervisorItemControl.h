#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/GenericItemControl.h"
#include "engine/ui/Color.h"
#include "supervisors/SupervisorItemCard.h"
#include "supervisors/SupervisorItemModel.h"

namespace game {

class HireCandidateAction;
class SupervisorCohortControl;
class SupervisorControl;

// A supervisor card's controller: fills the card from its record and keeps it up to date (state,
// progress), draws the buttons of its card state and carries them out: assign, unassign and sell
// through the cohort, the hires through the hire action.
class SupervisorItemControl : public GenericItemControl {
public:
    using CardState = SupervisorItemModel::SupervisorCardState;
    using ManagerState = SupervisorModel::ManagerState;

    static constexpr engine::Color32 JUNIOR_COLOR{167, 228, 255, 255};
    static constexpr engine::Color32 SENIOR_COLOR{252, 194, 6, 255};
    static constexpr engine::Color32 EXECUTIVE_COLOR{61, 251, 41, 255};

    SupervisorItemControl(SupervisorItemModel& model, SupervisorCohortControl* cohort);
    ~SupervisorItemControl() override;

    // Makes the card and fills it.
    void OnLoaded() override;
    void InitializeItemCard() override;
    // Redraws the buttons; OnItemIsShown calls it.
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    void HandleItemStateAttributes(engine::rx::Observable<bool> onCancel) override;
    // A hire card after its candidate was rolled: the record, the price and the card anew.
    void SetManager(SupervisorControl& supervisor);
    void SetAssignState(SupervisorModel::AssignState state);
    void SetCardState(CardState state);
    void OnAcquireWithCash() override;
    void OnAcquireWithBottleCaps() override;
    engine::Task<void> OnAcquireForFree(HireSupervisorControl::HireMode hiremode,
                                        GameEvent::EventType eventType) override;
    // Supervisor cards are never daily rewards.
    void CollectAsDailyReward(bool) override {}
    std::string GetRewardValueString(bool) override { return ""; }
    // The sold supervisor's card: every binding ends and the card goes. A card goes by itself when
    // the cohort sells its supervisor, before the record is taken down.
    void DestroyItem();

    // Null before OnLoaded and after DestroyItem.
    SupervisorItemCard* Card() const { return card.get(); }
    SupervisorItemModel& ItemModel() const { return itemModel; }

    static engine::Color32 RankColor(SupervisorModel::SupervisorRank rank);
    // "2.5x"; "-15%" for a discount.
    static std::string BoostText(const SupervisorModel& record);
    // The bar for a reading of r seconds in the state.
    static SupervisorItemCard::Bar ProgressOf(ManagerState state, int64_t r, int64_t boostLength,
                                              int64_t cooldownLength);

    std::string unassignText;
    std::string assignText;

private:
    void ApplyState(ManagerState state);
    void ApplyProgress(int64_t seconds);
    void OnPress(SupervisorItemCard::ButtonKind kind);
    // Keeps the hire until its task ends.
    void Run(std::unique_ptr<HireCandidateAction> action);

    SupervisorItemModel& itemModel;
    SupervisorCohortControl* supervisorCohortControl;
    std::unique_ptr<SupervisorItemCard> card;
    engine::rx::Subject<bool> onItemChange;
    engine::rx::Subject<bool> onItemStateChanged;
    engine::rx::Subscriptions recordSubscriptions;
    engine::rx::Subscriptions stateSubscriptions;
    engine::rx::Subscriptions cohortSubscriptions;
    struct PendingHire {
        std::unique_ptr<HireCandidateAction> action;
        engine::Task<ActionResult> task;
    };
    std::vector<PendingHire> pendingHires;
};

}  // namespace game
