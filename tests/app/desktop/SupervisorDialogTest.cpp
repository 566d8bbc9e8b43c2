#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "chain/ProductiveEntityModel.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorItemCard.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "supervisors/views/SupervisorModalControl.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "ui/views/dialogs/ConfirmationDialogueManager.h"
#include "ui/views/dialogs/ConfirmationDialogueModal.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace {

// Whether a text with the label is drawn inside the object's rectangle on screen.
bool DrawnOn(const std::vector<desktop::DrawItem>& items, const std::string& label, const engine::GameObject& object) {
    const std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(object);
    if (!area) return false;
    for (const desktop::DrawItem& item : items) {
        if (item.kind == desktop::DrawItem::Kind::Text && item.label == label && area->Contains(item.rect.center()))
            return true;
    }
    return false;
}

// The real game in a fresh folder with its first floor built and the supervisors revealed; every
// move is a tap where the control is drawn.
class SupervisorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = (dir / "data").string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetResolution(540, 1200);
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        app::StartGame(*runtime);
        ASSERT_TRUE(runtime->Loop().AdvanceUntil(
            [&] {
                root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            30));
        chain = dynamic_cast<game::StandardProductionChain*>(root->worldsHandler->GetCurrentWorld()->GetCurrentPC());
        ASSERT_NE(chain, nullptr);
        chain->standardOnboarding->SetWithFirstFarm(true);
        chain->standardOnboarding->SetWithFarmSupervisor(true);
        chain->standardOnboarding->SetWithSupervisors(true);
        floor = chain->farmHandler->GetFarm(0);
        floor->AddFreeEntity();
        // Enough for the first hire; small, so that a sale's twentieth shows in full.
        Cash().SetValue(game::GigaNumber(1000));
        // What the tutorial's reveal does once it reaches the supervisors: the floor's empty place.
        floor->GetSupervisorBoostControl()->SetSupervisorState(game::SupervisorModel::ManagerState::Placeholder);
        floor->GetSupervisorBoostControl()->ShowSupervisor(true);
        runtime->Loop().Advance(1);
        cohort = chain->farmHandler->GetSupervisorCohortControl();
        ASSERT_NE(cohort, nullptr);
        screen = game::SupervisorModalControl::Of(cohort);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->GetModal(), nullptr);
    }
    void TearDown() override {
        runtime.reset();
        engine::TextMeasurer::Set(nullptr);
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
        engine::Settings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir / "data", ec);
    }

    game::MoneyCounter& Cash() { return *root->worldsHandler->GetCurrentWorld()->worldMetrics->moneyCounter; }
    game::ManagerModal& Modal() { return *screen->GetModal(); }
    void Tap(const engine::GameObject& object) {
        const std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object);
        ASSERT_TRUE(at.has_value()) << object.name() << " cannot be tapped";
        engine::Touchscreen::Tap(*at);
        runtime->Loop().Advance(1);
    }
    void Tap(game::TemplateButton* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->button->gameObject());
    }
    void OpenFromFigure() {
        game::SupervisorPersonControl* figure = floor->GetSupervisorPerson();
        ASSERT_NE(figure, nullptr);
        // The chain's view is scrolled to the floor with the wheel, and the onboarding character
        // speaking over it is tapped through, as a player would.
        const engine::GameObject& button = figure->GetSupervisorButton()->button->gameObject();
        for (int moves = 0; moves < 40 && !engine::Touchscreen::TapPoint(button); ++moves) {
            const std::optional<engine::Rect> at = engine::Touchscreen::ScreenRect(button);
            const float y = at ? at->center().y : -1.0f;
            if (y > 0 && y < engine::Screen::height()) {
                engine::Touchscreen::Tap(at->center());
            } else {
                engine::Touchscreen::Wheel(y < 0 ? 2.0f : -2.0f);
            }
            runtime->Loop().Advance(1);
        }
        Tap(button);
        ASSERT_TRUE(Modal().IsOpen());
    }
    // The floor's supervisor after a tap on the cash card; its id.
    std::string HireWithCash() {
        game::SupervisorItemCardView* card = Modal().hireManagerCash.get();
        EXPECT_NE(card, nullptr);
        if (!card) return "";
        Tap(card->GetBuyButton());
        game::SupervisorBoostControl* boost = floor->GetSupervisorBoostControl();
        game::SupervisorControl* hired = boost ? boost->supervisorControl : nullptr;
        EXPECT_NE(hired, nullptr) << "the tap hired nobody onto the floor";
        return hired && hired->supervisorModel ? hired->supervisorModel->id.Value() : "";
    }
    void SavePng(const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            desktop::SdlPainter painter(renderer, fonts);
            painter.Paint(desktop::CollectDrawList(runtime->Scenes()), engine::Screen::height());
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / name).string().c_str()), 0);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // One folder per test: the tests run side by side in separate processes.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quenchola-supervisor-dialog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<desktop::FontCache> fonts;
    std::unique_ptr<engine::Runtime> runtime;
    game::GameState* root = nullptr;
    game::StandardProductionChain* chain = nullptr;
    game::StandardFarmHandler* floor = nullptr;
    game::SupervisorCohortControl* cohort = nullptr;
    game::SupervisorModalControl* screen = nullptr;
};

