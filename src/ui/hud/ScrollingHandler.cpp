/*
 * Combines three independent vetoes into one scrolling state, relays the bounds of the current
 * world control and forwards scroll requests to the registered camera controller. Bounds and state
 * are stored before they are published, so a listener that reads the getters sees the new value.
 * Without a controller, camera requests do nothing or return an empty or negative answer.
 */
#include "ui/hud/ScrollingHandler.h"

#include "core/state/ServiceCalls.h"
#include "ui/dialogs/OpenDialogs.h"
#include "world/scene/WorldControl.h"

namespace game {

// Shared by the three listener lists. The subscription is stored under the new id, and erasing
// that entry is how the Unsubscribe methods end it. An empty listener still uses up an id but is
// neither stored nor called.
template <class V, class F>
uint64_t ScrollingHandler::Add(Listeners<V>& list, F listener, bool triggerOnSubscribe, V current) {
    // Ids start at 1 and the lists share the counter, so 0 names no listener and no two lists hand
    // out the same id.
    const uint64_t id = nextListenerId++;
    // The lambda keeps its own copy, which leaves the listener usable for the immediate call
    // below.
    if (listener) list.byId.emplace(id, list.changes.Subscribe([listener](const V& v) { listener(v); }));
    if (triggerOnSubscribe && listener) listener(current);
    return id;
}

void ScrollingHandler::OnSavegameWasLoaded() {
    ServiceCalls::Record("ScrollingHandler.OnSavegameWasLoaded");
    // Passing true asks for the current value as well, so a dialog that is already open blocks
    // scrolling from the start.
    modalVeto = OpenDialogs::AnyOpen().ChangeAsObservable(true)
                    .TakeUntil(shutdown.AsObservable())
                    .Subscribe([this](const bool& active) { IsAnyModalActive(active); });
}

void ScrollingHandler::SetWorldControl(WorldControl* control) {
    // The previous scene has to be released first; otherwise its later bound changes would
    // overwrite those of the new one.
    if (WorldControl* previous = relatedWorldControl.get()) {
        previous->UnsubscribeOnLowerBoundYChange(relatedLowerId);
        previous->UnsubscribeOnUpperBoundYChange(relatedUpperId);
    }
    relatedWorldControl = control;
    relatedLowerId = relatedUpperId = 0;
    if (control) {
        // Passing true delivers the present bound during the call, so both bounds belong to the
        // new scene before the camera is moved below.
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
    lowerBoundListener.changes.OnNext(bound);
}

void ScrollingHandler::SetUpperBoundY(float bound) {
    upperBoundY = bound;
    upperBoundListener.changes.OnNext(bound);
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

// All three flags must be true: an open dialog alone sets scrollingActiveModal to false and stops
// scrolling, and closing it resumes scrolling only if the other two still allow it.
void ScrollingHandler::setScrollingActive() {
    bool result;
    {
        std::lock_guard<std::mutex> lock(c_lock);
        scrollingIsActive =
            scrollingActiveFocusRing && scrollingActiveModal && scrollingActiveOnboardingPerson;
        // The result is copied under the lock and published after its release, because a listener
        // that calls one of the setters would otherwise block on this non-recursive mutex.
        result = scrollingIsActive;
    }
    // Every call notifies, also when the result did not change.
    scrollingListener.changes.OnNext(result);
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
    return Add(lowerBoundListener, std::move(listener), triggerOnSubscribe, lowerBoundY);
}

void ScrollingHandler::UnsubscribeOnLowerBoundYChange(uint64_t listenerId) {
    lowerBoundListener.byId.erase(listenerId);
}

uint64_t ScrollingHandler::SubscribeOnUpperBoundYChange(UpperBoundEvent listener, bool triggerOnSubscribe) {
    return Add(upperBoundListener, std::move(listener), triggerOnSubscribe, upperBoundY);
}

void ScrollingHandler::UnsubscribeOnUpperBoundYChange(uint64_t listenerId) {
    upperBoundListener.byId.erase(listenerId);
}

uint64_t ScrollingHandler::SubscribeOnScrollingIsActiveChange(ScrollingActiveEvent listener,
                                                              bool triggerOnSubscribe) {
    return Add(scrollingListener, std::move(listener), triggerOnSubscribe, scrollingIsActive);
}

void ScrollingHandler::UnsubscribeOnScrollingIsActiveChange(uint64_t listenerId) {
    scrollingListener.byId.erase(listenerId);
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
    // The controller is looked up again because it may have gone or been replaced during the wait.
    if (Game* game = gameHandler.get()) game->SetScrollBarScroll(false);
}

}  // namespace game
