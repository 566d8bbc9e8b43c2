#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

namespace desktop {

// One picture as read from its file: the SVG text and what its root tag tells.
struct ArtPicture {
    std::string svg;
    float width = 0;   // the viewBox, in the picture's own units
    float height = 0;
    // A frame: this border (picture units) keeps its size when stretched; 0 stretches the whole.
    float slice = 0;
};

// The root tag's viewBox and data-slice, or nothing when the text is no SVG with a viewBox.
std::optional<ArtPicture> ParseArtPicture(std::string svg);

// The same picture with a root tag that rasterises it to exactly width x height pixels.
std::string SvgAtSize(const ArtPicture& picture, int width, int height);

// The game's pictures (assets/art/<sprite path>.svg), read at start-up and rasterised by SDL2_image at
// the sizes the screen draws them; a sprite path without a picture is drawn as a labelled box and
// named once in the log.
class ArtLibrary {
public:
    // Reads every .svg under the folder; unreadable or malformed files are logged and left out.
    explicit ArtLibrary(const std::string& folder);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    const ArtPicture* Find(const std::string& spritePath) const;
    size_t Count() const { return pictures.size(); }
    std::vector<std::string> Paths() const;

    // Logs the first time a path is asked for without a picture; true when it has one.
    bool Knows(const std::string& spritePath);

    // The picture rasterised near width x height (sizes go in steps, so animated sizes reuse rasters).
    // Null when it has no picture or cannot be rasterised (logged once).
    SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& spritePath, int width, int height);

    // Textures not used in the last frames go; call once per painted frame.
    void EndFrame();

    // The step a size is rasterised at: the smallest of 8 * 1.125^n not below it, at most 2048.
    static int SizeStep(float pixels);

private:
    struct Raster {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::map<std::string, ArtPicture> pictures;
    std::map<std::string, Raster> rasters;
    std::set<std::string> reported;
    uint64_t frame = 0;
};

}  // namespace desktop
