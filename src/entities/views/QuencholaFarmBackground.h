#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/WorldControlTypes.h"

namespace game {

// The coloured backdrop of a floor, the sky and the factory: the deeper in the stack, the darker the
// green. Each skin has six bands of five floors; a band runs from its start colour a fifth of the way
// towards a common green.
class QuencholaFarmBackground : public engine::Component {
public:
    using Skin = WorldControlTypes::Skin;
    static constexpr int32_t BAND_COUNT = 6;
    static constexpr int32_t FLOORS_PER_BAND = 5;
    // Sorting order of floor n is n + this, so the backdrops stay behind everything of their floor.
    static constexpr int32_t SORTING_ORDER_OFFSET = -250;

    // Start and end colour of a band, red, green and blue on the 0-255 scale, alpha 1.
    struct ColorRange {
        engine::Color start;
        engine::Color end;

        // The green every band's end leans to, and how far.
        static constexpr engine::Color TARGET{80, 188, 0, 1};
        static constexpr float TARGET_SHARE = 0.2f;

        static constexpr ColorRange FromStart(float r, float g, float b) {
            return {{r, g, b, 1},
                    {r + TARGET_SHARE * (TARGET.r - r), g + TARGET_SHARE * (TARGET.g - g),
                     b + TARGET_SHARE * (TARGET.b - b), 1}};
        }
    };
    using SkinColors = std::map<Skin, std::array<ColorRange, BAND_COUNT>>;

    // The built-in bands of every skin.
    static const SkinColors& DefaultSkinColors();
    // The colour of floor n (0-1 scale): the floor's band and its step within the band.
    static engine::Color ColorFor(const SkinColors& colors, int32_t layerNumber, Skin skin);

    engine::WeakRef<engine::SpriteRenderer> whiteBackground;
    SkinColors skinColors = DefaultSkinColors();
    engine::Color backgroundColor = engine::Color::White();

    void SetLayerNumber(int32_t layerNumber, Skin skin);

    // Adds a white backdrop with this component to the object; used by the views' builders.
    static QuencholaFarmBackground* Build(engine::GameObject& object);

protected:
    // The renderer may have been redrawn while the object was off.
    void OnEnable() override;

private:
    void apply();
    bool colored = false;
};

}  // namespace game
