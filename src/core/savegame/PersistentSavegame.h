#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/savegame/SavegameNode.h"
#include "core/state/Singleton.h"
#include "core/values/ObservableType.h"
#include "engine/CallbackList.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class FromSavegame;

// The one savegame store: the whole persistent game state as one JSON object tree, addressed by
// dot-separated key paths ("general.supercash"), kept in one binary file in the persistent data
// folder. A game-wide singleton, created and loaded on first access.
//
// Saving writes the tree to ".saving", renames it to ".new", moves the main file to ".old" and
// ".new" to the main file, so an interrupted save never costs more than that save; loading takes
// the newest complete file. Saves happen every 60 s after creation, on pause, quit and destroy.
//
// Beyond that plain rotation the store protects what it could not read: a candidate file that
// exists but could not be read (an I/O error, as opposed to a damaged file) is never overwritten,
// renamed or deleted while it is newer than the tree in use; saves then go to the ".recovered"
// sibling instead. A failed migration leaves every file as it is and stops the store from saving.
// A file whose "general", "worlds", world or chain is not an object is damaged too: the next good
// file is used, or, with none, that one with the node reset; a key whose path runs into a plain
// value at a save makes that value an object. Either way the tree as it was is kept aside first.
class PersistentSavegame : public Singleton<PersistentSavegame> {
public:
    using Json = nlohmann::ordered_json;
    using BeforeSaveEvent = std::function<void()>;
    using OnResumeEvent = std::function<void()>;
    using ListenerKey = engine::CallbackList<>::Key;

    static constexpr const char* SAVEGAME_NAME = "savegame_data.json";
    static constexpr const char* SAVEGAME_VERSION_KEY = "version";
    static constexpr int32_t SAVEGAME_VERSION = 8;
    static constexpr double AUTOSAVE_INTERVAL_SECONDS = 60.0;
    static constexpr const char* SAVING_SUFFIX = ".saving";
    static constexpr const char* NEW_SUFFIX = ".new";
    static constexpr const char* OLD_SUFFIX = ".old";
    // Where saves go while a newer file could not be read; read after the main file, before ".old",
    // and deleted once a normal save has completed again.
    static constexpr const char* RECOVERED_SUFFIX = ".recovered";
    // A damaged or refused savegame file is moved to "savegame_data.json.damaged-<UTC time>" at load,
    // out of the rotation's way; the newest DAMAGED_KEPT of them are kept.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged-";
    static constexpr size_t DAMAGED_KEPT = 5;
    static constexpr const char* SCENE_OBJECT_NAME = "PersistentSavegame (Singleton)";
    // Development diagnostics, written only by builds with QUENCHOLA_DEV_DIAGNOSTICS.
    static constexpr const char* ACCESS_LOG_NAME = "SagaAccessLog.txt";
    static constexpr const char* EDITOR_SUFFIX = ".editor.json";

    enum class SaveResult {
        Saved,       // the tree is in a complete file that the next load finds
        SavedAside,  // the tree is in ".recovered", because a newer file could not be read
        Skipped,     // this store never saves again (replaced), or a save is already running
        Failed,      // nothing new reached a complete file; the previous files are intact (logged)
    };

    PersistentSavegame();
    ~PersistentSavegame() override;

    // --- access (static) ---

    // The current store; creates and loads one when there is none alive. Never null while a scene
    // manager runs; there is no shutting-down state.
    static PersistentSavegame* Instance();
    // The current store when one is alive; never creates one (for teardown paths).
    static PersistentSavegame* CurrentOrNull();
    // Makes a new store the current one, loads it when asked, and starts its autosave.
    static PersistentSavegame* createSingleton(bool loadSaveGame);
    // The main savegame path in the persistent data folder.
    static std::string getSavegamePath();
    // The object createSingleton made for the current store; null for an adopted store.
    static engine::GameObject* SceneObject();
    // The store has no shutting-down state: Instance keeps answering after quit and destroy.
    static bool IsShuttingDown() { return false; }

    // --- the tree ---

    const Json& Data() const { return _saveObject; }
    // Replaces the whole tree; a root that is not an object is refused (logged).
    void SetData(Json root);
    // The node at the key path, or the placeholder for it.
    SavegameNode Item(const std::string& keyPath);
    // Stores the node at the key path, replacing an entry in its place and creating the objects on
    // the way. A path that runs into a plain value is refused (logged) and nothing changes.
    void SetItem(const std::string& keyPath, Json node);
    void SetItem(const std::string& keyPath, const SavegameNode& node) { SetItem(keyPath, node.Get()); }
    // A copy of the stored node (also a stored null), or the default; stores nothing.
    Json GetValueOrDefault(const std::string& keyPath, const Json& defaultNode);
    // Removes the key path, then every object on the way that this left empty.
    void DeleteValue(const std::string& keyPath);
    // The key paths of every leaf below the node (plain values, nulls, arrays, empty objects).
    static std::vector<std::string> GetSavegameKeys(const Json& node);

