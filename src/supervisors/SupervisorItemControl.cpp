/*
 * Fills a supervisor card from its record and turns the card's presses into calls on the cohort or
 * into hire actions. Two layers of bindings keep the card current: one follows the record's state
 * and ticker and is rebuilt when the record changes, the other follows the buttons and is rebuilt
 * when the card state changes. Each rebuild first fires a signal that ends the bindings of its
 * layer, then subscribes anew. The card state decides both which buttons show and what a press on
 * them means, so those two switches must stay in step.
 */
#include "supervisors/SupervisorItemControl.h"

#include <cmath>
#include <utility>

#include "chain/EntityEnvironment.h"
#include "core/values/Calculations.h"
#include "core/values/TextTranslation.h"
#include "economy/wallets/MoneyCounter.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/actions/HireCandidateAction.h"

namespace game {

using Kind = SupervisorItemCard::ButtonKind;
using BarColor = SupervisorItemCard::BarColor;
using ButtonColor = SupervisorItemCard::ButtonColor;
using HireMode = HireSupervisorControl::HireMode;

SupervisorItemControl::SupervisorItemControl(SupervisorItemModel& model, SupervisorCohortControl* cohort)
    : GenericItemControl(model),
      unassignText(TextTranslation::T("Unassign")),
      assignText(TextTranslation::T("Assign")),
      itemModel(model),
      supervisorCohortControl(cohort) {
    // Without a cohort the card can still be filled, but presses do nothing and a cash hire stays
    // disabled.
    if (!cohort) return;
    cohort->SupervisorSold()
        .Subscribe([this](const std::string& id) {
            // Every item on this cohort hears of each sale, so the id check lets only the one
            // showing the sold supervisor take itself down.
            if (itemModel.supervisorModel && itemModel.supervisorModel->id.Value() == id) DestroyItem();
        })
        .AddTo(cohortSubscriptions);
}

// The bindings refer to the card and the record: they end first.
SupervisorItemControl::~SupervisorItemControl() {
    cohortSubscriptions.Clear();
    stateSubscriptions.Clear();
    recordSubscriptions.Clear();
}

void SupervisorItemControl::OnLoaded() {
    // An existing card is kept and only refilled, so whoever already follows its changes stays
    // connected.
    if (!card) card = std::make_unique<SupervisorItemCard>();
    InitializeItemCard();
}

engine::Color32 SupervisorItemControl::RankColor(SupervisorModel::SupervisorRank rank) {
    using R = SupervisorModel::SupervisorRank;
    switch (rank) {
        case R::SeniorManager:
            return SENIOR_COLOR;
        case R::ExecutiveDirector:
        case R::CEO:
            return EXECUTIVE_COLOR;
        // Ranks not named above, including values outside the enum, get the junior colour.
        default:
            return JUNIOR_COLOR;
    }
}

// A discount is shown as a negative percentage, other boosts as a factor. With MoneyDiscount in
// the set, 0.25 gives "-25%", 0.125 gives 12.5 and so "-12%", and 0.375 gives 37.5 and so "-38%".
std::string SupervisorItemControl::BoostText(const SupervisorModel& record) {
    const float value = record.boostValue.Value();
    if (record.Functions().count(SupervisorModel::BoostFunction::MoneyDiscount)) {
        // Halves go to the even neighbour, as the default rounding mode does.
        const auto percent = static_cast<int64_t>(std::nearbyint(static_cast<double>(value) * 100.0));
        return "-" + std::to_string(percent) + "%";
    }
    return Calculations::ToString(value) + "x";
}

// Here r is the time left, in the same unit as the two lengths. An active boost drains the bar:
// with 120 left of 300 it stands at 120 of 300. A cooldown fills it: with 150 left of 600 it
// stands at 450 of 600. Other states than the three handled give an empty range with only the time
// text. The colour is left at its default, so the caller has to set it.
SupervisorItemCard::Bar SupervisorItemControl::ProgressOf(ManagerState state, int64_t r, int64_t boostLength,
                                                          int64_t cooldownLength) {
    SupervisorItemCard::Bar bar;
    bar.text = Calculations::ToTimeString(r);
    switch (state) {
        case ManagerState::ReadyToBoost:
            bar.maximum = boostLength;
            bar.value = r;
            bar.text = TextTranslation::T("ready");
            break;
        case ManagerState::BoostIsActive:
            bar.maximum = boostLength;
            bar.value = r;
            break;
        case ManagerState::Cooldown:
            bar.maximum = cooldownLength;
            bar.value = cooldownLength - r;
            break;
        default:
            break;
    }
    return bar;
}

void SupervisorItemControl::InitializeItemCard() {
    // Fired before the new bindings exist, this ends those of the previous record; fired after
    // them, it would end the new ones too. It also runs when there is no card or record, so the
    // old bindings are gone even if nothing replaces them.
    onItemChange.OnNext(true);
    recordSubscriptions.Clear();
    SupervisorModel* record = itemModel.supervisorModel;
    if (!card || !record) return;
    card->rank = record->supervisorRank.Value();
    const auto& ranks = SupervisorModel::rankLookup();
    auto rankName = ranks.find(card->rank);
    card->managerRank = rankName == ranks.end() ? "" : rankName->second;
    card->rankColor = RankColor(card->rank);
    card->gender = record->gender.Value();
    card->managerName = record->name.Value();

    // The text depends on the whole function set, not on a single function, so all rows share it.
    const std::string boostText = BoostText(*record);
    card->functions.clear();
    const auto& names = SupervisorModel::boostFunctionName();
    for (SupervisorModel::BoostFunction function : record->Functions()) {
        auto found = names.find(function);
        std::string text = TextTranslation::T(found == names.end() ? "" : found->second);
        // Removes every "- ", so "- A - B" becomes "A B". Searching again from the front also
        // catches a pair that the removal itself has joined.
        for (size_t at = text.find("- "); at != std::string::npos; at = text.find("- ")) text.erase(at, 2);
        card->functions.push_back({function, text, boostText});
    }
    card->hotBoostText = Calculations::ToTimeString(record->boostDuration.Value());
    card->cooldownText = Calculations::ToTimeString(record->cooldownDuration.Value());

    const auto until = onItemChange.AsObservable();
    // The current state arrives on subscribing, so the bar has its colour before the progress
    // binding below first fills it; that binding keeps whatever colour it finds.
    record->managerState.ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const ManagerState& state) { ApplyState(state); })
        .AddTo(recordSubscriptions);
    GameTicker& ticker = record->workingTicker;
    // A change of the boost state or the card state also sends the ticker's current value, so the
    // bar is recomputed at once instead of at the next tick. The lambdas hold a reference into the
    // record, so this binding has to end before the record goes.
    ticker.ValueAsObservable(1)
        .Merge(record->managerState.ChangeAsObservable(false).Select(
            [&ticker](const ManagerState&) { return ticker.Value(); }))
        .Merge(onItemStateChanged.AsObservable().Select([&ticker](const bool&) { return ticker.Value(); }))
        .TakeUntil(until)
        .Subscribe([this](const int64_t& seconds) { ApplyProgress(seconds); })
        .AddTo(recordSubscriptions);
    HandleItemStateAttributes(onCancelSubscriptions.AsObservable());
    card->Changed();
}

