#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/SlimVector.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class Scene;

class Transform;

// The stored floats of a local vector, readable member by member: the const view shares the vector's
// layout, so reading it reads the vector.
class LocalVector3Storage {
protected:
    explicit LocalVector3Storage(Vector3 initial) : value(initial) {}
    union {
        Vector3 value;
        struct {
            const float x, y, z;
        };
    };
};

// A local vector of a transform: reads as a Vector3, and every assignment tells the transform, whose
// cached world placement (and that of everything below it) is then worked out again when asked.
class LocalVector3 : private LocalVector3Storage {
public:
    LocalVector3(Transform& owner, Vector3 initial) : LocalVector3Storage(initial), owner(owner) {}
    LocalVector3(const LocalVector3&) = delete;
    LocalVector3& operator=(const LocalVector3& other) { return *this = other.value; }
    inline LocalVector3& operator=(const Vector3& v);

    operator const Vector3&() const { return value; }
    const Vector3& get() const { return value; }
    Vector3 operator+(const Vector3& o) const { return value + o; }
    Vector3 operator-(const Vector3& o) const { return value - o; }
    Vector3 operator*(float s) const { return value * s; }
    Vector3 Scaled(const Vector3& o) const { return value.Scaled(o); }
    bool operator==(const Vector3& o) const { return value == o; }

    // Read-only views of the components; write the whole vector to change one.
    using LocalVector3Storage::x;
    using LocalVector3Storage::y;
    using LocalVector3Storage::z;

private:
    Transform& owner;
};

// Placement of an object: local position and scale, relative to the parent (no rotation is needed).
// The world placement is cached; a local change marks the transform and its subtree for recomputation.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    LocalVector3 localPosition{*this, Vector3{}};
    LocalVector3 localScale{*this, Vector3::One()};

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Vector3 LossyScale() const;
    // A world point in this transform's local space.
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformPoint(const Vector3& local) const;
    // The world position and scale together.
    void Placement(Vector3& position, Vector3& scale) const;
    // Marks this transform and everything below it as moved (also done by every local change and a
    // new parent).
    void MarkMoved();
    // The count of transform changes on this thread; each mark stamps the transforms it reaches with
    // the count's new value. A transform whose placement was read at count N, and whose stamp is still
    // at most N, has not moved since: a change of it or of any parent walks down to it, as nothing on
    // its path was left marked.
    static uint64_t ChangeCount();
    uint64_t ChangeStamp() const { return changeStamp; }

    // A watched transform tells the watch hook of every mark that reaches it, and of the changes its
    // owner's other parts report (a rectangle's size, a camera's zoom), so that what placed itself from
    // it can leave the frame loop until then. One hook for the thread; set by whoever watches.
    using WatchHook = void (*)(const Transform&);
    static void SetWatchHook(WatchHook hook);
    void SetWatched(bool value) { watched = value; }
    void NotifyWatched() const {
        if (watched) CallWatchHook();
    }

private:
    friend class LocalVector3;
    void Refresh() const;
    void CallWatchHook() const;

    GameObject& owner;
    uint64_t changeStamp = 0;
    mutable Vector3 worldPosition{};
    mutable Vector3 worldScale = Vector3::One();
    // Set whenever the cached world placement may be stale; while set, it is set on every descendant too.
    mutable bool moved = true;
    bool watched = false;
};

inline LocalVector3& LocalVector3::operator=(const Vector3& v) {
    // Compared bit for bit: a layout that writes the same place every frame moves nothing.
    if (std::memcmp(&value, &v, sizeof(Vector3)) == 0) return *this;
    value = v;
    owner.MarkMoved();
    return *this;
}

// Components that want to hear when a renderer of their object comes into or leaves a camera's view.
// Only renderers of objects with such a component have their visibility worked out each frame.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

