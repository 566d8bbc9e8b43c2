/*
 * Puts the game's longest onboarding line and its dialog titles on screen in each supported locale
 * and checks that the drawn glyphs stay inside their text rectangles. Both tests take the same
 * path: show a text through the real game object, run the loop, find the matching item in the draw
 * list by its exact label and hand it to ExpectInside. That paints the item alone on an off-screen
 * surface and counts coloured pixels, so the check rests on what the painter really produces and
 * not on measured widths.
 */
#include <SDL.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "DesktopGameTest.h"
#include "economy/views/InventoryModal.h"
#include "liveops/views/OfferModalHandler.h"
#include "onboarding/steps/BuildSteps.h"
#include "onboarding/steps/EntityRevealSteps.h"
#include "onboarding/steps/IntroductionSteps.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"

namespace {

// Every locale's table is checked, forced as the setting does (the device language never picks
// "ja-JA").
const std::vector<std::string>& CheckedLocales() { return game::Translator::SupportedLocales(); }

class TextFitTest : public desktop_tests::DesktopGameTest, public ::testing::WithParamInterface<std::string> {
protected:
    TextFitTest() : DesktopGameTest("text-fit") {}
    // The locale is the test parameter and goes in as a setting, so the whole game runs in that
    // language and the tests need no switch of their own.
    void BeforeStart() override { engine::Settings::Current().values[game::Translator::LOCALE_SETTING] = GetParam(); }

    // The item drawn alone without being cut at its rectangle: how many of its pixels fall outside
    // it, and how many inside (so that a text that is not drawn at all does not pass).
    struct Spill {
        int outside = 0;
        int inside = 0;
    };
    // Paints onto a surface of 540 by 1200 and compares each pixel with the item's rectangle. If
    // the surface can't be created both counts stay 0, which ExpectInside reports as "not drawn"
    // and not as a pass.
    Spill Render(const desktop::DrawItem& item) {
        Spill spill;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return spill;
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            // The inner block ends the painter's life before the renderer it draws with is
            // destroyed.
            desktop::SdlPainter painter(renderer, fonts);
            // Both switches are needed: with clipping left on, overflowing glyphs would be cut off
            // at the edge and the outside count would stay 0 for a text that is too long.
            painter.clipTexts = false;
            desktop::DrawItem alone = item;
            alone.clipped = false;
            painter.Paint({alone}, 1200);
            SDL_RenderPresent(renderer);
        }
        // A pixel counts as drawn when its red, green or blue differs from the painter's
        // background; alpha is not compared.
        const SDL_Color sky = desktop::SdlPainter::BACKGROUND;
        // A pixel of slack for the rectangle's rounding to whole rows and columns.
        const int left = static_cast<int>(std::floor(item.rect.xMin())) - 1;
        // The right and bottom bounds are exclusive. A rectangle from x 10.4 to 20.2 gives left 9
        // and right 22, so columns 9 to 21 count as inside.
        const int right = static_cast<int>(std::ceil(item.rect.xMax())) + 1;
        // Item rectangles have y growing upwards while surface rows count from the top, hence the
        // subtraction from 1200 and the swap of yMax and yMin. A yMax of 1100 gives top 99.
        const int top = static_cast<int>(std::floor(1200 - item.rect.yMax())) - 1;
        const int bottom = static_cast<int>(std::ceil(1200 - item.rect.yMin())) + 1;
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                // Rows are pitch bytes apart, which may be more than the width times 4. RGBA32
                // puts red, green, blue and alpha in this byte order on every platform.
                const uint8_t* p = pixels + y * surface->pitch + x * 4;
                if (p[0] == sky.r && p[1] == sky.g && p[2] == sky.b) continue;
                ++(x < left || x >= right || y < top || y >= bottom ? spill.outside : spill.inside);
            }
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return spill;
    }

    // The text item showing exactly that text, if one is drawn.
    std::optional<desktop::DrawItem> DrawnText(const std::string& visible) {
        for (const desktop::DrawItem& item : desktop::CollectDrawList(runtime->Scenes())) {
            if (item.kind == desktop::DrawItem::Kind::Text && item.label == visible) return item;
        }
        return std::nullopt;
    }

    void ExpectInside(const desktop::DrawItem& item) {
        SCOPED_TRACE(item.source + ": " + item.label);
        const Spill spill = Render(item);
        EXPECT_GT(spill.inside, 0) << "not drawn";
        EXPECT_EQ(spill.outside, 0) << "pixels outside the text's rectangle";
    }
};

