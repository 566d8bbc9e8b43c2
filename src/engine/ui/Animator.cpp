#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/SceneManager.h"
#include "engine/ui/CallRecord.h"
#include "engine/ui/Format.h"

namespace engine {
namespace {
constexpr double NEVER = std::numeric_limits<double>::infinity();
// How much sooner than computed a frame steps in full: far more than the rounding of adding up frames.
constexpr double DUE_MARGIN_SECONDS = 1e-3;
thread_local bool callRecordsKept = true;
}  // namespace

void SetCallRecordsKept(bool kept) { callRecordsKept = kept; }
bool CallRecordsKept() { return callRecordsKept; }

void Animator::Touch() const {
    dueAt = -NEVER;
    WakeUp();
}

void Animator::CountAsleep() const {
    if (!countingAsleep) return;
    const SceneManager* scenes = SceneManager::CurrentOrNull();
    const MainLoop* loop = MainLoop::CurrentOrNull();
    if (!scenes || !loop) return;
    // Asleep, it counts every frame whose Update phase has come past its place.
    const int64_t through = scenes->UpdatedThrough(this);
    if (restartFrom > 0) {
        if (through < restartFrom) return;
        // Caught up by a look while asleep: the frames since count as its Update would count them.
        pendingFrom = restartFrom;
        pendingAtOnce = dueAt == NEVER;
        pendingStartTime = loop->TimeOf(restartFrom) - loop->DeltaTimeOf(restartFrom);
        restartFrom = 0;
    }
    if (through > pendingTo) {
        pendingTo = through;
        pendingEndTime = loop->TimeOf(through);
    }
}

void Animator::WakeUp() const {
    CountAsleep();
    if (!countingAsleep) return;
    countingAsleep = false;
    restartFrom = 0;
    if (auto* scenes = SceneManager::CurrentOrNull(); scenes && Asleep()) scenes->Wake(const_cast<Animator*>(this));
}

void Animator::CatchUp() const {
    CountAsleep();
    if (pendingFrom > pendingTo) return;
    const int64_t to = pendingTo;
    CatchUpCounted();
    if (!countingAsleep) return;
    // A look does not wake it: it sleeps on, counting from the next frame, and wakes before the
    // history of that frame runs out.
    restartFrom = to + 1;
    const int64_t latest = restartFrom + MainLoop::FRAME_HISTORY / 2;
    if (wakeFrame > latest) {
        if (auto* scenes = SceneManager::CurrentOrNull()) scenes->WakeByFrame(const_cast<Animator*>(this), latest);
        wakeFrame = latest;
    }
}

void Animator::CatchUpCounted() const {
    if (pendingFrom > pendingTo) return;
    const int64_t from = pendingFrom;
    const int64_t to = pendingTo;
    pendingFrom = 0;
    pendingTo = -1;
    if (pendingAtOnce) {
        // Nothing of it can fire: only the normalised times move, by the whole span at once.
        const double seconds = pendingEndTime - pendingStartTime;
        if (!(seconds >= 0)) return;
        for (auto& [number, l] : layers) {
            if (l.current < 0) continue;
            const State& s = l.states[static_cast<size_t>(l.current)];
            l.time = l.time + seconds * (speedValue / s.length);
        }
        return;
    }
    const MainLoop* loop = MainLoop::CurrentOrNull();
    if (!loop) return;
    // What a full step does in a frame where no trigger is set and no event or exit is due.
    for (int64_t frame = from; frame <= to; ++frame) {
        const double seconds = loop->DeltaTimeOf(frame);
        if (!(seconds >= 0)) continue;
        for (auto& [number, l] : layers) {
            if (l.current < 0) continue;
            const State& s = l.states[static_cast<size_t>(l.current)];
            const double scale = speedValue / s.length;
            l.time = l.time + seconds * scale;
        }
    }
}

double Animator::NothingDueUntil() const {
    const MainLoop* loop = MainLoop::CurrentOrNull();
    if (!loop || setTriggers != 0) return -NEVER;
    double until = NEVER;
    for (const auto& [number, l] : layers) {
        if (l.current < 0) continue;
        const State& s = l.states[static_cast<size_t>(l.current)];
        double next = NEVER;
        for (size_t i = 0; i < l.nextOccurrence.size() && i < s.events.size(); ++i) next = std::min(next, l.nextOccurrence[i]);
        if (!s.loop && !s.exitTo.empty()) next = std::min(next, 1.0);
        if (next == NEVER) continue;
        if (next <= l.time) return -NEVER;
        const double scale = speedValue / s.length;
        if (!(scale > 0)) continue;
        until = std::min(until, loop->Time() + (next - l.time) / scale - DUE_MARGIN_SECONDS);
    }
    return until;
}

void Animator::Record(std::string line) {
    if (calls.size() >= 2 * KEPT_CALLS) calls.erase(calls.begin(), calls.end() - static_cast<std::ptrdiff_t>(KEPT_CALLS) + 1);
    calls.push_back(std::move(line));
}

Animator::Layer& Animator::LayerAt(int layer) {
    return layers[layer];
}

int Animator::FindState(const Layer& l, std::string_view name) {
    for (size_t i = 0; i < l.states.size(); ++i) {
        if (l.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::AddState(const std::string& name, float lengthSeconds, int layer, bool loop,
                        const std::string& clipName) {
    CatchUp();
    Touch();
    if (!(lengthSeconds > 0) || !std::isfinite(lengthSeconds)) {
        Log::Warning("Animator on '" + gameObject().name() + "': state '" + name + "' has length " +
                     std::to_string(lengthSeconds) + "; 1 second is used");
        lengthSeconds = 1;
    }
    Layer& l = LayerAt(layer);
    int existing = FindState(l, name);
    State state{name, clipName.empty() ? name : clipName, lengthSeconds, loop, {}, {}};
    if (existing >= 0) {
        state.events = std::move(l.states[static_cast<size_t>(existing)].events);
        state.exitTo = l.states[static_cast<size_t>(existing)].exitTo;
        l.states[static_cast<size_t>(existing)] = std::move(state);
        return;
    }
    l.states.push_back(std::move(state));
    if (l.current < 0 && isActiveAndEnabled()) Enter(l, static_cast<int>(l.states.size()) - 1, 0);
}

bool Animator::HasState(std::string_view name, int layer) const {
    auto it = layers.find(layer);
    return it != layers.end() && FindState(it->second, name) >= 0;
}

void Animator::AddEvent(const std::string& state, float normalizedTime, const std::string& functionName,
                        std::function<void()> callback, int layer) {
    CatchUp();
    Touch();
    Layer& l = LayerAt(layer);
    int index = FindState(l, state);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': event " + functionName +
                     " for unknown state '" + state + "'");
        return;
    }
    State& s = l.states[static_cast<size_t>(index)];
    s.events.push_back({normalizedTime, functionName, std::move(callback)});
    if (l.current == index) {
        double t = l.time;
        double e = normalizedTime;
        l.nextOccurrence.push_back(s.loop ? std::max(0.0, std::ceil(t - e)) + e : (e >= t ? e : NEVER));
    }
}

void Animator::AddTriggerTransition(const std::string& from, const std::string& trigger,
                                    const std::string& to, int layer) {
    CatchUp();
    Touch();
    LayerAt(layer).transitions.push_back({from, trigger, to});
}

void Animator::AddExitTransition(const std::string& from, const std::string& to, int layer) {
    CatchUp();
    Touch();
    Layer& l = LayerAt(layer);
    int index = FindState(l, from);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': exit transition from unknown state '" +
                     from + "'");
        return;
    }
    l.states[static_cast<size_t>(index)].exitTo = to;
}

