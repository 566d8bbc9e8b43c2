#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "chain/ProductiveEntityModel.h"
#include "engine/Rx.h"
#include "onboarding/guidance/StateMachine.h"
#include "core/values/PcIdCore.h"

namespace game {

class GenericOnBoardingStep;
class StandardProductionChain;
class WorldOnboarding;

// The shared elements of every guided step: a step that leads the player to one button with the
// hand (sometimes the ring) until the player did what it teaches.
//
// Each guided step keeps an engine::rx::Subscriptions bag of its own (a field, so it ends with the
// step) and passes it as `owner`: every subscription made here lives in it, so nothing calls into a
// step that is gone. Teardown never clears the bag; only the step's destruction does.
class GuidedStep {
public:
    // --- the chain's parts ---
    static StandardProductionChain* Chain(const PcId& pcId);
    static WorldOnboarding* WorldFlags(const PcId& pcId);

    // --- the step's signals, as streams that end ---
    // Each emits true on its signal's first value; one that has completed emits at once.
    static engine::rx::Observable<bool> CancelSignal(const GenericOnBoardingStep& step);
    static engine::rx::Observable<bool> MainConditionSignal(GenericOnBoardingStep& step);
    static engine::rx::Observable<bool> FinishSignal(GenericOnBoardingStep& step);
    // The first of the chosen signals.
    static engine::rx::Observable<bool> EndSignal(GenericOnBoardingStep& step, bool cancel, bool mainCondition,
                                                  bool finish);

    // Later-chain guard: once the world's first chain finished its onboarding, resolves the step and
    // returns true.
    static bool ResolveIfLaterChain(GenericOnBoardingStep& step);

    // Camera: scrolls to the entity's camera position in the chain's scene; emits once arrived (at
    // once without a scene).
    static engine::rx::Observable<bool> ScrollToEntity(const PcId& pcId, ProductiveEntityModel::ProductiveType type,
                                                       int32_t index);

    // Teardown: the first value on the cancel, main-condition or finish signal runs teardown, once.
    static void TearDownOnEnd(GenericOnBoardingStep& step, engine::rx::Subscriptions& owner,
                              std::function<void()> teardown);
    // Destroys the machine (when not yet destroyed) and drops the reference.
    template <class M>
    static void DestroyMachine(std::shared_ptr<M>& machine) {
        if (!machine) return;
        if (!machine->IsDestroyed()) machine->Destroy();
        machine.reset();
    }
    // Teardown of guidance machines held in the step's fields (the fields live as long as owner).
    template <class... M>
    static void DestroyMachinesOnEnd(GenericOnBoardingStep& step, engine::rx::Subscriptions& owner,
                                     std::shared_ptr<M>&... machines) {
        TearDownOnEnd(step, owner, [&machines...] { (DestroyMachine(machines), ...); });
    }

    // Subscribes until the signal emits; the subscription lives in owner.
    template <class T>
    static void SubscribeUntil(engine::rx::Subscriptions& owner, engine::rx::Observable<T> source,
                               engine::rx::Observable<bool> until, std::function<void(const T&)> onValue) {
        source.TakeUntil(std::move(until)).Subscribe(std::move(onValue)).AddTo(owner);
    }
    // Main condition: the first value that passes the predicate calls then, unless until came first.
    template <class T>
    static void OnFirstMatch(engine::rx::Subscriptions& owner, engine::rx::Observable<T> source,
                             engine::rx::Observable<bool> until, std::function<bool(const T&)> predicate,
                             std::function<void(const T&)> then) {
        source.TakeUntil(std::move(until)).Where(std::move(predicate)).First().Subscribe(std::move(then)).AddTo(owner);
    }

    // Completion: sets wasExecuted, emits true on onMainConditionFulfilled and completes it (ending
    // the guidance), moves the hand out and waits for it, with ringOut also waits for the ring's
    // focus-out, then ResolveStep(). A hide of the chain meanwhile resolves at once, so a step
    // marked executed always gets its effect. Runs once per step.
    static void CheckAndTriggerStep(GenericOnBoardingStep& step, engine::rx::Subscriptions& owner, bool ringOut);
};

}  // namespace game
