/*
 * Colours a floor's backdrop from its number and skin. SetLayerNumber has ColorFor pick the
 * colour, stores it and paints it on the renderer; OnEnable paints the stored colour again when
 * the object comes back on. Each component holds its own copy of the colour table. The renderer is
 * held weakly, so painting is skipped once it is gone.
 */
#include "entities/views/QuencholaFarmBackground.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace game {

const QuencholaFarmBackground::SkinColors& QuencholaFarmBackground::DefaultSkinColors() {
    using R = ColorRange;
    // FromStart derives the end colours: a start red of 149 ends at 149 + 0.2 * (80 - 149) =
    // 135.2.
    static const SkinColors colors = {
        {Skin::QuencholaGlimberry,
         {R::FromStart(149, 214, 0), R::FromStart(108, 197, 0), R::FromStart(63, 209, 0), R::FromStart(1, 180, 1),
          R::FromStart(21, 147, 0), R::FromStart(0, 118, 17)}},
        {Skin::QuencholaCherry,
         {R::FromStart(136, 249, 48), R::FromStart(0, 250, 48), R::FromStart(0, 209, 37), R::FromStart(0, 196, 0),
          R::FromStart(0, 166, 28), R::FromStart(0, 156, 0)}},
        {Skin::QuencholaRaspberry,
         {R::FromStart(4, 215, 89), R::FromStart(0, 200, 38), R::FromStart(0, 209, 49), R::FromStart(1, 180, 1),
          R::FromStart(0, 147, 80), R::FromStart(11, 118, 0)}},
        {Skin::QuencholaOrange,
         {R::FromStart(191, 210, 0), R::FromStart(164, 225, 0), R::FromStart(141, 199, 1), R::FromStart(127, 167, 0),
          R::FromStart(93, 158, 0), R::FromStart(53, 142, 0)}},
        {Skin::QuencholaDragonfruit,
         {R::FromStart(0, 250, 112), R::FromStart(0, 209, 79), R::FromStart(0, 203, 105), R::FromStart(0, 181, 68),
          R::FromStart(6, 144, 54), R::FromStart(0, 118, 44)}},
    };
    return colors;
}

engine::Color QuencholaFarmBackground::ColorFor(const SkinColors& colors, int32_t layerNumber, Skin skin) {
    auto entry = colors.find(skin);
    // A skin without bands borrows the glimberry ones; a table that lacks those too gives white.
    if (entry == colors.end()) entry = colors.find(Skin::QuencholaGlimberry);
    if (entry == colors.end()) return engine::Color::White();
    // Floors below 1 (the factory passes -1) take the first band's start.
    const int32_t n = layerNumber - 1;
    // Floor 7 has n = 6, which is band 1 with t = 0.25. From floor 31 on the band stays at 5 while
    // t keeps cycling from 0 to 1.
    const int32_t band = std::min(BAND_COUNT - 1, std::max(n / FLOORS_PER_BAND, 0));
    // The remainder of a negative n is negative (-2 % 5 = -2), so t is held at 0.
    const float t = std::max(0.0f, static_cast<float>(n % FLOORS_PER_BAND) * 0.25f);
    const ColorRange& range = entry->second[static_cast<size_t>(band)];
    const auto at = [t](float from, float to) { return (from + t * (to - from)) / 255.0f; };
    return {at(range.start.r, range.end.r), at(range.start.g, range.end.g), at(range.start.b, range.end.b), 1};
}

void QuencholaFarmBackground::SetLayerNumber(int32_t layerNumber, Skin skin) {
    backgroundColor = ColorFor(skinColors, layerNumber, skin);
    colored = true;
    apply();
    if (engine::SpriteRenderer* renderer = whiteBackground.get()) renderer->sortingOrder = layerNumber + SORTING_ORDER_OFFSET;
}

// Until SetLayerNumber has run there is no colour to restore, and the renderer keeps its own.
void QuencholaFarmBackground::OnEnable() {
    if (colored) apply();
}

void QuencholaFarmBackground::apply() {
    if (engine::SpriteRenderer* renderer = whiteBackground.get()) renderer->color = backgroundColor;
}

QuencholaFarmBackground* QuencholaFarmBackground::Build(engine::GameObject& object) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load("Backgrounds/white_background");
    auto* background = object.AddComponent<QuencholaFarmBackground>();
    background->whiteBackground = renderer;
    return background;
}

}  // namespace game
