/*
 * Checks the HUD at two levels: single widgets built by hand on a bare runtime, and the whole
 * overlay on a started game with one production chain. The overlay tests push values into wallets,
 * flags, toggles and boosts, bind the bars with SetCurrentView or SetProductionChain, and read
 * back what the widgets show. Clicks are observed by placing recording handlers in HudDialogs.
 * HudDialogs, FeatureToggles and GameState are reached through Instance(), so a test sets up the
 * handlers and toggles it relies on before it clicks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "chain/views/BuildControl.h"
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
#include "liveops/remoteconfig/FeatureToggles.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/hud/BoostPanel.h"
#include "ui/views/hud/BottomBar.h"
#include "economy/boosts/BoostItemGroup.h"
#include "core/values/Calculations.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/hud/ScrollBar.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/hud/TopBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ads/AdManager.h"
#include "economy/shop/VIPManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/scene/Game.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "world/worlds/WorldTableFixture.h"

namespace game {
namespace {

using testing::HEADER;
using testing::Row;
using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;

// Names the same world and chain as the row the fixture writes into the world table; the two must
// stay in step, or the chain lookup finds nothing to test.
const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);

TEST(ScrollBarRulesTest, VisibilityAndJumpTargets) {
    struct Case {
        int32_t floors, caves;
        bool shown;
        int32_t up, down;
    };
    // The bar appears from five floors on. The up target is the floor count minus 2 and the down
    // target the cave count minus 3: 30 floors give 28 and 5 caves give 2. With fewer than three
    // caves the down index is negative, as in 2 - 3 = -1, and is not clamped to zero.
    for (const Case c : {Case{3, 2, false, 1, -1}, Case{4, 1, false, 2, -2}, Case{5, 3, true, 3, 0},
                         Case{30, 5, true, 28, 2}}) {
        EXPECT_EQ(ScrollBarLogic::ShowsScrollBar(c.floors), c.shown) << c.floors;
        EXPECT_EQ(ScrollBarLogic::UpJumpIndex(c.floors), c.up) << c.floors;
        EXPECT_EQ(ScrollBarLogic::DownJumpIndex(c.caves), c.down) << c.caves;
    }
}

// The jump buttons stay open until the latest time any call asked for, however many calls came.
TEST(ScrollBarRulesTest, JumpButtonsCloseWhenTheLatestCallRunsOut) {
    engine::Runtime runtime;
    engine::GameObject* parent = engine::GameObject::Create("overlay");
    ScrollBar* bar = ScrollBar::Build(*parent);
    // Held by pointer so that the test can destroy the logic while the bar it drove lives on.
    auto logic = std::make_unique<ScrollBarLogic>();
    logic->SetScrollBar(bar);
    // Each reading also checks that the inactive button is the exact opposite of the up button, so
    // the two states can neither overlap nor both be missing.
    auto open = [&] {
        const bool up = bar->scrollUpButton->buttonWrapper->activeSelf();
        EXPECT_EQ(bar->inactiveButton->buttonWrapper->activeSelf(), !up);
        return up;
    };
    engine::MainLoop& loop = runtime.Loop();

    // On a clock starting at 0, the first call is due at 1.0 and the second, made at 0.6, at 1.6.
    // The check at 1.2 lies between them. The short call made at 1.2 is due at 1.4 and must not
    // bring the end forward, so the buttons are still open at 1.5 and closed at 1.7.
    logic->SetScrollbarActive(1000);
    EXPECT_TRUE(open());
    loop.Advance(0.6);
    logic->SetScrollbarActive(1000);  // now due at 1.6
    loop.Advance(0.6);
    EXPECT_TRUE(open()) << "the first call ran out, the second has not";
    logic->SetScrollbarActive(200);  // due at 1.4, before the second
    loop.Advance(0.3);
    EXPECT_TRUE(open());
    loop.Advance(0.2);
    EXPECT_FALSE(open());

    // A zero duration closes at once only when no other call is waiting. With a 1000 ms call
    // pending it changes nothing, and the buttons close when that call runs out.
    logic->SetScrollbarActive(0);
    EXPECT_FALSE(open()) << "nothing pending: open and closed at once";
    logic->SetScrollbarActive(1000);
    logic->SetScrollbarActive(0);
    EXPECT_TRUE(open()) << "a pending call keeps them open";
    loop.Advance(1.1);
    EXPECT_FALSE(open());

    // A logic that goes with a call pending leaves nothing behind to fire.
    logic->SetScrollbarActive(1000);
    // Destroying the logic must cancel its pending close. After 1.5 s, well past the 1 s that was
    // due, the buttons are still open because nothing is left to close them.
    logic.reset();
    loop.Advance(1.5);
    EXPECT_TRUE(bar->scrollUpButton->buttonWrapper->activeSelf());
}

// The real start-up up to the first playable frame, with the overlay's bars and the camera.
class ScrollBarTest : public testing::WorldTableTest {
protected:
    // The order matters: the data folder and the world table are in place before the start-up, and
    // the overlay, the camera and the LoadedGameObject entry exist before the savegame is loaded.
    // The chain and the bar are fetched last, once loading has filled them in.
    ScrollBarTest() {
        RegisterViewStartup();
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
        // The wait also ends on a failed start-up, so a broken load is reported by the next check
        // at once instead of after the full ten seconds.
        runtime->Loop().AdvanceUntil([&] { return root->IsLoaded() || root->HasStartupFailed(); }, 10.0);
        EXPECT_TRUE(root->IsLoaded());
        // The cast leaves chain null if the world has no such chain or it is of another kind;
        // tests that use it assert on it first.
        chain = dynamic_cast<StandardProductionChain*>(root->worldsHandler->GetPc(GLIMBERRY));
        bar = overlay->GetScrollBar();
    }
    // The weak reference is tested first, so a destroyed button counts as not shown.
    // activeInHierarchy is asked instead of activeSelf because a button whose own flag is on is
    // still invisible under a hidden parent.
    bool Shown(const engine::WeakRef<SimpleButton>& b) { return b && b->gameObject().activeInHierarchy(); }
    // Open needs the three jump buttons visible and the inactive one hidden. Collapsed() is a
    // check of its own, not the negation of this one: a half-switched bar satisfies neither.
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
    // The floor count is written straight into the observable, without building floors, so the
    // test covers the bar's reaction to the number alone.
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
    // The down jump counts the chain's caves: four of them.
    for (int i = 0; i < 4 && chain->pumpHandler->GetNumberOfCaves() < 4; ++i) {
        auto adding = chain->pumpHandler->AddCave(BuildControl::BuildMode::ReadyToBuild);
        runtime->Loop().AdvanceUntil([&] { return adding.IsCompleted(); }, 1.0);
    }
    ASSERT_EQ(chain->pumpHandler->GetNumberOfCaves(), 4);
    WorldControl* scene = GameState::Instance()->worldsHandler->GetCurrentWorld()->GetWorldControl();
    ASSERT_NE(scene, nullptr);
    ScrollingHandler* gate = ScrollingHandler::Instance();
    gate->SetUpperBoundY(100);
    gate->SetLowerBoundY(-100);
    struct Case {
        engine::WeakRef<SimpleButton> button;
        engine::Vector3 target;
    };
    // The indices follow the scroll rules for this chain: 5 floors give the up target 3 and 4
    // caves give the down target 1. The targets are taken from the world's own control, so the
    // test compares the camera with the scene and not with fixed coordinates.
    const Case cases[] = {
        {bar->scrollUpButton, scene->GetPositionForCamera(WorldControl::EntityPosition::UP, 3)},
        {bar->scrollDownButton, scene->GetPositionForCamera(WorldControl::EntityPosition::DOWN, 1)},
        {bar->scrollMiddleButton, scene->GetPositionForCamera(WorldControl::EntityPosition::MIDDLE, 0)},
    };
    for (const Case& c : cases) {
        // The jump buttons are visible only after scrolling and close again by themselves, so each
        // case reopens them before its click.
        overlay->OnScrolling();
        ASSERT_TRUE(Shown(c.button));
        c.button->button->Click();
        EXPECT_TRUE(camera->scrollBarIsScrolling);
        // The camera has to be at the target 0.7 s after the click, but scrollBarIsScrolling is
        // required to be cleared only after a further 2 s. Arrival and the end of the scrolling
        // state are thus checked separately.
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

// Follows the counters through both views and through two sources for the bottle-cap flag. Values
// are checked on counters that are still hidden too: the centre one must read "250" before
// anything reveals it, so that revealing it needs no extra refresh.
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
    // The idle income uses the same short number form as the cash, with "/s" added: 1500 becomes
    // "1.5k/s".
    world->worldMetrics->idleIncome.SetValue(GigaNumber(1500.0));
    EXPECT_EQ(top->leftButton->ShownValue(), "1.5k/s");

    // The world onboarding's flag reveals the bottle caps; a given flag takes its place.
    world->worldOnboarding->SetShowSupercash(true);
    EXPECT_TRUE(top->centerButton->IsShown());
    Bool showSupercash{false};
    // The pointer is picked up when the view is bound, hence the SetCurrentView that follows. The
    // world's own flag is still true here, so the counter going dark proves that the local flag
    // has replaced it and is not merely combined with it.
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
    // In the chain view the centre counter showed the bottle caps; in the world view it shows
    // cash. If the old subscription were still alive, this 7 would land in the centre counter,
    // which must keep "1.5k".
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
    // The shown number is held between 0 and 99, so 150 reads "99" and -3 reads "0", while
    // visibility depends on the count being above zero. The last case follows two hidden ones and
    // checks that the same badge comes back.
    for (const Case& c : {Case{150, "99", true}, Case{100, "99", true}, Case{7, "7", true},
                          Case{0, "0", false}, Case{-3, "0", false}, Case{1, "1", true}}) {
        badge->SetNotificationCounter(c.count);
        auto* text = dynamic_cast<GenericText*>(badge->notificationCountText.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->TextElement()->text, c.text) << c.count;
        EXPECT_EQ(badge->gameObject().activeSelf(), c.shown) << c.count;
    }
}

// Adding moves the button's wrapper, not just the button component, under the panel and shows it.
// Removing only hides it: the wrapper stays a child of the panel, so code that looks for removed
// buttons must check the active flag and not the parent.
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
    // A flag placed in the array takes effect at the next SetProductionChain; from then on the
    // button follows its changes without another binding.
    logic->flags[BottomBarLogic::SHOP] = &withShop;
    overlay->SetProductionChain(GLIMBERRY);
    EXPECT_FALSE(logic->GetShopButton()->gameObject().activeSelf());
    withShop.SetValue(true);
    EXPECT_TRUE(logic->GetShopButton()->gameObject().activeSelf());
    EXPECT_FALSE(logic->GetBoostButton()->gameObject().activeSelf());
    // withShop is still true at this point. The button hiding after the rebind shows that the bar
    // has let go of the local flag and is back on the onboarding's own, which is still false.
    logic->flags[BottomBarLogic::SHOP] = nullptr;
    overlay->SetProductionChain(GLIMBERRY);
    EXPECT_FALSE(logic->GetShopButton()->gameObject().activeSelf());
    // Without a given flag the game-wide and chain onboarding flags are followed.
    GameState::Instance()->globalOnboarding->SetWithShopButton(true);
    EXPECT_TRUE(logic->GetShopButton()->gameObject().activeSelf());
    // The sources differ by button: the shop follows the game-wide onboarding, the statistics
    // button that of the chain. Both react to the change without a new binding.
    chain->onboarding->SetWithStatisticsButton(true);
    EXPECT_TRUE(logic->GetButton(BottomBarLogic::STATISTICS)->gameObject().activeSelf());

    overlay->SetCurrentView(UIOverlay::CurrentView::WorldContext);
    EXPECT_TRUE(overlay->GetBottomBarWorldModal()->gameObject().activeSelf());
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    EXPECT_FALSE(overlay->GetBottomBarWorldModal()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(CounterButtonTest, TheTypeChoosesTheIconAndTheAddButtonItsColourAndRoom) {
    engine::Runtime runtime;
    engine::GameObject* parent = engine::GameObject::Create("bar");
    using T = CounterButton::CounterButtonType;
    using C = CounterButton::AddButtonColor;
    CounterButton* counter = CounterButton::Build(*parent, "Counter", 0, T::TOPBAR_SUPERCASH);
    struct Case {
        T type;
        bool add;
        C color;
        bool orange, green;
        float right;
    };
    // The colour is set in each case, even when no add button is shown; then neither colour nor
    // shadow may be active. The text's right edge moves from -30 to -170 when the add button is
    // there, which leaves it 140 units. The cases alternate between with and without, so the edge
    // is also checked on its way back.
    for (const Case& c : {Case{T::TOPBAR_IDLE, false, C::Orange, false, false, -30},
                          Case{T::TOPBAR_CHIP, true, C::Orange, true, false, -170},
                          Case{T::TOPBAR_CASH, true, C::Green, false, true, -170},
                          Case{T::TOPBAR_SUPERCASH, false, C::Green, false, false, -30}}) {
        counter->SetAddButtonColor(c.color);
        counter->ShowAddButton(c.add);
        counter->SetCounterButtonType(c.type);
        // The icons are indexed by the numeric value of the counter type, so their order must
        // match the enum. Exactly the icon of the chosen type may be active, which also checks
        // that the previous one was switched off.
        for (size_t i = 0; i < counter->icons.size(); ++i) {
            EXPECT_EQ(counter->icons[i]->activeSelf(), i == static_cast<size_t>(c.type)) << EnumToString(c.type);
        }
        EXPECT_EQ(counter->orangeButton->activeSelf(), c.orange);
        EXPECT_EQ(counter->orangeButtonShadow->activeSelf(), c.orange);
        EXPECT_EQ(counter->greenButton->activeSelf(), c.green);
        EXPECT_EQ(counter->greenButtonShadow->activeSelf(), c.green);
        EXPECT_EQ(engine::RectTransform::Of(*counter->textContainer.get()).offsetMax().x, c.right);
    }
    // A picture from code is shown only while one is given.
    counter->SetIcon(engine::SpritePtr());
    EXPECT_FALSE(counter->contentImage->activeSelf());
    auto* icons = engine::GameObject::Instantiate(Icons::Template())->GetComponent<Icons>();
    counter->SetIcon(icons->cashIcon);
    EXPECT_TRUE(counter->contentImage->activeSelf());
    EXPECT_EQ(counter->image->sprite, icons->cashIcon);
}

// The shop sections the add buttons asked for, in order.
std::vector<ShopManager::ShopSection>& ShopRequests() {
    // The list is static so that the recording handlers need no captures and can stay installed
    // after a test ends. It keeps its content between tests in the same process, so a test clears
    // it before counting.
    static std::vector<ShopManager::ShopSection> requests;
    return requests;
}

TEST_F(ScrollBarTest, AddButtonsFollowTheirFlagsAndTogglesAndOpenTheirShopSection) {
    using Section = ShopManager::ShopSection;
    using Color = CounterButton::AddButtonColor;
    using View = UIOverlay::CurrentView;
    ShopRequests().clear();
    HudDialogs::Instance().OpenShopInstantly = [](Section section) { ShopRequests().push_back(section); };
    TopBar* top = overlay->GetTopBar();
    GenericWorld* world = GameState::Instance()->worldsHandler->GetCurrentWorld();
    WorldOnboarding& onboarding = *world->worldOnboarding;
    onboarding.SetShowSupercash(true);
    onboarding.SetShowIdleCash(true);
    using Flag = std::unique_ptr<BoolFromSavegame> WorldOnboarding::*;
    // Pointers to members let a case name its flag, toggle and counter as plain data, and the loop
    // applies them to the live objects.
    const Flag supercash = &WorldOnboarding::showSupercashAddButton;
    const Flag cash = &WorldOnboarding::showCashAddButton;
    const Flag idle = &WorldOnboarding::showIdleCashAddButton;
    FeatureToggles& toggles = FeatureToggles::Instance();
    struct Case {
        View view;
        Flag flag;
        bool FeatureToggles::*off;  // null: every toggle on
        engine::WeakRef<CounterButton> TopBar::*counter;
        bool shown;
        Color color;
    };
    // An add button needs its onboarding flag and the toggle of its own section, and for the cash
    // case also ENABLE_SHOP: the coin toggle alone being on is not enough. The same flag serves
    // different counters depending on the view: cash sits right in the chain view and in the
    // centre in the world view.
    const Case cases[] = {
        {View::PcContext, supercash, nullptr, &TopBar::centerButton, true, Color::Green},
        {View::PcContext, cash, nullptr, &TopBar::rightButton, true, Color::Orange},
        {View::PcContext, idle, nullptr, &TopBar::leftButton, true, Color::Orange},
        {View::PcContext, cash, &FeatureToggles::ENABLE_COIN_SHOP, &TopBar::rightButton, false, Color::Orange},
        {View::PcContext, supercash, &FeatureToggles::ENABLE_SUPERCASH_SHOP, &TopBar::centerButton, false,
         Color::Green},
        {View::PcContext, idle, &FeatureToggles::ENABLE_BOOST_ITEM_SHOP, &TopBar::leftButton, false, Color::Orange},
        {View::PcContext, cash, &FeatureToggles::ENABLE_SHOP, &TopBar::rightButton, false, Color::Orange},
        {View::WorldContext, supercash, nullptr, &TopBar::leftButton, true, Color::Green},
        {View::WorldContext, cash, nullptr, &TopBar::centerButton, true, Color::Orange},
        {View::WorldContext, cash, &FeatureToggles::ENABLE_COIN_SHOP, &TopBar::centerButton, false, Color::Orange},
    };
    for (const Case& c : cases) {
        const std::string name = "case " + std::to_string(&c - cases);
        // Each case starts from the same state: the three flags off and the toggles on except the
        // one under test. A null off differs from each toggle pointer, so the comparison then
        // leaves them all on. This happens before the view is bound, so nothing carries over from
        // the previous case.
        for (Flag f : {supercash, cash, idle}) (onboarding.*f)->SetValue(false);
        for (bool FeatureToggles::*t : {&FeatureToggles::ENABLE_SHOP, &FeatureToggles::ENABLE_SUPERCASH_SHOP,
                                        &FeatureToggles::ENABLE_COIN_SHOP, &FeatureToggles::ENABLE_BOOST_ITEM_SHOP}) {
            toggles.*t = c.off != t;
        }
        overlay->SetCurrentView(c.view);
        CounterButton* counter = (top->*c.counter).get();
        ASSERT_TRUE(counter->IsShown()) << name;
        EXPECT_FALSE(counter->IsAddButtonShown()) << name;
        ShopRequests().clear();
        // With the flag off the counter itself is visible, yet a click on it must not open the
        // shop. A disabled toggle has to give the same silence later, even with the flag on.
        counter->button->Click();
        EXPECT_TRUE(ShopRequests().empty()) << name;

        (onboarding.*c.flag)->SetValue(true);
        EXPECT_EQ(counter->IsAddButtonShown(), c.shown) << name;
        if (c.shown) {
            EXPECT_EQ(counter->addButtonColor, c.color) << name;
            EXPECT_EQ((c.color == Color::Orange ? counter->orangeButton : counter->greenButton)->activeSelf(), true)
                << name;
        }
        counter->button->Click();
        // The section depends on what the counter shows, not on its place. The centre counter
        // opens BottleCaps in the chain view and InstantCash in the world view.
        const Section expected = c.flag == supercash ? Section::BottleCaps
                                 : c.flag == cash    ? Section::InstantCash
                                                     : Section::BoostItems;
        EXPECT_EQ(ShopRequests(), c.shown ? std::vector<Section>{expected} : std::vector<Section>{}) << name;
        // Taking the flag back hides the button and ends its clicks.
        (onboarding.*c.flag)->SetValue(false);
        EXPECT_FALSE(counter->IsAddButtonShown()) << name;
        counter->button->Click();
        // The list is not cleared before this last click, so it still holds the one request from
        // the click before where the button was shown. A size of 1 therefore means the new click
        // added nothing.
        EXPECT_EQ(ShopRequests().size(), c.shown ? 1u : 0u) << name;
    }
    overlay->SetCurrentView(View::PcContext);
}

TEST_F(ScrollBarTest, AfterThreeTripsToTheWorldMapTheAddButtonOpensTheShopOnce) {
    ShopRequests().clear();
    HudDialogs::Instance().OpenShopInstantly = [](ShopManager::ShopSection s) { ShopRequests().push_back(s); };
    GenericWorld* world = GameState::Instance()->worldsHandler->GetCurrentWorld();
    world->worldOnboarding->SetShowSupercash(true);
    world->worldOnboarding->SetShowSupercashAddButton(true);
    // Each change of view binds the counters again. Had any of the four chain views or three world
    // views left its click handler behind, the single click below would record more than one
    // request or a wrong section.
    for (int trip = 0; trip < 3; ++trip) {
        overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
        overlay->SetCurrentView(UIOverlay::CurrentView::WorldContext);
    }
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    overlay->GetTopBar()->centerButton->button->Click();
    EXPECT_EQ(ShopRequests(), std::vector<ShopManager::ShopSection>{ShopManager::ShopSection::BottleCaps});
}

TEST_F(ScrollBarTest, TheCountersShowTheirViewsIcons) {
    GenericWorld* world = GameState::Instance()->worldsHandler->GetCurrentWorld();
    WorldAssetHandler::WorldAssetsCollection* assets = WorldAssetHandler::Instance()->GetWorldAssetsCollection(GLIMBERRY);
    ASSERT_NE(assets, nullptr);
    auto* icons = engine::GameObject::Instantiate(Icons::Template())->GetComponent<Icons>();
    // The icon set must be registered before the view is bound, because the checks straight after
    // the binding expect its pictures on the counters.
    LoadedGameObject::Instance()->icons = icons;
    TopBar* top = overlay->GetTopBar();
    world->worldOnboarding->SetShowSupercash(true);
    overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
    EXPECT_EQ(top->rightButton->image->sprite, assets->cashIcon);
    EXPECT_EQ(top->leftButton->image->sprite, assets->idleIncomeIcon);
    EXPECT_EQ(top->centerButton->image->sprite, icons->bottleCapsIcon);
    EXPECT_EQ(top->centerButton->ShownLabel(), "bottle caps");
    overlay->SetCurrentView(UIOverlay::CurrentView::WorldContext);
    // Changing the view swaps pictures and labels along with the values: the cash icon moves from
    // the right counter to the centre and the bottle caps from the centre to the left. Cash and
    // idle income use the chain's own world assets, bottle caps the common icon set.
    EXPECT_EQ(top->centerButton->image->sprite, assets->cashIcon);
    EXPECT_EQ(top->centerButton->ShownLabel(), "Cash");
    EXPECT_EQ(top->leftButton->ShownLabel(), "bottle caps");
    EXPECT_EQ(top->leftButton->image->sprite, icons->bottleCapsIcon);
}

// Checks for each slot that its toggle can hide it and that a click reaches its own dialog with
// the right argument. The handlers write to a local list, so a wrong or doubled call shows up as a
// differing list.
TEST_F(ScrollBarTest, BottomBarTogglesHideTheirButtonsAndClicksReachTheirDialogs) {
    BottomBarLogic* logic = overlay->GetBottomBarLogic();
    using Slot = BottomBarLogic::Slot;
    std::vector<std::string> opened;
    HudDialogs& dialogs = HudDialogs::Instance();
    dialogs.OpenStatisticsModal = [&](const PcId& id) { opened.push_back("statistics " + id.GetShortId()); };
    dialogs.OnAdBoostButtonClick = [&](const PcId& id) { opened.push_back("boost " + id.GetShortId()); };
    dialogs.OpenShop = [&](ShopManager::ShopSection s) { opened.push_back("shop " + std::to_string(static_cast<int32_t>(s))); };
    dialogs.OpenInventoryModal = [&] { opened.push_back("inventory"); };
    dialogs.OpenWorldSwitchModal = [&] { opened.push_back("world map"); };
    // The boost button is pressable only with an ad to watch.
    GameState::Instance()->AdManager->SetIsAdMobAdAvailable(true);
    Bool revealed{true};
    // The slots share one flag, which is already true. A button that stays hidden below is
    // therefore held back by its toggle and not by the onboarding.
    for (int32_t slot = 0; slot < BottomBarLogic::SLOT_COUNT; ++slot) logic->flags[static_cast<size_t>(slot)] = &revealed;
    FeatureToggles& toggles = FeatureToggles::Instance();
    struct Case {
        Slot slot;
        std::function<void(bool)> toggle;  // null: no toggle of its own
        std::string opens;
    };
    // This string hides the fixture's chain pointer for the rest of the test.
    const std::string chain = GLIMBERRY.GetShortId();
    const Case cases[] = {
        {BottomBarLogic::STATISTICS, nullptr, "statistics " + chain},
        {BottomBarLogic::BOOST, nullptr, "boost " + chain},
        {BottomBarLogic::SHOP, [&](bool on) { toggles.ENABLE_SHOP = on; }, "shop 0"},
        {BottomBarLogic::INVENTORY, [&](bool on) { toggles.ENABLE_INVENTORY = on; }, "inventory"},
        {BottomBarLogic::WORLD, [&](bool on) { toggles.ENABLE_WORLD_BUTTON.SetValue(on); }, "world map"},
    };
    for (const Case& c : cases) {
        SimpleButton* button = logic->GetButton(c.slot);
        if (c.toggle) {
            c.toggle(false);
            overlay->SetProductionChain(GLIMBERRY);
            EXPECT_FALSE(button->gameObject().activeSelf()) << c.opens;
            // The toggle is read when the flag's value arrives.
            c.toggle(true);
            EXPECT_FALSE(button->gameObject().activeSelf()) << c.opens;
            // The flag already was true; setting it again still notifies the bar, which reads the
            // toggle anew and shows the button. Switching the toggle alone had no effect, so these
            // toggles are not observed by themselves.
            revealed.SetValue(true);
            EXPECT_TRUE(button->gameObject().activeSelf()) << c.opens;
        }
        // Rebound twice: one click still opens its dialog once.
        overlay->SetProductionChain(GLIMBERRY);
        overlay->SetProductionChain(GLIMBERRY);
        ASSERT_TRUE(button->gameObject().activeSelf()) << c.opens;
        opened.clear();
        button->button->Click();
        EXPECT_EQ(opened, std::vector<std::string>{c.opens});
    }
    // The flag is local, so the bar's pointers are cleared and the bar is bound again before the
    // test returns; the binding is what ends the old subscriptions.
    for (int32_t slot = 0; slot < BottomBarLogic::SLOT_COUNT; ++slot) logic->flags[static_cast<size_t>(slot)] = nullptr;
    overlay->SetProductionChain(GLIMBERRY);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ScrollBarTest, TheBoostButtonFollowsTheEntitlementsAndWithoutThemTheAds) {
    auto* icons = engine::GameObject::Instantiate(Icons::Template())->GetComponent<Icons>();
    LoadedGameObject::Instance()->icons = icons;
    GameState* root = GameState::Instance();
    VIPManager& vip = *root->VipManager;
    BottomBarLogic* logic = overlay->GetBottomBarLogic();
    Bool revealed{true};
    logic->flags[BottomBarLogic::BOOST] = &revealed;
    auto ad = [&](bool available) { root->AdManager->SetIsAdMobAdAvailable(available); };
    IconTextButton* boost = logic->GetBoostButton();
    auto pressable = [&] { return boost->GetTemplateButton()->button->interactable; };
    using V = IAPManager::VipPackage;
    struct Case {
        bool vip, incomeBoost, ad;
        engine::SpritePtr icon;
        bool pressable;
    };
    // The order of precedence is permanent VIP, then the permanent income boost, then an ad. With
    // both entitlements the VIP icon wins. Either entitlement keeps the button pressable with no
    // ad available; without them the ad decides.
    const Case cases[] = {
        {false, false, false, icons->adIcon, false},
        {false, false, true, icons->adIcon, true},
        {false, true, false, icons->vipIconsDict[V::PermanentIncomeBoost], true},
        {true, true, false, icons->vipIconsDict[V::PermanentVip], true},
        {true, false, false, icons->vipIconsDict[V::PermanentVip], true},
    };
    for (const Case& c : cases) {
        const std::string name = "case " + std::to_string(&c - cases);
        vip.hasPermanentVIP->SetValue(c.vip);
        vip.hasPermanentIncomeBoost->SetValue(c.incomeBoost);
        ad(c.ad);
        // The entitlements and the ad state are set first and the chain is bound afterwards, so
        // these cases check what a fresh binding shows. The steps after the loop check changes on
        // a live binding.
        overlay->SetProductionChain(GLIMBERRY);
        ASSERT_TRUE(boost->gameObject().activeSelf()) << name;
        EXPECT_EQ(boost->image, c.icon) << name;
        EXPECT_EQ(pressable(), c.pressable) << name;
        EXPECT_EQ(boost->text, "Boost your income") << name;
        EXPECT_EQ(boost->GetTemplateButton()->buttonHighlightType, GenericButton::HighlightType::SWIPE_AND_JUMP);
    }

    // Without entitlements an ad arriving makes it pressable; gaining VIP switches it at once, and
    // later ad changes no longer reach it.
    vip.hasPermanentVIP->SetValue(false);
    vip.hasPermanentIncomeBoost->SetValue(false);
    ad(false);
    overlay->SetProductionChain(GLIMBERRY);
    EXPECT_FALSE(pressable());
    ad(true);
    EXPECT_TRUE(pressable());
    ad(false);
    // The button was just made unpressable by the missing ad. Gaining VIP must enable it and
    // change its picture with no SetProductionChain in between.
    vip.hasPermanentVIP->SetValue(true);
    EXPECT_TRUE(pressable());
    EXPECT_EQ(boost->image, icons->vipIconsDict[V::PermanentVip]);
    ad(false);
    EXPECT_TRUE(pressable());
    logic->flags[BottomBarLogic::BOOST] = nullptr;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ScrollBarTest, ThePanelAndTheBoostButtonFollowTheChainsBoosts) {
    using Type = BoostItem::BoostItemType;
    using Highlight = GenericButton::HighlightType;
    BoostItemGroup& boosts = *chain->metrics->boosts;
    WorldOnboarding& onboarding = *GameState::Instance()->worldsHandler->GetCurrentWorld()->worldOnboarding;
    BoostPanel* panel = overlay->boostPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    overlay->SetProductionChain(GLIMBERRY);
    IconTextButton* button = overlay->GetBottomBarLogic()->GetBoostButton();
    struct Case {
        std::vector<std::pair<float, int64_t>> boosts;  // factor, seconds (-1: infinite)
        Type type;
        bool showIdleCash, panelShown;
        std::string panelText, buttonText;
        Highlight highlight;
    };
    // The 30 spare seconds absorb the time the loop runs before the check: 5430 s less 1.5 s is
    // still shown as the text for 5400 s, and 9030 s as that for 9000 s. Both kinds of boost
    // appear in the panel, but only the IncomeBoost cases change the button: a timed one shows its
    // remaining time with a weaker highlight, an endless one has no highlight.
    const Case cases[] = {
        // A boost with the idle cash still hidden: the text is ready, the panel waits.
        {{{3, 5430}}, Type::FreeItem, false, false, "x3 " + Calculations::ToTimeString(5400), "Boost your income",
         Highlight::SWIPE_AND_JUMP},
        {{{3, 5430}}, Type::FreeItem, true, true, "x3 " + Calculations::ToTimeString(5400), "Boost your income",
         Highlight::SWIPE_AND_JUMP},
        {{{2, 9030}}, Type::IncomeBoost, true, true, "x2 " + Calculations::ToTimeString(9000),
         "Boost for " + Calculations::ToTimeString(9000), Highlight::JUMP},
        {{{2, -1}}, Type::IncomeBoost, true, true, "x2 forever", "Boosted 2 forever", Highlight::NO_HIGHLIGHT},
        // Once revealed the idle cash stays, but without a boost there is no panel.
        {{}, Type::FreeItem, false, false, "", "Boost your income", Highlight::SWIPE_AND_JUMP},
    };
    for (const Case& c : cases) {
        const std::string name = "case " + std::to_string(&c - cases);
        while (!boosts.Entries().empty()) boosts.DeleteBoostItem(*boosts.Entries().front());
        for (const auto& [factor, seconds] : c.boosts) {
            // A negative duration selects the constructor that takes a bool for an endless boost;
            // otherwise the seconds are passed. The group takes ownership of the new item.
            boosts.AddBoostItem(seconds < 0 ? std::make_unique<BoostItem>(factor, true, c.type)
                                            : std::make_unique<BoostItem>(factor, seconds, c.type));
        }
        // The flag is only switched on, never back, so the order of the cases matters: the one
        // that expects the panel hidden for lack of the flag has to come first.
        if (c.showIdleCash) onboarding.SetShowIdleCash(true);
        runtime->Loop().Advance(1.5);
        EXPECT_EQ(panel->IsShown(), c.panelShown) << name;
        // Without a boost the panel is only required to be hidden; whatever text it holds then is
        // not checked.
        if (!c.boosts.empty()) {
            EXPECT_EQ(panel->GetText(), c.panelText) << name;
        }
        EXPECT_EQ(button->text, c.buttonText) << name;
        EXPECT_EQ(button->GetTemplateButton()->buttonHighlightType, c.highlight) << name;
    }
    EXPECT_TRUE(overlay->showIdleCash);
}

TEST_F(ScrollBarTest, TheSettingsButtonAndThePanelButtonOpenTheirDialogs) {
    std::vector<std::string> opened;
    HudDialogs::Instance().OpenSettingsModal = [&] { opened.push_back("settings"); };
    HudDialogs::Instance().OpenInventoryModal = [&] { opened.push_back("inventory"); };
    ASSERT_NE(overlay->settingsButton.get(), nullptr);
    EXPECT_EQ(overlay->settingsButton->GetButtonType(), ButtonType::SettingsModal);
    overlay->settingsButton->button->Click();
    // The chain has no boost in this test, so the panel is shown by hand to make its button
    // available. The final list checks both that each click reached its own dialog and that it did
    // so once.
    overlay->boostPanel->Show(true);
    EXPECT_EQ(overlay->boostPanel->GetButton()->GetButtonType(), ButtonType::InventoryButtonTopBar);
    overlay->boostPanel->GetButton()->button->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"settings", "inventory"}));
}

}  // namespace
}  // namespace game
