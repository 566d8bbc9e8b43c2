#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// A headless state machine standing in for the engine's animator. Builders register each layer's states
// with their lengths (the first one of a layer is where it starts), animation events at normalised times
// of a state, and the transitions the game relies on. Time runs with game time while the animator is
// active and enabled, scaled by speed. Every call the game makes is recorded for tests, which can also
// fire events on demand. Disabling the animator puts it back to its start states and forgets its
// parameters, unless keepAnimatorStateOnDisable is set.
class Animator : public Component {
public:
    struct StateInfo {
        std::string name;
        std::string clipName;
        float length = 0;  // seconds
        // 0 at the start, 1 at the end; goes past 1 (and loops count on) as the state plays on.
        float normalizedTime = 0;
        bool loop = false;
        bool IsName(std::string_view n) const { return name == n; }
    };

    Animator();
    ~Animator() override;

    bool keepAnimatorStateOnDisable = false;

    // --- set-up (not recorded) ---
    // A non-positive or non-finite length is replaced by 1 second with a log line.
    void AddState(const std::string& name, float lengthSeconds, int layer = 0, bool loop = false,
                  const std::string& clipName = "");
    bool HasState(std::string_view name, int layer = 0) const;
    // Calls back when the state's time passes the normalised time (each loop for a looping state).
    void AddEvent(const std::string& state, float normalizedTime, const std::string& functionName,
                  std::function<void()> callback, int layer = 0);
    // Moves to `to` when the trigger is set while in `from` (empty: any state); the trigger is used up.
    void AddTriggerTransition(const std::string& from, const std::string& trigger, const std::string& to,
                              int layer = 0);
    // Moves to `to` once `from` (not looping) has played to its end.
    void AddExitTransition(const std::string& from, const std::string& to, int layer = 0);

    // --- what the game calls (recorded) ---
    // Layer -1: the first layer that has the state. Without a normalised time a state that is already
    // playing goes on, any other starts from 0. An unknown state is logged and changes nothing.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    float speed() const { return speedValue; }
    void SetSpeed(float value);

    // --- reading (not recorded); unknown parameters read as 0 or false ---
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The same answers as the state info's IsName and normalizedTime, without copying its names.
    bool IsInState(std::string_view name, int layer = 0) const;
    float CurrentNormalizedTime(int layer = 0) const;
    std::string CurrentStateName(int layer = 0) const { return GetCurrentAnimatorStateInfo(layer).name; }
    float CurrentStateLength(int layer = 0) const { return GetCurrentAnimatorStateInfo(layer).length; }
    std::string CurrentClipName(int layer = 0) const { return GetCurrentAnimatorStateInfo(layer).clipName; }
    // Wakes the component, asleep in the scene manager, when a layer next enters a state or is reset
    // (once: it asks again each time it sleeps). One that only waits for a state sleeps meanwhile
    // instead of reading the state every frame.
    void WakeOnStateChange(Component& watcher);

    // --- tests ---
    // Lets the given seconds of animation time pass (as frames do while active and enabled).
    void Advance(double seconds);
    // Calls every event callback registered under the function name; returns how many ran.
    int FireEvent(std::string_view functionName);
    // "Play open_modal", "Play close_modal 0 0.5", "SetTrigger letsgo", "SetBool ToggleSelected true",
    // "SetInteger HighlightType 2", "SetFloat offset 0.25", "speed 2", "enabled false". At least the
    // latest KEPT_CALLS calls, at most twice as many: a game played for hours must not keep them all.
    static constexpr size_t KEPT_CALLS = 1024;
    const std::vector<std::string>& Calls() const;
    void ClearCalls();
    // Built by the same set-up calls, two animators keep one table of states between them.
    bool SharesStatesWith(const Animator& other) const { return table == other.table; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

public:
    // The states, events (without their callbacks) and transitions, shared by every animator built
    // by the same set-up calls, and never changed: a set-up call on a shared table makes a new one.
    // Known to Animator.cpp only.
    struct Table;

private:
    // Where one layer of the table stands.
    struct LayerRun {
        int current = -1;
        double time = 0;                     // normalised
        uint64_t epoch = 0;                  // counts state entries, so a callback's Play is noticed
        std::vector<double> nextOccurrence;  // per event of the current state
    };
    struct Param;
    // What few animators have: event callbacks, the call record and state watchers.
    struct Extras;

    // Set-up calls change a copy of the table, which then takes the place of a table like it.
    Table Draft() const;
    // The index of the layer in the draft and in `runs`, added to both when missing.
    size_t LayerIn(Table& draft, int layer);
    void Commit(Table&& draft);
    // -1 when the table has no such layer.
    int FindLayer(int layer) const;
    // Frames in which nothing but time was due are only counted; these replay them, with each frame's
    // own delta time, before anything reads or changes the layers.
    void CatchUp() const;
    void CatchUpCounted() const;
    // The frames counted while asleep, up to the latest whose Update phase came past its place.
    void CountAsleep() const;
    // Something changed what is due: the next frame steps in full.
    void Touch() const;
    // Back into the Update phase, with the frames it slept through counted.
    void WakeUp() const;
    // The game time before which a frame has nothing due but the passing of time.
    double NothingDueUntil() const;
    void Enter(size_t layerIndex, int state, double normalizedTime);
    void WakeStateWatchers();
    void AdvanceLayer(int layerNumber, double seconds);
    void ApplyTriggerTransitions(size_t layerIndex);
    void SetTriggerValue(std::string_view name, bool value);
    void ResetToDefaults();
    void Record(std::string line);
    Extras& ExtrasHere() const;
    const Param* FindParam(uint8_t kind, std::string_view name) const;
    Param& ParamAt(uint8_t kind, std::string_view name);

    std::shared_ptr<const Table> table;
    // Mutable: reading a state catches up the frames counted but not yet stepped.
    mutable std::vector<LayerRun> runs;
    // Bools, triggers, integers and floats, by kind and name: most animators have none or one.
    std::vector<Param> params;
    // Mutable: a look at the call record makes it, so that the record it gives is the one later
    // calls go to.
    mutable std::unique_ptr<Extras> extras;
    // The counted frames, first and last; none while first > last.
    mutable int64_t pendingFrom = 0;
    mutable int64_t pendingTo = -1;
    mutable double dueAt = -1e300;
    mutable double pendingStartTime = 0;
    mutable double pendingEndTime = 0;
    // Caught up while asleep: counting starts again at this frame (none while 0).
    mutable int64_t restartFrom = 0;
    // The frame by which the scene manager wakes it at the latest.
    mutable int64_t wakeFrame = 0;
    // How many triggers are set, so that a frame without any skips the transitions.
    int setTriggers = 0;
    float speedValue = 1;
    // With nothing ever due (dueAt infinite) the counted frames are caught up at once, from the game
    // time before the first of them to that of the last: no history is needed then.
    mutable bool pendingAtOnce = false;
    // Left the Update phase after counting a frame; its later frames count on while it sleeps.
    mutable bool countingAsleep = false;
    bool stepping = false;
    bool disabledByFlag = false;
};

}  // namespace engine
