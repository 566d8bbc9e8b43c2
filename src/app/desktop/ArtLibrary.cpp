/*
 * Reads a folder of SVG files once, at construction, and turns them into textures at the sizes
 * asked for. Texture() rounds the size with SizeStep and looks for a raster of that step; if there
 * is none, SvgAtSize rewrites the root tag and SDL_image draws the result. EndFrame advances the
 * counter that dates the rasters and drops the stale ones, so it belongs once at the end of each
 * frame. The library owns the textures; callers borrow them.
 */
#include "app/desktop/ArtLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace desktop {
namespace {

// Pictures are a few kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t MAX_PICTURE_BYTES = 1 << 20;
// Rasters unused this many frames are dropped.
constexpr uint64_t KEEP_FRAMES = 600;

// The value of name="..." inside the tag, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    const std::string key = std::string(name) + "=\"";
    while ((at = tag.find(key, at)) != std::string_view::npos) {
        // Whole attribute names only: "width" must not match inside "stroke-width".
        if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t') {
            // Steps past this match; without that, find would return it again forever.
            at += key.size();
            continue;
        }
        const size_t start = at + key.size();
        const size_t end = tag.find('"', start);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(start, end - start));
    }
    return std::nullopt;
}

}  // namespace

std::optional<ArtPicture> ParseArtPicture(std::string svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    // tag points into svg, so whatever is needed from it must be read before svg is moved at the
    // end.
    const std::string_view tag(svg.data() + open, close - open);
    const auto viewBox = Attribute(tag, "viewBox");
    if (!viewBox) return std::nullopt;
    float x = 0, y = 0, w = 0, h = 0;
    // The numbers must be separated by blanks: "0 0 64 32" gives 64 by 32, while "0,0,64,32" stops
    // at the first comma and is refused.
    std::istringstream in(*viewBox);
    if (!(in >> x >> y >> w >> h) || !std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) return std::nullopt;
    ArtPicture picture;
    picture.width = w;
    picture.height = h;
    if (const auto slice = Attribute(tag, "data-slice")) {
        std::istringstream s(*slice);
        float border = 0;
        // A border of half the picture or more leaves nothing to stretch: the picture stretches whole.
        if (s >> border && std::isfinite(border) && border > 0 && 2 * border < std::min(w, h)) picture.slice = border;
    }
    picture.svg = std::move(svg);
    return picture;
}

// Expects a picture from ParseArtPicture, which has made sure of the root tag and its viewBox. The
// root tag is replaced, so its other attributes, a fill for instance, are lost and belong on inner
// elements. The ratio is given up because SizeStep rounds width and height separately and the
// picture must fill both.
std::string SvgAtSize(const ArtPicture& picture, int width, int height) {
    const size_t open = picture.svg.find("<svg");
    const size_t close = picture.svg.find('>', open);
    const std::string_view tag(picture.svg.data() + open, close - open);
    std::string root = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                       std::to_string(height) + "\" viewBox=\"" + Attribute(tag, "viewBox").value_or("") +
                       "\" preserveAspectRatio=\"none\"";
    // Starts at the old tag's '>', which closes the new one.
    return root + picture.svg.substr(close);
}

ArtLibrary::ArtLibrary(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root(folder);
    if (!fs::is_directory(root, error)) {
        engine::Log::Warning("No pictures in " + folder + ": sprites are drawn as labelled boxes");
        return;
    }
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".svg") continue;
        // A file ui/star.svg under the folder gets the name "ui/star", which Find looks up.
        const std::string name = it->path().lexically_relative(root).replace_extension().generic_string();
        if (it->file_size(error) > MAX_PICTURE_BYTES || error) {
            engine::Log::Warning("Picture " + it->path().string() + " is too large or unreadable; left out");
            error.clear();
            continue;
        }
        std::ifstream file(it->path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        auto picture = file ? ParseArtPicture(text.str()) : std::nullopt;
        if (!picture) {
            engine::Log::Warning("Picture " + it->path().string() + " is no SVG with a viewBox; left out");
            continue;
        }
        pictures.emplace(name, std::move(*picture));
    }
    if (error) engine::Log::Warning("The pictures in " + folder + " were not all read: " + error.message());
    engine::Log::Info("Pictures: " + std::to_string(pictures.size()) + " from " + folder);
}

ArtLibrary::~ArtLibrary() {
    // SDL frees a renderer's textures along with it, so the library has to go before its renderer.
    for (auto& [key, raster] : rasters) SDL_DestroyTexture(raster.texture);
}

const ArtPicture* ArtLibrary::Find(const std::string& spritePath) const {
    auto it = pictures.find(spritePath);
    return it == pictures.end() ? nullptr : &it->second;
}

std::vector<std::string> ArtLibrary::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(pictures.size());
    for (const auto& [path, picture] : pictures) paths.push_back(path);
    return paths;
}

bool ArtLibrary::Knows(const std::string& spritePath) {
    if (pictures.count(spritePath)) return true;
    // insert tells whether the path is new, so a sprite is warned of once, however often it is
    // asked for; Texture() shares the set.
    if (reported.insert(spritePath).second) {
        engine::Log::Warning("No picture for sprite '" + spritePath + "': drawn as a labelled box");
    }
    return false;
}

// Grows by an eighth from 8 until it covers the size: 10 goes through 8, 9 and 10.125 and gives
// 11, and the sizes 95 to 106 give 107. A sprite that slowly changes size thus reuses rasters
// instead of needing one per pixel.
int ArtLibrary::SizeStep(float pixels) {
    float step = 8;
    while (step < pixels && step < 2048) step *= 1.125f;
    // The last step can pass 2048, hence the cap; larger sizes get a 2048 raster.
    return std::min(2048, static_cast<int>(std::ceil(step)));
}

SDL_Texture* ArtLibrary::Texture(SDL_Renderer* renderer, const std::string& spritePath, int width, int height) {
    const ArtPicture* picture = Find(spritePath);
    if (!picture || width <= 0 || height <= 0) return nullptr;
    const int w = SizeStep(static_cast<float>(width));
    const int h = SizeStep(static_cast<float>(height));
    // The key does not name the renderer, so one library serves one renderer.
    const std::string key = spritePath + "|" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = rasters.find(key); it != rasters.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    const std::string svg = SvgAtSize(*picture, w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // SDL reads svg in place, so it must live until this load is done. The 1 makes the call close
    // rw, on failure too.
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, "SVG") : nullptr;
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        if (reported.insert(spritePath).second) {
            engine::Log::Warning("Picture '" + spritePath + "' cannot be drawn (" + IMG_GetError() +
                                 "): drawn as a labelled box");
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    rasters.emplace(key, Raster{texture, frame});
    return texture;
}

void ArtLibrary::EndFrame() {
    ++frame;
    for (auto it = rasters.begin(); it != rasters.end();) {
        // A raster last used in frame 100 is kept while the counter is at 700 and dropped at 701.
        // Only a call of Texture() renews the date, so callers should ask again each frame rather
        // than keep the pointer.
        if (frame - it->second.lastUsed > KEEP_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = rasters.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
