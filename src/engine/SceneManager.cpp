/*
 * Runs one active scene plus one kept scene and drives their components from main-loop phases.
 * Hierarchy changes are only queued or marked stale; the next phase folds them into ordered lists
 * for start, update and late update, which hold raw pointers. Destroyed things wait in a graveyard
 * until the end of the frame, when the lists are purged first and the memory goes second.
 * Components can sleep: the phases walk sorted positions of awake entries, and heaps of wake
 * entries bring sleepers back by time or frame.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/FreedMemory.h"
#include "engine/Log.h"

namespace engine {
namespace {
// One current manager per thread. Managers nest: the constructor saves the previous pointer and
// the destructor puts it back.
thread_local SceneManager* currentManager = nullptr;
}

// Looks at root objects only, not their children. With duplicate names the first root wins, and
// null means no match.
GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots) {
        if (r->name() == name) return r.get();
    }
    return nullptr;
}

SceneManager::SceneManager(MainLoop& loopIn)
    : loop(loopIn),
      kept(std::make_unique<Scene>(DONT_DESTROY_ON_LOAD_INDEX, "DontDestroyOnLoad")),
      active(std::make_unique<Scene>(0, "Untitled")),
      previousCurrent(currentManager) {
    currentManager = this;
    callbacks.push_back(loop.AddFrameCallback(MainLoop::Phase::Update, [this] { Frame(MainLoop::Phase::Update); }));
    callbacks.push_back(
        loop.AddFrameCallback(MainLoop::Phase::LateUpdate, [this] { Frame(MainLoop::Phase::LateUpdate); }));
    // The frame lists and the queues hold raw pointers, so entries of destroyed components and
    // objects must leave them before the graveyard lets go of the memory.
    callbacks.push_back(loop.AddFrameCallback(MainLoop::Phase::EndOfFrame, [this] {
        if (!graveyard.empty()) {
            // What the lists held of it goes with it; the rest of the lists stays as it is.
            auto gone = [](const Component* c) { return c->destroyed; };
            std::erase_if(starting, gone);
            std::erase_if(updating, gone);
            std::erase_if(lateUpdating, gone);
            std::erase_if(addedComponents, [](const Component* c) { return c->destroyed || c->owner->IsDestroyed(); });
            std::erase_if(addedObjects, [](const GameObject* o) { return o->IsDestroyed(); });
            // Erasing shifts the positions that the awake lists refer to, so they have to be
            // renumbered before the next phase uses them.
            awakeStale = true;
            // Emptying the graveyard into a local first means that anything buried while these
            // objects are being freed lands in an empty graveyard instead of one under
            // destruction. The local dies at the end of this block, before the release call below.
            auto dead = std::move(graveyard);
            graveyard.clear();
        }
        FreedMemory::ReleaseIfManyFreed();
    }));
    // Weak pointers are collected before any hook runs, so a hook may destroy or add components
    // without upsetting the loop. Each one is checked again just before its call, and an exception
    // from one component doesn't keep the rest from being told.
    pauseListener = loop.AddPauseListener([this](bool paused) {
        std::vector<std::weak_ptr<Component>> all;
        CollectComponents(all);
        for (auto& w : all) {
            if (auto c = w.lock(); c && !c->destroyed && !c->awakeFailed) {
                try {
                    c->OnApplicationPause(paused);
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in OnApplicationPause: ") + e.what());
                }
            }
        }
    });
    quitListener = loop.AddQuitListener([this] {
        std::vector<std::weak_ptr<Component>> all;
        CollectComponents(all);
        for (auto& w : all) {
            if (auto c = w.lock(); c && !c->destroyed && !c->awakeFailed) {
                try {
                    c->OnApplicationQuit();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in OnApplicationQuit: ") + e.what());
                }
            }
        }
        // Destruction comes after all quit hooks, so a hook can still reach the other objects of
        // its scene.
        DestroyAll();
    });
}

// Objects are destroyed and the graveyard emptied while this manager can still be found through
// Current. The callbacks and listeners capture this, so they must be off the loop before the
// manager is gone.
SceneManager::~SceneManager() {
    DestroyAll();
    for (auto id : callbacks) loop.RemoveFrameCallback(id);
    loop.RemovePauseListener(pauseListener);
    loop.RemoveQuitListener(quitListener);
    graveyard.clear();
    if (currentManager == this) currentManager = previousCurrent;
}

SceneManager& SceneManager::Current() {
    if (!currentManager) throw std::logic_error("no scene manager on this thread");
    return *currentManager;
}

SceneManager* SceneManager::CurrentOrNull() { return currentManager; }

// A build index appears at most once: registering it again replaces the name and builder in place.
void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    for (auto& e : registry) {
        if (e.buildIndex == buildIndex) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    }
    registry.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active.get(), kept.get()}; }

// An unknown index throws before anything is touched, so the running scene survives a bad request.
// If the builder throws, the old scene is already gone and the new one stays active with whatever
// was built so far.
void SceneManager::Activate(int buildIndex) {
    const Entry* entry = nullptr;
    for (auto& e : registry) {
        if (e.buildIndex == buildIndex) entry = &e;
    }
    if (!entry) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    // Copied, because a builder that registers scenes can reallocate the registry and leave the
    // entry pointer dangling.
    Builder builder = entry->builder;
    std::string name = entry->name;

    // Iterates over a copy, which also keeps the roots alive, since destroying a root may change
    // the scene's own list.
    auto roots = active->roots;
    for (auto& r : roots) GameObject::Destroy(r.get());
    Bury(std::shared_ptr<Scene>(std::move(active)));
    active = std::make_unique<Scene>(buildIndex, name);
    GameObject::HierarchyChanged();
    GameObject::FrameListsChanged();
    if (builder) builder();
}

void SceneManager::LoadScene(int buildIndex) { Activate(buildIndex); }

// State of one pending load, kept alive by the next-frame callback that holds it.
struct SceneManager::AsyncLoad {
    int buildIndex;
    int frames = 0;
    std::shared_ptr<AsyncOperation> op;
    TaskCompletionSource<void> source;
};

// The index is not looked up here. A missing scene shows up later as an exception on the task,
// when the load reaches activation.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto load = std::make_shared<AsyncLoad>();
    load->buildIndex = buildIndex;
    load->op = std::make_shared<AsyncOperation>();
    load->op->completed = load->source.GetTask();
    loop.NextFrame([this, load] { AsyncStep(load); });
    return load->op;
}

void SceneManager::AsyncStep(const std::shared_ptr<AsyncLoad>& load) {
    ++load->frames;
    // Progress climbs to 0.9 over the waiting frames, and the switch happens one step later. With
    // a wait of 3 frames the steps report 0.3, 0.6 and 0.9, and the fourth activates the scene.
    if (load->frames <= ASYNC_LOAD_FRAMES) {
        load->op->progress = 0.9f * static_cast<float>(load->frames) / static_cast<float>(ASYNC_LOAD_FRAMES);
        loop.NextFrame([this, load] { AsyncStep(load); });
        return;
    }
    try {
        Activate(load->buildIndex);
    } catch (...) {
        load->source.TrySetException(std::current_exception());
        return;
    }
    // Set before the task completes, so code resumed by the result already sees a finished
    // operation.
    load->op->progress = 1.0f;
    load->op->isDone = true;
    load->source.TrySetResult();
}

void SceneManager::ReloadActiveScene() { Activate(active->BuildIndex()); }

void SceneManager::DestroyAll() {
    for (Scene* s : {active.get(), kept.get()}) {
        auto roots = s->roots;
        for (auto& r : roots) GameObject::Destroy(r.get());
    }
}

// Walks depth-first with an explicit stack, the active scene before the kept one. Children are
// pushed in reverse so that the first child is popped first: a root A with children B and C gives
// A, B, C. An inactive or destroyed object hides its whole subtree.
void SceneManager::CollectComponents(std::vector<std::weak_ptr<Component>>& out) const {
    std::vector<const GameObject*> stack;
    for (Scene* s : LoadedScenes()) {
        for (auto it = s->roots.rbegin(); it != s->roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf() || o->IsDestroyed()) continue;
            for (auto& c : o->Components()) {
                if (c->enabled() && !c->IsDestroyed()) out.push_back(c);
            }
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
        }
    }
}

namespace {

// Bits of Component::frameLists, telling which lists hold the component. A value of 3 means
// starting and updating. They keep a component from being listed twice.
constexpr uint8_t STARTING_LIST = 1;
constexpr uint8_t UPDATING_LIST = 2;
constexpr uint8_t LATE_UPDATING_LIST = 4;

}  // namespace

// When a full rebuild is due it walks the whole hierarchy anyway, so only the stale flag is needed
// and nothing is queued.
void SceneManager::FrameListsAdd(GameObject* subtree) {
    listsStale = true;
    if (!FrameListsRebuildDue()) addedObjects.push_back(subtree);
}

void SceneManager::FrameListsAdd(Component* component) {
    listsStale = true;
    if (!FrameListsRebuildDue() && component->owner) addedComponents.push_back(component);
}

void SceneManager::FrameListsMoved(GameObject* subtree) {
    if (FrameListsRebuildDue()) return;
    // Its listed components leave their old places and join again at the new ones.
    walk.push_back(subtree);
    while (!walk.empty()) {
        const GameObject* o = walk.back();
        walk.pop_back();
        for (auto& c : o->Components()) {
            // A component in no list has no old place to leave; it is simply picked up by the walk
            // of the queued subtree.
            if (c->frameLists) c->frameListMisplaced = true;
        }
        for (auto& child : o->Children()) walk.push_back(child.get());
    }
    listsStale = true;
    addedObjects.push_back(subtree);
}

// The membership bits are cleared first, since Consider passes over components whose bits are
// still set. The walk meets components in list order, so the collected vectors are swapped in
// without sorting, and the swap leaves the add buffers empty.
void SceneManager::RebuildFrameLists() {
    for (auto* list : {&starting, &updating, &lateUpdating}) {
        for (Component* c : *list) {
            c->frameLists = 0;
            c->frameListMisplaced = false;
        }
        list->clear();
    }
    addedObjects.clear();
    addedComponents.clear();
    listsStale = false;
    for (Scene* s : {active.get(), kept.get()}) {
        for (auto it = s->roots.rbegin(); it != s->roots.rend(); ++it) walk.push_back(it->get());
        ConsiderWalk();
    }
    starting.swap(addStarting);
    updating.swap(addUpdating);
    lateUpdating.swap(addLateUpdating);
    listsVersion = GameObject::FrameListVersion();
    listsBuilt = true;
}

// Either rebuilds everything, does nothing, or applies the queued changes. Dropping must come
// before adding: a moved component has to lose its bits before it can be collected again for its
// new place.
void SceneManager::UpdateFrameLists() {
    if (FrameListsRebuildDue()) {
        RebuildFrameLists();
        awakeStale = true;
        return;
    }
    if (!listsStale) return;
    listsStale = false;
    awakeStale = true;
    DropFromFrameLists();
    AddToFrameLists();
}

void SceneManager::DropFromFrameLists() {
    for (uint8_t list : {STARTING_LIST, UPDATING_LIST, LATE_UPDATING_LIST}) {
        auto& entries = list == STARTING_LIST ? starting : list == UPDATING_LIST ? updating : lateUpdating;
        std::erase_if(entries, [list](Component* c) {
            // Zero stands for the starting list, which has no hook of its own: a component stays
            // there until it has started.
            const uint8_t hook = list == STARTING_LIST ? 0
                                 : list == UPDATING_LIST ? Component::UPDATE_HOOK
                                                         : Component::LATE_UPDATE_HOOK;
            const bool belongs = !c->frameListMisplaced && c->isActiveAndEnabled() && c->frameHooks != 0 &&
                                 (hook == 0 ? !c->started : (c->frameHooks & hook) != 0);
            if (belongs) return false;
            c->frameLists &= static_cast<uint8_t>(~list);
            // The misplaced mark must last until the final list has let go. A component in both
            // update lists goes from bits 6 to 4 to 0, and only then is the mark cleared.
            if (c->frameLists == 0) c->frameListMisplaced = false;
            return true;
        });
    }
}

// Collects the component into the lists it belongs in but is not in yet.
void SceneManager::Consider(Component* c) {
    if (!c->isActiveAndEnabled() || c->frameHooks == 0) return;
    // Start runs before the first Update or LateUpdate, even when only those are overridden.
    if (!c->started && !(c->frameLists & STARTING_LIST)) {
        c->frameLists |= STARTING_LIST;
        addStarting.push_back(c);
    }
    if ((c->frameHooks & Component::UPDATE_HOOK) && !(c->frameLists & UPDATING_LIST)) {
        c->frameLists |= UPDATING_LIST;
        addUpdating.push_back(c);
    }
    if ((c->frameHooks & Component::LATE_UPDATE_HOOK) && !(c->frameLists & LATE_UPDATING_LIST)) {
        c->frameLists |= LATE_UPDATING_LIST;
        addLateUpdating.push_back(c);
    }
}

// Considers every component of the objects on the walk and of their active subtrees, depth-first.
void SceneManager::ConsiderWalk() {
    while (!walk.empty()) {
        const GameObject* o = walk.back();
        walk.pop_back();
        if (!o->activeSelf() || o->IsDestroyed()) continue;
        for (auto& c : o->Components()) Consider(c.get());
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) walk.push_back(it->get());
    }
}

void SceneManager::AddToFrameLists() {
    for (GameObject* top : addedObjects) {
        // An object under an inactive parent contributes nothing, although the walk itself looks
        // only at activity from this object downwards.
        if (!top->activeInHierarchy()) continue;
        walk.push_back(top);
        ConsiderWalk();
    }
    for (Component* c : addedComponents) Consider(c);
    addedObjects.clear();
    addedComponents.clear();
    Merge(starting, addStarting);
    Merge(updating, addUpdating);
    Merge(lateUpdating, addLateUpdating);
}

// Both inputs are in Precedes order when the merge begins, and the result is built in a reused
// buffer. Merging B and D into A, C, E copies A, adds B, copies C, adds D, then copies the
// remaining E.
void SceneManager::Merge(std::vector<Component*>& list, std::vector<Component*>& added) {
    if (added.empty()) return;
    auto before = [this](const Component* a, const Component* b) { return Precedes(a, b); };
    // A subtree's walk finds its components in order already.
    if (!std::is_sorted(added.begin(), added.end(), before)) std::sort(added.begin(), added.end(), before);
    merged.clear();
    merged.reserve(list.size() + added.size());
    auto from = list.begin();
    for (Component* c : added) {
        // Neighbours in the order mostly join at the same place.
        auto at = from == list.end() || before(c, *from) ? from : std::upper_bound(from + 1, list.end(), c, before);
        merged.insert(merged.end(), from, at);
        merged.push_back(c);
        from = at;
    }
    merged.insert(merged.end(), from, list.end());
    list.swap(merged);
    added.clear();
}

// Roots of different scenes are ordered with the active scene first, matching the order of the
// walks.
bool SceneManager::RootPrecedes(const GameObject* a, const GameObject* b) const {
    if (a->scene != b->scene) return a->scene == active.get();
    for (auto& r : a->scene->roots) {
        if (r.get() == a) return true;
        if (r.get() == b) return false;
    }
    return false;
}

// Defines the list order without walking the tree: it must agree with the depth-first walk, or
// merged and rebuilt lists would differ. The ancestor chains live in member buffers to save
// allocations, so the function must not be re-entered.
bool SceneManager::Precedes(const Component* a, const Component* b) {
    const GameObject* oa = a->owner;
    const GameObject* ob = b->owner;
    if (oa == ob) {
        for (auto& c : oa->components) {
            if (c.get() == a) return true;
            if (c.get() == b) return false;
        }
        return false;
    }
    chainA.clear();
    for (const GameObject* o = oa; o; o = o->parent) chainA.push_back(o);
    chainB.clear();
    for (const GameObject* o = ob; o; o = o->parent) chainB.push_back(o);
    size_t i = chainA.size();
    size_t j = chainB.size();
    if (chainA[i - 1] != chainB[j - 1]) return RootPrecedes(chainA[i - 1], chainB[j - 1]);
    // Strips common ancestors from the root end, then compares the siblings where the paths part.
    // For root R with children X and Z and a Y below X, comparing Y with Z leaves X against Z
    // under R, so Y comes first if X does.
    while (i > 0 && j > 0 && chainA[i - 1] == chainB[j - 1]) {
        --i;
        --j;
    }
    // An object's components come before everything below it.
    if (i == 0) return true;
    if (j == 0) return false;
    const GameObject* childA = chainA[i - 1];
    const GameObject* childB = chainB[j - 1];
    for (auto& c : chainA[i]->children) {
        if (c.get() == childA) return true;
        if (c.get() == childB) return false;
    }
    return false;
}

// Gives each listed component its current position and collects the positions of those awake, in
// ascending order. Raising the edit count tells a running phase loop to find its place again.
void SceneManager::ReindexUpdating() {
    awakeStale = false;
    ++awakeEdits;
    awake.clear();
    for (size_t i = 0; i < updating.size(); ++i) {
        Component* c = updating[i];
        c->updateIndex = static_cast<uint32_t>(i);
        if (!c->sleeping) awake.push_back(i);
    }
    awakeLate.clear();
    for (size_t i = 0; i < lateUpdating.size(); ++i) {
        Component* c = lateUpdating[i];
        c->lateIndex = static_cast<uint32_t>(i);
        if (!c->sleeping) awakeLate.push_back(i);
    }
}

namespace {
// Both helpers rely on the positions being sorted and keep them so. Erasing a missing position or
// inserting a present one changes nothing.
void EraseIndex(std::vector<size_t>& places, size_t index) {
    auto at = std::lower_bound(places.begin(), places.end(), index);
    if (at != places.end() && *at == index) places.erase(at);
}
void InsertIndex(std::vector<size_t>& places, size_t index) {
    auto at = std::lower_bound(places.begin(), places.end(), index);
    if (at == places.end() || *at != index) places.insert(at, index);
}
}  // namespace

namespace {
// The comparison is reversed because the standard heap functions keep the largest element in
// front, while the earliest wake has to be there.
bool WakesLater(const auto& a, const auto& b, bool byTime) {
    return byTime ? a.time > b.time : a.frame > b.frame;
}
}  // namespace

// Only the component whose update or late update is running right now can fall asleep; otherwise,
// or when positions are out of date, it returns false and the component stays awake. Infinity or
// the largest frame number means no wake of that kind. If both are given, the earlier one wins.
bool SceneManager::Sleep(Component* c, double wakeTime, int64_t wakeFrame) {
    const bool running = (updateRunning && updatePlace < updating.size() && updating[updatePlace] == c) ||
                         (lateRunning && latePlace < lateUpdating.size() && lateUpdating[latePlace] == c);
    if (!running || awakeStale || c->sleeping) return false;
    c->sleeping = true;
    // A new ticket makes wake entries left from an earlier sleep worthless.
    ++c->sleepTicket;
    ++sleepers;
    if (c->updateIndex < updating.size() && updating[c->updateIndex] == c) EraseIndex(awake, c->updateIndex);
    if (c->lateIndex < lateUpdating.size() && lateUpdating[c->lateIndex] == c) EraseIndex(awakeLate, c->lateIndex);
    ++awakeEdits;
    // Not below wakeTime: a NaN never wakes, as it never holds off either.
    if (wakeTime < std::numeric_limits<double>::infinity()) AddWake(true, {wakeTime, 0, c->sleepTicket, c->weak_from_this()});
    if (wakeFrame < std::numeric_limits<int64_t>::max()) AddWake(false, {0, wakeFrame, c->sleepTicket, c->weak_from_this()});
    return true;
}

void SceneManager::AddWake(bool byTime, WakeEntry entry) {
    auto& heap = byTime ? wakeByTime : wakeByFrame;
    heap.push_back(std::move(entry));
    std::push_heap(heap.begin(), heap.end(), [byTime](const auto& a, const auto& b) { return WakesLater(a, b, byTime); });
    // Entries of components woken since stay until they come up: drop them before they pile up.
    if (wakeByTime.size() + wakeByFrame.size() > 4 * sleepers + 64) DropStaleWakes();
}

// Takes effect within a running phase: a component placed after the current one still runs in that
// phase, while one placed before it waits for the next frame.
void SceneManager::Wake(Component* c) {
    if (!c->sleeping) return;
    c->sleeping = false;
    ++c->sleepTicket;
    --sleepers;
    ++awakeEdits;
    // The coming reindex reads the sleeping flag itself, so there are no positions to maintain
    // here.
    if (awakeStale) return;
    const bool inUpdate = (c->frameLists & UPDATING_LIST) != 0;
    const bool inLate = (c->frameLists & LATE_UPDATING_LIST) != 0;
    // A stored index counts only if the list still has this component there. Otherwise everything
    // is renumbered later rather than inserting a wrong position.
    if ((inUpdate && (c->updateIndex >= updating.size() || updating[c->updateIndex] != c)) ||
        (inLate && (c->lateIndex >= lateUpdating.size() || lateUpdating[c->lateIndex] != c)) ||
        (!inUpdate && !inLate)) {
        awakeStale = true;
        return;
    }
    if (inUpdate) InsertIndex(awake, c->updateIndex);
    if (inLate) InsertIndex(awakeLate, c->lateIndex);
}

// Adds one more wake to the present sleep. The ticket stays the same, so wakes already set remain
// valid.
void SceneManager::WakeByFrame(Component* c, int64_t frame) {
    if (!c->sleeping) return;
    AddWake(false, {0, frame, c->sleepTicket, c->weak_from_this()});
}

// Tells the last frame whose update pass has gone by this component's place. In frame 10 with
// place 5 running, index 3 gives 10, while index 5 gives 9, as its own update is not finished.
int64_t SceneManager::UpdatedThrough(const Component* c) const {
    const int64_t frame = loop.FrameCount();
    if (updateFrame != frame) return frame - 1;
    if (!updateRunning) return frame;
    return c->updateIndex < updatePlace ? frame : frame - 1;
}

void SceneManager::DropStaleWakes() {
    for (bool byTime : {true, false}) {
        auto& heap = byTime ? wakeByTime : wakeByFrame;
        std::erase_if(heap, [](const WakeEntry& e) {
            auto c = e.component.lock();
            return !c || !c->sleeping || c->sleepTicket != e.ticket;
        });
        // Erasing from the middle breaks the heap order, so it is built anew.
        std::make_heap(heap.begin(), heap.end(), [byTime](const auto& a, const auto& b) { return WakesLater(a, b, byTime); });
    }
}

void SceneManager::WakeDue() {
    for (bool byTime : {true, false}) {
        auto& heap = byTime ? wakeByTime : wakeByFrame;
        auto later = [byTime](const auto& a, const auto& b) { return WakesLater(a, b, byTime); };
        // A wake is due when its moment is reached, not only passed: an entry for frame 12 fires
        // in frame 12, or at the first later check.
        while (!heap.empty() && (byTime ? !(loop.Time() < heap.front().time) : loop.FrameCount() >= heap.front().frame)) {
            std::pop_heap(heap.begin(), heap.end(), later);
            WakeEntry e = std::move(heap.back());
            heap.pop_back();
            // The ticket check skips entries whose component has woken since, even if it is asleep
            // again.
            if (auto c = e.component.lock(); c && c->sleeping && c->sleepTicket == e.ticket) Wake(c.get());
        }
    }
}

void SceneManager::Frame(MainLoop::Phase phase) {
    // Each phase works on the hierarchy as it was when the phase began: what is added during it waits
    // for the next phase, what is destroyed or deactivated during it is skipped.
    UpdateFrameLists();
    // Indices and a fresh size each time: a frame run from inside a hook may change the lists.
    if (phase == MainLoop::Phase::Update) {
        // An earlier Start may have disabled or destroyed a later entry, so the state is checked
        // again for each one.
        for (size_t i = 0; i < starting.size(); ++i) {
            Component* c = starting[i];
            if (c->isActiveAndEnabled() && !c->started) c->RunStart();
        }
        // What was skipped stays, to be looked at again in the next frame.
        std::erase_if(starting, [](Component* c) {
            if (!c->started) return false;
            c->frameLists &= static_cast<uint8_t>(~STARTING_LIST);
            if (c->frameLists == 0) c->frameListMisplaced = false;
            return true;
        });
        // A frame run from inside a hook has a phase of its own; this one goes on after it.
        const bool outerRunning = updateRunning;
        const size_t outerPlace = updatePlace;
        // Numbering comes before WakeDue, because waking inserts by position and would otherwise
        // just mark the numbers stale again.
        if (awakeStale) ReindexUpdating();
        updateFrame = loop.FrameCount();
        updateRunning = true;
        updatePlace = 0;
        if (sleepers != 0) WakeDue();
        for (size_t at = 0; at < awake.size(); ++at) {
            const size_t i = awake[at];
            Component* c = updating[i];
            updatePlace = i;
            const uint64_t edits = awakeEdits;
            if (c->frameReady && c->owner->activeInHierarchy()) c->RunUpdate();
            if (edits != awakeEdits) {
                // Woken, asleep or renumbered: go on with what comes after this place.
                if (awakeStale) ReindexUpdating();
                // Finds the first awake position after i, less one for the loop's increment. If
                // place 2 of 0, 2, 5 falls asleep, the list becomes 0, 5 and the loop goes on with
                // 5. When the result is position 0, the unsigned value wraps and the increment
                // brings it back to 0.
                at = static_cast<size_t>(std::upper_bound(awake.begin(), awake.end(), i) - awake.begin()) - 1;
            }
        }
        updateRunning = outerRunning;
        updatePlace = outerPlace;
    } else {
        LateUpdatePhase();
    }
}

// Works like the update loop, with its own running place so that Sleep recognises the component
// being run. Due wakes are not checked here; they are handled in the update phase, and waking
// there restores a component's late place too.
void SceneManager::LateUpdatePhase() {
    const bool outerRunning = lateRunning;
    const size_t outerPlace = latePlace;
    if (awakeStale) ReindexUpdating();
    lateRunning = true;
    latePlace = 0;
    for (size_t at = 0; at < awakeLate.size(); ++at) {
        const size_t i = awakeLate[at];
        Component* c = lateUpdating[i];
        latePlace = i;
        const uint64_t edits = awakeEdits;
        if (c->frameReady && c->owner->activeInHierarchy()) c->RunLateUpdate();
        if (edits != awakeEdits) {
            if (awakeStale) ReindexUpdating();
            at = static_cast<size_t>(std::upper_bound(awakeLate.begin(), awakeLate.end(), i) - awakeLate.begin()) - 1;
        }
    }
    // Restored so that an outer phase, interrupted by a frame run from inside a hook, finds its
    // own place again.
    lateRunning = outerRunning;
    latePlace = outerPlace;
}

}  // namespace engine