// A behaviour on a scene object, with the engine's lifecycle hooks. Awake and OnEnable run inside
// AddComponent (when the object is active), Start before its first Update in the next frame.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner; }
    // False only while it is being built, before it is attached to its object.
    bool HasGameObject() const { return owner != nullptr; }
    Transform& transform() const;
    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }
    // Its creation step threw: it is never enabled, started or updated, and hears of no pause or
    // quit; its destruction step still runs.
    bool HasFailedToAwake() const { return awakeFailed; }

    // Frame-stepped routine owned by this component: ended when the component is destroyed or its
    // object deactivated. An exception it ends with is logged.
    void StartCoroutine(Task<void> routine);
    void StopAllCoroutines();
    int RunningCoroutines() const;

    template <class T>
    std::weak_ptr<T> WeakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // True when the component is of exactly that class or derives from it. Exact types are found by
    // key, without a dynamic_cast; a final class needs nothing more.
    // What the event system's hit tests need to know of the component's class, kept here once asked.
    static constexpr uint8_t HIT_KIND_UNKNOWN = 0xFF;
    uint8_t HitKind() const { return hitKind; }
    void SetHitKind(uint8_t kind) const { hitKind = kind; }
    // The same for the layouts' questions (RectTransform::Layout).
    uint8_t LayoutKind() const { return layoutKind; }
    void SetLayoutKind(uint8_t kind) const { layoutKind = kind; }

    template <class T>
    bool Is() const {
        if (typeKey == &typeKeyOf<T>) return true;
        if constexpr (std::is_final_v<T>) {
            return false;
        } else {
            return dynamic_cast<const T*>(this) != nullptr;
        }
    }