// The character's longest line fits its bubble, the text inside its rectangle.
TEST_P(TextFitTest, TheOnboardingBubbleHoldsItsLongestText) {
    auto* person = runtime->Scenes().FindObjectOfType<game::QuencholaOnboardingPersonControl>(true);
    ASSERT_NE(person, nullptr);
    auto& t = game::Translator::Instance();
    std::string longest;
    for (const char* line : {game::IdleCashIntroductionStep::CONGRATULATION, game::ShowFirstPump::SPEECH_TEXT,
                             game::BuildFirstPump::SPEECH_TEXT}) {
        // Length is compared in bytes of the translated string, so the winner can differ from one
        // locale to the next; on a tie the earlier line stays.
        if (t.T(line).size() > longest.size()) longest = t.T(line);
    }
    person->ShowAndSetSpeechText(longest);
    // DrawnText matches whole labels only, so the test waits until the bubble shows the complete
    // line before it looks for the item.
    ASSERT_TRUE(runtime->Loop().AdvanceUntil([&] { return person->GetShownText() == longest; }, 30));
    runtime->Loop().RunFrame();
    const std::optional<desktop::DrawItem> item = DrawnText(longest);
    ASSERT_TRUE(item.has_value());
    ExpectInside(*item);
}

// Every dialog's title, the longest one each can have, inside its rectangle on a phone screen.
TEST_P(TextFitTest, EveryDialogsTitleFitsItsHeadline) {
    auto* collection = runtime->Scenes().FindObjectOfType<game::ModalCollection>(true);
    ASSERT_NE(collection, nullptr);
    auto& t = game::Translator::Instance();
    using C = game::ModalCollection;
    // Each entry pairs a member of the collection with a title, and a dialog with several titles
    // appears once for each. The upgrade title is assembled from translated parts with large
    // numbers and a line break; the others are passed on untranslated.
    const std::vector<std::pair<C::Field, std::string>> titles{
        {&C::settingsModal, "SETTINGS"},
        {&C::ratingModal, "Well done!"},
        {&C::inventoryModal, game::InventoryModal::HEADLINE},
        {&C::slotmachineModal, "Slot machine"},
        {&C::dailyRewardModal, "Daily Reward"},
        {&C::collectIdleCashModal, "COLLECT YOUR GAINS"},
        {&C::prestigeModal, "Upgrade Prestige"},
        {&C::upgradeModal, t.T("Glimberry Quenchola Carrier") + " #30\n" + t.T("Maximum Level") + " 3000"},
        {&C::bottleneckModal, "Current Bottleneck"},
        {&C::statisticsModal, "Statistics"},
        {&C::offerModal, game::OfferModalHandler::HEADLINE},
        {&C::managerModal, "Managers"},
        {&C::treeModal, "Plant a new tree"},
        {&C::treeModal, "Grow your tree"},
        {&C::boostModal, "FREE INCOME BOOST"},
        {&C::confirmationDialogueModal, "Upgrade Prestige"},
        {&C::confirmationDialogueModal, "Sell Manager"},
        {&C::confirmationDialogueModal, "Reset Game"},
    };
    for (const auto& [field, title] : titles) {
        SCOPED_TRACE(title);
        game::ModalControl* dialog = collection->Create(field);
        ASSERT_NE(dialog, nullptr);
        dialog->SetHeadline(title);
        dialog->Open();
        runtime->Loop().Advance(1.5);
        // The translated title is tried first and the passed string second, which also finds a
        // title that was already translated when it was set.
        std::optional<desktop::DrawItem> item = DrawnText(t.T(title));
        if (!item) item = DrawnText(title);
        EXPECT_TRUE(item.has_value()) << "title not drawn";
        // A missing title is recorded without leaving the loop, so the dialog is still closed and
        // destroyed and the remaining titles are checked.
        if (item) {
            ExpectInside(*item);
            // Nor does it run under the dialog's X button.
            for (const desktop::DrawItem& other : desktop::CollectDrawList(runtime->Scenes())) {
                if (other.spritePath != "Buttons/close_button") continue;
                // Two rectangles are apart when one lies wholly beside, above or below the other.
                // Touching edges are allowed: a title ending at x 440 and a button starting at 440
                // pass.
                const bool apart = other.rect.xMin() >= item->rect.xMax() || other.rect.xMax() <= item->rect.xMin() ||
                                   other.rect.yMin() >= item->rect.yMax() || other.rect.yMax() <= item->rect.yMin();
                EXPECT_TRUE(apart) << "under the close button";
            }
        }
        dialog->Close();
        runtime->Loop().Advance(1.5);
        // Each dialog is removed before the next is created, so its title and close button can't
        // be mistaken for those of the following entry.
        engine::GameObject::Destroy(&dialog->gameObject());
        runtime->Loop().RunFrame();
    }
}

// Runs both tests once per locale. Test names may not contain a hyphen, so "ja-JA" becomes
// "ja_JA".
INSTANTIATE_TEST_SUITE_P(Locales, TextFitTest, ::testing::ValuesIn(CheckedLocales()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
