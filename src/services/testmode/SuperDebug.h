#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/FileSystem.h"
#include "engine/GameObject.h"

namespace game {

// A buffered text log in the persistent data folder ("SuperDebug_logfile.txt", replaced by each run
// on first use): 40 lines are held, the 41st writes all of them, and quitting writes the rest. Lines
// may come from any thread; the logger itself is made on the main thread only. A file that cannot be
// written is a log line of the game's log, and the lines are dropped. Nothing of the game logs here
// yet: it is for a developer's diagnostics, so it must never receive tokens or ids.
class SuperDebug : public engine::Component {
public:
    static constexpr const char* LOGFILE_NAME = "_logfile.txt";
    // Buffered lines; one more writes them all.
    static constexpr int32_t BUFFERED_LINES = 40;

    // The logger, made on first use on the main thread; null after shutdown, and null off the main
    // thread while none exists.
    static SuperDebug* Instance();
    static std::string getLogPath();

    void Log(const std::string& something);
    // Writes the buffer out.
    void Save();

    int32_t BufferedLines() const;

protected:
    void OnApplicationQuit() override { ShutDown(); }
    void OnDestroy() override { ShutDown(); }

private:
    static SuperDebug* createSingleton();
    void saveWithoutLock();
    void ShutDown();

    std::string logData;
    int32_t logCounter = 0;
    std::string logPath;
    // Taken on the main thread at creation, so that a write from another thread needs no lookup.
    std::shared_ptr<engine::FileSystem> files;
};

}  // namespace game
