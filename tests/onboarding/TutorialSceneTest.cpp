/*
 * Checks that a tutorial reveal switches on the scene object belonging to the named part, and only
 * when the reveal names the chain on screen. The fixture's accessors walk from the current world
 * to its chain and on to the factory and beach views, and a table pairs each part with its object.
 * For each row the object is hidden, revealed for another chain, then for the shown one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chain/StandardProductionChain.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/views/QuencholaFactoryControl.h"
#include "onboarding/guidance/TutorialScene.h"
#include "ui/views/widgets/GenericButton.h"
#include "services/RunningGameFixture.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {
namespace {

using Part = TutorialScene::Part;

// The real game with the first chain on screen: the chain scene's views answer the tutorial.
class TutorialSceneTest : public testing::RunningGameTest {
protected:
    StandardProductionChain& Chain() const {
        // The cast result is dereferenced at once, so the chain on screen must be a
        // StandardProductionChain.
        return *dynamic_cast<StandardProductionChain*>(root->worldsHandler->GetCurrentWorld()->GetCurrentPC());
    }
    QuencholaFactoryControl& FactoryView() const {
        return *dynamic_cast<QuencholaFactoryControl*>(Chain().factoryHandler->GetFactory().GetFactoryControl());
    }
    QuencholaBeachControl& BeachView() const {
        return *dynamic_cast<QuencholaBeachControl*>(Chain().beachHandler->GetBeachControl());
    }
};

TEST_F(TutorialSceneTest, ARevealShowsThatPartInTheNamedChainsSceneOnly) {
    // FactoryView() and BeachView() dereference these same casts, so a view of another type ends
    // the test here rather than through a null pointer later.
    ASSERT_NE(dynamic_cast<QuencholaFactoryControl*>(Chain().factoryHandler->GetFactory().GetFactoryControl()), nullptr);
    ASSERT_NE(dynamic_cast<QuencholaBeachControl*>(Chain().beachHandler->GetBeachControl()), nullptr);
    const struct {
        std::string name;
        Part part;
        // A callable, so the object is looked up when its row runs, not when the table is built.
        std::function<engine::GameObject*()> object;
    } cases[] = {
        {"fruit feeder", Part::FruitFeeder, [&] { return FactoryView().fruitTextPanel.get(); }},
        {"water feeder", Part::WaterFeeder, [&] { return FactoryView().waterTextPanel.get(); }},
        {"filling machine", Part::FillingMachine, [&] { return &FactoryView().operationButton->gameObject(); }},
        {"graffiti", Part::Graffiti, [&] { return FactoryView().glimberryGraffiti.get(); }},
        {"recipe pipes", Part::RecipePipes, [&] { return FactoryView().recipePipes.get(); }},
        {"laboratory table", Part::LaboratoryTable, [&] { return FactoryView().laboratoryTable.get(); }},
        {"ball", Part::Ball, [&] { return BeachView().ball.get(); }},
        {"beach sign", Part::BeachSign, [&] { return BeachView().beachSign.get(); }},
        {"sunshades", Part::Sunshades, [&] { return BeachView().sunshades.get(); }},
        {"beach people", Part::BeachPeople, [&] { return BeachView().beachPeople.get(); }},
        {"street lamps", Part::StreetLamps, [&] { return BeachView().streetLamps.get(); }},
    };
    const PcId shown = Chain().pcId;
    // Same world and a different theme, so the theme alone has to keep the two chains apart.
    const PcId other(shown.worldTheme, GenericProductionChainTypes::PcTheme::CherryQuenchola);
    ASSERT_FALSE(other == shown);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = c.object();
        ASSERT_NE(object, nullptr);
        // Hidden first, so that only a reveal can make it active. The other chain's reveal has to
        // come before the matching one, which leaves the object active.
        object->SetActive(false);
        TutorialScene::Current().Reveal(other, c.part);
        EXPECT_FALSE(object->activeSelf()) << "another chain's reveal";
        TutorialScene::Current().Reveal(shown, c.part);
        EXPECT_TRUE(object->activeSelf());
    }
}

}  // namespace
}  // namespace game