// The figure of a floor without a supervisor opens the dialog on the placeholder and the two hire
// cards; the cash card's buy button hires its candidate for its price onto the floor, whose card
// then fills the assigned panel while the hire card shows the next candidate. The open dialog is
// saved as "supervisor-dialog.png" in the test folder.
TEST_F(SupervisorDialogTest, TheFigureOpensTheDialogWhoseCashCardHiresOntoTheFloor) {
    OpenFromFigure();
    game::SupervisorItemCardView& cashCard = *Modal().hireManagerCash.get();
    game::SupervisorItemCard* shown = cashCard.Card();
    ASSERT_NE(shown, nullptr);
    const std::string candidate = shown->managerName;
    const std::string priceText = shown->buyButton.text;
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "No manager assigned", *Modal().activeManagerPanel.get()));
    EXPECT_TRUE(DrawnOn(items, candidate, cashCard.gameObject()));
    EXPECT_TRUE(DrawnOn(items, priceText, cashCard.GetBuyButton()->gameObject()));
    SavePng("supervisor-dialog.png");

    const game::GigaNumber before = Cash().Value();
    const game::GigaNumber price =
        cohort->GetHireSupervisorControl()->GetCashCandidate()->supervisorModel->purchasePrice.Value();
    const std::string id = HireWithCash();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Cash().Value(), before - price);
    EXPECT_EQ(cohort->GetSupervisor(id)->supervisorModel->name.Value(), candidate);
    EXPECT_EQ(screen->AssignedId(), id);
    game::SupervisorItemCardView* assigned = screen->ViewOf(id);
    ASSERT_NE(assigned, nullptr);
    EXPECT_EQ(assigned->gameObject().Parent(), Modal().activeManagerPanel.get());
    EXPECT_FALSE(Modal().assignedManagerPlaceholder->activeSelf());
    const std::vector<desktop::DrawItem> after = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(after, candidate, assigned->gameObject()));
    EXPECT_TRUE(floor->entityModel->isAutomated);

    Tap(Modal().closeButton->button->gameObject());
    EXPECT_FALSE(Modal().IsOpen());
    // Opened again, the floor's supervisor is there and the hire card offers another candidate.
    OpenFromFigure();
    EXPECT_EQ(screen->AssignedId(), id);
    EXPECT_EQ(cashCard.Card()->buyButton.shown, true);
}

// The assigned card's unassign button moves it to the available list; its sell button asks, and the
// plain answer sells at a twentieth: the cash rises by that, the card and every trace of the
// supervisor go.
TEST_F(SupervisorDialogTest, AnUnassignedSupervisorIsSoldByTapsForATwentieth) {
    // Later hires cost more, so that the twentieth of the sale price is a whole amount of cash.
    cohort->totalHiredSupervisorsWithCash->SetValue(9);
    Cash().SetValue(game::GigaNumber(1e7));
    OpenFromFigure();
    const std::string id = HireWithCash();
    ASSERT_FALSE(id.empty());
    game::SupervisorItemCardView* card = screen->ViewOf(id);
    ASSERT_NE(card, nullptr);
    Tap(card->GetSellButton());
    EXPECT_EQ(card->gameObject().Parent(), Modal().availableManagersListPanel.get());
    EXPECT_TRUE(Modal().assignedManagerPlaceholder->activeSelf());
    EXPECT_FALSE(floor->entityModel->isAutomated);

    const game::GigaNumber salesPrice = cohort->GetSupervisor(id)->supervisorModel->salesPrice.Value();
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, card->Card()->sellButton.text, card->GetSellButton()->gameObject()));
    Tap(card->GetSellButton());
    game::ConfirmationDialogueModal* confirm = root->ConfirmationDialogueManagement->GetModal();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->IsOpen());
    const game::GigaNumber before = Cash().Value();
    ASSERT_GT(salesPrice / game::GigaNumber(20), game::GigaNumber(1));
    Tap(confirm->GetDismissTemplateButton());
    EXPECT_EQ(Cash().Value(), before + salesPrice / game::GigaNumber(20));
    EXPECT_EQ(cohort->GetSupervisor(id), nullptr);
    EXPECT_EQ(screen->ViewOf(id), nullptr);
    EXPECT_TRUE(cohort->availableSupervisors->List().empty());
    EXPECT_TRUE(Modal().IsOpen()) << "the supervisor dialog stays open after the sale";
}

}  // namespace
