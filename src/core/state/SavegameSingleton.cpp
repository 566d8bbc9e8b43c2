#include "core/state/SavegameSingleton.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace game::detail {

bool SavegameSingletonFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void SavegameSingletonWrite(const std::string& path, const nlohmann::ordered_json& fields) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << fields.dump();
}

void SavegameSingletonDelete(const std::string& path) { std::filesystem::remove(path); }

}  // namespace game::detail
