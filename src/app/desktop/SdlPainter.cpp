/*
 * Draws a frame's list of items with SDL's renderer: fills, pictures or their placeholders, and
 * text. Paint goes through the items in order, turns their y-up rectangles into SDL's y-down ones,
 * sets the clip and hands each to Fill, Sprite or TextItem. Text goes through two caches, layouts
 * in settings and rendered pieces in texts; both are stamped with paintCount, by which
 * DropUnusedTexts clears out old entries at the end of the frame. FontCache opens a font once per
 * size and outline, for drawing and for TtfTextMeasurer alike.
 */
#include "app/desktop/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace desktop {
namespace {

// Clamped first, since a value outside 0..1 would wrap in the narrowing cast; 0.5 gives 127.5,
// rounded to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const engine::Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// A stable pastel per sprite name, so that placeholders of different sprites tell apart.
SDL_Color PlaceholderHue(const std::string& name) {
    // An FNV-1a hash, the same on each run. Three of its bytes each add 0..127 to 110, so the
    // channels stay within 110..237, neither dark nor pure white.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return {static_cast<Uint8>(110 + (h & 0x7F)), static_cast<Uint8>(110 + ((h >> 8) & 0x7F)),
            static_cast<Uint8>(110 + ((h >> 16) & 0x7F)), 255};
}

// Channel by channel, 255 leaves the other colour as it is; 128 with 200 gives 25600 / 255 = 100.
SDL_Color Tint(SDL_Color a, SDL_Color b) {
    return {static_cast<Uint8>(a.r * b.r / 255), static_cast<Uint8>(a.g * b.g / 255),
            static_cast<Uint8>(a.b * b.b / 255), static_cast<Uint8>(a.a * b.a / 255)};
}

}  // namespace

// The Japanese font is used only when its file is there; the error code overload keeps a failed
// lookup from throwing.
std::string FontFor(const std::string& locale) {
    std::error_code ec;
    if (locale == "ja-JA" && std::filesystem::is_regular_file(JAPANESE_FONT, ec)) return JAPANESE_FONT;
    return DEFAULT_FONT;
}

FontCache::FontCache(std::string fontPath) : path(std::move(fontPath)) {}

FontCache::~FontCache() {
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
}

// The cache owns the fonts it returns, so callers must not close them. Sizes are clamped before
// the lookup: 2 and 4 pixels share one font. The first failure to open is logged and turns the
// cache off for good, after which every call returns null, even for sizes opened earlier.
TTF_Font* FontCache::At(int pixels, int outline) {
    if (!usable) return nullptr;
    pixels = std::clamp(pixels, 4, 512);
    outline = std::clamp(outline, 0, 8);
    auto it = fonts.find({pixels, outline});
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) {
        engine::Log::Error("Font " + path + " cannot be opened (" + TTF_GetError() + "); texts are not drawn");
        usable = false;
        return nullptr;
    }
    // The outline is a state of the font object itself, which is why it is part of the key:
    // changing it on a shared font would alter plain text too.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts.emplace(std::pair{pixels, outline}, font);
    return font;
}