    // --- registry of bound keys ---

    // A later registration of the same key replaces the earlier binding in its place.
    void RegisterParameter(const std::string& keyPath, FromSavegame* binding, bool softPersistent);
    FromSavegame* GetInstanceFromKey(const std::string& keyPath) const;
    // Whether a binding was ever registered for the key, as an observable that only turns true.
    // The flag lives as long as the store.
    Bool& GetOnKeyExists(const std::string& keyPath);
    // The registered keys in registration order.
    std::vector<std::string> RegisteredKeys() const;
    const std::vector<std::string>& SoftPersistentKeys() const { return softPersistentKeys; }
    // Drops a binding that goes away from every live store (registry and the before-save
    // listeners it subscribed as binding). FromSavegame's destructor calls it.
    static void ForgetBinding(FromSavegame* binding);

    // --- events ---

    // Emits true at the start of every save that runs, before the listeners.
    engine::rx::Observable<bool> OnBeforeSaveAsObservable() const { return onBeforeSaveObservable.AsObservable(); }
    // Listeners run in subscription order; unsubscribing removes the last equal registration.
    template <class C, class R>
    void SubscribeBeforeSave(C* target, R (C::*method)()) {
        if (target && method) beforeSaveListener.Add(target, method);
    }
    template <class C, class R>
    void UnsubscribeBeforeSave(C* target, R (C::*method)()) {
        if (target && method) beforeSaveListener.Remove(target, method);
    }
    // A binding's OnSave as before-save listener (forgotten with the binding).
    void SubscribeBeforeSave(FromSavegame* binding);
    void UnsubscribeBeforeSave(FromSavegame* binding);
    void SubscribeBeforeSave(const ListenerKey& key, BeforeSaveEvent listener);
    void UnsubscribeBeforeSave(const ListenerKey& key) { beforeSaveListener.Remove(key); }
    size_t BeforeSaveListenerCount() const { return beforeSaveListener.Count(); }

    // Emits true at every resume, before the listeners.
    engine::rx::Observable<bool> OnResumeAsObservable() const { return onResumeObservable.AsObservable(); }
    template <class C, class R>
    void SubscribeOnResume(C* target, R (C::*method)()) {
        if (target && method) onResumeListener.Add(target, method);
    }
    template <class C, class R>
    void UnsubscribeOnResume(C* target, R (C::*method)()) {
        if (target && method) onResumeListener.Remove(target, method);
    }
    void SubscribeOnResume(const ListenerKey& key, OnResumeEvent listener);
    void UnsubscribeOnResume(const ListenerKey& key) { onResumeListener.Remove(key); }

    // Fires the resume event.
    void OnResume();

    // --- saving and loading ---

    // Raises the before-save event and writes the tree. Never throws: failures are logged and
    // reported in the result, and the files of the last complete save stay intact.
    SaveResult Save();
    void Load();
    // Starts the autosave routine (once per store): every 60 s, for as long as the store lives.
    void ActivateAutoSave();
    // Brings the tree from its stored version to the current one; called by Load only.
    void patchSavegame();
    // Replaces the migration's patches (a test seeing how the load copes with a failing patch);
    // an empty function restores the built-in ones.
    using Patches = std::function<void(PersistentSavegame& store, int32_t fromVersion)>;
    static void SetPatchesForTesting(Patches patches);

    // Removes the bindings whose key starts with the prefix (a plain text test) and the subtree at
    // the prefix path. Complete when returned; a binding's failure is carried by the task.
    engine::Task<void> DeleteParameterAndChilds(const std::string& keyPrefix);
    // The same, but the soft-persistent keys keep their values.
    engine::Task<void> DeleteParameterAndChildsSoftly(const std::string& keyPrefix);
    // Forgets the savegame: this store never saves again, the files go, and a fresh store becomes
    // the current one (returned).
    PersistentSavegame* DeleteSavegame();

    // --- state ---

    // --- support transfer ---

    // The answer's "meta"."version" this game writes, and the lowest it accepts.
    static constexpr int32_t TRANSFER_FORMAT_VERSION = 8;
    static constexpr int32_t MIN_TRANSFER_FORMAT_VERSION = 2;
    static constexpr double UPLOAD_TIMEOUT_SECONDS = 90;
    static constexpr double DOWNLOAD_TIMEOUT_SECONDS = 30;
    // The savegame a download replaced is kept beside the main file under this suffix (the newest
    // one only); the save rotation never touches it.
    static constexpr const char* BEFORE_DOWNLOAD_SUFFIX = ".beforeDownload";
    // engine::Settings values key: the hosts the transfer may talk to, separated by commas or
    // blanks and compared without case. Unset or empty: no savegame is ever sent or fetched.
    static constexpr const char* SUPPORT_HOSTS_SETTING = "support.transferHosts";

