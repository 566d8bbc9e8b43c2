/*
 * Hands out shared placeholder sprites by path and keeps a tally of the requests. Load counts
 * first and then looks in the cache, creating a sprite only on a miss, with the registered size if
 * there is one. Register takes effect through the next Load.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/Log.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
// The transparent comparator lets the maps be searched by string_view without building a string
// for each lookup.
struct SpriteStore {
    std::map<std::string, SpritePtr, std::less<>> loaded;
    std::map<std::string, Vector2, std::less<>> sizes;
    std::map<std::string, int, std::less<>> counts;
    std::vector<std::string> requested;
};
SpriteStore& Store() {
    return detail::UiState<SpriteStore>();
}
}  // namespace

SpritePtr Sprites::Load(std::string_view path) {
    auto& s = Store();
    if (path.empty()) Log::Warning("Sprite requested with an empty path; a placeholder is used");
    auto count = s.counts.find(path);
    // The count doubles as the test for a first request, which keeps the requested list free of
    // duplicates.
    if (count == s.counts.end()) {
        s.counts.emplace(std::string(path), 1);
        s.requested.emplace_back(path);
    } else {
        ++count->second;
    }
    if (auto it = s.loaded.find(path); it != s.loaded.end()) return it->second;

    auto sprite = std::make_shared<Sprite>();
    sprite->resourcePath = std::string(path);
    size_t slash = path.find_last_of('/');
    // "Sprites/Icons/cash" gives "cash"; a path without a slash is its own name.
    sprite->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    auto size = s.sizes.find(path);
    sprite->size = size != s.sizes.end() ? size->second : Vector2{PLACEHOLDER_SIZE, PLACEHOLDER_SIZE};
    s.loaded.emplace(std::string(path), sprite);
    return sprite;
}

void Sprites::Register(std::string_view path, Vector2 size) {
    auto& s = Store();
    s.sizes[std::string(path)] = size;
    // Dropping the cached sprite makes the next Load build one with the new size; holders of the
    // old pointer keep the old sprite and size.
    s.loaded.erase(std::string(path));
}

const std::vector<std::string>& Sprites::Requested() {
    return Store().requested;
}

int Sprites::RequestCount(std::string_view path) {
    auto& counts = Store().counts;
    auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace engine
