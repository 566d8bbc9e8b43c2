#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "core/state/Singleton.h"
#include "engine/Math.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/Game.h"

namespace game {

class WorldControl;

// The world scrolling gate: three vetoes (the onboarding focus ring, any open dialog, the onboarding
// character) decide whether a drag may move the camera; the shown chain scene's camera bounds are
// relayed to the camera controller, and every programmatic scroll goes through here.
class ScrollingHandler : public Singleton<ScrollingHandler> {
public:
    using LowerBoundEvent = std::function<void(float lowerBoundY)>;
    using UpperBoundEvent = std::function<void(float upperBoundY)>;
    using ScrollingActiveEvent = std::function<void(bool scrollingIsActive)>;

    bool IsLoaded() const { return isLoaded; }
    // Binds the dialog veto to the dialog registry until shutdown.
    void OnSavegameWasLoaded();
    // Moves the bound relay to the given chain scene and puts the camera at its base height.
    void SetWorldControl(WorldControl* control);
    void MoveCameraToBasePosition();
    // The camera controller registers itself at its start.
    void SetGame(Game* game) { gameHandler = game; }
    Game* GetGame() const { return gameHandler.get(); }

    void SetLowerBoundY(float bound);
    void SetUpperBoundY(float bound);
    float GetLowerBoundY() const { return lowerBoundY; }
    float GetUpperBoundY() const { return upperBoundY; }

    void IsAnyModalActive(bool active) { SetScrollingActiveModal(!active); }
    void SetScrollingActiveModal(bool active);
    void SetScrollingActiveFocusRing(bool active);
    void SetScrollingActiveOnboardingPerson(bool active);
    bool ScrollingIsActive() const { return scrollingIsActive; }

    // Emits true once the camera has reached the target's height; completes at once without a camera.
    engine::rx::Observable<bool> BetterScrollToPosition(const engine::Vector3& target);
    engine::rx::Observable<bool> BetterScrollToPosition(const engine::GameObject& target) {
        return BetterScrollToPosition(target.transform().Position());
    }
    void ScrollToPosition(const engine::Vector3& target);
    void ScrollToPosition(const engine::GameObject& target) {
        ScrollToPosition(target.transform().Position());
    }
    bool IsScrollTargetReached(const engine::Vector3& target) const;

    // Each returned id unsubscribes; unsubscribing an id that was never given changes nothing.
    uint64_t SubscribeOnLowerBoundYChange(LowerBoundEvent listener, bool triggerOnSubscribe);
    void UnsubscribeOnLowerBoundYChange(uint64_t listenerId);
    uint64_t SubscribeOnUpperBoundYChange(UpperBoundEvent listener, bool triggerOnSubscribe);
    void UnsubscribeOnUpperBoundYChange(uint64_t listenerId);
    uint64_t SubscribeOnScrollingIsActiveChange(ScrollingActiveEvent listener, bool triggerOnSubscribe);
    void UnsubscribeOnScrollingIsActiveChange(uint64_t listenerId);
    // A callback raised on every camera move; 0 when no camera controller is registered.
    uint64_t SubscribeOnScrolling(Game::ScrollingEvent listener);
    void UnsubscribeOnScrolling(uint64_t listenerId);

    // True only when a camera controller is registered and reports a drag in progress.
    bool IsScrolling() const {
        Game* game = gameHandler.get();
        return game && game->IsScrolling();
    }

    // The scroll bar drives the camera for that long: a running glide does not move it meanwhile.
    // Calls are not counted: the end of an earlier call ends the mode.
    engine::Task<void> DeactivateHandleSlowDownMovementForSeconds(int32_t seconds);

protected:
    void Start() override { isLoaded = true; }
    // The chain scene may outlive the gate: it must not call back into it.
    void OnDestroy() override;

private:
    // Each list keeps its listeners' subscriptions by the id it handed out.
    template <class V>
    struct Listeners {
        engine::rx::Subject<V> changes;
        std::map<uint64_t, engine::rx::Subscription> byId;
    };
    template <class V, class F>
    uint64_t Add(Listeners<V>& list, F listener, bool triggerOnSubscribe, V current);

    void setScrollingActive();

    float lowerBoundY = 0;
    float upperBoundY = 0;
    bool scrollingIsActive = true;
    engine::WeakRef<Game> gameHandler;
    bool isLoaded = false;
    std::mutex c_lock;
    engine::WeakRef<WorldControl> relatedWorldControl;
    uint64_t relatedLowerId = 0, relatedUpperId = 0;
    bool scrollingActiveFocusRing = true;
    bool scrollingActiveModal = true;
    bool scrollingActiveOnboardingPerson = true;
    Listeners<float> lowerBoundListener;
    Listeners<float> upperBoundListener;
    Listeners<bool> scrollingListener;
    uint64_t nextListenerId = 1;
    engine::rx::Subscription modalVeto;
};

}  // namespace game
