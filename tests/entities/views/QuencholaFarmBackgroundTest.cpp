/*
 * Checks how a farm background turns a floor number and a skin into a colour, and when that colour
 * reaches its renderer. SetLayerNumber picks a band of five floors for the skin, blends within it,
 * and stores the result in backgroundColor as well as on the renderer. The later tests switch the
 * object off and on to see whether the stored colour is applied again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "entities/views/QuencholaFarmBackground.h"

namespace game::testing {
namespace {

using Skin = WorldControlTypes::Skin;

class FarmBackgroundTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    // Relies on the member order: runtime is declared first, so it exists when this initialiser
    // creates the object.
    QuencholaFarmBackground* background = QuencholaFarmBackground::Build(*engine::GameObject::Create("Background"));
};

// Expected channels are on the 0 to 255 scale while the colour holds 0 to 1, so the tolerance is a
// thousandth of one such step. Alpha must be exactly 1.
void ExpectRgb(const engine::Color& c, float r, float g, float b) {
    EXPECT_NEAR(c.r * 255, r, 1e-3);
    EXPECT_NEAR(c.g * 255, g, 1e-3);
    EXPECT_NEAR(c.b * 255, b, 1e-3);
    EXPECT_EQ(c.a, 1);
}

TEST_F(FarmBackgroundTest, EachFloorTakesItsBandAndQuarterStep) {
    // A band's end lies a fifth of the way from its start to (80, 188, 0).
    const struct {
        // Band is (floor - 1) / 5 and step is (floor - 1) % 5 quarters. Floor 3 is band 0, step 2:
        // red runs from 149 to 149 - 69 / 5 = 135.2, and half of that way is 142.1. Floor 6 starts
        // the next band.
        int32_t floor;
        Skin skin;
        float r, g, b;
    } cases[] = {
        {1, Skin::QuencholaGlimberry, 149, 214, 0},
        {3, Skin::QuencholaGlimberry, 149 - 0.5f * 13.8f, 214 - 0.5f * 5.2f, 0},
        {5, Skin::QuencholaGlimberry, 135.2f, 208.8f, 0},
        {6, Skin::QuencholaGlimberry, 108, 197, 0},
        {26, Skin::QuencholaGlimberry, 0, 118, 17},
        {31, Skin::QuencholaGlimberry, 0, 118, 17},  // past the last band: its five steps again
        {30, Skin::QuencholaGlimberry, 16, 132.0f, 13.6f},
        {0, Skin::QuencholaGlimberry, 149, 214, 0},   // the sky of a chain without floors
        {-1, Skin::QuencholaGlimberry, 149, 214, 0},  // the factory
        {1, Skin::QuencholaCherry, 136, 249, 48},
        {7, Skin::QuencholaRaspberry, 0 + 0.25f * 16, 200 - 0.25f * 2.4f, 38 - 0.25f * 7.6f},
        {16, Skin::QuencholaOrange, 1.0f * 127, 167, 0},
        {21, Skin::QuencholaDragonfruit, 6, 144, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " skin " + std::to_string(static_cast<int>(c.skin)));
        background->SetLayerNumber(c.floor, c.skin);
        ExpectRgb(background->backgroundColor, c.r, c.g, c.b);
        EXPECT_EQ(background->whiteBackground->color, background->backgroundColor);
        // The sorting order uses the floor as given, even where the colour is clamped or repeats:
        // floor -1 gives -251 and floor 31 gives -219.
        EXPECT_EQ(background->whiteBackground->sortingOrder, c.floor - 250);
    }
}

TEST_F(FarmBackgroundTest, ASkinWithoutBandsTakesTheFirstSkinsAndTheColourComesBackOnReactivation) {
    background->skinColors.erase(Skin::QuencholaOrange);
    background->SetLayerNumber(6, Skin::QuencholaOrange);
    ExpectRgb(background->backgroundColor, 108, 197, 0);

    background->gameObject().SetActive(false);
    // Overwrites the renderer while the object is inactive, so the last check passes only if
    // reactivation writes the stored colour again.
    background->whiteBackground->color = engine::Color::White();
    background->gameObject().SetActive(true);
    EXPECT_EQ(background->whiteBackground->color, background->backgroundColor);
}

TEST_F(FarmBackgroundTest, ABackgroundNeverColouredKeepsItsRendererWhenShown) {
    background->gameObject().SetActive(false);
    background->gameObject().SetActive(true);
    // Without an earlier SetLayerNumber there is no colour to restore, so activation must leave
    // the renderer white.
    EXPECT_EQ(background->whiteBackground->color, engine::Color::White());
}

}  // namespace
}  // namespace game::testing