protected:
    // A component whose Update and LateUpdate have nothing to do in its present state leaves the
    // frame loop until it is busy again (its Start still runs first when it comes back).
    void SetFrameHooksIdle(bool idle);
    bool Asleep() const { return sleeping; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The object, or one of its ancestors, was moved under another parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class SceneManager;

    // Which per-frame hooks the class overrides: the frame loop only visits components that have one.
    enum FrameHook : uint8_t { START_HOOK = 1, UPDATE_HOOK = 2, LATE_UPDATE_HOOK = 4 };
    // A hook named through T resolves to the base's own only when no class down to T overrides it; an
    // override out of reach here (protected or private in T) is an override too.
    template <class T>
    static constexpr uint8_t FrameHooksOf() {
        uint8_t hooks = START_HOOK | UPDATE_HOOK | LATE_UPDATE_HOOK;
        if constexpr (requires { &T::Start; }) {
            if (std::is_same_v<decltype(&T::Start), void (Component::*)()>) hooks &= ~START_HOOK;
        }
        if constexpr (requires { &T::Update; }) {
            if (std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks &= ~UPDATE_HOOK;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks &= ~LATE_UPDATE_HOOK;
        }
        return hooks;
    }
    template <class T>
    static inline const char typeKeyOf = 0;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void RunStart();
    // Inline: the frame loop calls these for every listed component, each frame.
    void RunUpdate();
    void RunLateUpdate();
    [[gnu::cold]] void HookFailed(const char* hook, const std::exception& e) const;
    void PruneRoutines();
    void RefreshFrameReady() { frameReady = started && enabledFlag && !awakeFailed && !destroyed; }

    GameObject* owner = nullptr;
    const void* typeKey = nullptr;
    // Made at its first routine: most components never start one.
    std::unique_ptr<std::vector<Task<void>>> routines;
    uint32_t sleepTicket = 0;
    // Its places in the Update and LateUpdate lists, kept while asleep (the lists hold fewer than 2^32).
    uint32_t updateIndex = 0;
    uint32_t lateIndex = 0;
    uint8_t frameHooks = START_HOOK | UPDATE_HOOK | LATE_UPDATE_HOOK;
    // The hooks its class overrides; frameHooks is these or none while idle.
    uint8_t classFrameHooks = START_HOOK | UPDATE_HOOK | LATE_UPDATE_HOOK;
    // Which of the scene manager's frame lists hold it.
    uint8_t frameLists = 0;
    mutable uint8_t hitKind = HIT_KIND_UNKNOWN;
    mutable uint8_t layoutKind = HIT_KIND_UNKNOWN;
    bool enabledFlag = true;
    bool started = false;
    bool destroyed = false;
    // Started, enabled, awake and not destroyed, in one flag for the frame loop.
    bool frameReady = false;
    // Asleep: listed for Update and LateUpdate, but skipped in both until the scene manager wakes it
    // (see SceneManager::Sleep).
    bool sleeping = false;
    // Rarely read: packed into one byte.
    bool visibilityListener : 1 = false;
    bool awoken : 1 = false;
    bool awakeFailed : 1 = false;
    bool enabledCalled : 1 = false;
    // Its place in the frame lists is out of date (its object moved in the hierarchy since).
    bool frameListMisplaced : 1 = false;
};

// What an object tree is built from when it is instantiated (the game's templates are builders).
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // A new empty object: under the parent, or a root of the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Builds a template: named after it with "(Clone)", under the parent, optionally at a world position.
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr,
                                   std::optional<Vector3> position = std::nullopt);
    // Tears the object down now (OnDisable, OnDestroy, routines end, children first); memory goes at
    // the end of the frame. With a delay it happens after that many seconds of game time.
    static void Destroy(GameObject* object, double delaySeconds = 0);
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return objectName; }
    void SetName(std::string n) { objectName = std::move(n); }
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return hierarchyActive && !destroyed; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }
    Scene* GetScene() const;

    Transform& transform() { return objectTransform; }
    const Transform& transform() const { return objectTransform; }

    GameObject* Parent() const { return parent; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(size_t index) const { return children.at(index).get(); }
    const SlimVector<std::shared_ptr<GameObject>>& Children() const { return children; }
    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(const std::string& path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = c.get();
        c->typeKey = &Component::typeKeyOf<T>;
        c->frameHooks = c->classFrameHooks = Component::FrameHooksOf<T>();
        c->visibilityListener = std::is_base_of_v<VisibilityListener, T>;
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components) {
            if (!c->destroyed && c->template Is<T>()) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components) {
            if (!c->destroyed && c->template Is<T>()) out.push_back(static_cast<T*>(c.get()));
        }
        for (auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    const SlimVector<std::shared_ptr<Component>>& Components() const { return components; }

    // Moves on whenever an object or component is added, destroyed, moved, reordered, activated or
    // deactivated, enabled or disabled on this thread: what is built from the hierarchy is rebuilt then.
    static uint64_t HierarchyVersion();
    // Called after every such change on this thread (one hook; set by whoever sleeps until one).
    using HierarchyHook = void (*)();
    static void SetHierarchyHook(HierarchyHook hook);
    // The hierarchy version of the last such change at or below this object: what is built from a
    // subtree is rebuilt only when this moved.
    uint64_t SubtreeVersion() const { return subtreeVersion; }
    // Moves on when the per-frame lists are to be built again from the whole hierarchy (a scene load);
    // every other change is applied to them where it happened.
    static uint64_t FrameListVersion();
    static void FrameListsChanged();
    // Whether a live component of this object listens for its renderers' visibility.
    bool HasVisibilityListener() const { return visibilityListener; }
    // Moves on whenever a visibility listener is added or destroyed anywhere on this thread.
    static uint64_t VisibilityListenerVersion();

    // Public for make_shared only; use Create.
    struct Token {};
    GameObject(Token, std::string name);

private:
    friend class SceneManager;
    friend class Scene;
    friend class Component;

    static void HierarchyChanged();
    // HierarchyChanged, stamped on the object and its ancestors.
    void HierarchyChangedHere();
    void Attach(std::shared_ptr<Component> c);
    // Recomputes the cached active-in-hierarchy state of this object and below from the parent's.
    void UpdateHierarchyActive();
    void Teardown();
    void PropagateActivation(bool nowActive);
    void NotifyParentChanged();
    std::shared_ptr<GameObject> DetachFromOwner();
    template <class List>
    void MoveToIndex(List& list, int index);

    std::string objectName;
    uint64_t subtreeVersion = 0;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    SlimVector<std::shared_ptr<GameObject>> children;
    SlimVector<std::shared_ptr<Component>> components;
    // The flags below may sit in the transform's tail padding (it is never copied whole).
    [[no_unique_address]] Transform objectTransform;
    bool active = true;
    // Every ancestor and the object itself active (destroyed aside).
    bool hierarchyActive = true;
    bool destroyed = false;
    // A live component listens for its renderers' visibility.
    bool visibilityListener = false;
};

inline Transform& Component::transform() const { return owner->transform(); }

inline bool Component::isActiveAndEnabled() const {
    return owner && !destroyed && !awakeFailed && enabledFlag && owner->activeInHierarchy();
}

inline void Component::RunUpdate() {
    try {
        Update();
    } catch (const std::exception& e) {
        HookFailed("Update", e);
    }
}

inline void Component::RunLateUpdate() {
    try {
        LateUpdate();
    } catch (const std::exception& e) {
        HookFailed("LateUpdate", e);
    }
}

}  // namespace engine
