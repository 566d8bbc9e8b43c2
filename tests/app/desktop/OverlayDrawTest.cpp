/*
 * Shows banners, pop-ups, pointers and dialogs in the started game and judges them by the draw
 * list, where a later item lies above an earlier one. The fixture loads the game into a fresh
 * folder at 540 by 1200 and then fetches the animation manager; the tests call it or a dialog
 * handler, let the loop run, and take a new list. Positions in that list prove what covers what,
 * and a label that is missing proves that something has gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "onboarding/guidance/Guidance.h"
#include "services/views/DebugModalHandler.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/AnnouncementModal.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TextButton.h"


namespace {

using desktop::DrawItem;
using game::AnimationManager;

// The real game started in its window's size, on the first chain, as a player sees it.
class OverlayDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removed first, so that a saved game left by an earlier run cannot change the starting
        // state.
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = dir.string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        engine::Screen::SetResolution(540, 1200);
        app::StartGame(runtime);
        ASSERT_TRUE(runtime.Loop().AdvanceUntil(
            [&] {
                auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            30));
        // Loaded is not yet settled: the loop runs on a little before the manager is fetched and a
        // test takes its first draw list.
        runtime.Loop().Advance(2);
        manager = AnimationManager::Instance();
    }
    void TearDown() override {
        engine::Settings::Reset();
        // With an error_code remove_all reports a failure instead of throwing, so a file that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A snapshot of the current frame. It does not follow the game, so it has to be taken again
    // after the loop has moved.
    std::vector<DrawItem> Drawn() { return desktop::CollectDrawList(runtime.Scenes()); }
    // The index of the last item with that label, or -1.
    static int LastIndexOf(const std::vector<DrawItem>& items, const std::string& label) {
        // Searched from the end because the last match is the topmost one. The size is turned into
        // an int before 1 is subtracted, so an empty list starts at -1 and skips the loop.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            if (items[static_cast<size_t>(i)].label == label) return i;
        }
        return -1;
    }
    static bool OnScreen(const engine::Rect& r) {
        // The limits repeat the resolution set in SetUp and have to change with it. The width
        // check keeps an empty rectangle from passing.
        return r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= 540 && r.yMax() <= 1200 && r.width > 0;
    }
    // Everything drawn after the full-screen dim of a dialog lies inside its panel: nothing of the
    // game or the bars shows above it.
    static void ExpectOnTop(const std::vector<DrawItem>& items, const std::string& text) {
        // The text is the anchor: the nearest full-screen fill at or below it is taken as the
        // dialog's dim, and the item right after the dim as its panel. With the dim at 40 the
        // panel is 41, and items 42 to the end are compared with it. The game's own items below
        // the dim are left out. ASSERT returns from this helper alone, so the calling test goes on
        // after a failure here.
        const int textAt = LastIndexOf(items, text);
        ASSERT_GE(textAt, 0) << text << " is not drawn";
        int dim = -1;
        for (int i = textAt; i >= 0; --i) {
            const DrawItem& item = items[static_cast<size_t>(i)];
            // At least the size of the screen, since a dim may reach beyond its edges. The walk
            // stops at the first one met, which belongs to the topmost dialog under the text.
            if (item.kind == DrawItem::Kind::Fill && item.rect.width >= 540 && item.rect.height >= 1200) {
                dim = i;
                break;
            }
        }
        ASSERT_GE(dim, 0) << "no backdrop under " << text;
        const engine::Rect panel = items[static_cast<size_t>(dim + 1)].rect;
        EXPECT_TRUE(OnScreen(panel));
        for (size_t i = static_cast<size_t>(dim) + 2; i < items.size(); ++i) {
            const engine::Rect r = items[i].rect;
            // One pixel of slack on each side, so that rounding in the layout does not count as
            // sticking out.
            EXPECT_TRUE(r.xMin() >= panel.xMin() - 1 && r.xMax() <= panel.xMax() + 1 && r.yMin() >= panel.yMin() - 1 &&
                        r.yMax() <= panel.yMax() + 1)
                << items[i].label << " is drawn above " << text << " outside its panel";
        }
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quenchola-overlays-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    engine::Runtime runtime;
    // Null until SetUp has loaded the game; it belongs to the running game and must not be used
    // after the runtime has gone.
    AnimationManager* manager = nullptr;
};

TEST_F(OverlayDrawTest, ABannerIsDrawnOverEverythingForItsTimeAndTwoCloseOnesBothShow) {
    // The clock of this test: the first banner runs from 0 to 1.5, the second from 0.5 to 2.0.
    // Advancing by 1.1 reaches 1.6, where the second alone is left, and another 0.5 reaches 2.1,
    // past both.
    manager->ShowInfoBanner("Not enough cash!", 1.5f);
    runtime.Loop().Advance(0.5);
    manager->ShowInfoBanner("Boosted permanently", 1.5f);
    runtime.Loop().RunFrame();
    std::vector<DrawItem> items = Drawn();
    const int first = LastIndexOf(items, "Not enough cash!");
    const int second = LastIndexOf(items, "Boosted permanently");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // The later banner on top, and nothing of the game above either.
    EXPECT_EQ(second, static_cast<int>(items.size()) - 1);
    // The item right after the first banner's text is the second banner's background. With the
    // second text at the very end of the list, nothing of the game can lie between or above them.
    EXPECT_EQ(items[static_cast<size_t>(first) + 1].label, "info_banner");
    EXPECT_TRUE(OnScreen(items[static_cast<size_t>(first)].rect));

    runtime.Loop().Advance(1.1);
    items = Drawn();
    EXPECT_EQ(LastIndexOf(items, "Not enough cash!"), -1);
    EXPECT_GE(LastIndexOf(items, "Boosted permanently"), 0);
    runtime.Loop().Advance(0.5);
    EXPECT_EQ(LastIndexOf(Drawn(), "Boosted permanently"), -1);
}

TEST_F(OverlayDrawTest, TheCongratulationPopUpsAreDrawnOnTopUntilTheirTimeIsUp) {
    // Shown for 2: it is looked at after 0.5 and must be gone at 2.5.
    manager->InitializeAndShowMileStoneModal("Congrats", "1.5k", engine::Sprites::Load("Icons/cash_icon"), 2);
    runtime.Loop().Advance(0.5);
    std::vector<DrawItem> items = Drawn();
    ExpectOnTop(items, "Congrats");
    EXPECT_GE(LastIndexOf(items, "1.5k"), 0);
    EXPECT_GE(LastIndexOf(items, "cash_icon"), 0);
    runtime.Loop().Advance(2);
    EXPECT_EQ(LastIndexOf(Drawn(), "Congrats"), -1);

    // The form for several rewards takes a list of texts and a list of pictures. It is shown for
    // 4, so it is looked at after 0.5 and must be gone at 4.5.
    manager->InitializeAndShowMileStoneModal("Daily reward", std::vector<std::string>{"+5", "+2h", "1.5k"},
                                             {engine::Sprites::Load("Icons/Icon_Diamond2"),
                                              engine::Sprites::Load("Icons/rocket_icon"),
                                              engine::Sprites::Load("Icons/cash_icon")},
                                             4);
    runtime.Loop().Advance(0.5);
    items = Drawn();
    ExpectOnTop(items, "Daily reward");
    for (const char* value : {"+5", "+2h", "1.5k"}) {
        const int at = LastIndexOf(items, value);
        // ASSERT and not EXPECT, because -1 turned into a size_t would index far past the end of
        // the list.
        ASSERT_GE(at, 0) << value;
        EXPECT_TRUE(OnScreen(items[static_cast<size_t>(at)].rect)) << value;
    }
    runtime.Loop().Advance(4);
    EXPECT_EQ(LastIndexOf(Drawn(), "Daily reward"), -1);
}

TEST_F(OverlayDrawTest, AnOnboardingPointerIsDrawnAboveThePointItMarks) {
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Rect view = camera->ViewRect();
    const engine::Vector2 point = view.center();
    // Counted before the pointer is shown, so the comparison below can prove that it adds exactly
    // one item.
    const std::vector<DrawItem> before = Drawn();
    manager->ShowPointer(point.x, point.y, 0, "PumpClick", 0);
    runtime.Loop().RunFrame();
    std::vector<DrawItem> items = Drawn();
    // Its picture and nothing else: its button has no face of its own.
    ASSERT_EQ(items.size(), before.size() + 1);
    const int at = LastIndexOf(items, "pointer");
    ASSERT_GE(at, 0);
    // The pointer floats above its point, so the lift is added in world units before the
    // conversion to the screen; added afterwards it would be counted in pixels.
    const engine::Vector3 marked = camera->WorldToScreenPoint({point.x, point.y + AnimationManager::POINTER_LIFT, 0});
    const engine::Rect drawn = items[static_cast<size_t>(at)].rect;
    EXPECT_NEAR(drawn.center().x, marked.x, 1);
    EXPECT_NEAR(drawn.center().y, marked.y, 1);
    EXPECT_TRUE(OnScreen(drawn));
    // The same name and number as in ShowPointer, which together tell which pointer is meant.
    manager->HidePointer("PumpClick", 0);
    runtime.Loop().RunFrame();
    EXPECT_EQ(LastIndexOf(Drawn(), "pointer"), -1);
}

// The onboarding's hand is drawn with its fingertip, the corner of its picture, on what it points at.
TEST_F(OverlayDrawTest, TheOnboardingHandIsDrawnAtWhatItPointsAt) {
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector2 centre = camera->ViewRect().center();
    engine::GameObject* target = engine::GameObject::Create("Target");
    // Set off from the centre of the view on purpose: a hand drawn in the middle of the screen,
    // whatever its target, would fail.
    target->transform().SetPosition({centre.x - 1, centre.y - 2, 0});
    game::Guidance* guidance = game::Guidance::Current();
    ASSERT_NE(guidance, nullptr);
    guidance->PointAt(target, false, 5);
    runtime.Loop().Advance(0.5);
    const std::vector<DrawItem> items = Drawn();
    const int hand = LastIndexOf(items, "hand");
    ASSERT_GE(hand, 0) << "the hand is not drawn";
    const engine::Vector3 spot = camera->WorldToScreenPoint(target->transform().Position());
    const engine::Rect drawn = items[static_cast<size_t>(hand)].rect;
    // The corner is compared here, where the pointer's test compares the centre, because the
    // fingertip sits at the picture's least x and y.
    EXPECT_NEAR(drawn.xMin(), spot.x, 1);
    EXPECT_NEAR(drawn.yMin(), spot.y, 1);
    EXPECT_TRUE(OnScreen(drawn));
}

TEST_F(OverlayDrawTest, TheLoadingOverlayCoversTheScreenWithoutCountingAsADialog) {
    // A dialog may already be open at this point, so the state is remembered and compared instead
    // of being expected to be false.
    const bool dialogOpen = game::ModalHandler::Instance()->IsAnyModalActive();
    // The task is complete as soon as the call returns: a caller that waits for it is not held up
    // by the overlay.
    EXPECT_TRUE(manager->ShowLoadingModal().IsCompleted());
    runtime.Loop().Advance(0.5);
    std::vector<DrawItem> items = Drawn();
    const int text = LastIndexOf(items, "Loading...");
    ASSERT_GE(text, 0);
    // Only the overlay's own spinner and text lie above its dim.
    EXPECT_GE(text, static_cast<int>(items.size()) - 3);
    EXPECT_EQ(game::ModalHandler::Instance()->IsAnyModalActive(), dialogOpen);
    EXPECT_TRUE(manager->HideLoadingModal().IsCompleted());
    runtime.Loop().Advance(0.5);
    EXPECT_EQ(LastIndexOf(Drawn(), "Loading..."), -1);
}

TEST_F(OverlayDrawTest, TheAnnouncementIsDrawnAndItsButtonClosesItWhereItIsDrawn) {
    game::DebugModalHandler::Instance()->OpenAnnouncementModal("New Fruits!", "We are happy to announce new fruits!",
                                                              "You will keep everything!", "Check it out");
    runtime.Loop().Advance(0.5);
    std::vector<DrawItem> items = Drawn();
    ExpectOnTop(items, "Check it out");
    for (const char* text : {"New Fruits!", "We are happy to announce new fruits!", "You will keep everything!"})
        EXPECT_GE(LastIndexOf(items, text), 0) << text;
    const int button = LastIndexOf(items, "Check it out");
    // Clicked where the label was drawn, not through the button object, so a button drawn in one
    // place and listening in another would fail.
    engine::EventSystem::Click(items[static_cast<size_t>(button)].rect.center());
    runtime.Loop().Advance(0.5);
    EXPECT_EQ(LastIndexOf(Drawn(), "Check it out"), -1);
    // Vanishing from the screen is not enough. A closed dialog also has to leave the modal
    // handler, or it would go on counting as one that is open.
    EXPECT_FALSE(game::ModalHandler::Instance()->IsRegistered(
        game::DebugModalHandler::Instance()->GetAnnouncementModal()));

    // A second announcement reuses the dialog with its new texts.
    game::AnnouncementModal* first = game::DebugModalHandler::Instance()->GetAnnouncementModal();
    game::DebugModalHandler::Instance()->OpenAnnouncementModal("Second", "Another text", "", "Fine");
    runtime.Loop().Advance(0.5);
    EXPECT_EQ(game::DebugModalHandler::Instance()->GetAnnouncementModal(), first);
    items = Drawn();
    EXPECT_GE(LastIndexOf(items, "Another text"), 0);
    EXPECT_EQ(LastIndexOf(items, "We are happy to announce new fruits!"), -1);
    ExpectOnTop(items, "Fine");
}

}  // namespace
