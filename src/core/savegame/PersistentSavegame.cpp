/*
 * Holds the savegame as one JSON tree in memory and moves it to and from a small set of rotating
 * files. Bindings register under dotted key paths and, when a save starts, write their current
 * values into the tree, which is then written out whole. Loading picks the newest usable file,
 * runs the patches on its tree, resets nodes of the wrong kind and puts the file back in the main
 * place. What loading finds decides how saving behaves: a store that never loaded or whose
 * migration failed refuses to save, and unread files send saves to a separate name. One current
 * store is shared through static state under a recursive lock, and resetting the savegame silences
 * the old store before creating its successor.
 */
#include "core/savegame/PersistentSavegame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/FromSavegame.h"
#include "core/savegame/PatchHandler.h"
#include "core/values/LocalDateTime.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"

#ifndef QUENCHOLA_DEV_DIAGNOSTICS
// At 0, RecordAccess and WriteDiagnostics do nothing: the branches on DEV_DIAGNOSTICS are decided
// when the code is built.
#define QUENCHOLA_DEV_DIAGNOSTICS 0
#endif

namespace game {
namespace {

using Json = PersistentSavegame::Json;

// Diagnostics write the whole tree in the clear: only development builds may have them.
constexpr bool DEV_DIAGNOSTICS = QUENCHOLA_DEV_DIAGNOSTICS != 0;
// Combined with a binding's address in BindingKey. Subscribing, unsubscribing and forgetting must
// all use the same tag, or a listener would no longer be found for removal.
constexpr int BINDING_LISTENER_TAG = 0x5AFE;
const std::string LOG_PREFIX = "[PersistentSavegame] ";

// State shared by all stores in the process. It owns no store: the instance is a weak reference,
// and the scene object is a plain pointer that may outlive what it pointed to.
struct StoreStatics {
    // Recursive because the locked methods call one another: Instance holds it while CurrentOrNull
    // and createSingleton take it again.
    std::recursive_mutex m_Lock;
    std::weak_ptr<PersistentSavegame> m_Instance;
    engine::GameObject* m_SceneObject = nullptr;
    PersistentSavegame::Patches patches;
    int32_t savesWritten = 0;
    bool resetRegistered = false;
};

// Registers the reset on first use. The reset lowers the flag again, so the first call after a
// reset registers anew; the lock itself is left as it is.
StoreStatics& Statics() {
    static StoreStatics statics;
    if (!statics.resetRegistered) {
        // Raised before registering, so a nested call to Statics finds the work done. The reset
        // callback calls Statics too, and while it does the flag is still up.
        statics.resetRegistered = true;
        engine::StaticState::RegisterReset([] {
            StoreStatics& s = Statics();
            s.m_Instance.reset();
            s.m_SceneObject = nullptr;
            s.patches = nullptr;
            s.savesWritten = 0;
            s.resetRegistered = false;
        });
    }
    return statics;
}

// Every store alive, current or replaced, so that a binding that goes away can be forgotten by all.
std::vector<PersistentSavegame*>& LiveStores() {
    static std::vector<PersistentSavegame*> stores;
    return stores;
}

// Compares plain characters and knows nothing of dots in key paths. Equal texts match, and an
// empty prefix matches everything.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A listener that fails is logged; the others still run and the save goes on.
std::function<void()> Guarded(std::function<void()> listener, const char* what) {
    // Only the pointer to the name is captured, so it must outlive the listener; the callers pass
    // string literals. Exceptions not derived from std::exception still pass through.
    return [listener = std::move(listener), what] {
        try {
            listener();
        } catch (const std::exception& e) {
            engine::Log::Error(LOG_PREFIX + "A " + what + " listener failed: " + e.what());
        }
    };
}

// One try surrounds the whole emission, whereas Guarded wraps each listener separately.
void EmitGuarded(engine::rx::Subject<bool>& subject, const char* what) {
    try {
        subject.OnNext(true);
    } catch (const std::exception& e) {
        engine::Log::Error(LOG_PREFIX + "A " + what + " subscriber failed: " + e.what());
    }
}

// A delete or rename whose source is missing is no failure here; any other failure is.
bool Failed(const engine::FileResult& result) { return !result.Ok() && result.status != engine::FileStatus::NotFound; }

// A failure is only a warning, since the write that follows reports its own error if the leftover
// really is in the way.
void DeleteTemporary(const std::string& path) {
    engine::FileResult deleted = engine::FileSystem::Current().Delete(path);
    if (Failed(deleted)) engine::Log::Warning(LOG_PREFIX + "Could not delete " + path + ": " + deleted.message);
}

// Keys sorted at every depth of nested objects; objects inside arrays keep their order.
Json SortedCopy(const Json& node) {
    // Ends the recursion: arrays and plain values are copied as they are.
    if (!node.is_object()) return node;
    // Pointers into the node's own keys save copying them; they hold because the node is not
    // changed meanwhile.
    std::vector<const std::string*> keys;
    for (auto it = node.begin(); it != node.end(); ++it) keys.push_back(&it.key());
    std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    Json sorted = Json::object();
    for (const std::string* key : keys) sorted[*key] = SortedCopy(node.at(*key));
    return sorted;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// One candidate file as the load sees it.
struct CandidateRead {
    // WrongKind: a readable tree in which a node that must be an object is not one.
    enum class Status { Ok, Missing, IoError, Damaged, WrongKind };
    // Missing is the starting value, so ReadCandidate can return at once for a file that is not
    // there.
    Status status = Status::Missing;
    // The load uses this only for Ok and WrongKind; for the other states its content has no
    // meaning.
    Json root;
    std::string error;
};

// Keys under "worlds" without this prefix, and keys of a world without the chain prefix, may hold
// plain values and are not checked.
bool IsWorldKey(const std::string& key) { return StartsWith(key, "WORLD_"); }
bool IsChainKey(const std::string& key) { return StartsWith(key, "PC_"); }

// The nodes the game only ever stores objects in, down to each chain. A number or an array there
// would make every later save refuse the keys below it. Calls found(path, node) for each such node
// that is not an object (a missing one is fine: it is created when needed).
template <class Tree, class Found>
void ForEachWrongKind(Tree& root, Found&& found) {
    // Works on a const tree for checking and on a mutable one for repair. The callback may replace
    // the node in place, which leaves the iterators of the surrounding objects valid.
    for (const char* top : {"general", "worlds"}) {
        auto it = root.find(top);
        if (it != root.end() && !it->is_object() && !it->is_null()) found(std::string(top), *it);
    }
    // Looked up again after the callback had its turn. During repair a wrong "worlds" is an empty
    // object by now and the loop finds nothing; during a check it is still wrong and there is
    // nothing to descend into.
    auto worlds = root.find("worlds");
    if (worlds == root.end() || !worlds->is_object()) return;
    for (auto world = worlds->begin(); world != worlds->end(); ++world) {
        if (!IsWorldKey(world.key()) || world->is_null()) continue;
        const std::string worldPath = "worlds." + world.key();
        if (!world->is_object()) {
            found(worldPath, *world);
            // The chains of a wrong world cannot be walked, and a repair has just emptied it.
            continue;
        }
        // With the number 5 stored at "worlds.WORLD_Quenchola.PC_GlimberryQuenchola", the callback
        // gets exactly that path and the node holding 5.
        for (auto chain = world->begin(); chain != world->end(); ++chain) {
            if (IsChainKey(chain.key()) && !chain->is_object() && !chain->is_null()) {
                found(worldPath + "." + chain.key(), *chain);
            }
        }
    }
}

// The walk covers the whole tree, but only the first hit is kept for the message. No value means
// that the tree can be used as it is.
std::optional<std::string> FirstWrongKind(const Json& root) {
    std::optional<std::string> first;
    ForEachWrongKind(root, [&](const std::string& path, const Json& node) {
        if (!first) first = "'" + path + "' holds a " + node.type_name() + ", not an object";
    });
    return first;
}

// Read with the savegame's size limit; a file refused for its kind or size is as unusable as a damaged one.
CandidateRead ReadCandidate(const std::string& path) {
    CandidateRead read;
    engine::ReadBytesResult file =
        engine::FileSystem::Current().ReadAllBytes(path, engine::Settings::Current().maxSavegameBytes);
    if (file.status == engine::FileStatus::NotFound) return read;
    if (!file.Ok()) {
        // The two cases are handled very differently by the load: a damaged file is renamed out of
        // the way, while one with a read error stays untouched, because its content may be
        // perfectly good once it can be read.
        read.status = file.refused ? CandidateRead::Status::Damaged : CandidateRead::Status::IoError;
        read.error = file.message;
        return read;
    }
    try {
        read.root = BinaryJsonTree::Decode(file.bytes);
    } catch (const BinaryJsonTree::FormatError& error) {
        read.status = CandidateRead::Status::Damaged;
        read.error = path + ": " + error.what();
        return read;
    } catch (const std::bad_alloc&) {
        // A tree within the limits that still does not fit here: refused like a damaged file.
        read.root = Json();
        read.status = CandidateRead::Status::Damaged;
        read.error = path + ": its tree does not fit in memory";
        return read;
    } catch (const std::length_error&) {
        // Thrown when a container is asked for more elements than it can ever hold; treated like
        // running out of memory.
        read.root = Json();
        read.status = CandidateRead::Status::Damaged;
        read.error = path + ": its tree does not fit in memory";
        return read;
    }
    if (!read.root.is_object()) {
        read.status = CandidateRead::Status::Damaged;
        read.error = path + " holds a " + std::string(read.root.type_name()) + ", not a savegame object";
        return read;
    }
    // The root stays in the result here, since LoadFiles may still use this tree, repaired, when
    // no better file turns up.
    if (std::optional<std::string> wrong = FirstWrongKind(read.root)) {
        read.status = CandidateRead::Status::WrongKind;
        read.error = path + ": " + *wrong;
        return read;
    }
    read.status = CandidateRead::Status::Ok;
    return read;
}

// "20261228T230641Z": sorts as it was taken and is a valid file name everywhere.
std::string UtcStamp(int64_t unixSeconds) {
    using namespace std::chrono;
    // Split into the day and the seconds since its midnight. For 90061 the day is 1970-01-02 and
    // 3661 seconds remain, which gives "19700102T010101Z". Rounding down keeps the time of day
    // non-negative for times before 1970 too.
    const sys_seconds at{seconds{unixSeconds}};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{at - day};
    // A stamp with a four-digit year takes 16 characters and the terminator; snprintf cuts
    // anything longer to the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace

// Stores keep plain pointers to their bindings, so a dying binding must be taken out of all of
// them, or the next save would call into freed memory.
FromSavegame::~FromSavegame() { PersistentSavegame::ForgetBinding(this); }

PersistentSavegame::PersistentSavegame() { LiveStores().push_back(this); }

// Without this, ForgetBinding would walk over a store that no longer exists.
PersistentSavegame::~PersistentSavegame() {
    auto& stores = LiveStores();
    stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
}

// --- access ---

PersistentSavegame* PersistentSavegame::CurrentOrNull() {
    StoreStatics& s = Statics();
    std::lock_guard<std::recursive_mutex> lock(s.m_Lock);
    // The temporary shared pointer keeps the store alive only during this check. The caller gets a
    // plain pointer that owns nothing, so it should ask again rather than hold on to it for long.
    // A store already marked destroyed counts as none, even while its memory still exists.
    std::shared_ptr<PersistentSavegame> current = s.m_Instance.lock();
    return current && !current->IsDestroyed() ? current.get() : nullptr;
}

// Tries three sources in turn: the recorded store, one found in a loaded scene, and a newly
// created one. Only the last is loaded from the files here.
PersistentSavegame* PersistentSavegame::Instance() {
    StoreStatics& s = Statics();
    std::lock_guard<std::recursive_mutex> lock(s.m_Lock);
    if (PersistentSavegame* live = CurrentOrNull()) return live;
    // A store placed in a scene is adopted as it is; a replaced one (never saving again) is not.
    for (engine::Scene* scene : engine::SceneManager::Current().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            std::vector<PersistentSavegame*> found;
            root->GetComponentsInChildren(found);
            for (PersistentSavegame* store : found) {
                if (!store->IsDestroyed() && !store->ignoreSave) {
                    s.m_Instance = store->WeakSelf<PersistentSavegame>();
                    return store;
                }
            }
        }
    }
    return createSingleton(true);
}

// Creates a store, makes it the current one and optionally loads it. The previous store is neither
// destroyed nor changed here; DeleteSavegame silences it before calling.
PersistentSavegame* PersistentSavegame::createSingleton(bool loadSaveGame) {
    StoreStatics& s = Statics();
    std::lock_guard<std::recursive_mutex> lock(s.m_Lock);
    engine::GameObject* object = engine::GameObject::Create("PersistentSavegame");
    PersistentSavegame* store = object->AddComponent<PersistentSavegame>();
    // Current before loading, so that code running inside the load finds this store.
    s.m_Instance = store->WeakSelf<PersistentSavegame>();
    object->SetName(SCENE_OBJECT_NAME);
    engine::GameObject::DontDestroyOnLoad(object);
    s.m_SceneObject = object;
    // If this throws, the store stays current with its loaded flag down, so Save answers Failed,
    // and autosave has not been started.
    if (loadSaveGame) store->Load();
    store->ActivateAutoSave();
    return store;
}

// Answers only for a store made by createSingleton, because adopting one from a scene does not
// record its object.
engine::GameObject* PersistentSavegame::SceneObject() {
    StoreStatics& s = Statics();
    std::lock_guard<std::recursive_mutex> lock(s.m_Lock);
    // Compared, never followed: the recorded object may be gone.
    PersistentSavegame* current = CurrentOrNull();
    return current && &current->gameObject() == s.m_SceneObject ? s.m_SceneObject : nullptr;
}

// The names of the other savegame files are this path with a suffix appended, so they share its
// folder and a rename between them stays within it.
std::string PersistentSavegame::getSavegamePath() {
    return engine::Settings::Current().persistentDataPath + "/" + SAVEGAME_NAME;
}

// --- the tree ---

void PersistentSavegame::SetData(Json root) {
    // A refused root leaves the present tree in place, because key paths need an object to start
    // from.
    if (!root.is_object()) {
        engine::Log::Error(LOG_PREFIX + "Refusing to replace the savegame tree by a " + root.type_name() +
                           "; its root must be an object.");
        return;
    }
    _saveObject = std::move(root);
}

SavegameNode PersistentSavegame::Item(const std::string& keyPath) {
    RecordAccess(keyPath, true);
    return SavegameNode::At(_saveObject, keyPath);
}

// Stores a value even when something on its path is of the wrong kind. An identical value returns
// early, before the path is split or anything is changed.
void PersistentSavegame::SetItem(const std::string& keyPath, Json node) {
    RecordAccess(keyPath, true);
    // Every save stores each persistent value again, and most have not changed since the last one:
    // storing an identical node in its own place would leave the tree exactly as it is.
    if (const Json* stored = SavegameNode::FindAt(_saveObject, keyPath);
        stored != nullptr && SavegameNode::Identical(*stored, node)) {
        return;
    }
    const std::vector<std::string> parts = SavegameNode::SplitKeyPath(keyPath);
    // A plain value or an array on the way would refuse this key at every save from now on, and
    // with it what the player earns: it gives way to an object, after the tree is kept aside.
    Json* current = &_saveObject;
    // Stops short of the last part, which is the value being replaced and may be of any kind. For
    // "a.b.c" with 5 stored at "a.b", the second step finds the 5, replaces it by an empty object,
    // and SetAt then puts "c" into it.
    for (size_t i = 0; i + 1 < parts.size() && current->is_object(); ++i) {
        auto it = current->find(parts[i]);
        // From here on the path does not exist yet, so nothing can block it.
        if (it == current->end()) break;
        if (!it->is_object() && !it->is_null()) {
            std::string blocked;
            for (size_t j = 0; j <= i; ++j) blocked += (j ? "." : "") + parts[j];
            // The copy and the warning both need the old value, so they come before the
            // assignment. The copy is attempted at most once per load.
            KeepTreeAside();
            engine::Log::Warning(LOG_PREFIX + "'" + blocked + "' held a " + it->type_name() + " where '" + keyPath +
                                 "' is stored; it becomes an object.");
            *it = Json::object();
        }
        current = &*it;
    }
    SavegameNode::SetAt(_saveObject, parts, std::move(node));
}

// The default is returned but not stored, so asking for a missing value leaves the tree unchanged.
Json PersistentSavegame::GetValueOrDefault(const std::string& keyPath, const Json& defaultNode) {
    RecordAccess(keyPath, true);
    const Json* stored = SavegameNode::FindAt(_saveObject, keyPath);
    return stored != nullptr ? *stored : defaultNode;
}

namespace {

// The JSON library reports a size of 1 for a number or a string, so the kind is checked first to
// count those as having no entries.
size_t EntryCount(const Json& node) { return node.is_object() || node.is_array() ? node.size() : 0; }

// Walks down to the last part, erases it, and on the way back erases each parent left without
// entries. Deleting "a.b.c" from {"a":{"b":{"c":1}},"d":2} removes "b" and then "a", leaving
// {"d":2}.
void DeleteParts(Json& current, const std::vector<std::string>& parts, size_t index) {
    if (index >= parts.size() || !current.is_object()) return;
    if (index + 1 == parts.size()) {
        current.erase(parts[index]);
        return;
    }
    auto it = current.find(parts[index]);
    if (it == current.end()) return;
    // The emptiness check after this call also runs when the deeper part was missing, so an object
    // on the path that was already empty is removed too.
    DeleteParts(*it, parts, index + 1);
    // A plain value on the way has no entries and goes with the path.
    if (EntryCount(*it) == 0) current.erase(parts[index]);
}

}  // namespace

void PersistentSavegame::DeleteValue(const std::string& keyPath) {
    RecordAccess(keyPath, false);
    DeleteParts(_saveObject, SavegameNode::SplitKeyPath(keyPath), 0);
}

// Returns the path of each leaf below the node. Arrays and empty objects count as leaves:
// {"a":{"b":1,"c":{}},"d":[1]} gives "a.b", "a.c" and "d". An empty result from the recursion is
// what marks a key as a leaf.
std::vector<std::string> PersistentSavegame::GetSavegameKeys(const Json& node) {
    std::vector<std::string> keys;
    if (!node.is_object()) return keys;
    for (auto it = node.begin(); it != node.end(); ++it) {
        std::vector<std::string> below = GetSavegameKeys(it.value());
        if (below.empty()) {
            keys.push_back(it.key());
        } else {
            for (const std::string& path : below) keys.push_back(it.key() + "." + path);
        }
    }
    return keys;
}

void PersistentSavegame::RecordAccess(const std::string& keyPath, bool accessed) {
    if constexpr (DEV_DIAGNOSTICS) {
        // The index maps a path to its position in the list, and the present size is the position
        // a new entry will take. A repeated access changes only the flag, so the list keeps the
        // order of first accesses.
        auto [it, added] = tempSavegameAccessIndex.try_emplace(keyPath, tempSavegameAccess.size());
        if (added) {
            tempSavegameAccess.emplace_back(keyPath, accessed);
        } else {
            tempSavegameAccess[it->second].second = accessed;
        }
    } else {
        (void)keyPath;
        (void)accessed;
    }
}

// --- registry ---

void PersistentSavegame::RegisterParameter(const std::string& keyPath, FromSavegame* binding, bool softPersistent) {
    // The registry is a list in order of registration plus an index from key to position. Both
    // must change together, which is why removals go through EraseBindings.
    if (!binding) {
        engine::Log::Warning(LOG_PREFIX + "Ignoring the registration of '" + keyPath + "' without a binding.");
        return;
    }
    if (auto it = keyMappingIndex.find(keyPath); it != keyMappingIndex.end()) {
        // A second registration of a key takes over the entry in its old position; the former
        // binding is no longer reachable by this key.
        keyMappings[it->second].binding = binding;
    } else {
        keyMappingIndex.emplace(keyPath, keyMappings.size());
        keyMappings.push_back({keyPath, binding});
    }
    // Removing a binding leaves this list alone, so a soft deletion can still preserve the stored
    // value of a key that has no binding at the time. A key registered twice appears twice.
    if (softPersistent) softPersistentKeys.push_back(keyPath);
    // Flags exist only for keys somebody asked about; GetOnKeyExists gives later ones their
    // starting value from the registry.
    if (auto flag = onKeyExistsLookup.find(keyPath); flag != onKeyExistsLookup.end()) flag->second->SetValue(true);
}

FromSavegame* PersistentSavegame::GetInstanceFromKey(const std::string& keyPath) const {
    auto it = keyMappingIndex.find(keyPath);
    return it == keyMappingIndex.end() ? nullptr : keyMappings[it->second].binding;
}

// Tells whether a binding is registered for the key, not whether the tree holds a value. Each flag
// is a separate allocation, so the returned reference stays valid while the lookup grows.
Bool& PersistentSavegame::GetOnKeyExists(const std::string& keyPath) {
    auto it = onKeyExistsLookup.find(keyPath);
    if (it == onKeyExistsLookup.end()) {
        it = onKeyExistsLookup.emplace(keyPath, std::make_unique<Bool>(keyMappingIndex.contains(keyPath))).first;
    }
    return *it->second;
}

std::vector<std::string> PersistentSavegame::RegisteredKeys() const {
    std::vector<std::string> keys;
    keys.reserve(keyMappings.size());
    for (const Binding& b : keyMappings) keys.push_back(b.key);
    return keys;
}

// Removes the matching entries and keeps the index in step. If B goes from A, B, C, D, the removal
// starts at position 1, C and D move to 1 and 2, and their index entries are rewritten.
template <typename Gone>
void PersistentSavegame::EraseBindings(Gone gone) {
    const auto first = std::find_if(keyMappings.begin(), keyMappings.end(), gone);
    if (first == keyMappings.end()) return;
    const auto from = static_cast<size_t>(first - keyMappings.begin());
    // The index is cleared first, while the entries still hold their keys; remove_if moves entries
    // about and leaves the tail with unspecified content.
    for (auto it = first; it != keyMappings.end(); ++it) {
        if (gone(*it)) keyMappingIndex.erase(it->key);
    }
    keyMappings.erase(std::remove_if(first, keyMappings.end(), gone), keyMappings.end());
    // Entries before the first removed one have not moved, so their positions are still right.
    for (size_t i = from; i < keyMappings.size(); ++i) {
        if (auto it = keyMappingIndex.find(keyMappings[i].key); it != keyMappingIndex.end()) it->second = i;
    }
}

void PersistentSavegame::RemoveBinding(const std::string& key) {
    if (!keyMappingIndex.contains(key)) return;
    // Keys are unique in the registry; a copy, as the caller's key may live in an entry that moves.
    EraseBindings([gone = key](const Binding& b) { return b.key == gone; });
}

// The same binding yields the same key each time, so no handle has to be stored to unsubscribe it
// later. The pointer is used only as an address.
PersistentSavegame::ListenerKey PersistentSavegame::BindingKey(FromSavegame* binding) {
    return engine::CallbackList<>::KeyOf(static_cast<const void*>(binding), BINDING_LISTENER_TAG);
}

// Runs from the base destructor of the binding, when its derived part is already gone. The pointer
// may therefore only be compared here; calling a method on it would be wrong.
void PersistentSavegame::ForgetBinding(FromSavegame* binding) {
    for (PersistentSavegame* store : LiveStores()) {
        store->EraseBindings([binding](const Binding& b) { return b.binding == binding; });
        // Repeats until nothing is left, as a binding may have subscribed more than once.
        while (store->beforeSaveListener.Remove(BindingKey(binding))) {
        }
    }
}

// --- events ---

void PersistentSavegame::SubscribeBeforeSave(FromSavegame* binding) {
    if (!binding) return;
    // Capturing the plain pointer works because the binding's destructor removes this listener
    // from each live store.
    beforeSaveListener.Add(BindingKey(binding), Guarded([binding] { binding->OnSave(); }, "before-save"));
}

void PersistentSavegame::UnsubscribeBeforeSave(FromSavegame* binding) {
    // Takes away one subscription per call, while ForgetBinding removes them all.
    if (binding) beforeSaveListener.Remove(BindingKey(binding));
}

void PersistentSavegame::SubscribeBeforeSave(const ListenerKey& key, BeforeSaveEvent listener) {
    // An empty function is dropped here; kept, it would throw and be logged at each save.
    if (listener) beforeSaveListener.Add(key, Guarded(std::move(listener), "before-save"));
}

void PersistentSavegame::SubscribeOnResume(const ListenerKey& key, OnResumeEvent listener) {
    if (listener) onResumeListener.Add(key, Guarded(std::move(listener), "resume"));
}

void PersistentSavegame::OnResume() {
    // Observers hear of it before the listeners do, the same order Save uses.
    EmitGuarded(onResumeObservable, "resume");
    onResumeListener.Invoke();
}

void PersistentSavegame::OnAppPause(bool paused) {
    if (paused) {
        // The result is not needed: Save logs its own failures.
        Save();
    } else {
        OnResume();
    }
}

void PersistentSavegame::SaveAndSignalShutdown() {
    // Saved first, so subscribers to the shutdown signal run after the attempt. The signal is sent
    // whatever the outcome.
    Save();
    // A completed subject stays silent, so a second quit or destroy only saves again.
    shutdown.OnNext(true);
    shutdown.OnCompleted();
}

// --- saving ---

PersistentSavegame::SaveResult PersistentSavegame::Save() {
    // Set by DeleteSavegame on the store it replaces. Tested first and without a message, since
    // the autosave of that store may keep calling.
    if (ignoreSave) return SaveResult::Skipped;
    // Reached when a before-save listener asks for a save itself; without it the two would call
    // each other endlessly.
    if (saving) {
        engine::Log::Warning(LOG_PREFIX + "Save requested while saving; ignored.");
        return SaveResult::Skipped;
    }
    if (!loaded) {
        // Its empty tree would replace the savegame within two saves.
        engine::Log::Error(LOG_PREFIX + "Not saving: this store never loaded the savegame.");
        return SaveResult::Failed;
    }
    if (saveBlocked) {
        engine::Log::Error(LOG_PREFIX + "Not saving: the savegame could not be migrated at load, and its files "
                           "are kept as they were.");
        return SaveResult::Failed;
    }
    saving = true;
    // Lowers the flag on every way out, exceptions included; left up, it would make all later
    // saves be skipped.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{saving};

    // Both groups must run before the files are written, as this is where bindings put their
    // current values into the tree. They run before saveLock is taken, so it is held only for the
    // writing.
    EmitGuarded(onBeforeSaveObservable, "before-save");
    beforeSaveListener.Invoke();

    std::lock_guard<std::mutex> lock(saveLock);
    try {
        const SaveResult result = WriteFiles();
        if (result == SaveResult::Saved || result == SaveResult::SavedAside) {
            int32_t& written = Statics().savesWritten;
            // Stops at the largest value, because overflowing a signed integer is undefined.
            if (written < INT32_MAX) ++written;
        }
        return result;
    } catch (const std::exception& e) {
        engine::Log::Error(LOG_PREFIX + "Saving failed: " + e.what() + ". The previous savegame is kept.");
        return SaveResult::Failed;
    }
}

PersistentSavegame::SaveResult PersistentSavegame::WriteFiles() {
    const std::string main = getSavegamePath();
    if constexpr (DEV_DIAGNOSTICS) WriteDiagnostics(main);
    // The rotation renames over the main, new and old files, so it is out of the question while
    // one of them could not be read.
    return unreadFiles.empty() ? WriteRotation(main) : WriteAside(main);
}

// With tree 2 in the main file and tree 1 in ".old", saving tree 3 goes: write it to ".saving",
// rename that to ".new", rename main to ".old" (tree 1 is gone), rename ".new" to main. The end
// state is tree 3 in main and tree 2 in ".old".
PersistentSavegame::SaveResult PersistentSavegame::WriteRotation(const std::string& main) {
    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string saving = main + SAVING_SUFFIX;
    const std::string next = main + NEW_SUFFIX;
    const std::string old = main + OLD_SUFFIX;

    // An interrupted save may have left a partial file under this name.
    DeleteTemporary(saving);
    try {
        BinaryJsonTree::WriteBinaryJsonTree(_saveObject, saving);
    } catch (const std::exception& e) {
        engine::Log::Error(LOG_PREFIX + "Saving failed while writing " + saving + ": " + e.what() +
                           ". The previous savegame is kept; the next save tries again.");
        return SaveResult::Failed;
    }
    // Every rename replaces its target in one step, so the newest complete tree is always in a
    // file that the load reads (".new" before the main file before ".old").
    if (engine::FileResult moved = files.Rename(saving, next); !moved.Ok()) {
        engine::Log::Error(LOG_PREFIX + "Saving failed: could not rename " + saving + " to " + next + ": " +
                           moved.message + ". The previous savegame is kept; the next save tries again.");
        return SaveResult::Failed;
    }
    // On the first save there is no main file yet, which Failed does not count as a failure.
    if (engine::FileResult moved = files.Rename(main, old); Failed(moved)) {
        engine::Log::Warning(LOG_PREFIX + "Could not move " + main + " to " + old + ": " + moved.message +
                             ". The new savegame waits in " + next + ".");
        SyncSavegameFolder();
        // Still a success: the new tree is complete in ".new", which the load tries before the
        // others.
        return SaveResult::Saved;
    }
    // Here a missing source is a failure as well, since the rename above has just created it.
    if (engine::FileResult moved = files.Rename(next, main); !moved.Ok()) {
        engine::Log::Warning(LOG_PREFIX + "Could not rename " + next + " to " + main + ": " + moved.message +
                             ". The new savegame waits in " + next + ".");
        SyncSavegameFolder();
        return SaveResult::Saved;
    }
    // Without this a power cut could bring back the previous names, and with them an older savegame.
    SyncSavegameFolder();
    // A tree saved aside in an earlier session is superseded now; left behind, it would be read
    // before ".old" at some later load.
    const std::string recovered = main + RECOVERED_SUFFIX;
    // Reached only after the whole rotation; the early returns above keep the file. Usually there
    // is none, and that passes without a message.
    if (engine::FileResult deleted = files.Delete(recovered); deleted.Ok()) {
        engine::Log::Info(LOG_PREFIX + "Deleted " + recovered + ": the savegame is complete in " + main + " again.");
    } else if (Failed(deleted)) {
        engine::Log::Warning(LOG_PREFIX + "Could not delete " + recovered + ": " + deleted.message);
    }
    return SaveResult::Saved;
}

// Saves without touching the files that could not be read. There is one target and no rotation, so
// each such save replaces the one before it.
PersistentSavegame::SaveResult PersistentSavegame::WriteAside(const std::string& main) {
    const std::string target = main + RECOVERED_SUFFIX;
    // When the recovery file is itself among the unread ones, nowhere is left to write, and each
    // save of this session fails here.
    if (std::find(unreadFiles.begin(), unreadFiles.end(), target) != unreadFiles.end()) {
        engine::Log::Error(LOG_PREFIX + "Not saving: " + Joined(unreadFiles) +
                           " could not be read at load and must not be overwritten, and no other place is safe.");
        return SaveResult::Failed;
    }
    // Written under the temporary name and then renamed, so an interrupted write cannot spoil an
    // earlier tree saved aside.
    const std::string saving = main + SAVING_SUFFIX;
    DeleteTemporary(saving);
    try {
        BinaryJsonTree::WriteBinaryJsonTree(_saveObject, saving);
    } catch (const std::exception& e) {
        engine::Log::Error(LOG_PREFIX + "Saving failed while writing " + saving + ": " + e.what() + ".");
        return SaveResult::Failed;
    }
    if (engine::FileResult moved = engine::FileSystem::Current().Rename(saving, target); !moved.Ok()) {
        engine::Log::Error(LOG_PREFIX + "Saving failed: could not rename " + saving + " to " + target + ": " +
                           moved.message + ".");
        return SaveResult::Failed;
    }
    SyncSavegameFolder();
    engine::Log::Warning(LOG_PREFIX + "Saved to " + target + " because " + Joined(unreadFiles) +
                         " could not be read at load; those files are left untouched.");
    return SaveResult::SavedAside;
}

void PersistentSavegame::WriteDiagnostics(const std::string& main) {
    engine::FileSystem& files = engine::FileSystem::Current();
    // Has its own try so that a failure here does not fail the save; dumping, for one, throws on
    // text that is not valid UTF-8.
    try {
        std::string accessLog;
        for (const auto& [path, accessed] : tempSavegameAccess) {
            // Goes to the node directly, because Item would record this lookup as an access.
            const Json* node = SavegameNode::At(_saveObject, path).Find();
            accessLog += path + " " + (node ? node->dump() : std::string("null")) + "\n";
        }
        const std::string logPath = engine::Settings::Current().persistentDataPath + "/" + ACCESS_LOG_NAME;
        if (engine::FileResult written = files.WriteAllText(logPath, accessLog); !written.Ok()) {
            engine::Log::Warning(LOG_PREFIX + "Could not write " + logPath + ": " + written.message);
        }
        const std::string editorPath = main + EDITOR_SUFFIX;
        if (engine::FileResult written = files.WriteAllText(editorPath, SortedCopy(_saveObject).dump());
            !written.Ok()) {
            engine::Log::Warning(LOG_PREFIX + "Could not write " + editorPath + ": " + written.message);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(LOG_PREFIX + "Could not write the development diagnostics: " + e.what());
    }
}

void PersistentSavegame::ActivateAutoSave() {
    // One autosave per store.
    if (autoSaveStarted) return;
    autoSaveStarted = true;
    StartCoroutine(AutoSaveRoutine());
}

engine::Task<void> PersistentSavegame::AutoSaveRoutine() {
    // Save never throws; a failed save is logged and the next autosave tries again.
    for (;;) {
        // Waits before the first save, so a freshly loaded store is not written back at once.
        co_await engine::Delay(AUTOSAVE_INTERVAL_SECONDS);
        Save();
    }
}

// --- loading ---

void PersistentSavegame::Load() {
    // A load that throws (out of memory) leaves a store that refuses to save: its empty tree would
    // replace the savegame within two saves.
    loaded = false;
    LoadFiles();
    // Also reached when the migration failed; Save is then refused through saveBlocked, which has
    // its own message.
    loaded = true;
}

void PersistentSavegame::LoadFiles() {
    const std::string main = getSavegamePath();
    // Reset so that a repeated load judges the files afresh and does not inherit the verdicts of
    // the last one.
    unreadFiles.clear();
    saveBlocked = false;
    treeKeptAside = false;

    // Newest first. ".saving" is never read: it may be cut short.
    std::optional<std::pair<std::string, Json>> picked;
    // The newest tree with a node of the wrong kind: used, repaired, only when no file is good.
    std::optional<std::pair<std::string, Json>> wrongKind;
    // Stops at the first good file and goes on past bad ones: with ".new" damaged and main intact,
    // ".new" is renamed aside and main is used. Files after the chosen one are not read at all.
    for (const char* suffix : {NEW_SUFFIX, "", RECOVERED_SUFFIX, OLD_SUFFIX}) {
        const std::string path = main + suffix;
        CandidateRead read = ReadCandidate(path);
        using Status = CandidateRead::Status;
        if (read.status == Status::Missing) continue;
        if (read.status == Status::IoError) {
            engine::Log::Error(LOG_PREFIX + "Could not read " + path + " (" + read.error +
                               "). It is kept untouched and is not replaced while it cannot be read.");
            // The search continues, so play can go on from an older file, but listing the path
            // here turns every save of this session into WriteAside.
            unreadFiles.push_back(path);
            continue;
        }
        if (read.status == Status::Damaged || read.status == Status::WrongKind) {
            engine::Log::Warning(LOG_PREFIX + "Skipping a damaged savegame file: " + read.error);
            // Out of the rotation's way, or the next saves would overwrite it.
            const bool keptAside = KeepDamagedAside(path);
            if (!keptAside) unreadFiles.push_back(path);
            // Only the first is remembered, which is the newest given the order of the loop.
            if (read.status == Status::WrongKind && !wrongKind) {
                wrongKind.emplace(path, std::move(read.root));
                // If the file was renamed aside, it already preserves this tree, and KeepTreeAside
                // need not write a second copy.
                treeKeptAside = keptAside;
            }
            continue;
        }
        picked.emplace(path, std::move(read.root));
        break;
    }
    if (!unreadFiles.empty()) {
        engine::Log::Error(LOG_PREFIX + "Saves go to " + main + RECOVERED_SUFFIX + " until " + Joined(unreadFiles) +
                           " can be read again.");
    }
    // Its file is aside already: nothing to promote.
    const bool fromWrongKind = !picked && wrongKind;
    if (fromWrongKind) {
        engine::Log::Warning(LOG_PREFIX + "No savegame file is complete; " + wrongKind->first +
                             " is used with its nodes of the wrong kind reset.");
        picked = std::move(wrongKind);
    } else {
        // Whatever was renamed aside was another file, so a repair of the chosen tree must still
        // write its own copy.
        treeKeptAside = false;
    }

    if (picked) {
        const std::string& path = picked->first;
        Json& root = picked->second;
        auto versionNode = root.find(SAVEGAME_VERSION_KEY);
        // A missing version counts as 0, and anything not above 0 is treated as no savegame.
        const int32_t version = versionNode == root.end() ? 0 : SavegameNode::ToInt(*versionNode);
        if (version > 0) {
            _saveObject = std::move(root);
            // The tree as read is kept only while a patch may change it; the current version needs none.
            std::optional<Json> asRead;
            // Holding a second copy costs memory, so it is made only for a tree older than the
            // current version.
            if (version < SAVEGAME_VERSION) asRead.emplace(_saveObject);
            try {
                patchSavegame();
            } catch (const std::exception& e) {
                // Neither a half-migrated tree nor a rotation: the files stay for a build that can read them.
                if (asRead) _saveObject = std::move(*asRead);
                saveBlocked = true;
                engine::Log::Error(LOG_PREFIX + "Migrating " + path + " from version " + std::to_string(version) +
                                   " failed: " + e.what() +
                                   ". The savegame files are kept as they are and this session is not saved.");
                return;
            }
            // Checked a second time, because the patches move keys into the worlds layout and can
            // put a wrong node where the check at reading found nothing.
            RepairWrongKinds();
            // No renames while a file is unread, since one could land on it; a tree of the wrong
            // kind has no file in the rotation to promote.
            if (unreadFiles.empty() && !fromWrongKind) PromoteLoadedFile(main, path);
            return;
        }
        engine::Log::Warning(LOG_PREFIX + path + " holds no savegame version; starting a new savegame.");
        // A ".new" file left in place would be overwritten by the very next save. As the main file
        // it is first moved to ".old".
        if (unreadFiles.empty() && !fromWrongKind) PromoteLoadedFile(main, path);
    }
    // Reached when no file was usable or the chosen one had no version. The version is written at
    // once, as the next load rejects a tree without it.
    _saveObject = Json::object();
    _saveObject[SAVEGAME_VERSION_KEY] = SAVEGAME_VERSION;
}

void PersistentSavegame::RepairWrongKinds() {
    // The callback asks for a copy at each wrong node, but only the first request writes one,
    // before any node is reset.
    ForEachWrongKind(_saveObject, [&](const std::string& path, Json& node) {
        KeepTreeAside();
        engine::Log::Warning(LOG_PREFIX + "'" + path + "' held a " + node.type_name() +
                             " where an object belongs; it starts again empty.");
        node = Json::object();
    });
}

// Writes the tree to a damaged-savegame name before something in it is discarded. A failure does
// not stop the caller's repair.
void PersistentSavegame::KeepTreeAside() {
    if (treeKeptAside) return;
    // Raised before trying, so a failed attempt is not repeated at each later repair; the next
    // load lowers it.
    treeKeptAside = true;
    const std::string target = FreeDamagedName();
    if (target.empty()) return;
    try {
        BinaryJsonTree::WriteBinaryJsonTree(_saveObject, target);
        engine::Log::Warning(LOG_PREFIX + "The savegame as it was before its repair is kept as " + target + ".");
        // Must be set before pruning, which spares exactly this path.
        lastKeptAside = target;
        PruneDamaged();
    } catch (const std::exception& e) {
        engine::Log::Error(LOG_PREFIX + "Could not keep the savegame aside before its repair: " + e.what());
    }
}

// Renames the file just loaded so that the next rotation starts from its normal state. The caller
// makes sure that no unread file exists, as the renames replace their targets.
void PersistentSavegame::PromoteLoadedFile(const std::string& main, const std::string& used) {
    engine::FileSystem& files = engine::FileSystem::Current();
    if (used == main + NEW_SUFFIX) {
        // The main file moves away first, if there is one; should that fail, ".new" stays put and
        // main is not overwritten.
        if (engine::FileResult moved = files.Rename(main, main + OLD_SUFFIX); Failed(moved)) {
            engine::Log::Warning(LOG_PREFIX + "Could not move " + main + " aside: " + moved.message + ". " + used +
                                 " stays where it is.");
            return;
        }
        if (engine::FileResult moved = files.Rename(used, main); !moved.Ok()) {
            engine::Log::Warning(LOG_PREFIX + "Could not rename " + used + " to " + main + ": " + moved.message);
        }
    } else if (used == main + OLD_SUFFIX) {
        // The main file is missing or damaged: ".old" takes its place.
        if (engine::FileResult moved = files.Rename(used, main); !moved.Ok()) {
            engine::Log::Warning(LOG_PREFIX + "Could not rename " + used + " to " + main + ": " + moved.message);
        }
    } else {
        // The main file is already in place, and a recovery file stays until a complete rotation
        // deletes it. Nothing was renamed, so there is nothing to make durable.
        return;
    }
    SyncSavegameFolder();
}

std::string PersistentSavegame::FreeDamagedName() {
    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string stem = getSavegamePath() + DAMAGED_SUFFIX + UtcStamp(DeviceClock().UtcNowSeconds());
    // Never over an earlier one: several files can be damaged within one second, and a clock set
    // back stamps the same names again.
    std::string target = stem;
    // Tries the plain stem and then "-2" to "-99", 99 names in all. An empty result means that
    // none was free, and both callers test for it.
    for (int n = 2; files.Exists(target); ++n) {
        if (n > 99) {
            engine::Log::Error(LOG_PREFIX + "Every name for a damaged savegame at " + stem + " is taken.");
            return {};
        }
        target = stem + "-" + std::to_string(n);
    }
    return target;
}

// Renames the file, so its bytes stay exactly as found. On false the file is still in place, and
// the caller must add it to unreadFiles so that no save overwrites it.
bool PersistentSavegame::KeepDamagedAside(const std::string& path) {
    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string target = FreeDamagedName();
    if (target.empty()) {
        engine::Log::Error(LOG_PREFIX + "Could not keep the damaged " + path +
                           " aside. It stays where it is and is not replaced.");
        return false;
    }
    if (engine::FileResult moved = files.Rename(path, target); !moved.Ok()) {
        engine::Log::Error(LOG_PREFIX + "Could not keep the damaged " + path + " aside: " + moved.message +
                           ". It stays where it is and is not replaced.");
        return false;
    }
    SyncSavegameFolder();
    engine::Log::Warning(LOG_PREFIX + "The damaged " + path + " is kept as " + target + ".");
    lastKeptAside = target;
    PruneDamaged();
    return true;
}

// Limits how many damaged savegames pile up. Failures are only logged, because the file just set
// aside has already been dealt with.
void PersistentSavegame::PruneDamaged() {
    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string main = getSavegamePath();
    const std::string folder = std::filesystem::path(main).parent_path().string();
    const std::string prefix = std::string(SAVEGAME_NAME) + DAMAGED_SUFFIX;
    // A path without a folder part means the current directory.
    engine::ListResult listed = files.List(folder.empty() ? "." : folder);
    if (!listed.Ok()) {
        engine::Log::Warning(LOG_PREFIX + "Could not look for old damaged savegames: " + listed.message);
        return;
    }
    struct Kept {
        std::string path;
        int64_t modified;
    };
    std::vector<Kept> others;
    size_t total = 0;
    for (const std::string& name : listed.names) {
        if (!StartsWith(name, prefix)) continue;
        // Counts the file just kept as well, though it is not among the candidates for deletion;
        // the limit applies to all of them together.
        ++total;
        const std::string path = (std::filesystem::path(folder) / name).string();
        // The one just kept is never the one to go, whatever the clock stamped on it.
        if (path == lastKeptAside) continue;
        const std::optional<engine::FileInfo> info = files.Stat(path);
        // A file whose time cannot be read gets 0 and so is among the first to go.
        others.push_back({path, info ? info->modifiedNanos : 0});
    }
    if (total <= DAMAGED_KEPT) return;
    // Oldest content first by the files' own times; the names only break ties (a moved clock
    // stamps names out of order).
    std::stable_sort(others.begin(), others.end(), [](const Kept& a, const Kept& b) { return a.modified < b.modified; });
    // Stops as soon as the limit is met. Were the limit 3 with 5 files present, the two oldest
    // would go; a file that cannot be deleted does not count, and the next oldest is tried.
    for (size_t i = 0; i < others.size() && total > DAMAGED_KEPT; ++i) {
        if (engine::FileResult deleted = files.Delete(others[i].path); deleted.Ok()) {
            --total;
            engine::Log::Info(LOG_PREFIX + "Deleted " + others[i].path + ": the " + std::to_string(DAMAGED_KEPT) +
                              " newest damaged savegames are kept.");
        } else if (Failed(deleted)) {
            engine::Log::Warning(LOG_PREFIX + "Could not delete " + others[i].path + ": " + deleted.message);
        }
    }
}

// Only warns on failure: the renames themselves have succeeded, and just their survival of a power
// cut is in doubt.
void PersistentSavegame::SyncSavegameFolder() {
    const std::string folder = std::filesystem::path(getSavegamePath()).parent_path().string();
    if (engine::FileResult synced = engine::FileSystem::Current().SyncDirectory(folder.empty() ? "." : folder);
        !synced.Ok()) {
        engine::Log::Warning(LOG_PREFIX + "Could not make the savegame's renames durable: " + synced.message);
    }
}

// Brings the tree to the current version in place. The version is written only after the patches
// return, so an exception leaves the old number and reaches LoadFiles, which restores the tree.
void PersistentSavegame::patchSavegame() {
    auto versionNode = _saveObject.find(SAVEGAME_VERSION_KEY);
    const int32_t version = versionNode == _saveObject.end() ? 0 : SavegameNode::ToInt(*versionNode);
    // A function set by SetPatchesForTesting replaces the whole chain of patches, not a single
    // one.
    if (const Patches& patches = Statics().patches) {
        patches(*this, version);
    } else {
        PatchHandler::RunPatches(*this, version);
    }
    // Also a newer version than ours is set back to ours.
    SetItem(SAVEGAME_VERSION_KEY, SAVEGAME_VERSION);
}

// Applies to every store in the process until a static reset clears it or an empty function is
// passed.
void PersistentSavegame::SetPatchesForTesting(Patches patches) { Statics().patches = std::move(patches); }

// Being recursive, it can be held by a caller around several store calls that lock it themselves.
std::recursive_mutex& PersistentSavegame::ClassLock() { return Statics().m_Lock; }

// Counts successful saves of all stores, those saved aside included, since the last static reset.
int32_t PersistentSavegame::SavesWritten() { return Statics().savesWritten; }

// --- deleting ---

engine::Task<void> PersistentSavegame::DeleteParameterAndChilds(const std::string& keyPrefix) {
    try {
        // Copies of the entries, as the callbacks below may change the registry while this method
        // is still going through them.
        std::vector<Binding> matching;
        for (const Binding& b : keyMappings) {
            if (StartsWith(b.key, keyPrefix)) matching.push_back(b);
        }
        // A binding may go away while another one runs; only those still registered are called.
        auto stillBound = [this](const Binding& b) { return GetInstanceFromKey(b.key) == b.binding; };
        // All are unsubscribed before any is deleted, so a save triggered in between cannot write
        // their values back through these subscriptions.
        for (const Binding& b : matching) {
            if (stillBound(b)) b.binding->UnsubscribeOnSave();
        }
        for (const Binding& b : matching) {
            if (!stillBound(b)) continue;
            b.binding->DeleteFromSavegame();
            // Deletes the whole subtree after each binding, so anything a callback stored below
            // the prefix goes as well.
            DeleteValue(keyPrefix);
        }
        // Keys that vanished in the meantime are ignored by RemoveBinding.
        for (const Binding& b : matching) RemoveBinding(b.key);
        // The caller wants the subtree gone even when nothing under it is bound right now.
        if (matching.empty()) DeleteValue(keyPrefix);
        return engine::Task<void>::CompletedTask();
    } catch (...) {
        // The work is done before the method returns; the task only carries the outcome, so a
        // caller sees an exception through it and not from the call.
        return engine::Task<void>::FromException(std::current_exception());
    }
}

// Deletes a subtree but carries its soft-persistent values across: they are copied out, everything
// is deleted, and the copies are stored again.
engine::Task<void> PersistentSavegame::DeleteParameterAndChildsSoftly(const std::string& keyPrefix) {
    try {
        // Whole key paths as keys; a repeated key replaces its copy in its place.
        Json holding = Json::object();
        // All soft-persistent keys are copied, not just those under the prefix. For the others the
        // later SetItem finds an identical value and changes nothing.
        for (const std::string& key : softPersistentKeys) {
            if (StartsWith(key, keyPrefix)) {
                if (FromSavegame* binding = GetInstanceFromKey(key)) {
                    // Makes the binding write its current value first; otherwise the copy would
                    // hold the value of the last save.
                    binding->OnSave();
                } else {
                    engine::Log::Warning(LOG_PREFIX + "Soft-persistent key '" + key +
                                         "' has no binding right now; its stored value is kept as it is.");
                }
            }
            holding[key] = Item(key).Get();
        }
        // The task is already finished when it is returned, so there is no waiting here.
        DeleteParameterAndChilds(keyPrefix).Result();
        // Only the values return. The bindings under the prefix were removed and have to register
        // again.
        for (auto it = holding.begin(); it != holding.end(); ++it) SetItem(it.key(), it.value());
        return engine::Task<void>::CompletedTask();
    } catch (...) {
        return engine::Task<void>::FromException(std::current_exception());
    }
}

PersistentSavegame* PersistentSavegame::DeleteSavegame() {
    StoreStatics& s = Statics();
    std::lock_guard<std::recursive_mutex> lock(s.m_Lock);
    // Set before the files are deleted, so that neither autosave nor shutdown of this store can
    // write the old tree back.
    ignoreSave = true;
    const std::string main = getSavegamePath();
    // The temporary file is left out: it is never loaded, and the next save deletes it. Damaged
    // savegames set aside earlier stay as well.
    for (const char* suffix : {NEW_SUFFIX, OLD_SUFFIX, "", RECOVERED_SUFFIX}) {
        const std::string path = main + suffix;
        if (engine::FileResult deleted = engine::FileSystem::Current().Delete(path); Failed(deleted)) {
            engine::Log::Error(LOG_PREFIX + "Could not delete " + path + " while resetting the savegame: " +
                               deleted.message);
        }
    }
    // Loads although the files were just deleted, because a completed load is what allows the new
    // store to save. Pointers to the old store now refer to one that skips every save, so callers
    // should use the returned one.
    return createSingleton(true);
}

}  // namespace game