// Takes the widest line and the number of lines at one reference size and scales both, so a size
// twice the reference gives twice the width and height. Results thus grow evenly with the font
// size and need only one open font.
engine::Vector2 TtfTextMeasurer::Measure(std::string_view text, float fontSize, bool richText) const {
    std::string visible = richText ? engine::StripRichTextTags(text) : std::string(text);
    if (visible.empty()) return {0, 0};
    TTF_Font* font = fonts->At(REFERENCE_PIXELS);
    // Without a font the size comes from the headless measurer; the tags are already gone, hence
    // false.
    if (!font) return engine::HeadlessTextMeasurer().Measure(visible, fontSize, false);
    int widest = 0;
    int lines = 0;
    size_t start = 0;
    // The comparison includes the end, so a closing line break counts as an empty last line: "a\n"
    // has two lines.
    while (start <= visible.size()) {
        size_t end = visible.find('\n', start);
        if (end == std::string::npos) end = visible.size();
        std::string line = visible.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    const float scale = fontSize / static_cast<float>(REFERENCE_PIXELS);
    return {static_cast<float>(widest) * scale, static_cast<float>(lines * TTF_FontLineSkip(font)) * scale};
}

SdlPainter::SdlPainter(SDL_Renderer* r, std::shared_ptr<FontCache> f, std::shared_ptr<ArtLibrary> a)
    : renderer(r), fonts(std::move(f)), art(std::move(a)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The textures belong to the renderer, so the painter has to be destroyed before it.
SdlPainter::~SdlPainter() {
    for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
}

void SdlPainter::Paint(const std::vector<DrawItem>& items, int screenHeight) {
    // Counts frames as the clock of both text caches; it is raised first, so whatever is drawn now
    // has age 0.
    ++paintCount;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(renderer);
    const float h = static_cast<float>(screenHeight);
    // Screen pixels per reference unit: a screen twice the reference height gives 2. The lower
    // limit keeps picture borders from scaling to zero.
    unitPixels = std::max(0.1f, h / REFERENCE_HEIGHT);
    for (const DrawItem& item : items) {
        if (item.clipped) {
            SDL_Rect clip{static_cast<int>(std::floor(item.clip.xMin())), static_cast<int>(std::floor(h - item.clip.yMax())),
                          static_cast<int>(std::ceil(item.clip.width)), static_cast<int>(std::ceil(item.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        // On a screen 1080 high, a rectangle from y 100 to 300 gets its top at 1080 - 300 = 780
        // and keeps its height of 200.
        SDL_FRect rect{item.rect.xMin(), h - item.rect.yMax(), item.rect.width, item.rect.height};
        switch (item.kind) {
            case DrawItem::Kind::Fill:
                Fill(item, rect, ToSdl(item.color));
                break;
            case DrawItem::Kind::Sprite:
                Sprite(item, rect);
                break;
            case DrawItem::Kind::Text:
                TextItem(item, rect);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    DropUnusedTexts();
    if (art) art->EndFrame();
}

// The rectangle is a copy, so narrowing it leaves the caller's whole. A fill of 0.25 on a width of
// 200 paints the left 50 pixels.
void SdlPainter::Fill(const DrawItem& item, SDL_FRect rect, SDL_Color color) {
    rect.w *= std::clamp(item.fill, 0.0f, 1.0f);
    if (rect.w <= 0) return;
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &rect);
}

// True means that nothing is left to draw, which includes an empty fill and a part that is clipped
// away; false sends Sprite on to its placeholder. Needs art to be set, which Sprite checks first.
bool SdlPainter::Picture(const DrawItem& item, SDL_FRect rect) {
    const ArtPicture* picture = art->Find(item.spritePath);
    if (!picture) return false;
    // A filled image shows its left part: the picture is cut, not squeezed.
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (fill <= 0) return true;
    SDL_Rect previous;
    const bool wasClipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (wasClipped) SDL_RenderGetClipRect(renderer, &previous);
    if (fill < 1) {
        // The cut is a clip, so the picture keeps its full scale: at x 10 and width 200, a fill of
        // 0.5 shows pixels 10 to 110. The extra row makes up for the rounded-down top: from 10.6
        // with height 20 the picture ends at 30.6, past 10 + 20.
        SDL_Rect part{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                      static_cast<int>(std::ceil(rect.w * fill)), static_cast<int>(std::ceil(rect.h)) + 1};
        // Narrowed to the item's own clip, which the new one would otherwise replace and let the
        // picture show outside it.
        if (wasClipped && !SDL_IntersectRect(&part, &previous, &part)) return true;
        SDL_RenderSetClipRect(renderer, &part);
    }
    const SDL_Color tint = ToSdl(item.color);
    SDL_Texture* texture = nullptr;
    if (picture->slice > 0) {
        // The border keeps its screen size; a rectangle too small for two borders shrinks them.
        const float border = std::min({picture->slice * unitPixels, rect.w / 2, rect.h / 2});
        // With a slice of 20 and 1.5 pixels a unit the border is 30 and the scale 1.5, so a 100x60
        // picture is asked for at 150x90. In a rectangle only 40 high the border drops to 20 and
        // the scale to 1.
        const float scale = border / picture->slice;
        texture = art->Texture(renderer, item.spritePath, static_cast<int>(std::ceil(picture->width * scale)),
                               static_cast<int>(std::ceil(picture->height * scale)));
        if (texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            // The cuts follow the texture's real size, not the one asked for: a slice of 20 in a
            // picture 100 wide lies at 30 in a texture 150 wide.
            const float bx = picture->slice * static_cast<float>(tw) / picture->width;
            const float by = picture->slice * static_cast<float>(th) / picture->height;
            const float sx[4] = {0, bx, static_cast<float>(tw) - bx, static_cast<float>(tw)};
            const float sy[4] = {0, by, static_cast<float>(th) - by, static_cast<float>(th)};
            // Whole pixels, so that neighbouring pieces share their edges and no seam shows between them.
            const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
            const int dx[4] = {px(rect.x), px(rect.x + border), px(rect.x + rect.w - border), px(rect.x + rect.w)};
            const int dy[4] = {px(rect.y), px(rect.y + border), px(rect.y + rect.h - border), px(rect.y + rect.h)};
            // Modulation stays on a texture after the draw, so each item sets its own before
            // copying.
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])),
                                 static_cast<int>(std::lround(sx[col + 1] - sx[col])),
                                 static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
                    SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                    // Pieces can come out empty: a rectangle exactly two borders wide has no
                    // middle column.
                    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
                    SDL_RenderCopy(renderer, texture, &src, &dst);
                }
            }
        }
    } else {
        texture = art->Texture(renderer, item.spritePath, static_cast<int>(std::ceil(rect.w)),
                               static_cast<int>(std::ceil(rect.h)));
        if (texture) {
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            if (item.degrees != 0) {
                // Turned about its foot, where a figure stands, or about the hinge of a barrier.
                const SDL_FPoint about = item.hinged ? SDL_FPoint{0, rect.h / 2} : SDL_FPoint{rect.w / 2, rect.h};
                // The pivot counts from the rectangle's upper left corner: for a 60x100 picture
                // the foot is (30, 100) and the hinge (0, 50). SDL turns clockwise for positive
                // degrees.
                SDL_RenderCopyExF(renderer, texture, nullptr, &rect, item.degrees, &about, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(renderer, texture, nullptr, &rect);
            }
        }
    }
    // Put back even when there was no texture, because Sprite then draws its placeholder under the
    // item's own clip.
    if (fill < 1) SDL_RenderSetClipRect(renderer, wasClipped ? &previous : nullptr);
    return texture != nullptr;
}

void SdlPainter::Sprite(const DrawItem& item, SDL_FRect rect) {
    // The tests run left to right, so Picture is reached only with a library that knows the path.
    if (art && !item.spritePath.empty() && art->Knows(item.spritePath) && Picture(item, rect)) return;
    // Without a picture, a placeholder in the sprite's own hue with its name.
    SDL_Color color = Tint(ToSdl(item.color), PlaceholderHue(item.label));
    Fill(item, rect, color);
    // The frame has half the fill's brightness and goes round the whole rectangle, so a partly
    // filled placeholder still shows its full size.
    SDL_Color edge{static_cast<Uint8>(color.r / 2), static_cast<Uint8>(color.g / 2), static_cast<Uint8>(color.b / 2),
                   color.a};
    SDL_SetRenderDrawColor(renderer, edge.r, edge.g, edge.b, edge.a);
    SDL_RenderDrawRectF(renderer, &rect);
    if (!showNames || rect.w < 24 || rect.h < 12) return;
    // The name small in the upper left corner, out of the way of a label centred on the sprite.
    const int pixels = static_cast<int>(std::clamp(rect.h * 0.25f, 9.0f, 12.0f));
    // Light means an average channel above 140; the name is then dark, else light, at three
    // quarters of the placeholder's alpha.
    const bool light = color.r + color.g + color.b > 3 * 140;
    SDL_Color ink = light ? SDL_Color{20, 20, 20, static_cast<Uint8>(color.a * 3 / 4)}
                          : SDL_Color{240, 240, 240, static_cast<Uint8>(color.a * 3 / 4)};
    SDL_FRect corner{rect.x + 3, rect.y + 2, rect.w - 6, static_cast<float>(pixels) * 1.3f};
    Text(item.label, corner, pixels, -1, ink, false);
}

namespace {

// The outline a text item is drawn with: its own, or a thin ink one for a light text without one.
std::pair<int, SDL_Color> OutlineOf(const DrawItem& item, SDL_Color color) {
    const int pixels = static_cast<int>(std::lround(item.fontPixels));
    int outline = static_cast<int>(std::lround(item.outlinePixels));
    SDL_Color outlineColor = ToSdl(item.outlineColor);
    // The weights sum to 1000, so this compares brightness with 190 of 255. White reaches 255000
    // and counts as light; pure green reaches 149685 and does not.
    const bool light = color.r * 299 + color.g * 587 + color.b * 114 > 190 * 1000;
    if ((outline <= 0 || outlineColor.a == 0) && light) {
        // A 28 pixel text gets an outline of 2, and one under 14 pixels still gets 1. It takes the
        // text's alpha, so both fade together.
        outline = std::max(1, pixels / 14);
        outlineColor = SdlPainter::TEXT_INK;
        outlineColor.a = color.a;
    }
    // An outline that cannot be seen counts as none, which saves TextItem its outline pass and the
    // layout its margin.
    if (outlineColor.a == 0) outline = 0;
    return {std::clamp(outline, 0, 8), outlineColor};
}

}  // namespace

// Finds or makes the layout of an item's text: the font size that fits, the line measures and the
// placed spans. Null when the asked size is under 4 pixels or no font opens. The pointer leads
// into the cache, so it must not be kept past the frame, whose end may drop the entry.
const SdlPainter::TextSetting* SdlPainter::SetText(const DrawItem& item) {
    const int asked = static_cast<int>(std::lround(item.fontPixels));
    if (asked < 4) return nullptr;
    const int outline = OutlineOf(item, ToSdl(item.color)).first;
    const int width = static_cast<int>(std::floor(item.rect.width));
    const int height = static_cast<int>(std::floor(item.rect.height));
    // The text comes last, so slashes inside it cannot be mistaken for the separators of the
    // numbers before it.
    std::string key = std::to_string(asked) + "/" + std::to_string(width) + "/" + std::to_string(height) + "/" +
                      std::to_string(outline) + "/" + (item.markup.empty() ? item.label : item.markup);
    auto it = settings.find(key);
    if (it != settings.end()) {
        it->second.lastUsed = paintCount;
        return &it->second.setting;
    }
    // Colours are filled in when painting: the layout holds white spans, so one setting serves every alpha.
    const std::vector<TextSpan> spans =
        item.markup.empty() ? ParseRichText(item.label, engine::Color::White(), false)
                            : ParseRichText(item.markup, engine::Color::White(), true);
    // The outline needs its margin on both sides: a width of 200 with an outline of 2 leaves 196
    // for the letters.
    const float room = static_cast<float>(std::max(1, width - 2 * outline));
    const int smallest = std::max(4, static_cast<int>(std::lround(static_cast<float>(asked) * SMALLEST_FIT)));
    TextSetting setting;
    // The size the widget asks for when it fits, else a step smaller until it does or the smallest.
    for (int pixels = asked;; pixels = std::max(smallest, pixels - std::max(1, pixels / 16))) {
        TTF_Font* font = fonts->At(pixels);
        if (!font) return nullptr;
        setting.pixels = pixels;
        setting.outline = outline;
        setting.lineSkip = TTF_FontLineSkip(font);
        setting.lineHeight = TTF_FontHeight(font);
        setting.block = LayOutText(spans, room, [font](std::string_view piece) {
            int w = 0, h = 0;
            if (piece.empty() || TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) != 0) return 0.0f;
            return static_cast<float>(w);
        });
        // Only the height decides, with one pixel of tolerance. From 40 the sizes go 40, 38, 36,
        // 34, 32, 30, 29, a sixteenth less each time but at least 1. The step never passes the
        // smallest size, so the loop meets it and ends there even when the text is still too tall.
        if (pixels == smallest || setting.Height() + static_cast<float>(2 * outline) <= static_cast<float>(height) + 1) break;
    }
    auto& cached = settings[std::move(key)];
    cached = {std::move(setting), paintCount};
    return &cached.setting;
}

void SdlPainter::TextItem(const DrawItem& item, SDL_FRect rect) {
    const SDL_Color color = ToSdl(item.color);
    if (color.a == 0) return;
    const TextSetting* setting = SetText(item);
    if (!setting) return;
    const auto [outline, outlineColor] = OutlineOf(item, color);
    SDL_Rect previous;
    const bool wasClipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (wasClipped) SDL_RenderGetClipRect(renderer, &previous);
    if (clipTexts) {
        SDL_Rect own{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                     static_cast<int>(std::ceil(rect.x + rect.w)) - static_cast<int>(std::floor(rect.x)),
                     static_cast<int>(std::ceil(rect.y + rect.h)) - static_cast<int>(std::floor(rect.y))};
        // With clipTexts set, a text stays inside both its own rectangle and the clip Paint set;
        // when they do not meet, nothing is drawn.
        if (wasClipped && !SDL_IntersectRect(&own, &previous, &own)) return;
        SDL_RenderSetClipRect(renderer, &own);
    }
    // Each span's colour comes from its tags, tinted by the item's colour and alpha.
    const auto tinted = [&color](const engine::Color& c) {
        // Span channels run from 0 to 1 and the item's from 0 to 255: a white span takes the
        // item's colour, and a span alpha of 0.5 under an item alpha of 200 gives 100.
        return SDL_Color{static_cast<Uint8>(std::lround(c.r * color.r)), static_cast<Uint8>(std::lround(c.g * color.g)),
                         static_cast<Uint8>(std::lround(c.b * color.b)), static_cast<Uint8>(std::lround(c.a * color.a))};
    };
    // Centred: a block 60 high in a rectangle of 100 starts 20 below its top. A block that is too
    // tall gets a negative offset and sticks out equally above and below.
    const float top = rect.y + (rect.h - setting->Height()) / 2;
    for (size_t row = 0; row < setting->block.lines.size(); ++row) {
        const TextLine& line = setting->block.lines[row];
        const float left = item.alignment < 0    ? rect.x + static_cast<float>(outline)
                           : item.alignment == 0 ? rect.x + (rect.w - line.width) / 2
                                                 : rect.x + rect.w - line.width - static_cast<float>(outline);
        const float y = top + static_cast<float>(row) * static_cast<float>(setting->lineSkip);
        // Pass 0 draws the outlines of the whole line and pass 1 the letters, so one span's
        // outline cannot cover its neighbour's letters. Without an outline only pass 1 runs.
        for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
            for (const PlacedSpan& span : line.spans) {
                // Spans of nothing but spaces show nothing, so no texture is made for them; their
                // width is already in the next span's x.
                if (span.text.find_first_not_of(' ') == std::string::npos) continue;
                CachedText* cached = TextTexture(span.text, setting->pixels, 0, pass == 0 ? outline : 0);
                if (!cached) continue;
                const SDL_Color c = pass == 0 ? outlineColor : tinted(span.color);
                SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(cached->texture, pass == 0 ? static_cast<Uint8>(c.a * span.color.a) : c.a);
                SDL_SetTextureBlendMode(cached->texture, SDL_BLENDMODE_BLEND);
                // The outlined image has an extra margin of the outline's width on its left and
                // top, so it moves back by that much to sit behind the letters.
                const float shift = pass == 0 ? static_cast<float>(outline) : 0.0f;
                SDL_FRect at{left + span.x - shift, y - shift, static_cast<float>(cached->width),
                             static_cast<float>(cached->height)};
                SDL_RenderCopyF(renderer, cached->texture, nullptr, &at);
            }
        }
    }
    if (clipTexts) SDL_RenderSetClipRect(renderer, wasClipped ? &previous : nullptr);
}

// Returns the text as a cached white texture, made on first use and stamped with this frame on
// each one. The cache owns the texture. Null when the font or the rendering fails; a failure to
// render is not stored, so the next draw tries again.
SdlPainter::CachedText* SdlPainter::TextTexture(const std::string& text, int pixels, int wrapWidth, int outline) {
    std::string key = std::to_string(pixels) + "/" + std::to_string(wrapWidth) + "/" + std::to_string(outline) + "/" + text;
    auto it = texts.find(key);
    if (it != texts.end()) {
        it->second.lastUsed = paintCount;
        return &it->second;
    }
    TTF_Font* font = fonts->At(pixels, outline);
    if (!font) return nullptr;
    // White, so that one texture serves every colour through the colour and alpha modulation.
    SDL_Surface* surface = wrapWidth > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                                static_cast<Uint32>(wrapWidth))
                               : TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The size is read before the surface is freed, as drawing needs it later.
    CachedText cached{texture, surface->w, surface->h, paintCount};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    return &texts.emplace(std::move(key), cached).first->second;
}

