/*
 * Runs one row of the statistics list: it creates the row's view, fills it from an entity's record
 * and keeps it current while its area is listed. The constructor resolves the supervisor behind
 * the entity, InitializeElement writes the values that are set once per call, and
 * HandleSubscription binds the rest to streams. A change of the supervisor state leads to
 * updateSupervisor, which drops the bindings of the former supervisor and builds new ones for the
 * card. Clicks travel the other way, from the row's buttons to the entity's supervisor cohort.
 * Views are held through weak references and looked up again in each callback, so a row that is
 * gone is skipped.
 */
#include "chain/views/DetailStatisticsElementControl.h"

#include "chain/BalancingHandler.h"
#include "chain/views/DetailStatisticsElement.h"
#include "chain/views/ProductionStatisticsElement.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/views/StatisticsModal.h"
#include "chain/views/StatisticsModalHandler.h"
#include "core/values/Calculations.h"
#include "engine/Log.h"
#include "entities/farm/StandardFarmHandler.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "ui/localisation/Translator.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/WorldConfigHandler.h"

namespace game {

namespace {

using Type = ProductiveEntityModel::ProductiveType;
using State = SupervisorModel::ManagerState;
using BarColor = ProgressbarControl::Color;
using ButtonColor = TemplateButton::ButtonColor;

}  // namespace

// The record must not be null, because it is dereferenced below to find the entity. The modal may
// be null; then there is no list to clone into and the control stays without a row.
DetailStatisticsElementControl::DetailStatisticsElementControl(std::shared_ptr<ProductionStatisticsElement> record,
                                                               StatisticsModal* modal, StatisticsModalHandler* handler)
    : relatedStatisticsElement(std::move(record)), statisticsModal(modal), statisticsModalHandler(handler) {
    // The registry is asked for only while it is not shutting down, and the row is cloned only
    // when both a template and a list panel exist.
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    engine::GameObject* list = modal ? modal->listPanel.get() : nullptr;
    if (registry && registry->detailStatisticsElementTemplate.build && list) {
        engine::GameObject* row = engine::GameObject::Instantiate(registry->detailStatisticsElementTemplate, list);
        relatedElement = row->GetComponent<DetailStatisticsElement>();
    }
    // Without a row the control still exists. InitializeElement and HandleSubscription then return
    // early, so callers need no special case.
    if (!relatedElement.get()) engine::Log::Error("[DetailStatisticsElementControl] no statistics row template");
    if (DetailStatisticsElement* row = relatedElement.get()) itemCard = row->GetItemCard();
    SetRelatedEntity(&relatedStatisticsElement->GetRelatedEntity());
}

DetailStatisticsElementControl::~DetailStatisticsElementControl() = default;

DetailStatisticsElement* DetailStatisticsElementControl::GetRelatedElement() const { return relatedElement.get(); }

// Ends a stream at whichever comes first, the area switch or the closing of the dialog. If the
// dialog is gone the stream comes back without that limit, but HandleSubscription, where all
// bindings start, returns before that when there is no dialog.
template <class T>
engine::rx::Observable<T> DetailStatisticsElementControl::Bound(const engine::rx::Observable<T>& stream) const {
    StatisticsModal* modal = statisticsModal.get();
    if (!modal) return stream;
    return stream.TakeUntil(modal->SwitchAreaAsObservable()).TakeUntil(modal->CloseAsObservable());
}

// Follows the chain from entity to boost link to supervisor to model, and a gap at any step leaves
// everything after it null. The results are cached raw pointers, so this has to run again whenever
// another supervisor may be assigned; updateSupervisor does so with the same entity.
void DetailStatisticsElementControl::SetRelatedEntity(ProductiveEntityControl* entity) {
    relatedEntity = entity;
    SupervisorBoostControl* link = entity ? entity->GetSupervisorBoostControl() : nullptr;
    relatedSupervisor = link ? link->supervisorControl : nullptr;
    supervisorModel = relatedSupervisor ? relatedSupervisor->GetSupervisorModel() : nullptr;
}

void DetailStatisticsElementControl::InitializeElement() {
    DetailStatisticsElement* row = relatedElement.get();
    if (!row || !relatedEntity) return;
    const ProductionStatisticsElement& record = *relatedStatisticsElement;
    row->SetType(record.GetEntityType());
    if (!WorldConfigHandler::IsShuttingDown()) {
        row->SetEntityText(WorldConfigHandler::Instance()->GetEntityName(relatedEntity->pcId, record.GetEntityType(),
                                                                         record.GetEntityNumber()));
    }
    // From here on only farm floors are handled. The worker numbers are read once and not bound,
    // so a later change shows up only after another call of InitializeElement.
    if (record.GetEntityType() != Type::StandardFarm) return;
    auto* farm = dynamic_cast<StandardFarmHandler*>(relatedEntity);
    if (!farm || !farm->farmModel().numberOfWorkers || BalancingHandler::IsShuttingDown()) return;
    row->SetWorkerCount(std::to_string(farm->farmModel().numberOfWorkers->currentValue),
                        std::to_string(BalancingHandler::Instance()->GetMaxWorkers(*farm)));
}

// Binds the row for one listing and may be called again for the next one. The callbacks capture
// this control, so it has to outlive its bindings.
void DetailStatisticsElementControl::HandleSubscription() {
    DetailStatisticsElement* row = relatedElement.get();
    StatisticsModal* modal = statisticsModal.get();
    if (!row || !modal || !relatedEntity) return;
    // The bindings of the last listing have ended with it.
    subscriptions.Clear();
    ProductionStatisticsElement& record = *relatedStatisticsElement;
    if (StatisticsSupervisorItemCard* card = itemCard.get()) {
        if (QuencholaSupervisor* figure = card->supervisorPerson.get())
            figure->SetMaskInteraction(engine::SpriteRenderer::MaskInteraction::VisibleOutsideMask);
    }
    if (SupervisorBoostControl* link = relatedEntity->GetSupervisorBoostControl()) {
        subscriptions.Add(Bound(link->SupervisorState.ChangeAsObservable(true)).Subscribe([this](const ManagerState&) {
            updateSupervisor();
        }));
    } else {
        // With no boost link there is no state stream to trigger the update, so the card is
        // settled once here.
        updateSupervisor();
    }
    if (SimpleButton* assign = row->GetAssignManagerButton()) {
        subscriptions.Add(Bound(assign->ButtonClickAsObservable()).Subscribe([this](const ButtonType&) {
            // The cohort is looked up at the time of the click, not when binding. Without one the
            // click does nothing.
            if (SupervisorCohortControl* cohort = relatedEntity->GetSupervisorCohortControl())
                cohort->OpenSupervisorModal(relatedEntity);
        }));
    }
    // The record gets only the closing of the dialog as its end, not the area switch, unlike the
    // row's own bindings. Select turns the close type into the bool signal handed over.
    record.TriggerSubscriptionsUntil(modal->CloseAsObservable().Select([](const ModalControl::CloseType&) { return true; }));
    subscriptions.Add(Bound(record.GetProductionRate().ChangeAsObservable(true)).Subscribe(
        [this](const GigaNumber& rate) {
            if (DetailStatisticsElement* r = relatedElement.get()) r->SetPerformanceText(rate);
        }));
    subscriptions.Add(Bound(record.GetProductionShare().ChangeAsObservable(true)).Subscribe(
        [this](const float& share) {
            if (DetailStatisticsElement* r = relatedElement.get()) r->SetShareText(share);
        }));
    subscriptions.Add(Bound(record.GetIsBoosted().ChangeAsObservable(true)).Subscribe([this](const bool& boosted) {
        // The header is refreshed on each boost change even if the row itself no longer exists.
        if (statisticsModalHandler) statisticsModalHandler->HandleHeaderBoost();
        if (DetailStatisticsElement* r = relatedElement.get()) r->SetIsBoosted(boosted);
    }));
    if (TemplateButton* boost = row->GetBoostButton()) {
        subscriptions.Add(
            Bound(boost->ButtonClickAsObservable()).Subscribe([this](const ButtonType&) { onBoostManager(); }));
    }
    if (record.GetEntityType() == Type::StandardFarm) handleAddTreeButton();
    subscriptions.Add(Bound(record.GetEntityLevel().ChangeAsObservable(true)).Subscribe(
        [this](const int32_t& level) {
            if (DetailStatisticsElement* r = relatedElement.get()) r->SetLevelCounter(level);
        }));
}

// Binds the tree count of a farm floor, which also decides whether the row is visible: a floor
// with 0 trees is hidden and reappears with its first tree.
void DetailStatisticsElementControl::handleAddTreeButton() {
    auto* farm = dynamic_cast<StandardFarmHandler*>(relatedEntity);
    if (!farm || !relatedElement.get()) return;
    subscriptions.Add(Bound(farm->GetTreeHandler().GetTreeNumber().ChangeAsObservable(true))
                          .Subscribe([this](const int32_t& count) {
                              DetailStatisticsElement* row = relatedElement.get();
                              if (!row) return;
                              row->SetTreeCount(count, StandardFarmModel::GetMaxTreeNumber());
                              if (count > 0) {
                                  row->Show();
                              } else {
                                  row->Hide();
                              }
                          }));
}

// Rebuilds the supervisor card from the current assignment. It runs for every emission of the
// link's state, so it first has to remove what an earlier run has bound.
void DetailStatisticsElementControl::updateSupervisor() {
    SetRelatedEntity(relatedEntity);
    // The signal goes out before the new streams listen to it, so it ends only those of the former
    // supervisor. Sent after they subscribe, it would end the new ones at once.
    onSupervisorChange.OnNext(true);
    supervisorSubscriptions.Clear();
    DetailStatisticsElement* row = relatedElement.get();
    StatisticsSupervisorItemCard* card = itemCard.get();
    if (!row) return;
    SupervisorBoostControl* link = relatedEntity ? relatedEntity->GetSupervisorBoostControl() : nullptr;
    const ManagerState linkState = link ? link->SupervisorState.Value() : State::NoShow;
    // A missing link counts as NoShow. The old bindings are already gone at this point, so nothing
    // writes to the assigned card while the hint is shown.
    if (!supervisorModel || linkState == State::NoShow || linkState == State::Placeholder) {
        row->ShowManagerCard(false);
        return;
    }
    row->ShowManagerCard(true);
    SupervisorModel& model = *supervisorModel;
    const auto until = onSupervisorChange.AsObservable();
    supervisorSubscriptions.Add(Bound(model.managerState.ChangeAsObservable(true))
                                    .TakeUntil(until)
                                    .Subscribe([this](const ManagerState& state) { onBoostStateChange(state); }));
    GameTicker& ticker = model.workingTicker;
    // Merges the ticker's own readings with one reading per state change. The bar's range and text
    // depend on the state, so a change has to redraw it without waiting for the next tick. The
    // ticker is captured by reference and belongs to the model, which must live as long as this
    // binding.
    auto readings = ticker.ValueAsObservable(1).Merge(
        model.managerState.ChangeAsObservable(true).Select([&ticker](const ManagerState&) { return ticker.Value(); }));
    supervisorSubscriptions.Add(Bound(readings).TakeUntil(until).Subscribe(
        [this](const int64_t& seconds) { onWorkingDurationChange(seconds); }));
    // Apart from the state, these values are read once per run; a changed name or duration appears
    // with the next updateSupervisor.
    if (card) {
        card->SetManagerRank(model.supervisorRank.Value());
        card->SetGender(model.gender.Value());
        card->SetManagerName(model.name.Value());
        card->SetBoostsFunctions(model.Functions());
        card->SetSupervisorState(model.managerState.Value());
        card->SetTotalHotBoostedText(Calculations::ToTimeString(model.boostDuration.Value()));
        card->SetTotalCooldownText(Calculations::ToTimeString(model.cooldownDuration.Value()));
    }
    handleBoostFactor();
}

void DetailStatisticsElementControl::onBoostStateChange(ManagerState state) {
    StatisticsSupervisorItemCard* card = itemCard.get();
    DetailStatisticsElement* row = relatedElement.get();
    if (!card || !row) return;
    card->SetSupervisorState(state);
    ProgressbarControl* bar = card->GetProgressBarControl();
    TemplateButton* boost = row->GetBoostButton();
    engine::GameObject* bubble = row->GetBoostButtonBubble();
    Translator& t = Translator::Instance();
    switch (state) {
        // The info text is left alone here, since the card shows the two total durations instead
        // of the bar in this state.
        case State::ReadyToBoost:
            if (bar) bar->SetColor(BarColor::BASIC_GREEN);
            if (boost) boost->SetColor(ButtonColor::COLOR_BLUE);
            if (bubble) bubble->SetActive(true);
            break;
        case State::BoostIsActive:
            if (bar) bar->SetColor(BarColor::BASIC_DARK_ORANGE);
            card->SetBoostInfoText(t.T("Boosted for:"));
            if (boost) boost->SetColor(ButtonColor::COLOR_DISABLED);
            if (bubble) bubble->SetActive(false);
            break;
        case State::Cooldown:
            if (bar) bar->SetColor(BarColor::BASIC_BLUE);
            card->SetBoostInfoText(t.T("Ready again:"));
            if (boost) boost->SetColor(ButtonColor::COLOR_DISABLED);
            if (bubble) bubble->SetActive(false);
            break;
        case State::NoShow:
        case State::Placeholder:
            break;
    }
}

// Draws the ticker's seconds on the bar, with the range taken from the current state. For a boost
// the value is the remaining figure itself, so the bar shrinks as the seconds fall.
void DetailStatisticsElementControl::onWorkingDurationChange(int64_t seconds) {
    StatisticsSupervisorItemCard* card = itemCard.get();
    ProgressbarControl* bar = card ? card->GetProgressBarControl() : nullptr;
    if (!bar || !supervisorModel) return;
    const ManagerState state = supervisorModel->managerState.Value();
    float maximum = 0;
    float value = 0;
    if (state == State::ReadyToBoost || state == State::BoostIsActive) {
        maximum = static_cast<float>(supervisorModel->boostDuration.Value());
        value = static_cast<float>(seconds);
    } else if (state == State::Cooldown) {
        maximum = static_cast<float>(supervisorModel->cooldownDuration.Value());
        // Inverted so that the bar grows during the cooldown: with a duration of 600 and 150
        // seconds on the ticker it stands at 450 of 600, while the text still shows the time for
        // 150.
        value = static_cast<float>(supervisorModel->cooldownDuration.Value() - seconds);
    }
    bar->SetMinValue(0);
    bar->SetMaxValue(maximum);
    bar->SetValue(value);
    bar->SetGhostValue(0);
    bar->SetText(state == State::ReadyToBoost ? Translator::Instance().T("ready") : Calculations::ToTimeString(seconds));
}

void DetailStatisticsElementControl::handleBoostFactor() {
    StatisticsSupervisorItemCard* card = itemCard.get();
    if (!card || !supervisorModel) return;
    const float value = supervisorModel->boostValue.Value();
    const SupervisorModel::FunctionSet functions = supervisorModel->Functions();
    // A discount is a fraction shown as a negative percentage, so 0.25 becomes "-25%"; other
    // boosts are factors followed by "x". MoneyDiscount decides the format even if the supervisor
    // has further functions.
    const std::string text = functions.count(SupervisorModel::BoostFunction::MoneyDiscount)
                                 ? "-" + Calculations::ToRoundedString(static_cast<double>(value) * 100.0, 0) + "%"
                                 : Calculations::ToString(value) + "x";
    card->SetBoostValue(text, supervisorModel->supervisorRank.Value());
}

// Only passes the request on, naming the entity by its number. The row is not touched here; it
// follows through the state streams.
void DetailStatisticsElementControl::onBoostManager() {
    if (!relatedEntity) return;
    if (SupervisorCohortControl* cohort = relatedEntity->GetSupervisorCohortControl())
        cohort->ActivateBoost(relatedEntity->GetEntityNumber());
}

}  // namespace game
