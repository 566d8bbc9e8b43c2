/*
 * Checks that an id made of a world theme and a chain theme yields the expected short text and
 * compares by value.
 */
#include <gtest/gtest.h>

#include "world/worlds/PcId.h"

namespace game {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;

TEST(PcIdTest, ShortIdJoinsTheTwoCodesAndIdsCompareByThemes) {
    struct Case {
        WorldTheme world;
        PcTheme chain;
        const char* shortId;
    };
    // Each theme has its own code, joined by an underscore: Milkshake and DragonfruitQuenchola
    // give mi_dr. Codes need not be the first letters, as rb for raspberry shows. The cast values
    // 7 and 9 get the fallbacks world and pc.
    for (const Case& c : {Case{WorldTheme::Quenchola, PcTheme::GlimberryQuenchola, "qu_gl"},
                          Case{WorldTheme::Milkshake, PcTheme::DragonfruitQuenchola, "mi_dr"},
                          Case{WorldTheme::Quenchola, PcTheme::CherryQuenchola, "qu_ch"},
                          Case{WorldTheme::Quenchola, PcTheme::RaspberryQuenchola, "qu_rb"},
                          Case{WorldTheme::Quenchola, PcTheme::OrangeQuenchola, "qu_or"},
                          Case{static_cast<WorldTheme>(7), static_cast<PcTheme>(9), "world_pc"}}) {
        EXPECT_EQ(PcId(c.world, c.chain).GetShortId(), c.shortId);
    }
    EXPECT_EQ(PcId(WorldTheme::Milkshake, PcTheme::OrangeQuenchola),
              PcId(WorldTheme::Milkshake, PcTheme::OrangeQuenchola));
    // The chain is the same on both sides, so the world alone must make the ids differ.
    EXPECT_NE(PcId(WorldTheme::Milkshake, PcTheme::OrangeQuenchola),
              PcId(WorldTheme::Quenchola, PcTheme::OrangeQuenchola));
}

}  // namespace
}  // namespace game
