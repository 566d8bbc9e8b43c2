/*
 * Runs the life of an item card: loading creates it, showing binds its buttons, and a press is
 * routed to the hook that matches the model's state. Bindings made through Bind hang on two
 * things, the cancel signal and the subscription list, and showing, hiding and destruction fire
 * the first and clear the second. Derived kinds supply the filling, binding and acquiring, while
 * the base keeps the order of these steps.
 */
#include "economy/items/GenericItemControl.h"

#include "economy/items/ItemEnvironment.h"
#include "engine/Log.h"

namespace game {

GenericItemControl::GenericItemControl(GenericItemModel& model) : genericItemModel(&model) {}

GenericItemControl::~GenericItemControl() {
    onCancelSubscriptions.OnNext(true);
    cardSubscriptions.Clear();
}

// The result may be null when no card could be made, so code that uses the card tests GetItemCard
// first.
void GenericItemControl::OnLoaded() { itemCardControl = createItemCardInstance(); }

ItemCard* GenericItemControl::createItemCardInstance() {
    return NewCardFrom(ItemEnvironments::Current().CardTemplateOf(ItemEnvironment::CardTemplate::Standard));
}

ItemCard* GenericItemControl::NewCardFrom(const engine::Prefab& prefab) {
    if (!prefab.build) {
        engine::Log::Error("[GenericItemControl] No card template for " + GetName());
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Instantiate(prefab);
    ItemCard* card = object->GetComponent<ItemCard>();
    // The instance is destroyed here so that no cardless object stays behind; the return below
    // then yields null.
    if (!card) {
        engine::Log::Error("[GenericItemControl] The card template carries no item card");
        engine::GameObject::Destroy(object);
    }
    return card;
}

int64_t GenericItemControl::GetRewardDuration() { return 0; }

void GenericItemControl::HandleItemStateAttributes(engine::rx::Observable<bool>) {}

engine::Task<void> GenericItemControl::OnAcquireForFree(HireSupervisorControl::HireMode, GameEvent::EventType) {
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> GenericItemControl::OnAcquireForFree() { return engine::Task<void>::CompletedTask(); }

std::string GenericItemControl::GetName() const { return genericItemModel->name.Value(); }

void GenericItemControl::InitializeAsDailyReward(DailyRewardState state, int32_t day) {
    genericItemModel->itemState.SetValue(ItemState::DailyReward);
    dailyRewardState = state;
    dailyRewardDay = day;
    // Runs last so that an override can already read the new state, reward state and day.
    HandleItemStateAttributes(onCancelSubscriptions.AsObservable());
}

void GenericItemControl::OnItemIsShown() {
    // The signal must fire before the new bindings exist, or it would end them too. Without this
    // cleanup, showing a card twice would make one press call OnButtonClick twice.
    onCancelSubscriptions.OnNext(true);
    cardSubscriptions.Clear();
    HandleItemCardSubscriptions(onCancelSubscriptions.AsObservable());
}

void GenericItemControl::OnItemIsHidden() {
    onCancelSubscriptions.OnNext(true);
    cardSubscriptions.Clear();
}

void GenericItemControl::SetItemState(ItemState state) {
    genericItemModel->itemState.SetValue(state);
    HandleItemStateAttributes(onCancelSubscriptions.AsObservable());
}

void GenericItemControl::SetCount(int32_t number) {
    // Kinds that do not stack have a null count, and the call then does nothing.
    if (genericItemModel->count) genericItemModel->count->SetValue(number);
}

void GenericItemControl::BindMainButton() {
    if (ItemCard* card = GetItemCard()) Bind(card->MainButtonClicks(), [this] { OnButtonClick(); });
}

void GenericItemControl::OnButtonClick() {
    // The state is read at the moment of the press, so a state change needs no new binding.
    switch (genericItemModel->itemState.Value()) {
        case ItemState::Reference: OnReferenceClick(); return;
        case ItemState::BuyableWithAd: OnAcquireWithAd(); return;
        case ItemState::BuyableWithFiat: OnAcquireWithFiat(); return;
        case ItemState::BuyableWithBottleCaps: OnAcquireWithBottleCaps(); return;
        case ItemState::BuyableWithCash: OnAcquireWithCash(); return;
        case ItemState::Free: {
            // Not awaited: a free acquisition finishes on its own.
            engine::Forget(OnAcquireForFree(), "free acquisition of " + GetName());
            return;
        }
        // Collected shares the branch of Active: both use the item.
        case ItemState::Collected:
        case ItemState::Active: OnUseItem(); return;
        case ItemState::DailyReward: return;
        // Only SoldOut, or a value outside the enumeration, reaches the log line; DailyReward
        // returns silently.
        case ItemState::SoldOut: break;
    }
    engine::Log::Info(NO_BUTTON_ACTION);
}

}  // namespace game
