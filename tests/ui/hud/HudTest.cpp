#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "entities/farm/FloorManager.h"
#include "entities/pump/CaveManager.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "ui/hud/BottomBar.h"
#include "ui/hud/NotificationBar.h"
#include "ui/hud/ScrollBar.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/hud/TopBar.h"
#include "ui/hud/UIOverlay.h"
#include "ui/localisation/GenericText.h"
#include "ui/widgets/WidgetBuilders.h"
#include "world/scene/Game.h"
#include "world/scene/WorldControl.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/LoadingModalHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "world/worlds/WorldTableFixture.h"

namespace game {
namespace {

using testing::HEADER;
using testing::Row;
using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;

const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);

TEST(ScrollBarRulesTest, VisibilityAndJumpTargets) {
    struct Case {
        int32_t floors, caves;
        bool shown;
        int32_t up, down;
    };
    for (const Case c : {Case{3, 2, false, 1, -1}, Case{4, 1, false, 2, -2}, Case{5, 3, true, 3, 0},
                         Case{30, 5, true, 28, 2}}) {
        EXPECT_EQ(ScrollBarLogic::ShowsScrollBar(c.floors), c.shown) << c.floors;
        EXPECT_EQ(ScrollBarLogic::UpJumpIndex(c.floors), c.up) << c.floors;
        EXPECT_EQ(ScrollBarLogic::DownJumpIndex(c.caves), c.down) << c.caves;
    }
}

// The real start-up up to the first playable frame, with the overlay's bars and the camera.
class ScrollBarTest : public testing::WorldTableTest {
protected:
    ScrollBarTest() {
        engine::Settings::Current().persistentDataPath = (dir / "data").string();
        std::filesystem::create_directories(dir / "data");
        WriteTable(std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola", "1") + "\n");
        Start();
        LoadingModalHandler::Instance()->OnLoaded().Result();
        overlay = engine::GameObject::Create("UIOverlay")->AddComponent<UIOverlay>();
        overlay->BuildBars();
        LoadedGameObject::Instance()->uiOverlay = overlay;
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<Game>();
        runtime->Loop().RunFrame();
        GameState* root = GameState::Instance();
        GameState::LoadFromSavegame();
        runtime->Loop().AdvanceUntil([&] { return root->IsLoaded() || root->HasStartupFailed(); }, 10.0);
        EXPECT_TRUE(root->IsLoaded());
        chain = dynamic_cast<StandardProductionChain*>(root->worldsHandler->GetPc(GLIMBERRY));
        bar = overlay->GetScrollBar();
    }
    bool Shown(const engine::WeakRef<SimpleButton>& b) { return b && b->gameObject().activeInHierarchy(); }
    bool JumpsOpen() {
        return Shown(bar->scrollUpButton) && Shown(bar->scrollMiddleButton) && Shown(bar->scrollDownButton) &&
               !Shown(bar->inactiveButton);
    }
    bool Collapsed() {
        return !Shown(bar->scrollUpButton) && !Shown(bar->scrollDownButton) && Shown(bar->inactiveButton);
    }

    UIOverlay* overlay = nullptr;
    Game* camera = nullptr;
    StandardProductionChain* chain = nullptr;
    ScrollBar* bar = nullptr;
};

TEST_F(ScrollBarTest, FourFloorsShowNoBarTheFifthShowsItAndMovesOpenTheJumpsForASecond) {
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(bar, nullptr);
    chain->farmHandler->numberOfInitializedFloors.SetValue(4);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    chain->farmHandler->numberOfInitializedFloors.SetValue(5);
    ASSERT_TRUE(bar->gameObject().activeSelf());
    EXPECT_TRUE(Collapsed());

    // Two camera moves 600 ms apart keep the jumps open until a second after the second.
    overlay->OnScrolling();
    EXPECT_TRUE(JumpsOpen());
    runtime->Loop().Advance(0.6);
    overlay->OnScrolling();
    runtime->Loop().Advance(0.6);
    EXPECT_TRUE(JumpsOpen());
    runtime->Loop().Advance(0.5);
    EXPECT_TRUE(Collapsed());

    // A new chain hides the bar until that chain has five floors.
    chain->farmHandler->numberOfInitializedFloors.SetValue(3);
    overlay->SetProductionChain(GLIMBERRY);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(ScrollBarTest, AJumpArrivesAtItsEntity) {
    ASSERT_NE(chain, nullptr);
    chain->farmHandler->numberOfInitializedFloors.SetValue(5);
    chain->pumpHandler->caveCount = 4;
    WorldControl* scene = GameState::Instance()->worldsHandler->GetCurrentWorld()->GetWorldControl();
    ASSERT_NE(scene, nullptr);
    ScrollingHandler* gate = ScrollingHandler::Instance();
    gate->SetUpperBoundY(100);
    gate->SetLowerBoundY(-100);
    struct Case {
        engine::WeakRef<SimpleButton> button;
        engine::Vector3 target;
    };
    const Case cases[] = {
        {bar->scrollUpButton, scene->GetPositionForCamera(WorldControl::EntityPosition::UP, 3)},
        {bar->scrollDownButton, scene->GetPositionForCamera(WorldControl::EntityPosition::DOWN, 1)},
        {bar->scrollMiddleButton, scene->GetPositionForCamera(WorldControl::EntityPosition::MIDDLE, 0)},
    };
    for (const Case& c : cases) {
        overlay->OnScrolling();
        ASSERT_TRUE(Shown(c.button));
        c.button->button->Click();
        EXPECT_TRUE(camera->scrollBarIsScrolling);
        runtime->Loop().Advance(0.7);
        EXPECT_TRUE(gate->IsScrollTargetReached(c.target))
            << c.target.y << " " << camera->transform().Position().y;
        runtime->Loop().Advance(2.0);
        EXPECT_FALSE(camera->scrollBarIsScrolling);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ScrollBarTest, TheTopBarCountersFollowTheWallets) {
    TopBar* top = overlay->GetTopBar();
    ASSERT_NE(top, nullptr);
    GameState* root = GameState::Instance();
    GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    // Before the onboarding reveals anything only the cash counter shows.
    EXPECT_TRUE(top->rightButton->IsShown());
    EXPECT_FALSE(top->centerButton->IsShown());
    EXPECT_FALSE(top->leftButton->IsShown());
    world->worldMetrics->moneyCounter->SetValue(GigaNumber(1500.0));
    EXPECT_EQ(top->rightButton->ShownValue(), "1.5k");
    root->SuperCashCounter->SetValue(250);
    EXPECT_EQ(top->centerButton->ShownValue(), "250");
    world->worldMetrics->idleIncome.SetValue(GigaNumber(1500.0));
    EXPECT_EQ(top->leftButton->ShownValue(), "1.5k/s");

    // The world onboarding's flag reveals the bottle caps; a given flag takes its place.
    world->worldOnboarding->SetShowSupercash(true);
    EXPECT_TRUE(top->centerButton->IsShown());
    Bool showSupercash{false};
    overlay->GetTopBarLogic()->showSupercash = &showSupercash;
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    EXPECT_FALSE(top->centerButton->IsShown());
    showSupercash.SetValue(true);
    EXPECT_TRUE(top->centerButton->IsShown());

    // The world view: bottle caps left, the world's cash in the centre, no right counter; the chain
    // view's subscriptions are gone.
    overlay->SetCurrentView(UIOverlay::CurrentView::WorldContext);
    EXPECT_EQ(top->leftButton->ShownValue(), "250");
    EXPECT_EQ(top->centerButton->ShownValue(), "1.5k");
    EXPECT_FALSE(top->rightButton->IsShown());
    root->SuperCashCounter->SetValue(7);
    EXPECT_EQ(top->leftButton->ShownValue(), "7");
    EXPECT_EQ(top->centerButton->ShownValue(), "1.5k");
    // The local flag goes away with this test: the bar lets go of it first.
    overlay->GetTopBarLogic()->showSupercash = nullptr;
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(NotificationBadgeTest, ShowsZeroToNinetyNineAndHidesAtZeroOrBelow) {
    engine::Runtime runtime;
    engine::GameObject* parent = engine::GameObject::Create("button");
    NotificationControl* badge = NotificationControl::Build(*parent);
    struct Case {
        int64_t count;
        std::string text;
        bool shown;
    };
    for (const Case& c : {Case{150, "99", true}, Case{100, "99", true}, Case{7, "7", true},
                          Case{0, "0", false}, Case{-3, "0", false}, Case{1, "1", true}}) {
        badge->SetNotificationCounter(c.count);
        auto* text = dynamic_cast<GenericText*>(badge->notificationCountText.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->TextElement()->text, c.text) << c.count;
        EXPECT_EQ(badge->gameObject().activeSelf(), c.shown) << c.count;
    }
}

TEST_F(ScrollBarTest, AddedNotificationButtonsMoveIntoThePanel) {
    NotificationBar* notifications = overlay->GetNotificationBar();
    ASSERT_NE(notifications, nullptr);
    auto* button = engine::GameObject::Instantiate(widgets::SimpleButtonTemplate(ButtonType::NotDefined))
                       ->GetComponent<SimpleButton>();
    overlay->GetNotificationBarLogic()->AddNotificationButton(*button);
    EXPECT_EQ(button->buttonWrapper->Parent(), notifications->notificationPanel.get());
    EXPECT_TRUE(button->buttonWrapper->activeSelf());
    overlay->GetNotificationBarLogic()->RemoveNotificationButton(*button);
    EXPECT_FALSE(button->buttonWrapper->activeSelf());
    EXPECT_EQ(button->buttonWrapper->Parent(), notifications->notificationPanel.get());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ScrollBarTest, BottomBarButtonsFollowTheirFlagsAndTheWorldBarTheView) {
    BottomBarLogic* logic = overlay->GetBottomBarLogic();
    ASSERT_NE(logic, nullptr);
    // A new player sees no button until the onboarding reveals it.
    for (int32_t slot = 0; slot < BottomBarLogic::SLOT_COUNT; ++slot) {
        EXPECT_FALSE(logic->GetButton(static_cast<BottomBarLogic::Slot>(slot))->gameObject().activeSelf())
            << slot;
    }
    Bool withShop{false};
    logic->flags[BottomBarLogic::SHOP] = &withShop;
    overlay->SetProductionChain(GLIMBERRY);
    EXPECT_FALSE(logic->GetShopButton()->gameObject().activeSelf());
    withShop.SetValue(true);
    EXPECT_TRUE(logic->GetShopButton()->gameObject().activeSelf());
    EXPECT_FALSE(logic->GetBoostButton()->gameObject().activeSelf());
    logic->flags[BottomBarLogic::SHOP] = nullptr;
    overlay->SetProductionChain(GLIMBERRY);
    EXPECT_FALSE(logic->GetShopButton()->gameObject().activeSelf());
    // Without a given flag the game-wide and chain onboarding flags are followed.
    GameState::Instance()->globalOnboarding->SetWithShopButton(true);
    EXPECT_TRUE(logic->GetShopButton()->gameObject().activeSelf());
    chain->onboarding->SetWithStatisticsButton(true);
    EXPECT_TRUE(logic->GetButton(BottomBarLogic::STATISTICS)->gameObject().activeSelf());

    overlay->SetCurrentView(UIOverlay::CurrentView::WorldContext);
    EXPECT_TRUE(overlay->GetBottomBarWorldModal()->gameObject().activeSelf());
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    EXPECT_FALSE(overlay->GetBottomBarWorldModal()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