// The progress bar and the two fixed lengths exclude each other: exactly one of them is shown. A
// hire card shows the lengths whatever state its candidate is in. States without a case keep the
// previous bar colour and info text.
void SupervisorItemControl::ApplyState(ManagerState state) {
    if (!card) return;
    const bool running = state == ManagerState::BoostIsActive || state == ManagerState::Cooldown;
    const CardState cardState = itemModel.supervisorCardState.Value();
    const bool hireCard = cardState == CardState::HireWithCash || cardState == CardState::HireWithBottleCaps;
    card->progressbarShown = running && !hireCard;
    card->cooldownValuesShown = !running || hireCard;
    card->figureState = state;
    switch (state) {
        case ManagerState::ReadyToBoost:
            card->bar.color = BarColor::BASIC_GREEN;
            break;
        case ManagerState::BoostIsActive:
            card->bar.color = BarColor::BASIC_DARK_ORANGE;
            card->boostInfoText = TextTranslation::T("Boosted for:");
            break;
        case ManagerState::Cooldown:
            card->bar.color = BarColor::BASIC_BLUE;
            card->boostInfoText = TextTranslation::T("Ready again:");
            break;
        default:
            break;
    }
    card->Changed();
}

void SupervisorItemControl::ApplyProgress(int64_t seconds) {
    SupervisorModel* record = itemModel.supervisorModel;
    if (!card || !record) return;
    // ProgressOf returns a fresh bar in the default green. Without this copy a cooldown's blue
    // would be lost at the next update.
    const BarColor color = card->bar.color;
    card->bar = ProgressOf(record->managerState.Value(), seconds, record->boostDuration.Value(),
                           record->cooldownDuration.Value());
    card->bar.color = color;
    card->Changed();
}

void SupervisorItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) {
    HandleItemStateAttributes(std::move(onCancel));
}

void SupervisorItemControl::HandleItemStateAttributes(engine::rx::Observable<bool> onCancel) {
    // Ends the button bindings of the previous card state and, through the merged stream in
    // InitializeItemCard, refreshes the bar. It has to fire before the new bindings are made,
    // since they end on the same signal.
    onItemStateChanged.OnNext(true);
    stateSubscriptions.Clear();
    if (!card) return;
    // Default buttons are hidden, so each case below sets only those it wants to show.
    card->assignButton = {};
    card->sellButton = {};
    card->buyButton = {};
    SupervisorModel* record = itemModel.supervisorModel;
    const auto until = onItemStateChanged.AsObservable().Merge(onCancel);
    switch (itemModel.supervisorCardState.Value()) {
        case CardState::Assigned:
            // An assigned supervisor cannot be sold from the card: the sell button's place serves
            // for unassigning, and OnPress reads Sell that way in this state.
            card->sellButton = {true, unassignText, ButtonColor::COLOR_ORANGE, true, false};
            break;
        case CardState::Unassigned:
            card->assignButton = {true, assignText, ButtonColor::COLOR_ORANGE, true, false};
            card->sellButton = {true, "", ButtonColor::COLOR_BLUE, true, false};
            if (record) {
                record->salesPrice.ChangeAsObservable(true)
                    .TakeUntil(until)
                    .Subscribe([this](const GigaNumber& price) {
                        if (!card) return;
                        // The price is no part of the key, so "Sell for" translates whatever it is.
                        card->sellButton.text = TextTranslation::T("Sell for") + " " + price.ToString();
                        card->Changed();
                    })
                    .AddTo(stateSubscriptions);
            }
            break;
        case CardState::HireWithCash: {
            // The button starts disabled and waits for a balance, so without a wallet or a price
            // it stays disabled.
            card->buyButton = {true, itemModel.price ? itemModel.price->ToValueString() : "", ButtonColor::COLOR_ORANGE,
                               false, false};
            MoneyCounter* cash = supervisorCohortControl
                                     ? EntityEnvironments::Current().WorldCash(supervisorCohortControl->pcId)
                                     : nullptr;
            if (cash) {
                // Only cash above the price enables the hire; the same amount is not enough.
                cash->ChangeAsObservable(true)
                    .TakeUntil(until)
                    .Subscribe([this](const GigaNumber& balance) {
                        if (!card || !itemModel.price) return;
                        card->buyButton.enabled = balance > itemModel.price->value;
                        card->Changed();
                    })
                    .AddTo(stateSubscriptions);
            }
            break;
        }
        case CardState::HireWithBottleCaps:
            // No balance is followed for this button, so it is enabled from the start.
            card->buyButton = {true, itemModel.price ? itemModel.price->ToValueString() : "", ButtonColor::COLOR_ORANGE,
                               true, true};
            break;
        default:
            break;
    }
    // The previous press binding was cleared above; a second one left alive would carry out each
    // press twice.
    card->Presses()
        .TakeUntil(until)
        .Subscribe([this](const Kind& kind) { OnPress(kind); })
        .AddTo(stateSubscriptions);
    // Whether the bar may show depends on the card state as well, so the boost state is applied
    // again although it has not changed.
    if (record) ApplyState(record->managerState.Value());
    card->Changed();
}

