/*
 * Keeps a tree of scene objects and their components consistent while hooks run in the middle of
 * changes to it. A structural change raises the hierarchy version, updates links and active flags,
 * tells the scene manager's frame lists, and then runs the lifecycle hooks it calls for. Loops
 * that call hooks walk copies of the lists, since a hook may add or destroy objects. Parents and
 * scenes own objects through shared pointers; destroyed ones are handed to the scene manager to be
 * freed later. World placements are cached: a change marks the subtree downwards, a read
 * recomputes from the parents.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/FreedMemory.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// Keeps a throwing hook from cutting short the loop that called it, so the remaining components
// still get theirs. Only exceptions derived from std::exception are caught; others pass through.
template <class F>
void Guarded(const GameObject& object, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(hook) + " of '" + object.name() + "': " + e.what());
    }
}

// An axis scaled to zero has no inverse; it gives 0 there instead of an infinity or NaN that would
// then spread into stored local positions.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

// Kept per thread: a change on one thread neither moves the counts nor calls the hooks of another.
thread_local uint64_t hierarchyVersion = 0;
thread_local uint64_t visibilityListenerVersion = 0;
thread_local uint64_t frameListVersion = 0;
thread_local uint64_t transformChanges = 0;
thread_local Transform::WatchHook watchHook = nullptr;
thread_local GameObject::HierarchyHook hierarchyHook = nullptr;

// May be null when no scene manager exists, so callers test it and skip the list work.
SceneManager* FrameLists() { return SceneManager::CurrentOrNull(); }

}  // namespace

// --- Transform ---

uint64_t Transform::ChangeCount() { return transformChanges; }

void Transform::SetWatchHook(WatchHook hook) { watchHook = hook; }

void Transform::CallWatchHook() const {
    if (watchHook) watchHook(*this);
}

void Transform::MarkMoved() {
    // Stamped even when the transform is marked already, so a second change before a read still
    // shows in ChangeStamp.
    changeStamp = ++transformChanges;
    // On a transform not yet marked, the hook runs before the flag is set, so a placement read
    // inside it still gives the cached value from before the change.
    NotifyWatched();
    // A moved transform's subtree is marked already.
    if (moved) return;
    moved = true;
    for (auto& child : owner.Children()) child->transform().MarkMoved();
}

// The same arithmetic as walking up the parents each time, so cached values equal computed ones.
void Transform::Refresh() const {
    // For example, a parent at x = 10 with scale 2 and a local x of 3 give a world x of 10 + 3 * 2
    // = 16.
    GameObject* p = owner.Parent();
    if (!p) {
        worldPosition = localPosition.get();
        worldScale = localScale.get();
    } else {
        const Transform& parent = p->transform();
        // The parent must be brought up to date first. A transform left unmarked below a marked
        // parent would be missed by MarkMoved, which stops at marked ones, and would keep a stale
        // placement.
        if (parent.moved) parent.Refresh();
        worldPosition = parent.worldPosition + localPosition.Scaled(parent.worldScale);
        worldScale = parent.worldScale.Scaled(localScale);
    }
    moved = false;
}

void Transform::Placement(Vector3& position, Vector3& scale) const {
    if (moved) Refresh();
    position = worldPosition;
    scale = worldScale;
}

Vector3 Transform::LossyScale() const {
    if (moved) Refresh();
    return worldScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 position;
    Vector3 scale;
    Placement(position, scale);
    return position + local.Scaled(scale);
}

Vector3 Transform::Position() const {
    if (moved) Refresh();
    return worldPosition;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 position;
    Vector3 s;
    Placement(position, s);
    Vector3 d = world - position;
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

void Transform::SetPosition(const Vector3& world) {
    GameObject* p = owner.Parent();
    // Undoes the parent's placement: with the parent at x = 10 and scale 2, a world x of 16 is
    // stored as (16 - 10) / 2 = 3. The assignment itself marks the subtree, and does nothing if
    // the stored bits are the same.
    localPosition = p ? p->transform().InverseTransformPoint(world) : world;
}

// --- Component ---

void Component::SetFrameHooksIdle(bool idle) {
    const uint8_t hooks = idle ? 0 : classFrameHooks;
    // Also ends here for a class that overrides none of the three hooks: its mask is 0 whether
    // idle or not.
    if (hooks == frameHooks) return;
    frameHooks = hooks;
    if (auto* lists = FrameLists()) {
        if (idle) {
            lists->FrameListsStale();
        } else {
            lists->FrameListsAdd(this);
        }
    }
}

// The flag, the versions and the frame lists are brought up to date before a hook runs, so a hook
// sees the new state.
void Component::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    RefreshFrameReady();
    // There is no owner while the component is still being constructed; then only the thread's
    // version moves, as there is no object to stamp.
    if (owner) {
        owner->HierarchyChangedHere();
    } else {
        GameObject::HierarchyChanged();
    }
    // Switched off, it is skipped where it stands in the lists.
    if (value && frameHooks != 0) {
        if (auto* lists = FrameLists()) lists->FrameListsAdd(this);
    }
    // On an inactive object only the flag is kept; PropagateActivation acts on it when the object
    // becomes active.
    if (!owner || destroyed || !owner->activeInHierarchy()) return;
    if (value) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::RunAwake() {
    if (awoken || destroyed) return;
    // Set before the call, so a SetEnabled from within Awake can't start it again. If Awake
    // switches the component off, the RunEnable that follows sees the flag and OnEnable isn't
    // called.
    awoken = true;
    try {
        Awake();
    } catch (const std::exception& e) {
        // Its fields are half made: only its destruction step still runs, to undo what was done.
        awakeFailed = true;
        RefreshFrameReady();
        Log::Error("Exception in Awake of '" + owner->name() + "': " + e.what() +
                   "; the component stays off");
    }
}

void Component::RunEnable() {
    if (!enabledFlag || enabledCalled || destroyed || awakeFailed) return;
    // Pairs the two hooks: OnDisable runs only after an OnEnable, and once for each. It is set
    // before the call, so an OnEnable that throws still gets its OnDisable.
    enabledCalled = true;
    Guarded(*owner, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    if (!enabledCalled) return;
    enabledCalled = false;
    Guarded(*owner, "OnDisable", [this] { OnDisable(); });
}

void Component::RunDestroy() {
    if (destroyed) return;
    // OnDisable and the ending of routines come while the component still counts as alive;
    // RunEnable refuses it once destroyed is set.
    RunDisable();
    StopAllCoroutines();
    // Also true when Awake threw, so such a component still gets OnDestroy.
    bool wasAwake = awoken;
    destroyed = true;
    RefreshFrameReady();
    // A sleeper is counted until woken: it goes from the count with its destruction.
    if (sleeping) {
        if (auto* lists = FrameLists()) lists->Wake(this);
    }
    if (visibilityListener && owner) {
        // The component is still in its owner's list here; the destroyed flag set above is what
        // leaves it out of the count.
        owner->visibilityListener = std::any_of(owner->components.begin(), owner->components.end(), [](const auto& c) {
            return c->visibilityListener && !c->destroyed;
        });
        ++visibilityListenerVersion;
    }
    // As in the engine, only components that ever woke up hear of their destruction.
    if (wasAwake) Guarded(*owner, "OnDestroy", [this] { OnDestroy(); });
}

void Component::RunStart() {
    if (started || destroyed) return;
    // Set before the call, so Start runs at most once, and a component whose Start throws is still
    // updated afterwards.
    started = true;
    RefreshFrameReady();
    Guarded(*owner, "Start", [this] { Start(); });
}

void Component::HookFailed(const char* hook, const std::exception& e) const {
    Log::Error("Exception in " + std::string(hook) + " of '" + owner->name() + "': " + e.what());
}

void Component::StartCoroutine(Task<void> routine) {
    if (!routine.IsValid()) return;
    if (destroyed || !owner || !owner->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + (owner ? owner->name() : "") +
                     "' is inactive!");
        return;
    }
    std::string objectName = owner->name();
    // A routine may be finished by the time it is handed over; it is then not stored, and only a
    // failure is passed on for logging.
    if (routine.IsCompleted()) {
        if (routine.IsFaulted()) Forget(routine, objectName);
        return;
    }
    if (!routines) routines = std::make_unique<std::vector<Task<void>>>();
    routines->push_back(routine);
    // The continuation holds the component weakly and has its own copy of the name, so a running
    // routine doesn't keep the component alive and a failure can be logged after it is gone.
    std::weak_ptr<Component> weak = shared_from_this();
    routine.ContinueWith([weak, objectName](const Task<void>& t) {
        if (t.IsFaulted()) Forget(t, objectName);
        if (auto self = weak.lock()) self->PruneRoutines();
    });
}

void Component::PruneRoutines() {
    if (routines) std::erase_if(*routines, [](const Task<void>& t) { return t.IsCompleted(); });
}

void Component::StopAllCoroutines() {
    // Destroying the tasks ends their coroutines; take them out first, ending one may start others.
    if (!routines) return;
    auto ending = std::move(*routines);
    routines->clear();
    ending.clear();
}

int Component::RunningCoroutines() const {
    // Finished routines can still be listed until the continuation prunes them, so they are left
    // out of the count.
    if (!routines) return 0;
    return static_cast<int>(
        std::count_if(routines->begin(), routines->end(), [](const Task<void>& t) { return !t.IsCompleted(); }));
}

// --- GameObject ---

GameObject::GameObject(Token, std::string name) : objectName(std::move(name)), objectTransform(*this) {}

GameObject::~GameObject() { FreedMemory::NoteObjectFreed(); }

uint64_t GameObject::HierarchyVersion() { return hierarchyVersion; }

uint64_t GameObject::VisibilityListenerVersion() { return visibilityListenerVersion; }

void GameObject::SetHierarchyHook(HierarchyHook hook) { hierarchyHook = hook; }

void GameObject::HierarchyChanged() {
    // The hook is called before HierarchyChangedHere writes its stamps, so a SubtreeVersion read
    // inside it is still the old one.
    ++hierarchyVersion;
    if (hierarchyHook) hierarchyHook();
}

void GameObject::HierarchyChangedHere() {
    HierarchyChanged();
    // Walks the current parent links, so a caller that detaches an object must call this while the
    // old parent is still linked, or the old ancestors keep an outdated stamp.
    for (GameObject* o = this; o; o = o->parent) o->subtreeVersion = hierarchyVersion;
}

uint64_t GameObject::FrameListVersion() { return frameListVersion; }

void GameObject::FrameListsChanged() { ++frameListVersion; }

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(Token{}, name);
    GameObject* raw = object.get();
    if (parent) {
        raw->parent = parent;
        raw->scene = parent->scene;
        // Under an inactive parent the object starts inactive in the hierarchy though its own flag
        // is on, so components added to it wait for activation before Awake.
        raw->hierarchyActive = parent->hierarchyActive;
        parent->children.push_back(std::move(object));
    } else {
        Scene& scene = SceneManager::Current().ActiveScene();
        raw->scene = &scene;
        scene.roots.push_back(std::move(object));
    }
    raw->HierarchyChangedHere();
    return raw;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, GameObject* parent, std::optional<Vector3> position) {
    GameObject* object = Create(prefab.name + "(Clone)", parent);
    // Components added here to an active object run Awake and OnEnable at once, before the
    // requested position is set.
    if (prefab.build) prefab.build(*object);
    if (position) object->transform().SetPosition(*position);
    return object;
}

Scene* GameObject::GetScene() const { return scene; }

void GameObject::SetActive(bool value) {
    if (active == value || destroyed) return;
    bool was = activeInHierarchy();
    active = value;
    HierarchyChangedHere();
    // The whole subtree's cached state is settled before PropagateActivation runs a hook. Under an
    // inactive parent, was and now are both false: only the object's own flag changes and no hook
    // runs.
    UpdateHierarchyActive();
    bool now = activeInHierarchy();
    // Switched off, its subtree is skipped where it stands in the lists.
    if (value) {
        if (auto* lists = FrameLists()) {
            if (was != now) {
                lists->FrameListsAdd(this);
            } else {
                lists->FrameListsStale();
            }
        }
    }
    if (was != now) PropagateActivation(now);
}

void GameObject::UpdateHierarchyActive() {
    bool value = active && (!parent || parent->hierarchyActive);
    // The children's state depends on this value and their own flags alone, so an unchanged value
    // ends the walk.
    if (value == hierarchyActive) return;
    hierarchyActive = value;
    for (auto& child : children) child->UpdateHierarchyActive();
}

void GameObject::PropagateActivation(bool nowActive) {
    // The copy holds shared pointers, so a component destroyed by a hook stays valid through the
    // loop. One added by a hook isn't in the copy; Attach has started it already.
    auto comps = components;
    for (auto& c : comps) {
        if (c->destroyed) continue;
        if (nowActive) {
            c->RunAwake();
            c->RunEnable();
        } else {
            c->RunDisable();
            c->StopAllCoroutines();
        }
    }
    auto kids = children;
    for (auto& child : kids) {
        // A child switched off by itself was inactive before and stays so, and nothing below it
        // changes either.
        if (child->active && !child->destroyed) child->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->owner = this;
    HierarchyChangedHere();
    if (c->frameHooks != 0) {
        if (auto* lists = FrameLists()) {
            if (activeInHierarchy()) {
                lists->FrameListsAdd(c.get());
            } else {
                lists->FrameListsStale();
            }
        }
    }
    if (c->visibilityListener) {
        visibilityListener = true;
        ++visibilityListenerVersion;
    }
    // Listed before Awake, so Awake can find the component through GetComponent. The parameter
    // holds a reference too, which keeps the component alive if Awake destroys it.
    components.push_back(c);
    if (activeInHierarchy()) {
        c->RunAwake();
        c->RunEnable();
    }
}

void GameObject::Teardown() {
    if (destroyed) return;
    // The object's own components are torn down before those of its children. The children stay
    // linked, and are released together with this object.
    auto comps = components;
    for (auto& c : comps) c->RunDestroy();
    destroyed = true;
    auto kids = children;
    for (auto& child : kids) child->Teardown();
}

// Hands over the owning pointer, which the caller must keep or the object may die at once. The
// parent and scene fields are left as they were. The result is empty if the object isn't in its
// list.
std::shared_ptr<GameObject> GameObject::DetachFromOwner() {
    std::shared_ptr<GameObject> self;
    auto take = [&](auto& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent) {
        take(parent->children);
    } else if (scene) {
        take(scene->roots);
    }
    return self;
}

void GameObject::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->destroyed) return;
    if (delaySeconds > 0) {
        // Held weakly, so the pending timer doesn't keep the object alive; if it was destroyed by
        // then, the call does nothing.
        std::weak_ptr<GameObject> weak = object->shared_from_this();
        MainLoop::Current().After(delaySeconds, [weak] {
            if (auto o = weak.lock()) Destroy(o.get());
        });
        return;
    }
    // Stamped before detaching, while the parent links still lead to the ancestors that lose it.
    object->HierarchyChangedHere();
    object->Teardown();
    auto self = object->DetachFromOwner();
    if (self) {
        if (auto* sm = SceneManager::CurrentOrNull()) sm->Bury(std::move(self));
    }
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyed || !component->owner) return;
    GameObject* o = component->owner;
    o->HierarchyChangedHere();
    component->RunDestroy();
    auto& list = o->components;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        auto keep = std::move(*it);
        list.erase(it);
        // Freed at the end of the frame, since the component may be running right now.
        if (auto* sm = SceneManager::CurrentOrNull()) sm->Bury(std::move(keep));
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed) return;
    GameObject* root = object;
    while (root->parent) root = root->parent;
    // The whole tree moves, even when a child was passed in, since a child can't be in another
    // scene than its root.
    Scene& kept = SceneManager::Current().DontDestroyOnLoadScene();
    if (root->scene == &kept) return;
    root->HierarchyChangedHere();
    auto self = root->DetachFromOwner();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene = &kept;
        for (auto& c : o->children) stack.push_back(c.get());
    }
    kept.roots.push_back(std::move(self));
    SceneManager::Current().FrameListsMoved(root);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this || destroyed) return;
    for (GameObject* p = newParent; p; p = p->parent) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the links change, since it depends on the old parent. The active state is taken
    // here for the same reason.
    Vector3 world = objectTransform.Position();
    bool was = activeInHierarchy();
    // Stamps the old ancestors; the call after the move stamps the new ones.
    if (parent) parent->HierarchyChangedHere();
    auto self = DetachFromOwner();
    // Without a new parent the object becomes a root of the active scene, which may differ from
    // the scene it was in.
    Scene* targetScene = newParent ? newParent->scene : &SceneManager::Current().ActiveScene();
    parent = newParent;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene = targetScene;
        for (auto& c : o->children) stack.push_back(c.get());
    }
    if (newParent) {
        newParent->children.push_back(std::move(self));
    } else {
        targetScene->roots.push_back(std::move(self));
    }
    HierarchyChangedHere();
    if (auto* lists = FrameLists()) lists->FrameListsMoved(this);
    UpdateHierarchyActive();
    // The local values are the same but now relative to another parent, so the mark can't be left
    // to SetPosition, which does nothing when the stored bits match. Moving from a parent at x =
    // 10 to one at 20, both of scale 1, turns a local 3 into -7 to stay at 13. Only the position
    // is kept; the local scale isn't adjusted.
    objectTransform.MarkMoved();
    if (worldPositionStays) objectTransform.SetPosition(world);
    // Comes before the activation hooks, so components hear of the new parent before a resulting
    // OnEnable or OnDisable. Inactive components are told as well.
    NotifyParentChanged();
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::NotifyParentChanged() {
    auto comps = components;
    for (auto& c : comps) {
        if (!c->destroyed) Guarded(*this, "OnTransformParentChanged", [&c] { c->OnTransformParentChanged(); });
    }
    auto kids = children;
    for (auto& child : kids) child->NotifyParentChanged();
}

// Goes down one level for each name and takes the first child that matches, without going back:
// with two children "a", the path "a/b" looks only under the first. Inactive children are found
// too.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& c : current->children) {
            if (c->objectName == part) {
                next = c.get();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

namespace {
template <class List>
int SiblingIndexIn(const List& list, const GameObject* object) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == object) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int GameObject::SiblingIndex() const {
    if (parent) return SiblingIndexIn(parent->children, this);
    // With neither parent nor scene it searches its own children, which can't contain it, so the
    // result is -1.
    return scene ? SiblingIndexIn(scene->roots, this) : SiblingIndexIn(children, this);
}

template <class List>
void GameObject::MoveToIndex(List& list, int index) {
    int current = SiblingIndex();
    if (current < 0) return;
    // An index out of range means the nearest end. A move that changes nothing returns here, so
    // the versions stay and nothing is rebuilt.
    if (std::clamp(index, 0, static_cast<int>(list.size()) - 1) == current) return;
    HierarchyChangedHere();
    auto self = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index counts places after the removal: in A B C D, moving A to 2 leaves B C D and
    // inserts it before D, giving B C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    if (auto* lists = FrameLists()) lists->FrameListsMoved(this);
}

void GameObject::SetSiblingIndex(int index) {
    if (parent) {
        MoveToIndex(parent->children, index);
    } else {
        MoveToIndex(scene->roots, index);
    }
}

}  // namespace engine
