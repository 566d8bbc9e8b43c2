#include "ui/hud/ScrollingHandler.h"

#include "core/state/ServiceCalls.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "world/scene/WorldControl.h"

namespace game {

namespace {

template <class List, class F>
uint64_t Append(List& list, uint64_t& nextId, F listener) {
    const uint64_t id = nextId++;
    list.emplace_back(id, std::move(listener));
    return id;
}

template <class List>
void Remove(List& list, uint64_t id) {
    std::erase_if(list, [id](const auto& e) { return e.first == id; });
}

// Copied first: a listener may subscribe or unsubscribe while it is called.
template <class List, class V>
void Invoke(const List& list, V value) {
    const List listeners = list;
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(value);
    }
}

}  // namespace

void ScrollingHandler::OnSavegameWasLoaded() {
    ServiceCalls::Record("ScrollingHandler.OnSavegameWasLoaded");
    ModalHandler* modals = ModalHandler::Instance();
    if (!modals) return;
    modalVeto = modals->isAnyModalActive.ChangeAsObservable(true)
                    .TakeUntil(shutdown.AsObservable())
                    .Subscribe([this](const bool& active) { IsAnyModalActive(active); });
}

void ScrollingHandler::SetWorldControl(WorldControl* control) {
    if (WorldControl* previous = relatedWorldControl.get()) {
        previous->UnsubscribeOnLowerBoundYChange(relatedLowerId);
        previous->UnsubscribeOnUpperBoundYChange(relatedUpperId);
    }
    relatedWorldControl = control;
    relatedLowerId = relatedUpperId = 0;
    if (control) {
        relatedLowerId = control->SubscribeOnLowerBoundYChange([this](float b) { SetLowerBoundY(b); }, true);
        relatedUpperId = control->SubscribeOnUpperBoundYChange([this](float b) { SetUpperBoundY(b); }, true);
    }
    MoveCameraToBasePosition();
}

void ScrollingHandler::OnDestroy() {
    if (WorldControl* previous = relatedWorldControl.get()) {
        previous->UnsubscribeOnLowerBoundYChange(relatedLowerId);
        previous->UnsubscribeOnUpperBoundYChange(relatedUpperId);
    }
    relatedWorldControl = nullptr;
    Singleton<ScrollingHandler>::OnDestroy();
}

void ScrollingHandler::MoveCameraToBasePosition() {
    if (Game* game = gameHandler.get()) game->MoveCameraToBasePosition();
}

void ScrollingHandler::SetLowerBoundY(float bound) {
    lowerBoundY = bound;
    Invoke(lowerBoundListener, bound);
}

void ScrollingHandler::SetUpperBoundY(float bound) {
    upperBoundY = bound;
    Invoke(upperBoundListener, bound);
}

void ScrollingHandler::SetScrollingActiveModal(bool active) {
    scrollingActiveModal = active;
    setScrollingActive();
}

void ScrollingHandler::SetScrollingActiveFocusRing(bool active) {
    scrollingActiveFocusRing = active;
    setScrollingActive();
}

void ScrollingHandler::SetScrollingActiveOnboardingPerson(bool active) {
    scrollingActiveOnboardingPerson = active;
    setScrollingActive();
}

void ScrollingHandler::setScrollingActive() {
    bool result;
    {
        std::lock_guard<std::mutex> lock(c_lock);
        scrollingIsActive =
            scrollingActiveFocusRing && scrollingActiveModal && scrollingActiveOnboardingPerson;
        result = scrollingIsActive;
    }
    // Every call notifies, also when the result did not change.
    Invoke(scrollingListener, result);
}

engine::rx::Observable<bool> ScrollingHandler::BetterScrollToPosition(const engine::Vector3& target) {
    if (Game* game = gameHandler.get()) return game->BetterScrollToPosition(target);
    return engine::rx::Observable<bool>::Empty();
}

void ScrollingHandler::ScrollToPosition(const engine::Vector3& target) {
    if (Game* game = gameHandler.get()) game->ScrollToPosition(target);
}

bool ScrollingHandler::IsScrollTargetReached(const engine::Vector3& target) const {
    Game* game = gameHandler.get();
    return game && game->IsScrollTargetReached(target);
}

uint64_t ScrollingHandler::SubscribeOnLowerBoundYChange(LowerBoundEvent listener, bool triggerOnSubscribe) {
    const uint64_t id = Append(lowerBoundListener, nextListenerId, listener);
    if (triggerOnSubscribe && listener) listener(lowerBoundY);
    return id;
}

void ScrollingHandler::UnsubscribeOnLowerBoundYChange(uint64_t listenerId) {
    Remove(lowerBoundListener, listenerId);
}

uint64_t ScrollingHandler::SubscribeOnUpperBoundYChange(UpperBoundEvent listener, bool triggerOnSubscribe) {
    const uint64_t id = Append(upperBoundListener, nextListenerId, listener);
    if (triggerOnSubscribe && listener) listener(upperBoundY);
    return id;
}

void ScrollingHandler::UnsubscribeOnUpperBoundYChange(uint64_t listenerId) {
    Remove(upperBoundListener, listenerId);
}

uint64_t ScrollingHandler::SubscribeOnScrollingIsActiveChange(ScrollingActiveEvent listener,
                                                              bool triggerOnSubscribe) {
    const uint64_t id = Append(scrollingListener, nextListenerId, listener);
    if (triggerOnSubscribe && listener) listener(scrollingIsActive);
    return id;
}

void ScrollingHandler::UnsubscribeOnScrollingIsActiveChange(uint64_t listenerId) {
    Remove(scrollingListener, listenerId);
}

uint64_t ScrollingHandler::SubscribeOnScrolling(Game::ScrollingEvent listener) {
    Game* game = gameHandler.get();
    return game ? game->SubscribeOnScrolling(std::move(listener)) : 0;
}

void ScrollingHandler::UnsubscribeOnScrolling(uint64_t listenerId) {
    if (Game* game = gameHandler.get()) game->UnsubscribeOnScrolling(listenerId);
}

engine::Task<void> ScrollingHandler::DeactivateHandleSlowDownMovementForSeconds(int32_t seconds) {
    if (Game* game = gameHandler.get()) game->SetScrollBarScroll(true);
    co_await engine::Delay(static_cast<double>(seconds));
    if (Game* game = gameHandler.get()) game->SetScrollBarScroll(false);
}

}  // namespace game