void Animator::WakeOnStateChange(Component& watcher) {
    for (const auto& w : stateWatchers) {
        if (w.lock().get() == &watcher) return;
    }
    stateWatchers.push_back(watcher.weak_from_this());
}

void Animator::WakeStateWatchers() {
    if (stateWatchers.empty()) return;
    auto watchers = std::move(stateWatchers);
    stateWatchers.clear();
    SceneManager* scenes = SceneManager::CurrentOrNull();
    if (!scenes) return;
    for (const auto& w : watchers) {
        if (auto c = w.lock()) scenes->Wake(c.get());
    }
}

void Animator::Enter(Layer& l, int state, double normalizedTime) {
    WakeStateWatchers();
    l.current = state;
    l.time = normalizedTime;
    ++l.epoch;
    l.nextOccurrence.clear();
    const State& s = l.states[static_cast<size_t>(state)];
    for (const Event& e : s.events) {
        double t = e.time;
        if (s.loop) {
            l.nextOccurrence.push_back(std::max(0.0, std::ceil(normalizedTime - t)) + t);
        } else {
            l.nextOccurrence.push_back(t >= normalizedTime ? t : NEVER);
        }
    }
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (callRecordsKept) {
        std::string line = "Play " + std::string(state);
        if (layer != -1 || normalizedTime) line += " " + std::to_string(layer);
        if (normalizedTime) line += " " + detail::ShortNumber(*normalizedTime);
        Record(std::move(line));
    }
    CatchUp();
    Touch();

    Layer* target = nullptr;
    int index = -1;
    if (layer == -1) {
        for (auto& [number, l] : layers) {
            index = FindState(l, state);
            if (index >= 0) {
                target = &l;
                break;
            }
        }
    } else if (auto it = layers.find(layer); it != layers.end()) {
        target = &it->second;
        index = FindState(*target, state);
    }
    if (!target || index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': state '" + std::string(state) +
                     "' could not be found");
        return;
    }
    if (!normalizedTime && target->current == index) return;
    Enter(*target, index, normalizedTime ? *normalizedTime : 0.0);
}

