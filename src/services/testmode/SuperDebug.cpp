/*
 * Collects diagnostic lines in memory and appends them to a log file in batches. Instance() finds
 * or makes the one logger, which carries its own file system and path, so Log() and Save() need no
 * further lookup. One process-wide mutex guards the static state and the buffer. Once ShutDown()
 * has run, Instance() returns null until the static state is reset.
 */
#include "services/testmode/SuperDebug.h"

#include <span>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"

namespace game {

namespace {

struct Statics {
    bool m_ShuttingDown = false;
    SuperDebug* m_Instance = nullptr;
    engine::GameObject* m_Object = nullptr;
    bool registered = false;
};

std::recursive_mutex& Lock() {
    static std::recursive_mutex m_Lock;
    return m_Lock;
}

// The reset assigns a fresh Statics, which also sets registered back to false, so the next call
// after a reset registers again.
Statics& Data() {
    static Statics statics;
    if (!statics.registered) {
        statics.registered = true;
        engine::StaticState::RegisterReset([] { Data() = Statics{}; });
    }
    return statics;
}

// A view without a copy: the text must stay alive and unchanged while the span is used.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string SuperDebug::getLogPath() {
    return engine::Settings::Current().persistentDataPath + "/SuperDebug" + LOGFILE_NAME;
}

SuperDebug* SuperDebug::Instance() {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Statics& d = Data();
    // Checked before anything is looked up, so a late caller during quitting cannot bring a new
    // logger to life.
    if (d.m_ShuttingDown) {
        engine::Log::Warning("[Singleton] Instance 'SuperDebug' already destroyed. Returning null.");
        return nullptr;
    }
    if (!d.m_Instance) {
        // Scene objects are made on the main thread only, whose loop is this thread's.
        if (!engine::MainLoop::CurrentOrNull()) {
            engine::Log::Warning("[SuperDebug] Not made off the main thread; the line is dropped");
            return nullptr;
        }
        engine::Log::Info("m_INSTANCE IS NULL");
        d.m_Instance = engine::SceneManager::Current().FindObjectOfType<SuperDebug>();
        if (!d.m_Instance) createSingleton();
    }
    return d.m_Instance;
}

SuperDebug* SuperDebug::createSingleton() {
    Statics& d = Data();
    engine::GameObject* object = engine::GameObject::Create("SuperDebug (Singleton)");
    engine::GameObject::DontDestroyOnLoad(object);
    auto* logger = object->AddComponent<SuperDebug>();
    d.m_Instance = logger;
    d.m_Object = object;
    logger->files = engine::FileSystem::CurrentShared();
    logger->logPath = getLogPath();
    // Writing zero bytes empties the file of the previous run, since later writes only append. A
    // failure is only warned about, and the logger is still returned.
    const engine::FileResult opened = logger->files->WriteAllBytes(logger->logPath, {});
    if (!opened.Ok()) {
        engine::Log::Warning("[SuperDebug] The log file cannot be written: " + opened.message);
    }
    engine::Log::Info("writing logfile to: ");
    engine::Log::Info(logger->logPath);
    return logger;
}

void SuperDebug::Log(const std::string& something) {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    logData += something;
    logData += "\n";
    ++logCounter;
    // The counter counts calls, not line breaks: a text of three lines adds one.
    if (logCounter > BUFFERED_LINES) saveWithoutLock();
}

void SuperDebug::Save() {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    saveWithoutLock();
}

int32_t SuperDebug::BufferedLines() const {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    return logCounter;
}

// The caller must hold the lock. An empty buffer returns early, so a second save in a row writes
// nothing.
void SuperDebug::saveWithoutLock() {
    if (logData.empty()) return;
    if (files) {
        const engine::FileResult written = files->AppendAllBytes(logPath, Bytes(logData));
        if (!written.Ok()) {
            // A full or unwritable folder: said once per failed write, the lines go.
            engine::Log::Warning("[SuperDebug] " + std::to_string(logCounter) +
                                 " lines not written to the log file: " + written.message);
        }
    }
    // Cleared after a failed write too, so an unwritable file cannot make the buffer grow without
    // end.
    logData.clear();
    logCounter = 0;
}

void SuperDebug::ShutDown() {
    {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        Statics& d = Data();
        d.m_ShuttingDown = true;
        // Another logger's end leaves the registered one in place, though the shutdown flag is set
        // either way.
        if (d.m_Instance == this) {
            d.m_Instance = nullptr;
            d.m_Object = nullptr;
        }
    }
    // Quitting and destruction both lead here; the second pass finds the buffer empty unless lines
    // came in between.
    Save();
}

}  // namespace game
