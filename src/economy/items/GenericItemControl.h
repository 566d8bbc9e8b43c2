#pragma once

#include <cstdint>
#include <string>

#include "core/values/ObservableType.h"
#include "economy/items/GenericItemModel.h"
#include "economy/items/ItemCard.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "services/events/GameEvent.h"
#include "supervisors/HireSupervisorControl.h"

namespace game {

// The controller between one item model and its card: it makes and fills the card, binds the card's
// buttons while the card is shown, and turns a press of the main button into what the item's state
// calls for. Every hook is a no-op here; each kind overrides the ones it needs. At most one set of
// card subscriptions is live: showing ends the previous set before binding anew, hiding ends it, and
// so does the control's end.
class GenericItemControl {
public:
    using ItemState = GenericItemModel::ItemState;
    enum class DailyRewardState : int32_t { Collected = 0, CurrentReward = 1, FutureReward = 2 };

    static constexpr const char* NO_BUTTON_ACTION = "No button action defined";

    explicit GenericItemControl(GenericItemModel& model);
    virtual ~GenericItemControl();
    GenericItemControl(const GenericItemControl&) = delete;
    GenericItemControl& operator=(const GenericItemControl&) = delete;

    // Makes the card (createItemCardInstance).
    virtual void OnLoaded();
    // A new card from the standard template; null without one.
    virtual ItemCard* createItemCardInstance();
    // Fills the card from the model.
    virtual void InitializeItemCard() = 0;
    // Seconds the reward lasts; 0 for rewards that do not run out.
    virtual int64_t GetRewardDuration();
    // Subscribes to the card's buttons and the model until the signal fires; bind through Bind.
    virtual void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) = 0;
    // Reacts to a state change.
    virtual void HandleItemStateAttributes(engine::rx::Observable<bool> onCancel);
    virtual void OnAcquireWithFiat() {}
    virtual void OnAcquireWithBottleCaps() {}
    virtual void OnAcquireWithAd() {}
    virtual void OnAcquireWithCash() {}
    // Free supervisor hires take the hire mode and the event to raise.
    virtual engine::Task<void> OnAcquireForFree(HireSupervisorControl::HireMode hiremode,
                                                GameEvent::EventType eventType);
    virtual void OnUseItem() {}
    virtual void OnReferenceClick() {}
    virtual engine::Task<void> OnAcquireForFree();
    virtual void OnCollectDailyReward() {}
    // Grants the item as a daily reward, doubled with the ad boost.
    virtual void CollectAsDailyReward(bool adBoost = false) = 0;
    // The reward as calendar tiles and the reward pop-up show it, doubled with the ad boost.
    virtual std::string GetRewardValueString(bool adBoost = false) = 0;
    virtual void OnInfoButtonClick() {}

    std::string GetName() const;
    void InitializeAsDailyReward(DailyRewardState state, int32_t day);
    void SetDailyRewardState(DailyRewardState state) { dailyRewardState = state; }
    DailyRewardState GetDailyRewardState() const { return dailyRewardState; }
    void SetDailyRewardDay(int32_t day) { dailyRewardDay = day; }
    int32_t GetDailyRewardDay() const { return dailyRewardDay; }
    void SetRewardAdBoostable(bool boostable) { adBoostable = boostable; }
    bool GetRewardAdBoostable() const { return adBoostable; }
    // Hook of the pack kinds in the calendar, instead of a shop card.
    virtual void HandleDailyRewardStates(bool /*isChecked*/) {}

    // The screen shows the card: the previous subscriptions end, the buttons are bound anew.
    void OnItemIsShown();
    void OnItemIsHidden();
    void SetItemState(ItemState state);
    void SetCount(int32_t number);
    // The main button's dispatch by the model's current state.
    void OnButtonClick();

    GenericItemModel& Model() const { return *genericItemModel; }
    // Null before OnLoaded, or once the screen destroyed the card.
    ItemCard* GetItemCard() const { return itemCardControl.get(); }

protected:
    // The card a kind adopts instead of making one.
    void AdoptItemCard(ItemCard* card) { itemCardControl = card; }
    // Keeps the subscription until the cancel signal fires or the control ends.
    template <class T, class F>
    void Bind(const engine::rx::Observable<T>& stream, F onNext) {
        stream.TakeUntil(onCancelSubscriptions.AsObservable())
            .Subscribe([onNext](const T&) { onNext(); })
            .AddTo(cardSubscriptions);
    }
    // The card's main button to OnButtonClick; what most kinds bind.
    void BindMainButton();
    ItemCard* NewCardFrom(const engine::Prefab& prefab);

    // Never null; kinds that swap their model replace it.
    GenericItemModel* genericItemModel;
    engine::WeakRef<ItemCard> itemCardControl;
    DailyRewardState dailyRewardState = DailyRewardState::FutureReward;
    int32_t dailyRewardDay = 0;
    bool adBoostable = false;
    engine::rx::Subject<bool> onCancelSubscriptions;

private:
    engine::rx::Subscriptions cardSubscriptions;
};

template <>
struct EnumNames<GenericItemControl::DailyRewardState> {
    using E = GenericItemControl::DailyRewardState;
    static constexpr EnumEntry<E> entries[] = {
        {E::Collected, "Collected"}, {E::CurrentReward, "CurrentReward"}, {E::FutureReward, "FutureReward"}};
};

}  // namespace game
