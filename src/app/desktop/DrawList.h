#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {
class Graphic;
class SceneManager;
}  // namespace engine

namespace desktop {

// One thing to paint, in screen pixels with y going up (the engine's screen points).
struct DrawItem {
    enum class Kind { Fill, Sprite, Text };
    Kind kind = Kind::Fill;
    engine::Rect rect;
    // The colour as drawn: canvas-group alpha included.
    engine::Color color;
    // Only what lies inside is painted (the viewport of a scroll view).
    bool clipped = false;
    engine::Rect clip;
    // Sprite: its name; text: the visible text.
    std::string label;
    // Text: the text with its rich-text tags, when it has any (colours change inside it).
    std::string markup;
    // Sprite: its resource path, which names its picture (empty for a renderer without a sprite).
    std::string spritePath;
    // Text: the font size in pixels, the alignment (-1 left, 0 centre, 1 right).
    float fontPixels = 0;
    int alignment = -1;
    // Text: its outline (alpha included) and the outline's width in pixels, 0 for none.
    engine::Color outlineColor;
    float outlinePixels = 0;
    // Image fill (0..1), drawn from the left edge.
    float fill = 1;
    // A turn in degrees, clockwise on the screen (an animator's motion), about the bottom centre or,
    // hinged, about the middle of the left edge.
    float degrees = 0;
    bool hinged = false;
    // Where it comes from: the names of its object and of the two above, "a/b/c" (not painted).
    std::string source;
};

// What the scene shows this frame, back to front: world sprites seen by the main camera (by sorting
// order), then the canvases' graphics as the event system ranks them for clicks, reversed: camera
// canvases below overlays, lower sorting orders below higher, earlier in the hierarchy below later.
// Invisible graphics (alpha 0, empty rectangles, texts without text) are left out. What an animator
// or a skeletal figure plays moves the pictures at and below its object (see Motion.h).
std::vector<DrawItem> CollectDrawList(engine::SceneManager& scenes);

// A fingerprint of a draw list: equal lists give equal values, so an unchanged frame need not be
// painted again.
uint64_t Fingerprint(const std::vector<DrawItem>& items);

}  // namespace desktop
