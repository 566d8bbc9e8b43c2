#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

namespace desktop {

// DejaVu Sans from Debian's fonts-dejavu-core.
inline constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// VL Gothic from Debian's fonts-vlgothic: Japanese and Latin, for the Japanese table DejaVu Sans lacks.
inline constexpr const char* JAPANESE_FONT = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
// The font for the texts of a locale: the Japanese one for "ja-JA" when it is installed, else DEFAULT_FONT.
std::string FontFor(const std::string& locale);

// The font at each pixel size it was asked for. Without the font file texts are not drawn (logged once).
class FontCache {
public:
    explicit FontCache(std::string path);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Usable() const { return usable; }
    // Null when the font cannot be opened. An outline (pixels, up to 8) gives the glyphs' outlines only.
    TTF_Font* At(int pixels, int outline = 0);

private:
    std::string path;
    bool usable = true;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
};

// Text sizes from the real font, for layout (installed as the engine's TextMeasurer).
class TtfTextMeasurer : public engine::TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontCache> fonts) : fonts(std::move(fonts)) {}
    engine::Vector2 Measure(std::string_view text, float fontSize, bool richText) const override;

private:
    static constexpr int REFERENCE_PIXELS = 64;
    std::shared_ptr<FontCache> fonts;
};

// Paints a draw list with an SDL renderer: images as filled rectangles in their colours, sprites as
// their pictures (frames stretched around a fixed border), or without one as coloured placeholders
// with their names, texts in the font, each clipped to its scroll view.
class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, std::shared_ptr<ArtLibrary> art = nullptr);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // A sky behind everything, so that what the scene leaves uncovered reads as open air.
    static constexpr SDL_Color BACKGROUND{126, 206, 244, 255};
    // Light texts without an outline of their own get one in this ink, so they read on bright pictures.
    static constexpr SDL_Color TEXT_INK{59, 42, 85, 255};

    // Clears to the background and paints the items; screenHeight turns y-up points into rows.
    void Paint(const std::vector<DrawItem>& items, int screenHeight);

    // Screen pixels per picture unit for frame borders: pictures are drawn for a 1200 pixel tall screen.
    static constexpr float REFERENCE_HEIGHT = 1200;
    // A text too large for its rectangle shrinks down to this share of its size before it is cut.
    static constexpr float SMALLEST_FIT = 0.5f;

    // Sprites without a picture show their names (for finding them, not for players).
    bool showNames = false;
    // Texts are cut at their rectangles (off only to see what would spill over).
    bool clipTexts = true;

    // How a text item is set: its font size in pixels after fitting, its lines and their height.
    struct TextSetting {
        int pixels = 0;
        int outline = 0;
        int lineSkip = 0;
        int lineHeight = 0;
        TextBlock block;
        float Height() const {
            return block.lines.empty() ? 0.0f : static_cast<float>((static_cast<int>(block.lines.size()) - 1) * lineSkip + lineHeight);
        }
    };
    // Null without a usable font.
    const TextSetting* SetText(const DrawItem& item);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    void Fill(const DrawItem& item, SDL_FRect rect, SDL_Color color);
    void Sprite(const DrawItem& item, SDL_FRect rect);
    void TextItem(const DrawItem& item, SDL_FRect rect);
    bool Picture(const DrawItem& item, SDL_FRect rect);
    void Text(const std::string& text, SDL_FRect rect, int pixels, int alignment, SDL_Color color, bool wrap,
              int outline = 0, SDL_Color outlineColor = {});
    CachedText* TextTexture(const std::string& text, int pixels, int wrapWidth, int outline);
    void DropUnusedTexts();
    struct CachedSetting {
        TextSetting setting;
        uint64_t lastUsed = 0;
    };
    std::map<std::string, CachedSetting> settings;

    SDL_Renderer* renderer;
    std::shared_ptr<FontCache> fonts;
    std::shared_ptr<ArtLibrary> art;
    float unitPixels = 1;
    std::map<std::string, CachedText> texts;
    uint64_t paintCount = 0;
};

}  // namespace desktop