void SupervisorItemControl::OnPress(Kind kind) {
    SupervisorModel* record = itemModel.supervisorModel;
    if (!record || !supervisorCohortControl) return;
    // The id is a copy, so it stays valid even if the call it is passed to leads to the record's
    // removal.
    const std::string id = record->id.Value();
    switch (itemModel.supervisorCardState.Value()) {
        case CardState::Assigned:
            if (kind == Kind::Sell) supervisorCohortControl->UnassignSupervisor(id);
            break;
        case CardState::Unassigned:
            if (kind == Kind::Assign) supervisorCohortControl->AssignSupervisor(id);
            if (kind == Kind::Sell) supervisorCohortControl->SellSupervisor(id);
            break;
        case CardState::HireWithCash:
            if (kind == Kind::Buy) OnAcquireWithCash();
            break;
        case CardState::HireWithBottleCaps:
            if (kind == Kind::Buy) OnAcquireWithBottleCaps();
            break;
        default:
            break;
    }
}

// The item only borrows the record; the supervisor's control keeps owning it. For a supervisor
// built from a key and not yet loaded the record is null, and the card is then left unfilled.
void SupervisorItemControl::SetManager(SupervisorControl& supervisor) {
    itemModel.SetSupervisorModel(supervisor.supervisorModel.get());
    InitializeItemCard();
}

void SupervisorItemControl::SetAssignState(SupervisorModel::AssignState state) {
    SetCardState(SupervisorItemModel::CardStateOf(static_cast<int32_t>(state)));
}

void SupervisorItemControl::SetCardState(CardState state) {
    // The new state is stored first, because rebuilding the buttons reads it from the model.
    itemModel.supervisorCardState.SetValue(state);
    HandleItemStateAttributes(onCancelSubscriptions.AsObservable());
}

void SupervisorItemControl::Run(std::unique_ptr<HireCandidateAction> action) {
    // Finished hires are dropped only here, at the start of the next one, so an action outlives
    // its running task.
    std::erase_if(pendingHires, [](const PendingHire& hire) { return hire.task.IsCompleted(); });
    // The pointer is taken before the move: the braces below are evaluated left to right, so
    // action is already empty when Execute is called. The action itself stays at its address when
    // the vector grows.
    HireCandidateAction* running = action.get();
    pendingHires.push_back({std::move(action), running->Execute()});
}

void SupervisorItemControl::OnAcquireWithCash() {
    if (!supervisorCohortControl) return;
    // Only the wallet that pays is filled in: cash of the cohort's own world here, supercash in
    // the bottle caps hire.
    Wallets wallets;
    wallets.cash = EntityEnvironments::Current().WorldCash(supervisorCohortControl->pcId);
    Run(std::make_unique<HireCandidateAction>(supervisorCohortControl, itemModel.supervisorModel, HireMode::WithCash,
                                              wallets));
}

void SupervisorItemControl::OnAcquireWithBottleCaps() {
    if (!supervisorCohortControl) return;
    Wallets wallets;
    wallets.supercash = EntityEnvironments::Current().Supercash();
    Run(std::make_unique<HireCandidateAction>(supervisorCohortControl, itemModel.supervisorModel,
                                              HireMode::WithSupercash, wallets));
}

engine::Task<void> SupervisorItemControl::OnAcquireForFree(HireMode hiremode, GameEvent::EventType eventType) {
    // The action lives in this coroutine's frame until the hire is done, so unlike the paid hires
    // it needs no entry in pendingHires.
    HireCandidateAction hire =
        HireCandidateAction::Free(supervisorCohortControl, itemModel.supervisorModel, hiremode, eventType);
    co_await hire.Execute();
}

// Ends the bindings before the card and the record pointer they use are dropped. The record signal
// goes first, so the card state signal no longer triggers a progress update. The cohort
// subscription stays, but without a record it matches no further sale. A later OnLoaded makes a
// new card, which stays unfilled until SetManager gives the item a record.
void SupervisorItemControl::DestroyItem() {
    onItemChange.OnNext(true);
    onItemStateChanged.OnNext(true);
    OnItemIsHidden();
    stateSubscriptions.Clear();
    recordSubscriptions.Clear();
    card.reset();
    itemModel.supervisorModel = nullptr;
}

}  // namespace game
