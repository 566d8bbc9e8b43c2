/*
 * Does the disk work for the savegame singleton template through whatever engine file system is
 * current at the time of the call.
 */
#include "core/state/SavegameSingleton.h"

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace game::detail {

bool SavegameSingletonFileExists(const std::string& path) { return engine::FileSystem::Current().Exists(path); }

void SavegameSingletonWrite(const std::string& path, const nlohmann::ordered_json& fields) {
    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The text is written only if this step succeeded, so the warning below carries the message of
    // whichever step failed first.
    engine::FileResult result = files.CreateDirectories(folder);
    // Written on quit and destroy: a file that cannot be written is reported, never thrown.
    if (result.Ok()) result = files.WriteAllText(path, fields.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (!result.Ok()) engine::Log::Warning("[SavegameSingleton] Not saved: " + result.message);
}

void SavegameSingletonDelete(const std::string& path) { (void)engine::FileSystem::Current().Delete(path); }

}  // namespace game::detail
