/*
 * Builds chain scenes from the template in several skins and checks how added floors and pumps
 * move the bounds, where the camera is sent, how sky and elevator follow the skin, and when the
 * scene reports itself ready. The fixture's runtime drives the loop. Adding a floor returns a
 * task, so the helper advances that loop until the task completes and then hands out its result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/views/QuencholaFarmTransport.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"

namespace game {
namespace {

class StandardPcControlTest : public ::testing::Test {
protected:
    StandardPcControl* NewScene(WorldControl::Skin skin) {
        auto* scene = dynamic_cast<StandardPcControl*>(ChainScene::GetTemplate()->NewInstance(skin));
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    FarmControl* AddFarm(StandardPcControl& scene) {
        auto task = scene.AddFarm();
        // The limit keeps a task that never completes from hanging the test; the expectation below
        // then reports it.
        runtime.Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 1.0);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    engine::Runtime runtime;
};

TEST_F(StandardPcControlTest, FloorsAndCavesStackFromTheirTemplatesAndMoveTheBounds) {
    StandardPcControl* scene = NewScene(WorldControl::Skin::QuencholaOrange);
    const float sky = ChainScene::SKY_START_Y;
    EXPECT_FLOAT_EQ(scene->skyStartPosY, sky);
    EXPECT_FLOAT_EQ(scene->GetLowerBoundY(), -0.5f);
    EXPECT_FLOAT_EQ(scene->GetUpperBoundY(), sky - 2.3f);

    std::vector<float> upper;
    scene->SubscribeOnUpperBoundYChange([&](float b) { upper.push_back(b); }, true);
    std::vector<float> floorsY;
    for (int i = 0; i < 3; ++i) {
        FarmControl* floor = AddFarm(*scene);
        ASSERT_NE(floor, nullptr);
        EXPECT_TRUE(floor->IsInitialized());
        EXPECT_EQ(floor->GetSkin(), WorldControl::Skin::QuencholaOrange);
        floorsY.push_back(floor->transform().Position().y);
    }
    for (int i = 0; i < 2; ++i) ASSERT_NE(scene->AddPump(), nullptr);

    // The upper bound began at sky - 2.3 and rises by 2.3 per floor: three floors add 6.9, which
    // gives sky + 4.6.
    EXPECT_NEAR(scene->GetUpperBoundY(), sky + 4.6f, 1e-5);
    // Two pumps lower the bound by 2.0 apiece, from -0.5 to -4.5.
    EXPECT_NEAR(scene->GetLowerBoundY(), -4.5f, 1e-5);
    ASSERT_EQ(upper.size(), 4u);  // the current bound at once, then one per floor
    EXPECT_FLOAT_EQ(upper[0], sky - 2.3f);
    for (int i = 0; i < 3; ++i) {
        // The first floor sits at the template's height, so floor 2 is expected 4.6 above it. The
        // camera position must agree with where the floor really stands.
        const float expected = ChainScene::FARM_TEMPLATE_Y + 2.3f * static_cast<float>(i);
        EXPECT_NEAR(floorsY[static_cast<size_t>(i)], expected, 1e-5);
        EXPECT_NEAR(scene->GetPositionForCamera(ProductiveEntityModel::ProductiveType::StandardFarm, i).y, expected, 1e-5);
    }
    // Index 1 is the second pump, one spacing of 2.0 below the template.
    EXPECT_NEAR(scene->GetPositionForCamera(WorldControl::EntityPosition::DOWN, 1).y, ChainScene::PUMP_TEMPLATE_Y - 2.0f, 1e-5);
    EXPECT_EQ(scene->GetPositionForCamera(WorldControl::EntityPosition::MIDDLE, 0).y, ChainScene::FACTORY_Y);
    EXPECT_EQ(scene->GetName(), "Quenchola World");
    EXPECT_EQ(scene->GetKey(), "quenchola");
}

TEST_F(StandardPcControlTest, TheSkyTakesTheTopFloorsColourAndTheElevatorIsThemed) {
    using Skin = WorldControl::Skin;
    StandardPcControl* scene = NewScene(Skin::QuencholaRaspberry);
    EXPECT_NE(dynamic_cast<QuencholaFarmTransport*>(scene->GetFarmTransportControl()), nullptr);
    ASSERT_NE(scene->skyBackground.get(), nullptr);
    // The count given to ColorFor is the number of floors after the add, so it starts at 1 and not
    // at 0.
    for (int32_t floors = 1; floors <= 7; ++floors) {
        ASSERT_NE(AddFarm(*scene), nullptr);
        EXPECT_EQ(scene->skyBackground->whiteBackground->color,
                  QuencholaFarmBackground::ColorFor(QuencholaFarmBackground::DefaultSkinColors(), floors,
                                                    Skin::QuencholaRaspberry))
            << floors;
    }
}

TEST_F(StandardPcControlTest, TheHeadlessSceneTakesInputOnceItHasStarted) {
    StandardPcControl* scene = NewScene(WorldControl::Skin::QuencholaGlimberry);
    int emitted = 0;
    auto sub = scene->IsFullyInitializedAsObservable().Subscribe([&](const bool&) { ++emitted; });
    EXPECT_EQ(emitted, 0);
    runtime.Loop().RunFrame();
    // The first frame should already have emitted; the extra seconds would expose a second
    // emission.
    runtime.Loop().Advance(5.0);
    EXPECT_EQ(emitted, 1);
}

TEST_F(StandardPcControlTest, TheBaseSceneCannotAddFloors) {
    // The overrides are stubs that just make the class instantiable. AddFarm is left out on
    // purpose of the list, so the call below reaches the base implementation, which must report
    // failure through its task.
    struct Bare : WorldControl {
        WorldControl* NewInstance(Skin) override { return nullptr; }
        engine::rx::Observable<bool> IsFullyInitializedAsObservable() override { return {}; }
        PumpControl* AddPump() override { return nullptr; }
        std::string GetName() const override { return ""; }
        std::string GetKey() const override { return ""; }
        FarmTransportControl* GetFarmTransportControl() const override { return nullptr; }
        FactoryControl* GetFactoryControl() const override { return nullptr; }
        BeachControl* GetBeachControl() const override { return nullptr; }
        float GetUpperBoundY() const override { return 0; }
        float GetLowerBoundY() const override { return 0; }
        void SetLowerBoundY(float) override {}
        void SetUpperBoundY(float) override {}
        uint64_t SubscribeOnLowerBoundYChange(LowerBoundEvent, bool) override { return 0; }
        void UnsubscribeOnLowerBoundYChange(uint64_t) override {}
        uint64_t SubscribeOnUpperBoundYChange(UpperBoundEvent, bool) override { return 0; }
        void UnsubscribeOnUpperBoundYChange(uint64_t) override {}
        engine::Vector3 GetPositionForCamera(ProductiveEntityModel::ProductiveType, int32_t) const override { return {}; }
        engine::Vector3 GetPositionForCamera(EntityPosition, int32_t) const override { return {}; }
        void SetProductionChain(const PcId&) override {}
    } bare;
    EXPECT_TRUE(bare.AddFarm().IsFaulted());
}

}  // namespace
}  // namespace game