void Animator::SetTrigger(std::string_view name) {
    if (callRecordsKept) Record("SetTrigger " + std::string(name));
    SetTriggerValue(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    if (callRecordsKept) Record("ResetTrigger " + std::string(name));
    SetTriggerValue(name, false);
}

void Animator::SetTriggerValue(std::string_view name, bool value) {
    CatchUp();
    Touch();
    bool& slot = triggers[std::string(name)];
    if (slot != value) setTriggers += value ? 1 : -1;
    slot = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (callRecordsKept) Record("SetBool " + std::string(name) + (value ? " true" : " false"));
    bools[std::string(name)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (callRecordsKept) Record("SetInteger " + std::string(name) + " " + std::to_string(value));
    ints[std::string(name)] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (callRecordsKept) Record("SetFloat " + std::string(name) + " " + detail::ShortNumber(value));
    floats[std::string(name)] = value;
}

void Animator::SetSpeed(float value) {
    CatchUp();
    Touch();
    if (callRecordsKept) Record("speed " + detail::ShortNumber(value));
    speedValue = std::isfinite(value) ? value : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    auto it = triggers.find(name);
    return it != triggers.end() && it->second;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CatchUp();
    auto it = layers.find(layer);
    if (it == layers.end() || it->second.current < 0) return {};
    const Layer& l = it->second;
    const State& s = l.states[static_cast<size_t>(l.current)];
    return {s.name, s.clipName, s.length, static_cast<float>(l.time), s.loop};
}

bool Animator::IsInState(std::string_view name, int layer) const {
    CatchUp();
    auto it = layers.find(layer);
    if (it == layers.end() || it->second.current < 0) return false;
    return it->second.states[static_cast<size_t>(it->second.current)].name == name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    CatchUp();
    auto it = layers.find(layer);
    if (it == layers.end() || it->second.current < 0) return 0;
    return static_cast<float>(it->second.time);
}

void Animator::ApplyTriggerTransitions(Layer& l) {
    // Most frames have no trigger set: no lookups by name then.
    if (setTriggers == 0) return;
    // A view, not a copy: a long state name must not cost an allocation every frame.
    const std::string_view current =
        l.current >= 0 ? std::string_view(l.states[static_cast<size_t>(l.current)].name) : std::string_view();
    for (const Transition& t : l.transitions) {
        if (!t.from.empty() && t.from != current) continue;
        auto trigger = triggers.find(t.trigger);
        if (trigger == triggers.end() || !trigger->second) continue;
        int index = FindState(l, t.to);
        if (index < 0) continue;
        trigger->second = false;
        --setTriggers;
        Enter(l, index, 0);
        return;
    }
}

void Animator::AdvanceLayer(int layerIndex, double seconds) {
    double remaining = seconds;
    // Layers are never removed and map entries stay in place.
    Layer& l = layers[layerIndex];
    // Bounded: a chain of exit transitions moves on at most this often per step.
    for (int hop = 0; hop < 64; ++hop) {
        ApplyTriggerTransitions(l);
        if (l.current < 0) return;
        const State& s = l.states[static_cast<size_t>(l.current)];
        double scale = speedValue / s.length;
        double end = l.time + remaining * scale;
        // The exit state only matters once the state has played to its end. Its index, not its
        // name, is kept past the events: states are only ever added, so the index stays right.
        const int exitIndex = !s.loop && !s.exitTo.empty() && end >= 1 ? FindState(l, s.exitTo) : -1;
        const bool exits = exitIndex >= 0;
        double leftover = 0;
        if (exits && scale > 0 && end > 1) {
            leftover = (end - 1) / scale;
            end = 1;
        }
        l.time = end;

        // Events due by now, in time order; a callback that changes the state ends the rest.
        std::vector<std::pair<double, size_t>> due;
        const bool loop = s.loop;
        for (size_t i = 0; i < l.nextOccurrence.size() && i < s.events.size(); ++i) {
            for (int guard = 0; l.nextOccurrence[i] <= end && guard < 10000; ++guard) {
                due.emplace_back(l.nextOccurrence[i], i);
                l.nextOccurrence[i] = loop ? l.nextOccurrence[i] + 1 : NEVER;
            }
        }
        if (!due.empty()) {
            std::stable_sort(due.begin(), due.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<std::function<void()>> callbacks;
            for (auto& d : due) callbacks.push_back(s.events[d.second].callback);
            uint64_t epoch = l.epoch;
            std::weak_ptr<Component> alive = weak_from_this();
            for (auto& callback : callbacks) {
                if (!callback) continue;
                try {
                    callback();
                } catch (const std::exception& e) {
                    Log::Error("Exception in an animation event of '" + gameObject().name() + "': " + e.what());
                }
                if (alive.expired() || IsDestroyed() || l.epoch != epoch) return;
            }
        }
        if (!exits || l.time < 1) return;
        Enter(l, exitIndex, 0);
        remaining = leftover;
    }
}

void Animator::Advance(double seconds) {
    if (!(seconds >= 0)) return;
    CatchUp();
    Touch();
    // The layers as they are now: an event may add some. A step started from an event gets a list
    // of its own.
    std::vector<int> nested;
    const bool outer = !stepping;
    std::vector<int>& numbers = outer ? stepLayers : nested;
    numbers.clear();
    for (auto& [number, l] : layers) numbers.push_back(number);
    stepping = true;
    for (size_t i = 0; i < numbers.size(); ++i) AdvanceLayer(numbers[i], seconds);
    if (outer) stepping = false;
}

void Animator::Update() {
    MainLoop* loop = MainLoop::CurrentOrNull();
    if (!loop) return;
    const int64_t frame = loop->FrameCount();
    // Woken by the scene manager: the frames slept through count first.
    WakeUp();
    // Most frames of most animators only move time on: they are counted, and stepped when something
    // is due or someone looks.
    if (!stepping && loop->Time() < dueAt) {
        const bool follows = pendingFrom > pendingTo || pendingTo == frame - 1;
        if (!follows) CatchUp();
        if (pendingFrom > pendingTo) {
            pendingFrom = frame;
            pendingAtOnce = dueAt == NEVER;
            pendingStartTime = loop->Time() - loop->DeltaTime();
        }
        if (pendingAtOnce || frame - pendingFrom < MainLoop::FRAME_HISTORY / 2) {
            pendingTo = frame;
            pendingEndTime = loop->Time();
            // Until something is due, the history runs short or someone looks, the frames count
            // themselves.
            if (auto* scenes = SceneManager::CurrentOrNull()) {
                wakeFrame = pendingAtOnce ? std::numeric_limits<int64_t>::max()
                                          : pendingFrom + MainLoop::FRAME_HISTORY / 2;
                countingAsleep = scenes->Sleep(this, dueAt, wakeFrame);
                restartFrom = 0;
            }
            return;
        }
        // The history would not reach back much further.
        CatchUp();
    }
    Advance(loop->DeltaTime());
    dueAt = NothingDueUntil();
}

int Animator::FireEvent(std::string_view functionName) {
    std::vector<std::function<void()>> callbacks;
    for (auto& [number, l] : layers) {
        for (auto& s : l.states) {
            for (auto& e : s.events) {
                if (e.functionName == functionName && e.callback) callbacks.push_back(e.callback);
            }
        }
    }
    for (auto& c : callbacks) c();
    return static_cast<int>(callbacks.size());
}

void Animator::ResetToDefaults() {
    CatchUp();
    Touch();
    WakeStateWatchers();
    for (auto& [number, l] : layers) {
        l.current = -1;
        l.time = 0;
        l.nextOccurrence.clear();
        ++l.epoch;
    }
    bools.clear();
    triggers.clear();
    setTriggers = 0;
    ints.clear();
    floats.clear();
}

void Animator::OnEnable() {
    CatchUp();
    Touch();
    if (disabledByFlag && callRecordsKept) Record("enabled true");
    disabledByFlag = false;
    for (auto& [number, l] : layers) {
        if (l.current < 0 && !l.states.empty()) Enter(l, 0, 0);
    }
}

void Animator::OnDisable() {
    CatchUp();
    Touch();
    disabledByFlag = !enabled();
    if (disabledByFlag && callRecordsKept) Record("enabled false");
    if (!keepAnimatorStateOnDisable) ResetToDefaults();
}

}  // namespace engine
