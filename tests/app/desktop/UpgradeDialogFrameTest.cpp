/*
 * Starts the game without a window, opens the upgrade dialog from a floor's status button and
 * checks the resulting frame. One draw list serves both the comparison of text positions with
 * their controls and the painted PNG, so the picture shows what was checked. At the end a click at
 * the buy button's place on screen must raise the floor's level by one. The setup and shutdown
 * order matters, because the runtime, the text measurer and the painter all work with fonts that
 * need SDL_ttf running.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/SdlPainter.h"
#include "chain/StandardProductionChain.h"
#include "chain/views/QuencholaHorizontalItem.h"
#include "chain/views/QuencholaUpgradeModal.h"
#include "chain/views/StepSlider.h"
#include "chain/views/UpgradeModalHandler.h"
#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PillButton.h"
#include "world/views/ChainPartViews.h"
#include "economy/wallets/MoneyCounter.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"
#include "world/worlds/WorldHandler.h"

namespace {

using engine::Rect;

// Gives an empty string when the control is not a GenericText or has no text element; the test
// rejects empty texts later, so such a control fails there.
std::string Shown(game::TextControl* control) {
    auto* text = dynamic_cast<game::GenericText*>(control);
    return text && text->TextElement() ? text->TextElement()->text : "";
}

// Where the object is drawn, in screen points.
Rect ScreenRect(engine::GameObject& object) {
    // Projects two opposite corners to the screen and sorts their coordinates, so the rectangle
    // has no negative size even if the projection swaps them. An object without a canvas is
    // projected with a null camera.
    engine::Canvas* canvas = engine::Canvas::Of(object);
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The items of the draw list that show this text.
std::vector<desktop::DrawItem> TextsOf(const std::vector<desktop::DrawItem>& items, const std::string& text) {
    std::vector<desktop::DrawItem> found;
    for (const desktop::DrawItem& item : items) {
        if (item.kind == desktop::DrawItem::Kind::Text && item.label == text) found.push_back(item);
    }
    return found;
}

// The real game in a fresh folder, its first floor built, the upgrade dialog opened by the floor's
// status button and the frame painted as the window would: every control of the dialog is drawn
// with its text where it takes taps. The frame is saved as "upgrade-dialog.png" in the test folder.
TEST(UpgradeDialogFrameTest, TheOpenDialogIsDrawnWithItsTextsOnItsControls) {
    // The folder has a fixed name and is emptied first, so a saved game from an earlier run can't
    // change the start. It is not removed at the end, which leaves the picture there to look at.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quenchola-upgrade-dialog-frame";
    std::filesystem::remove_all(dir);
    app::StartupOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
    app::ApplySettings(options, true);
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    auto fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
    {
        // The block makes the runtime end before the fonts are released and SDL_ttf is shut down;
        // fonts have to be closed before TTF_Quit.
        engine::Runtime runtime;
        engine::Screen::SetResolution(540, 1200);
        // Set before the game starts, so that texts are laid out with the same fonts the painter
        // draws them with later.
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        app::StartGame(runtime);
        game::GameState* root = nullptr;
        // Loading takes place while the loop runs, so the root is searched for again on each check
        // until it exists and reports that it is loaded.
        ASSERT_TRUE(runtime.Loop().AdvanceUntil(
            [&] {
                root = runtime.Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            20));
        auto* chain = dynamic_cast<game::StandardProductionChain*>(root->worldsHandler->GetCurrentWorld()->GetCurrentPC());
        ASSERT_NE(chain, nullptr);
        // The onboarding flags are set directly in place of playing through the steps.
        chain->standardOnboarding->SetWithFirstFarm(true);
        chain->standardOnboarding->SetWithCaves(true);
        chain->standardOnboarding->SetWithFarmUpgradeModalParams(true);
        game::StandardFarmHandler* floor = chain->farmHandler->GetFarm(0);
        floor->AddFreeEntity();
        floor->GetTreeHandler().GetTreeNumber().SetValue(1);
        // The cash has to cover the level bought at the end of the test.
        root->worldsHandler->GetCurrentWorld()->worldMetrics->moneyCounter->SetValue(game::GigaNumber(1e6));
        runtime.Loop().RunFrame();
        game::GenericButton* status = floor->GetFarmControl()->GetStatusButton();
        ASSERT_NE(status, nullptr);
        status->OnButtonClick();
        runtime.Loop().Advance(1.0);

        auto* modal = dynamic_cast<game::QuencholaUpgradeModal*>(game::UpgradeModalHandler::Instance()->upgradeModal.get());
        ASSERT_NE(modal, nullptr);
        const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime.Scenes());
        game::PillButton* buy = modal->GetUpgradeButton();
        // The slider takes taps on its whole touch area, labels included.
        engine::GameObject* steps = &modal->stepSlider->gameObject();
        // If no child is called "TouchArea", the slider's own object stays the expected area.
        for (const auto& child : modal->stepSlider->gameObject().Children()) {
            if (child->name() == "TouchArea") steps = child.get();
        }
        struct Expected {
            const char* name;
            std::string text;
            engine::GameObject* control;
        };
        // The slider's labels are fixed strings, while the other texts are read from the controls,
        // so the test follows whatever wording and price the dialog currently shows. The price
        // belongs to the buy button because its pill is part of it.
        std::vector<Expected> expected{
            {"button text", Shown(buy->GetButtonText()), &buy->gameObject()},
            {"price", Shown(buy->GetPillText()), &buy->gameObject()},
            {"x1", "x1", steps},
            {"x10", "x10", steps},
            {"x50", "x50", steps},
            {"headline", Shown(modal->headlineText.get()), &modal->headlineText->gameObject()},
        };
        engine::GameObject& rows = *modal->horizontalItems.get();
        ASSERT_GE(rows.ChildCount(), 2u);
        // Each row is expected with its own text at its own place, so a row drawn over another
        // one's position is noticed.
        for (size_t i = 0; i < rows.ChildCount(); ++i) {
            auto* row = rows.GetChild(i)->GetComponent<game::QuencholaHorizontalItem>();
            ASSERT_NE(row, nullptr);
            expected.push_back({"row", Shown(row->itemText.get()), rows.GetChild(i)});
        }
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.name);
            // Without this stop an empty text could match an item with an empty label and pass.
            ASSERT_FALSE(e.text.empty());
            const std::vector<desktop::DrawItem> drawn = TextsOf(items, e.text);
            ASSERT_FALSE(drawn.empty()) << "\"" << e.text << "\" is not drawn";
            Rect area = ScreenRect(*e.control);
            // The pill sits on the button's upper edge.
            area.y -= 40;
            // Lowering y by 40 and adding 80 to the height widens the area by 40 at both ends: 300
            // to 400 becomes 260 to 440. This applies to every entry, not just to the pill.
            area.height += 80;
            // Only the centre of the first matching item has to lie in the area, so a text may be
            // wider than its control.
            EXPECT_TRUE(area.Contains(drawn.front().rect.center()))
                << "\"" << e.text << "\" drawn at " << drawn.front().rect.x << "," << drawn.front().rect.y << " "
                << drawn.front().rect.width << "x" << drawn.front().rect.height << ", its control at " << area.x << ","
                << area.y << " " << area.width << "x" << area.height;
        }

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            // The painter must be gone before the renderer is destroyed, hence the inner block. It
            // also gets the art library here, so the picture can show the dialog's artwork.
            desktop::SdlPainter painter(renderer, fonts, std::make_shared<desktop::ArtLibrary>(engine::Settings::Current().assetsPath + "/art"));
            painter.Paint(items, engine::Screen::height());
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / "upgrade-dialog.png").string().c_str()), 0);
        // The software renderer draws into the surface, so it goes first and the surface after it.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);

        // A tap where the buy button is drawn buys the level.
        const int32_t level = floor->GetEntityLevel().Value();
        // The click goes through the event system at a screen position and does not call the
        // button's handler, so it also proves that nothing else takes the tap there. The point is
        // the centre of the button itself, without the widening used above.
        engine::EventSystem::Click(ScreenRect(buy->button->gameObject()).center());
        runtime.Loop().RunFrame();
        EXPECT_EQ(floor->GetEntityLevel().Value(), level + 1);
        // The measurer was built on the fonts and is installed globally, so it is taken out before
        // they are released.
        engine::TextMeasurer::Set(nullptr);
    }
    fonts.reset();
    TTF_Quit();
    SDL_Quit();
    // The settings are shared by the whole process; resetting them keeps this test's folder out of
    // later tests.
    engine::Settings::Reset();
}

}  // namespace
