/*
 * Runs layered animation states on normalised time, firing event callbacks and following trigger
 * and exit transitions. The built description is a table shared through a pool by animators of
 * equal content; what differs per animator sits in runs, kept index for index with the table's
 * layers. Editing copies the table, changes the copy and commits it. Update steps in full when
 * something is due and otherwise just extends a range of pending frames, possibly while asleep.
 * CatchUp works that range into the times, so code that changes playback calls it first and Touch
 * second.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/SceneManager.h"
#include "engine/ui/CallRecord.h"
#include "engine/ui/Format.h"

namespace engine {
namespace {
// As a due time, infinity means nothing is going to fire as things stand, and -NEVER makes the
// next Update step in full. In nextOccurrence it marks an event that will not come again.
constexpr double NEVER = std::numeric_limits<double>::infinity();
// How much sooner than computed a frame steps in full: far more than the rounding of adding up frames.
constexpr double DUE_MARGIN_SECONDS = 1e-3;
// Per thread: switching it off on one thread leaves recording on in the others.
thread_local bool callRecordsKept = true;

// The seed is shifted into the result, so the same values in another order give another hash.
size_t MixTableHash(size_t seed, size_t value) {
    return seed ^ (value + static_cast<size_t>(0x9e3779b97f4a7c15ULL) + (seed << 6) + (seed >> 2));
}

size_t HashTableText(size_t seed, std::string_view text) { return MixTableHash(seed, std::hash<std::string_view>{}(text)); }

// Bit for bit, so that two tables are only shared when nothing could tell them apart.
size_t HashTableFloat(size_t seed, float value) { return MixTableHash(seed, std::bit_cast<uint32_t>(value)); }
// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to the same NaN, which keeps it in
// step with HashTableFloat.
bool SameTableFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
}  // namespace

// What has been built, without any playing position. Once interned it is reached through pointers
// to const and replaced as a whole rather than edited, because other animators may hold it too.
struct Animator::Table : std::enable_shared_from_this<Table> {
    struct Event {
        float time;
        std::string functionName;
        // Where its callback sits among the animator's own.
        uint32_t slot;
        bool operator==(const Event& o) const {
            return SameTableFloat(time, o.time) && slot == o.slot && functionName == o.functionName;
        }
    };
    struct State {
        std::string name;
        std::string clipName;
        // Seconds for one pass at speed 1. Above zero and finite, since AddState replaces other
        // values.
        float length;
        bool loop;
        std::vector<Event> events;
        // Empty for no exit. It is a name, not an index, so the target may be added later; while
        // it is missing, the state plays on past its end.
        std::string exitTo;
        bool operator==(const State& o) const {
            return SameTableFloat(length, o.length) && loop == o.loop && name == o.name && clipName == o.clipName &&
                   exitTo == o.exitTo && events == o.events;
        }
    };
    struct Transition {
        // Empty matches whatever state is current, and also a layer that has none.
        std::string from;
        std::string trigger;
        std::string to;
        bool operator==(const Transition&) const = default;
    };
    struct Layer {
        // The caller's number, which may leave gaps; it is not the index into layers.
        int number;
        std::vector<State> states;
        std::vector<Transition> transitions;
        bool operator==(const Layer&) const = default;
    };

    Table() = default;
    // A copy is not in the pool.
    Table(const Table& o) : std::enable_shared_from_this<Table>(), layers(o.layers), slots(o.slots) {}
    // hash and pooled stay at their defaults here as well, so InternAnimatorTable sets both on the
    // new table.
    Table(Table&& o) noexcept : std::enable_shared_from_this<Table>(), layers(std::move(o.layers)), slots(o.slots) {}
    Table& operator=(const Table&) = delete;
    ~Table();

    // Leaves out hash and pooled, which describe the pool entry and not the content.
    bool SameContent(const Table& o) const { return slots == o.slots && layers == o.layers; }
    size_t ContentHash() const;
    static int FindState(const Layer& l, std::string_view name);

    std::vector<Layer> layers;  // by number
    // Events ever added: each has a callback slot of its own.
    uint32_t slots = 0;
    // The key the table is listed under. The destructor finds its entry by it, so it must not
    // change once pooled.
    size_t hash = 0;
    bool pooled = false;
};

namespace {
// Every table in use, by content, so that an animator built like another shares its table.
struct AnimatorTablePool {
    std::mutex mutex;
    // Plain pointers, so the pool keeps no table alive. A key can have several entries because
    // different contents may hash alike.
    std::unordered_multimap<size_t, const Animator::Table*> tables;
};

AnimatorTablePool& TablePool() {
    // Never destroyed: tables held by objects that outlive it leave it as they go.
    static auto* pool = new AnimatorTablePool;
    return *pool;
}
}  // namespace

// Drafts were never listed and skip the lock. A pooled table removes its own entry, matched by
// address since others may share its hash.
Animator::Table::~Table() {
    if (!pooled) return;
    AnimatorTablePool& pool = TablePool();
    std::lock_guard lock(pool.mutex);
    auto [first, last] = pool.tables.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (it->second == this) {
            pool.tables.erase(it);
            return;
        }
    }
}

// Covers the same fields as SameContent. A field hashed here but ignored there would make equal
// tables miss each other in the pool.
size_t Animator::Table::ContentHash() const {
    size_t h = slots;
    for (const Layer& l : layers) {
        h = MixTableHash(h, static_cast<size_t>(static_cast<uint32_t>(l.number)));
        for (const State& s : l.states) {
            h = HashTableText(h, s.name);
            h = HashTableText(h, s.clipName);
            h = HashTableFloat(h, s.length);
            h = MixTableHash(h, s.loop ? 1 : 0);
            h = HashTableText(h, s.exitTo);
            for (const Event& e : s.events) {
                h = HashTableFloat(h, e.time);
                h = HashTableText(h, e.functionName);
                h = MixTableHash(h, e.slot);
            }
        }
        for (const Transition& t : l.transitions) {
            h = HashTableText(h, t.from);
            h = HashTableText(h, t.trigger);
            h = HashTableText(h, t.to);
        }
    }
    return h;
}

// Returns the index, or -1. Names are unique within a layer because AddState updates a state that
// already has the name.
int Animator::Table::FindState(const Layer& l, std::string_view name) {
    for (size_t i = 0; i < l.states.size(); ++i) {
        if (l.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {
// Returns the pooled table with the draft's content, or moves the draft into a new one and lists
// it. The lock is released while the new table is made, so two threads may list equal tables; the
// multimap holds both and just the sharing is lost.
std::shared_ptr<const Animator::Table> InternAnimatorTable(Animator::Table&& draft) {
    draft.hash = draft.ContentHash();
    AnimatorTablePool& pool = TablePool();
    {
        std::lock_guard lock(pool.mutex);
        auto [first, last] = pool.tables.equal_range(draft.hash);
        for (auto it = first; it != last; ++it) {
            if (auto found = it->second->weak_from_this().lock(); found && found->SameContent(draft)) return found;
        }
    }
    const size_t hash = draft.hash;
    auto made = std::make_shared<Animator::Table>(std::move(draft));
    made->hash = hash;
    made->pooled = true;
    std::lock_guard lock(pool.mutex);
    pool.tables.emplace(made->hash, made.get());
    return made;
}

// The pointer is never freed, so the empty table stays pooled and a new animator starts from it
// without hashing or a pool lookup.
const std::shared_ptr<const Animator::Table>& EmptyAnimatorTable() {
    static const auto* empty = new std::shared_ptr<const Animator::Table>(InternAnimatorTable(Animator::Table{}));
    return *empty;
}
}  // namespace

// Identified by kind and name together: a bool and a trigger may share a name and stay separate.
// kind tells which union member is in use. A fresh one has b false, which SetTriggerValue relies
// on when it counts.
struct Animator::Param {
    static constexpr uint8_t BOOL = 0;
    static constexpr uint8_t TRIGGER = 1;
    static constexpr uint8_t INT = 2;
    static constexpr uint8_t FLOAT = 3;
    std::string name;
    union {
        bool b;
        int i;
        float f;
    } value{};
    uint8_t kind = BOOL;
};

// Made on first need, so an animator without callbacks, call records or watchers carries just a
// pointer.
struct Animator::Extras {
    // By event slot of the table.
    std::vector<std::function<void()>> callbacks;
    std::vector<std::string> calls;
    // Weak, so that watching an animator does not keep the watcher alive.
    std::vector<std::weak_ptr<Component>> stateWatchers;
};

Animator::Animator() : table(EmptyAnimatorTable()) {}
Animator::~Animator() = default;

// Const because Calls has to return a reference even when nothing has been recorded yet.
Animator::Extras& Animator::ExtrasHere() const {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
}

const std::vector<std::string>& Animator::Calls() const { return ExtrasHere().calls; }

void Animator::ClearCalls() {
    if (extras) extras->calls.clear();
}

// Looks without creating, so reading an unknown parameter leaves the list as it was.
const Animator::Param* Animator::FindParam(uint8_t kind, std::string_view name) const {
    for (const Param& p : params) {
        if (p.kind == kind && p.name == name) return &p;
    }
    return nullptr;
}

// Creates the parameter when it is missing; meant for setters.
Animator::Param& Animator::ParamAt(uint8_t kind, std::string_view name) {
    for (Param& p : params) {
        if (p.kind == kind && p.name == name) return p;
    }
    Param& p = params.emplace_back();
    p.name = std::string(name);
    p.kind = kind;
    return p;
}

void SetCallRecordsKept(bool kept) { callRecordsKept = kept; }
bool CallRecordsKept() { return callRecordsKept; }

// Ends any sleep and makes the next Update step in full, since the due time worked out earlier may
// no longer hold. Run CatchUp before it and before the change, so that frames already past count
// with the old speed, lengths and state.
void Animator::Touch() const {
    dueAt = -NEVER;
    WakeUp();
}

// Extends the pending range over the frames that went by during sleep. It moves no time itself;
// CatchUpCounted does that later.
void Animator::CountAsleep() const {
    if (!countingAsleep) return;
    const SceneManager* scenes = SceneManager::CurrentOrNull();
    const MainLoop* loop = MainLoop::CurrentOrNull();
    if (!scenes || !loop) return;
    // Asleep, it counts every frame whose Update phase has come past its place.
    const int64_t through = scenes->UpdatedThrough(this);
    if (restartFrom > 0) {
        // No frame has passed since the last look, so there is nothing to start a range with.
        if (through < restartFrom) return;
        // Caught up by a look while asleep: the frames since count as its Update would count them.
        pendingFrom = restartFrom;
        pendingAtOnce = dueAt == NEVER;
        // The range starts where its first frame's delta starts. With frames at 1.0, 1.1 and 1.2
        // and deltas of 0.1, it runs from 0.9 to 1.2, which is the sum of the three deltas.
        pendingStartTime = loop->TimeOf(restartFrom) - loop->DeltaTimeOf(restartFrom);
        restartFrom = 0;
    }
    if (through > pendingTo) {
        pendingTo = through;
        pendingEndTime = loop->TimeOf(through);
    }
}

// The frames slept through are counted first, because CountAsleep does nothing once countingAsleep
// is off. They stay pending until CatchUp.
void Animator::WakeUp() const {
    CountAsleep();
    if (!countingAsleep) return;
    countingAsleep = false;
    restartFrom = 0;
    if (auto* scenes = SceneManager::CurrentOrNull(); scenes && Asleep()) scenes->Wake(const_cast<Animator*>(this));
}

// Brings the times up to the last counted frame. Const, as the getters need it too; the animator
// is left asleep if it was.
void Animator::CatchUp() const {
    CountAsleep();
    if (pendingFrom > pendingTo) return;
    // Copied now because CatchUpCounted empties the range. After a look at frame 40, restartFrom
    // becomes 41.
    const int64_t to = pendingTo;
    CatchUpCounted();
    if (!countingAsleep) return;
    // A look does not wake it: it sleeps on, counting from the next frame, and wakes before the
    // history of that frame runs out.
    restartFrom = to + 1;
    const int64_t latest = restartFrom + MainLoop::FRAME_HISTORY / 2;
    // An animator sleeping with nothing due had no wake frame at all. From here on it needs one,
    // as CountAsleep will ask for the time and delta of frame restartFrom. The wake frame is moved
    // earlier, not later.
    if (wakeFrame > latest) {
        if (auto* scenes = SceneManager::CurrentOrNull()) scenes->WakeByFrame(const_cast<Animator*>(this), latest);
        wakeFrame = latest;
    }
}

// Works the pending range into each layer's time and empties it. No event or transition is looked
// at, so the range must not reach past dueAt.
void Animator::CatchUpCounted() const {
    if (pendingFrom > pendingTo) return;
    const int64_t from = pendingFrom;
    const int64_t to = pendingTo;
    // 0 and -1 make an empty range, recognised by pendingFrom > pendingTo.
    pendingFrom = 0;
    pendingTo = -1;
    const Table& t = *table;
    if (pendingAtOnce) {
        // Nothing of it can fire: only the normalised times move, by the whole span at once.
        const double seconds = pendingEndTime - pendingStartTime;
        // Written as a negation so that NaN is refused along with negative spans.
        if (!(seconds >= 0)) return;
        for (size_t i = 0; i < runs.size(); ++i) {
            LayerRun& l = runs[i];
            if (l.current < 0) continue;
            const Table::State& s = t.layers[i].states[static_cast<size_t>(l.current)];
            // Time counts passes through the state: at speed 1 and length 2, half a second adds
            // 0.25. It is not wrapped, so a looping state at 2.25 is a quarter into its third
            // pass.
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
        for (size_t i = 0; i < runs.size(); ++i) {
            LayerRun& l = runs[i];
            if (l.current < 0) continue;
            const Table::State& s = t.layers[i].states[static_cast<size_t>(l.current)];
            // The same arithmetic as in AdvanceLayer, one delta at a time, so that rounding adds
            // up as in full steps and a nearby event is not reached earlier or later.
            const double scale = speedValue / s.length;
            l.time = l.time + seconds * scale;
        }
    }
}

// Gives the loop time before which no event or exit can come due, taking the earliest over the
// layers. At time 10, with a layer at 0.25, length 2, speed 1 and an event at 0.75, the scale is
// 0.5, the event is 1 second off, and the result is 10.999.
double Animator::NothingDueUntil() const {
    const MainLoop* loop = MainLoop::CurrentOrNull();
    // A set trigger may match a transition in any coming frame, so every frame is stepped until it
    // is used or reset.
    if (!loop || setTriggers != 0) return -NEVER;
    double until = NEVER;
    for (size_t li = 0; li < runs.size(); ++li) {
        const LayerRun& l = runs[li];
        if (l.current < 0) continue;
        const Table::State& s = table->layers[li].states[static_cast<size_t>(l.current)];
        double next = NEVER;
        for (size_t i = 0; i < l.nextOccurrence.size() && i < s.events.size(); ++i) next = std::min(next, l.nextOccurrence[i]);
        // A state that exits does so at normalised time 1, so that point is due just like an
        // event.
        if (!s.loop && !s.exitTo.empty()) next = std::min(next, 1.0);
        if (next == NEVER) continue;
        if (next <= l.time) return -NEVER;
        const double scale = speedValue / s.length;
        // At zero or negative speed the time does not climb towards next, so this layer sets no
        // limit.
        if (!(scale > 0)) continue;
        until = std::min(until, loop->Time() + (next - l.time) / scale - DUE_MARGIN_SECONDS);
    }
    return until;
}

void Animator::Record(std::string line) {
    std::vector<std::string>& calls = ExtrasHere().calls;
    // Trims rarely instead of at each call. If KEPT_CALLS were 4, the ninth line would find 8,
    // drop the oldest 5 and make the fourth; so up to twice KEPT_CALLS lines may be present.
    if (calls.size() >= 2 * KEPT_CALLS) calls.erase(calls.begin(), calls.end() - static_cast<std::ptrdiff_t>(KEPT_CALLS) + 1);
    calls.push_back(std::move(line));
}

// The index returned fits both table->layers and runs; -1 if there is no such layer.
int Animator::FindLayer(int layer) const {
    const auto& layers = table->layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].number == layer) return static_cast<int>(i);
    }
    return -1;
}

Animator::Table Animator::Draft() const { return *table; }

// Finds the layer in the draft or inserts it in number order: adding 1 to layers 0 and 2 puts it
// at index 1 and moves layer 2 to index 2. The matching run is inserted at once, so the draft must
// be committed before runs and table are used together again.
size_t Animator::LayerIn(Table& draft, int layer) {
    auto& layers = draft.layers;
    size_t at = 0;
    while (at < layers.size() && layers[at].number < layer) ++at;
    if (at == layers.size() || layers[at].number != layer) {
        layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(at), Table::Layer{layer, {}, {}});
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at), LayerRun{});
    }
    return at;
}

// May release the old table, so references into it must not be used afterwards.
void Animator::Commit(Table&& draft) { table = InternAnimatorTable(std::move(draft)); }

// Adds a state, or gives an existing one a new clip, length and loop flag. The first state of a
// layer is entered straight away if the animator is active.
void Animator::AddState(const std::string& name, float lengthSeconds, int layer, bool loop,
                        const std::string& clipName) {
    CatchUp();
    Touch();
    // Each step divides the speed by the length, so zero, negative, infinite and NaN lengths are
    // kept out.
    if (!(lengthSeconds > 0) || !std::isfinite(lengthSeconds)) {
        Log::Warning("Animator on '" + gameObject().name() + "': state '" + name + "' has length " +
                     std::to_string(lengthSeconds) + "; 1 second is used");
        lengthSeconds = 1;
    }
    Table draft = Draft();
    const size_t li = LayerIn(draft, layer);
    Table::Layer& l = draft.layers[li];
    const int existing = Table::FindState(l, name);
    if (existing >= 0) {
        // Its events and exit stay.
        Table::State& s = l.states[static_cast<size_t>(existing)];
        s.clipName = clipName.empty() ? name : clipName;
        s.length = lengthSeconds;
        s.loop = loop;
        Commit(std::move(draft));
        return;
    }
    l.states.push_back({name, clipName.empty() ? name : clipName, lengthSeconds, loop, {}, {}});
    const int added = static_cast<int>(l.states.size()) - 1;
    Commit(std::move(draft));
    // After the commit, since Enter reads the state from the current table.
    if (runs[li].current < 0 && isActiveAndEnabled()) Enter(li, added, 0);
}

bool Animator::HasState(std::string_view name, int layer) const {
    const int li = FindLayer(layer);
    return li >= 0 && Table::FindState(table->layers[static_cast<size_t>(li)], name) >= 0;
}

void Animator::AddEvent(const std::string& state, float normalizedTime, const std::string& functionName,
                        std::function<void()> callback, int layer) {
    CatchUp();
    Touch();
    Table draft = Draft();
    const size_t li = LayerIn(draft, layer);
    const int index = Table::FindState(draft.layers[li], state);
    if (index < 0) {
        // Committed even though the event is refused: LayerIn may have added a run, and the table
        // needs the layer to match.
        Commit(std::move(draft));
        Log::Warning("Animator on '" + gameObject().name() + "': event " + functionName +
                     " for unknown state '" + state + "'");
        return;
    }
    Table::State& s = draft.layers[li].states[static_cast<size_t>(index)];
    // Numbered across all layers and states, so one list of callbacks serves the whole table. The
    // third event added gets slot 2.
    const uint32_t slot = draft.slots++;
    s.events.push_back({normalizedTime, functionName, slot});
    // Copied because s points into the draft, which the commit moves away.
    const bool loop = s.loop;
    Commit(std::move(draft));
    auto& callbacks = ExtrasHere().callbacks;
    if (callbacks.size() <= slot) callbacks.resize(slot + 1);
    callbacks[slot] = std::move(callback);
    LayerRun& l = runs[li];
    if (l.current == index) {
        double t = l.time;
        double e = normalizedTime;
        // A state already playing needs its list extended, as nextOccurrence runs parallel to the
        // events. For a loop at 2.3 and an event at 0.5, ceil(1.8) is 2 and the event is next due
        // at 2.5. Without looping, an event already passed is not made up for.
        l.nextOccurrence.push_back(loop ? std::max(0.0, std::ceil(t - e)) + e : (e >= t ? e : NEVER));
    }
}

// Neither state has to exist yet, as names are looked up when the trigger is tried. Transitions
// added earlier are tried first.
void Animator::AddTriggerTransition(const std::string& from, const std::string& trigger,
                                    const std::string& to, int layer) {
    CatchUp();
    Touch();
    Table draft = Draft();
    draft.layers[LayerIn(draft, layer)].transitions.push_back({from, trigger, to});
    Commit(std::move(draft));
}

void Animator::AddExitTransition(const std::string& from, const std::string& to, int layer) {
    CatchUp();
    Touch();
    Table draft = Draft();
    Table::Layer& l = draft.layers[LayerIn(draft, layer)];
    const int index = Table::FindState(l, from);
    // A state has one exit: a later call replaces it, and an empty name removes it.
    if (index >= 0) l.states[static_cast<size_t>(index)].exitTo = to;
    Commit(std::move(draft));
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': exit transition from unknown state '" +
                     from + "'");
    }
}

// Good for one change: the list is emptied when the watchers are woken, so a watcher that wants
// the next change has to register again.
void Animator::WakeOnStateChange(Component& watcher) {
    auto& watchers = ExtrasHere().stateWatchers;
    for (const auto& w : watchers) {
        if (w.lock().get() == &watcher) return;
    }
    watchers.push_back(watcher.weak_from_this());
}

void Animator::WakeStateWatchers() {
    if (!extras || extras->stateWatchers.empty()) return;
    // Moved out first, so that a watcher registering during the wake-up goes into a fresh list and
    // not into the one being walked.
    auto watchers = std::move(extras->stateWatchers);
    extras->stateWatchers.clear();
    SceneManager* scenes = SceneManager::CurrentOrNull();
    if (!scenes) return;
    for (const auto& w : watchers) {
        if (auto c = w.lock()) scenes->Wake(c.get());
    }
}

// Makes a state current and works out when each of its events is next due. It leaves dueAt alone:
// callers have run Touch or are inside a step, after which dueAt is worked out again.
void Animator::Enter(size_t layerIndex, int state, double normalizedTime) {
    WakeStateWatchers();
    LayerRun& l = runs[layerIndex];
    l.current = state;
    l.time = normalizedTime;
    // Tells a running AdvanceLayer that the state was set, even if the same state was entered
    // again.
    ++l.epoch;
    l.nextOccurrence.clear();
    const Table::State& s = table->layers[layerIndex].states[static_cast<size_t>(state)];
    for (const Table::Event& e : s.events) {
        double t = e.time;
        if (s.loop) {
            // An event exactly at the entry time still counts: entering at 0 with an event at 0
            // makes it due in the next step, even one of 0 seconds.
            l.nextOccurrence.push_back(std::max(0.0, std::ceil(normalizedTime - t)) + t);
        } else {
            l.nextOccurrence.push_back(t >= normalizedTime ? t : NEVER);
        }
    }
}

// Layer -1 searches the layers in order of number and takes the first that has the state. The call
// is recorded before the search, so failed calls show up too.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (callRecordsKept) {
        std::string line = "Play " + std::string(state);
        if (layer != -1 || normalizedTime) line += " " + std::to_string(layer);
        if (normalizedTime) line += " " + detail::ShortNumber(*normalizedTime);
        Record(std::move(line));
    }
    CatchUp();
    Touch();

    const auto& layers = table->layers;
    int target = -1;
    int index = -1;
    if (layer == -1) {
        for (size_t i = 0; i < layers.size(); ++i) {
            index = Table::FindState(layers[i], state);
            if (index >= 0) {
                target = static_cast<int>(i);
                break;
            }
        }
    } else if (const int li = FindLayer(layer); li >= 0) {
        target = li;
        index = Table::FindState(layers[static_cast<size_t>(li)], state);
    }
    if (target < 0 || index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': state '" + std::string(state) +
                     "' could not be found");
        return;
    }
    const size_t li = static_cast<size_t>(target);
    // Without a time, playing the current state lets it run on; with one, even 0, it is entered
    // afresh.
    if (!normalizedTime && runs[li].current == index) return;
    Enter(li, index, normalizedTime ? *normalizedTime : 0.0);
}

void Animator::SetTrigger(std::string_view name) {
    if (callRecordsKept) Record("SetTrigger " + std::string(name));
    SetTriggerValue(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    if (callRecordsKept) Record("ResetTrigger " + std::string(name));
    SetTriggerValue(name, false);
}

// The trigger stays set until a transition uses it, it is reset, or the parameters are cleared.
void Animator::SetTriggerValue(std::string_view name, bool value) {
    CatchUp();
    Touch();
    bool& slot = ParamAt(Param::TRIGGER, name).value.b;
    // setTriggers counts the triggers that are on, so it moves just when the value flips; setting
    // one twice counts once.
    if (slot != value) setTriggers += value ? 1 : -1;
    slot = value;
}

// No CatchUp or Touch in this and the next two setters: transitions depend on triggers alone, so
// these values cannot make anything due and a sleeping animator may sleep on.
void Animator::SetBool(std::string_view name, bool value) {
    if (callRecordsKept) Record("SetBool " + std::string(name) + (value ? " true" : " false"));
    ParamAt(Param::BOOL, name).value.b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (callRecordsKept) Record("SetInteger " + std::string(name) + " " + std::to_string(value));
    ParamAt(Param::INT, name).value.i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (callRecordsKept) Record("SetFloat " + std::string(name) + " " + detail::ShortNumber(value));
    ParamAt(Param::FLOAT, name).value.f = value;
}

void Animator::SetSpeed(float value) {
    CatchUp();
    Touch();
    if (callRecordsKept) Record("speed " + detail::ShortNumber(value));
    // A speed that is not finite would spoil the times for good, so it stops the animation
    // instead. The record above keeps the value as given.
    speedValue = std::isfinite(value) ? value : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(Param::BOOL, name);
    return p && p->value.b;
}

int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(Param::INT, name);
    return p ? p->value.i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(Param::FLOAT, name);
    return p ? p->value.f : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = FindParam(Param::TRIGGER, name);
    return p && p->value.b;
}

// Gives a default StateInfo when the layer is unknown or has no current state. The time in it is
// not wrapped for loops.
Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CatchUp();
    const int li = FindLayer(layer);
    if (li < 0 || runs[static_cast<size_t>(li)].current < 0) return {};
    const LayerRun& l = runs[static_cast<size_t>(li)];
    const Table::State& s = table->layers[static_cast<size_t>(li)].states[static_cast<size_t>(l.current)];
    return {s.name, s.clipName, s.length, static_cast<float>(l.time), s.loop};
}

bool Animator::IsInState(std::string_view name, int layer) const {
    CatchUp();
    const int li = FindLayer(layer);
    if (li < 0 || runs[static_cast<size_t>(li)].current < 0) return false;
    const size_t current = static_cast<size_t>(runs[static_cast<size_t>(li)].current);
    return table->layers[static_cast<size_t>(li)].states[current].name == name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    CatchUp();
    const int li = FindLayer(layer);
    if (li < 0 || runs[static_cast<size_t>(li)].current < 0) return 0;
    return static_cast<float>(runs[static_cast<size_t>(li)].time);
}

// Takes at most one transition, the first in order of adding whose source state, trigger and
// target all fit.
void Animator::ApplyTriggerTransitions(size_t layerIndex) {
    // Most frames have no trigger set: no lookups by name then.
    if (setTriggers == 0) return;
    const Table::Layer& def = table->layers[layerIndex];
    const int current = runs[layerIndex].current;
    // A view, not a copy: a long state name must not cost an allocation every frame.
    const std::string_view currentName =
        current >= 0 ? std::string_view(def.states[static_cast<size_t>(current)].name) : std::string_view();
    for (const Table::Transition& t : def.transitions) {
        if (!t.from.empty() && t.from != currentName) continue;
        // FindParam and not ParamAt, so that a trigger nobody has set is not created by asking for
        // it.
        Param* trigger = const_cast<Param*>(FindParam(Param::TRIGGER, t.trigger));
        if (!trigger || !trigger->value.b) continue;
        const int index = Table::FindState(def, t.to);
        // An unknown target leaves the trigger set, so a later transition in the list can still
        // use it.
        if (index < 0) continue;
        trigger->value.b = false;
        --setTriggers;
        Enter(layerIndex, index, 0);
        return;
    }
}

// Moves one layer on: takes a trigger transition, advances the time, fires the events reached,
// then follows an exit and spends the time left over in the next state. Each round of the loop is
// one state.
void Animator::AdvanceLayer(int layerNumber, double seconds) {
    double remaining = seconds;
    // Layers are never removed; one may be added before it by an event, so it is found by number.
    int found = FindLayer(layerNumber);
    if (found < 0) return;
    size_t li = static_cast<size_t>(found);
    // Bounded: a chain of exit transitions moves on at most this often per step.
    for (int hop = 0; hop < 64; ++hop) {
        ApplyTriggerTransitions(li);
        LayerRun& l = runs[li];
        if (l.current < 0) return;
        // Not to be read once an event has run: the event may have changed the table.
        const Table::Layer& def = table->layers[li];
        const Table::State& s = def.states[static_cast<size_t>(l.current)];
        double scale = speedValue / s.length;
        double end = l.time + remaining * scale;
        // The exit state only matters once the state has played to its end. Its index, not its
        // name, is kept past the events: states are only ever added, so the index stays right.
        const int exitIndex = !s.loop && !s.exitTo.empty() && end >= 1 ? Table::FindState(def, s.exitTo) : -1;
        const bool exits = exitIndex >= 0;
        double leftover = 0;
        if (exits && scale > 0 && end > 1) {
            // Seconds left after the end. From 0.9 at length 2 and speed 1, a step of 0.5 seconds
            // reaches 1.15; the state stops at 1 and 0.15 / 0.5 = 0.3 seconds go to the next one.
            leftover = (end - 1) / scale;
            end = 1;
        }
        // Stored before the events run, so a callback that asks sees the time at the end of the
        // step.
        l.time = end;

        // Events due by now, in time order; a callback that changes the state ends the rest.
        std::vector<std::pair<double, size_t>> due;
        const bool loop = s.loop;
        for (size_t i = 0; i < l.nextOccurrence.size() && i < s.events.size(); ++i) {
            // A long step can pass a looping event several times: due next at 0.5 with the end at
            // 2.6, it fires for 0.5, 1.5 and 2.5 and is next due at 3.5. Past the guard, the
            // remaining ones wait for the next step.
            for (int guard = 0; l.nextOccurrence[i] <= end && guard < 10000; ++guard) {
                due.emplace_back(l.nextOccurrence[i], i);
                l.nextOccurrence[i] = loop ? l.nextOccurrence[i] + 1 : NEVER;
            }
        }
        if (!due.empty()) {
            // Stable, so events at the same time fire in the order they were added.
            std::stable_sort(due.begin(), due.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // Copied before any is called: a callback may add events, which can reallocate the
            // callback list and release the table that s belongs to.
            std::vector<std::function<void()>> callbacks;
            for (auto& d : due) {
                const uint32_t slot = s.events[d.second].slot;
                callbacks.push_back(extras && slot < extras->callbacks.size() ? extras->callbacks[slot]
                                                                              : std::function<void()>());
            }
            uint64_t epoch = l.epoch;
            std::weak_ptr<Component> alive = weak_from_this();
            for (auto& callback : callbacks) {
                if (!callback) continue;
                try {
                    callback();
                } catch (const std::exception& e) {
                    Log::Error("Exception in an animation event of '" + gameObject().name() + "': " + e.what());
                }
                if (alive.expired() || IsDestroyed()) return;
                // An added layer can shift the index and move the runs, so l is no longer used and
                // the run is looked up anew.
                li = static_cast<size_t>(FindLayer(layerNumber));
                // The callback changed the state, so the remaining callbacks, the exit and the
                // leftover time no longer apply.
                if (runs[li].epoch != epoch) return;
            }
        }
        if (!exits || runs[li].time < 1) return;
        Enter(li, exitIndex, 0);
        // With nothing left over the loop still goes round once more, so an event at 0 in the new
        // state fires within this step.
        remaining = leftover;
    }
}

// Steps every layer in full, whatever dueAt says. Zero seconds is allowed and fires what is due at
// the present time; negative and NaN are refused.
void Animator::Advance(double seconds) {
    if (!(seconds >= 0)) return;
    CatchUp();
    Touch();
    // The layers as they are now: an event may add some.
    const bool outer = !stepping;
    stepping = true;
    // The number is passed by value and the table is not read again, so a single layer needs no
    // extra hold on it.
    if (table->layers.size() == 1) {
        AdvanceLayer(table->layers.front().number, seconds);
    } else if (!table->layers.empty()) {
        // Holds the table for the loop, as an event that edits the animator would otherwise
        // release the layers being walked.
        const std::shared_ptr<const Table> now = table;
        for (const Table::Layer& l : now->layers) AdvanceLayer(l.number, seconds);
    }
    if (outer) stepping = false;
}

// Either counts the frame as pending and tries to sleep, or steps in full and works out when the
// next full step is needed.
void Animator::Update() {
    MainLoop* loop = MainLoop::CurrentOrNull();
    if (!loop) return;
    const int64_t frame = loop->FrameCount();
    // Woken by the scene manager: the frames slept through count first.
    WakeUp();
    // Most frames of most animators only move time on: they are counted, and stepped when something
    // is due or someone looks.
    if (!stepping && loop->Time() < dueAt) {
        // A range has to be unbroken. With 10 to 20 pending and the frame now 25, the old range is
        // worked in and a new one starts at 25, leaving out the frames between.
        const bool follows = pendingFrom > pendingTo || pendingTo == frame - 1;
        if (!follows) CatchUp();
        if (pendingFrom > pendingTo) {
            pendingFrom = frame;
            pendingAtOnce = dueAt == NEVER;
            pendingStartTime = loop->Time() - loop->DeltaTime();
        }
        // Replaying needs each frame's delta from the loop's history, so the range is cut at half
        // its length. A range taken at once needs just its start and end times and may grow
        // without limit.
        if (pendingAtOnce || frame - pendingFrom < MainLoop::FRAME_HISTORY / 2) {
            pendingTo = frame;
            pendingEndTime = loop->Time();
            // Until something is due, the history runs short or someone looks, the frames count
            // themselves.
            if (auto* scenes = SceneManager::CurrentOrNull()) {
                wakeFrame = pendingAtOnce ? std::numeric_limits<int64_t>::max()
                                          : pendingFrom + MainLoop::FRAME_HISTORY / 2;
                // If Sleep returns false, countingAsleep stays off and the following Updates
                // extend the range themselves.
                countingAsleep = scenes->Sleep(this, dueAt, wakeFrame);
                // The range just extended goes on; restartFrom is for sleep that was interrupted
                // by a look.
                restartFrom = 0;
            }
            return;
        }
        // The history would not reach back much further.
        CatchUp();
    }
    Advance(loop->DeltaTime());
    // Has to follow Advance, whose Touch sets dueAt to -NEVER.
    dueAt = NothingDueUntil();
}

// Calls the callbacks of every event with this name, in whichever layer or state, current or not,
// and returns how many there were. Times and next occurrences stay as they are.
int Animator::FireEvent(std::string_view functionName) {
    std::vector<std::function<void()>> callbacks;
    if (extras) {
        for (const Table::Layer& l : table->layers) {
            for (const Table::State& s : l.states) {
                for (const Table::Event& e : s.events) {
                    if (e.functionName != functionName || e.slot >= extras->callbacks.size()) continue;
                    if (const auto& callback = extras->callbacks[e.slot]) callbacks.push_back(callback);
                }
            }
        }
    }
    // Called from copies, since a callback may change the table and the callback list.
    for (auto& c : callbacks) c();
    return static_cast<int>(callbacks.size());
}

// Leaves every layer without a state and drops the parameters, while the table, callbacks and call
// records stay.
void Animator::ResetToDefaults() {
    CatchUp();
    Touch();
    WakeStateWatchers();
    for (LayerRun& l : runs) {
        l.current = -1;
        l.time = 0;
        l.nextOccurrence.clear();
        // Stops a step in progress if an event callback caused the reset.
        ++l.epoch;
    }
    params.clear();
    // Goes with clearing the parameters, or the count would speak of triggers that no longer
    // exist.
    setTriggers = 0;
}

void Animator::OnEnable() {
    CatchUp();
    Touch();
    if (disabledByFlag && callRecordsKept) Record("enabled true");
    disabledByFlag = false;
    for (size_t i = 0; i < runs.size(); ++i) {
        // A layer without a state starts with its first one; a layer that kept its state through
        // the disabling carries on from there.
        if (runs[i].current < 0 && !table->layers[i].states.empty()) Enter(i, 0, 0);
    }
}

void Animator::OnDisable() {
    CatchUp();
    Touch();
    // Remembered so that OnEnable records a switch back on just when the component's own flag had
    // been off, not when it was disabled in another way.
    disabledByFlag = !enabled();
    if (disabledByFlag && callRecordsKept) Record("enabled false");
    if (!keepAnimatorStateOnDisable) ResetToDefaults();
}

}  // namespace engine