// Draws one string centred in the rectangle's height, with an optional outline behind it. Sprite
// uses it for placeholder names. Unlike TextItem it neither shrinks the text nor sets a clip, so a
// long string without wrapping can run past the rectangle.
void SdlPainter::Text(const std::string& text, SDL_FRect rect, int pixels, int alignment, SDL_Color color, bool wrap,
                      int outline, SDL_Color outlineColor) {
    if (pixels < 4 || color.a == 0) return;
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::ceil(rect.w))) : 0;
    if (outline > 0) {
        // The glyphs' outlines first, as wide as the text plus the outline on each side.
        if (CachedText* ring = TextTexture(text, pixels, wrapWidth > 0 ? wrapWidth + 2 * outline : 0, outline)) {
            SDL_SetTextureColorMod(ring->texture, outlineColor.r, outlineColor.g, outlineColor.b);
            SDL_SetTextureAlphaMod(ring->texture, outlineColor.a);
            SDL_SetTextureBlendMode(ring->texture, SDL_BLENDMODE_BLEND);
            const float w = static_cast<float>(ring->width);
            const float th = static_cast<float>(ring->height);
            // The ring is wider than the letters by the outline on each side. Aligned left at x 10
            // with an outline of 2 it starts at 8, which leaves the letters at 10; aligned right
            // it ends 2 past the edge.
            float x = alignment < 0 ? rect.x - static_cast<float>(outline)
                      : alignment == 0 ? rect.x + (rect.w - w) / 2
                                       : rect.x + rect.w - w + static_cast<float>(outline);
            SDL_FRect at{x, rect.y + (rect.h - th) / 2, w, th};
            SDL_RenderCopyF(renderer, ring->texture, nullptr, &at);
        }
    }
    CachedText* cached = TextTexture(text, pixels, wrapWidth, 0);
    if (!cached) return;
    SDL_SetTextureColorMod(cached->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(cached->texture, color.a);
    SDL_SetTextureBlendMode(cached->texture, SDL_BLENDMODE_BLEND);
    const float w = static_cast<float>(cached->width);
    const float th = static_cast<float>(cached->height);
    float x = alignment < 0 ? rect.x : alignment == 0 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w;
    SDL_FRect at{x, rect.y + (rect.h - th) / 2, w, th};
    SDL_RenderCopyF(renderer, cached->texture, nullptr, &at);
}

void SdlPainter::DropUnusedTexts() {
    // Texts not drawn in the last frames go, so counters that change every second do not pile up.
    constexpr uint64_t KEEP_FRAMES = 120;
    for (auto it = settings.begin(); it != settings.end();) {
        // An entry drawn in this frame has age 0 and goes at age 121. Erasing returns the next
        // entry, so the loop never steps from a removed one.
        it = paintCount - it->second.lastUsed > KEEP_FRAMES ? settings.erase(it) : std::next(it);
    }
    for (auto it = texts.begin(); it != texts.end();) {
        if (paintCount - it->second.lastUsed > KEEP_FRAMES) {
            // The entry holds a bare pointer, so the texture has to be destroyed before the erase
            // loses it.
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