    // Sends the whole savegame, saved first, to the support server at url: a PUT of the transfer
    // body {"data", "meta"}. Returns at once; the routine reports through info banners and the log.
    void UploadSavegame(const std::string& url);
    // Fetches a transfer body from url and, once its tree is decoded and checked, makes it the
    // savegame: the file is replaced (the previous one kept as BEFORE_DOWNLOAD_SUFFIX) and a new
    // store loads it. Returns at once. Anything wrong leaves the savegame as it is (logged).
    void DownloadSavegame(const std::string& url);
    // Why the url may not be used for a transfer (not HTTPS, host not among the support hosts of
    // SUPPORT_HOSTS_SETTING), or nothing when it may.
    static std::optional<std::string> CheckTransferUrl(const std::string& url);
    // The transfer body's tree when the answer is a complete, usable transfer body; otherwise
    // nothing, with the reason.
    static std::optional<Json> CheckTransferBody(const std::string& text, std::string& reason);

    // Saves of any store that reached a complete file (Saved or SavedAside) since the game started.
    static int32_t SavesWritten();

    bool IsSaveIgnored() const { return ignoreSave; }
    // The load's migration failed: the store refuses to save so that no half-migrated tree is written.
    bool IsSaveBlocked() const { return saveBlocked; }
    // Files that exist but could not be read at load, newer than the tree in use (full paths).
    const std::vector<std::string>& UnreadFiles() const { return unreadFiles; }

    // Lifecycle entry points nothing in the game calls.
    void OnStop() { Save(); }
    void OnStart() {}
    void OnRestart() {}
    void OnAppPause(bool paused);

protected:
    void OnApplicationPause(bool paused) override { OnAppPause(paused); }
    // The store's own steps: save, then signal shutdown. Instance keeps answering afterwards.
    void OnApplicationQuit() override { SaveAndSignalShutdown(); }
    void OnDestroy() override { SaveAndSignalShutdown(); }

private:
    struct Binding {
        std::string key;
        FromSavegame* binding;
    };

    void SaveAndSignalShutdown();
    void LoadFiles();
    SaveResult WriteFiles();
    SaveResult WriteRotation(const std::string& main);
    SaveResult WriteAside(const std::string& main);
    void WriteDiagnostics(const std::string& main);
    void RecordAccess(const std::string& keyPath, bool accessed);
    void PromoteLoadedFile(const std::string& main, const std::string& used);
    // Moves a damaged file aside (never over another); false when it could not be moved.
    bool KeepDamagedAside(const std::string& path);
    // Writes the tree in use aside as a damaged savegame, once per load, before it is repaired.
    void KeepTreeAside();
    // Nodes that must be objects and are not become empty objects (logged).
    void RepairWrongKinds();
    // A damaged-savegame name not taken yet; empty when none is free.
    std::string FreeDamagedName();
    // Keeps the newest DAMAGED_KEPT damaged savegames, by the files' own times; never the one just kept.
    void PruneDamaged();
    // fsync of the savegame's folder, so that the renames survive a power cut.
    void SyncSavegameFolder();
    engine::Task<void> AutoSaveRoutine();
    engine::Task<void> UploadRoutine(std::string url);
    engine::Task<void> DownloadRoutine(std::string url);
    // Puts the checked tree in the main file and hands over to a new store; false (logged) when
    // the files could not be replaced, which leaves them and this store as they were.
    bool ReplaceWithDownloaded(const Json& data);
    static std::recursive_mutex& ClassLock();
    void RemoveBinding(const std::string& key);
    // Takes out the bindings `gone` picks and mends the index in place: a world switch forgets
    // hundreds of bindings, and rebuilding the whole index for each one scattered its fresh nodes
    // across the pages the old world had just freed.
    template <typename Gone>
    void EraseBindings(Gone gone);
    static ListenerKey BindingKey(FromSavegame* binding);

    // Every key path read or written (true) or deleted (false), in first-access order; recorded
    // only with the development diagnostics.
    std::vector<std::pair<std::string, bool>> tempSavegameAccess;
    std::unordered_map<std::string, size_t> tempSavegameAccessIndex;
    Json _saveObject = Json::object();
    std::vector<Binding> keyMappings;
    std::unordered_map<std::string, size_t> keyMappingIndex;
    std::vector<std::string> softPersistentKeys;
    std::unordered_map<std::string, std::unique_ptr<Bool>> onKeyExistsLookup;
    bool ignoreSave = false;
    bool saveBlocked = false;
    bool loaded = false;  // a store that never loaded (adopted from a scene) must not save its empty tree
    bool saving = false;
    bool autoSaveStarted = false;
    std::vector<std::string> unreadFiles;
    bool treeKeptAside = false;  // this load's tree is kept aside already
    std::string lastKeptAside;   // the damaged savegame kept last, spared by the pruning
    std::mutex saveLock;
    engine::CallbackList<> beforeSaveListener;
    engine::rx::Subject<bool> onBeforeSaveObservable;
    engine::CallbackList<> onResumeListener;
    engine::rx::Subject<bool> onResumeObservable;
};

}  // namespace game
