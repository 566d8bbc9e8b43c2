/*
 * Starts the game at 540 by 1200, waits for the first speech bubble with its text to be drawn, and
 * compares their rectangles with the screen and with each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"

namespace {

// The tutorial's first words on a phone screen: the bubble and its text lie inside the screen, the
// text inside the bubble.
TEST(OnboardingBubbleTest, TheSpeechBubbleAndItsTextFitTheScreen) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quenchola-onboarding-bubble";
    std::filesystem::remove_all(dir);
    app::StartupOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
    app::ApplySettings(options, true);
    {
        // The runtime lives in a block of its own, so the game is gone before the settings are
        // reset and its data folder is deleted.
        engine::Runtime runtime;
        engine::Screen::SetResolution(540, 1200);
        app::StartGame(runtime);
        // bubble and text point into this vector. It is declared outside the waiting condition so
        // that they stay valid after the wait has ended.
        std::vector<desktop::DrawItem> items;
        const desktop::DrawItem* bubble = nullptr;
        const desktop::DrawItem* text = nullptr;
        ASSERT_TRUE(runtime.Loop().AdvanceUntil(
            [&] {
                items = desktop::CollectDrawList(runtime.Scenes());
                // Replacing the list ends the life of the items seen in the previous frame, so
                // both pointers are cleared and must be found again in the same frame. With
                // several matches the last one drawn is kept.
                bubble = text = nullptr;
                for (const desktop::DrawItem& item : items) {
                    if (item.spritePath == "Onboarding/speech_bubble") bubble = &item;
                    if (item.kind == desktop::DrawItem::Kind::Text && item.source.find("SpeechText") != std::string::npos) {
                        text = &item;
                    }
                }
                return bubble && text;
            },
            30));
        const engine::Rect screen{0, 0, 540, 1200};
        for (const desktop::DrawItem* item : {bubble, text}) {
            SCOPED_TRACE(item->source);
            EXPECT_GE(item->rect.xMin(), screen.xMin());
            EXPECT_LE(item->rect.xMax(), screen.xMax());
            EXPECT_GT(item->rect.width, 300) << "too narrow to read";
        }
        EXPECT_GE(text->rect.xMin(), bubble->rect.xMin());
        EXPECT_LE(text->rect.xMax(), bubble->rect.xMax());
        EXPECT_GE(text->rect.yMin(), bubble->rect.yMin());
        EXPECT_LE(text->rect.yMax(), bubble->rect.yMax());
    }
    engine::Settings::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
