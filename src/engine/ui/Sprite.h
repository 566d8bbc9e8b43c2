#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A picture by name. Headless, every sprite is a placeholder of a known size; the desktop front end
// draws a placeholder or the real picture from the same resource path.
struct Sprite {
    std::string name;          // the last part of the path
    std::string resourcePath;  // as asked for, e.g. "Sprites/Icons/cash"
    Vector2 size;              // in pixels
    float pixelsPerUnit = 100;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Sprites by resource path. Every path resolves (to a placeholder unless a size was registered for it),
// so nothing is missing at run time; the same path gives the same sprite. What was asked is recorded.
class Sprites {
public:
    static constexpr float PLACEHOLDER_SIZE = 100;

    static SpritePtr Load(std::string_view path);
    // Gives a path a size other than the placeholder's (front end, tests). Affects later loads.
    static void Register(std::string_view path, Vector2 size);
    // Distinct paths in the order they were first asked for.
    static const std::vector<std::string>& Requested();
    static int RequestCount(std::string_view path);
};

}  // namespace engine
