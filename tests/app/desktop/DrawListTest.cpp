#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/DrawList.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetResolution(1000, 1000); }
    static engine::Canvas* NewCanvas(const char* name, int order) {
        auto* canvas = GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    static engine::Image* NewImage(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
        auto* image = GameObject::Create(name, parent)->AddComponent<engine::Image>();
        image->rectTransform().SetSizeDelta(size);
        image->rectTransform().SetAnchoredPosition(at);
        image->sprite = engine::Sprites::Load(std::string("Sprites/") + name);
        return image;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) out.push_back(item.label);
        return out;
    }
    engine::Runtime runtime;
};

TEST_F(DrawListTest, BackToFrontAsClicksRankThemInReverse) {
    engine::Canvas* high = NewCanvas("high", 5);
    engine::Canvas* low = NewCanvas("low", 0);
    NewImage("top", &high->gameObject(), {10, 10});
    NewImage("bottom", &low->gameObject(), {10, 10});
    NewImage("later", &low->gameObject(), {10, 10});
    engine::Image* hidden = NewImage("hidden", &low->gameObject(), {10, 10});
    hidden->gameObject().SetActive(false);
    NewImage("clear", &low->gameObject(), {10, 10})->color = engine::Color::Clear();
    auto* label = GameObject::Create("label", &high->gameObject())->AddComponent<engine::Text>();
    label->text = "<b>Cash</b>";
    EXPECT_EQ(Labels(), (std::vector<std::string>{"bottom", "later", "top", "Cash"}));
}

TEST_F(DrawListTest, GroupsFadeAndScrollViewsClipWhatTheyHold) {
    engine::Canvas* canvas = NewCanvas("canvas", 0);
    // The view is 200 x 100 around the screen's centre (500, 500); its content reaches far below.
    engine::Image* view = NewImage("view", &canvas->gameObject(), {200, 100});
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    engine::Image* content = NewImage("content", &view->gameObject(), {200, 600});
    scroll->content = &content->rectTransform();
    auto* group = content->gameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    NewImage("row", &content->gameObject(), {200, 50}, {0, 200});

    auto items = desktop::CollectDrawList(runtime.Scenes());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].label, "view");
    EXPECT_EQ(items[0].rect, (engine::Rect{400, 450, 200, 100}));
    EXPECT_FLOAT_EQ(items[0].color.a, 1);
    for (const auto& item : items) {
        EXPECT_TRUE(item.clipped) << item.label;
        EXPECT_EQ(item.clip, (engine::Rect{400, 450, 200, 100})) << item.label;
    }
    for (size_t i : {1u, 2u}) EXPECT_FLOAT_EQ(items[i].color.a, 0.5f) << items[i].label;
    const uint64_t before = desktop::Fingerprint(items);
    EXPECT_EQ(desktop::Fingerprint(desktop::CollectDrawList(runtime.Scenes())), before);
    group->SetAlpha(0.6f);
    EXPECT_NE(desktop::Fingerprint(desktop::CollectDrawList(runtime.Scenes())), before);
}

// A text's outline comes along faded with its group; a text without a width, or with a clear outline,
// has none, and a sprite's item names its resource path.
TEST_F(DrawListTest, TextsCarryTheirOutlinesAndSpritesTheirPaths) {
    engine::Canvas* canvas = NewCanvas("canvas", 0);
    canvas->gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    NewImage("icon", &canvas->gameObject(), {10, 10});
    auto addText = [&](const char* text, float width, engine::Color outline) {
        auto* t = GameObject::Create(text, &canvas->gameObject())->AddComponent<engine::Text>();
        t->rectTransform().SetSizeDelta({100, 40});
        t->text = text;
        t->outlineWidth = width;
        t->outlineColor = outline;
    };
    addText("outlined", 3, engine::Color{1, 0, 0, 1});
    addText("no width", 0, engine::Color{1, 0, 0, 1});
    addText("clear", 3, engine::Color::Clear());
    auto items = desktop::CollectDrawList(runtime.Scenes());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].spritePath, "Sprites/icon");
    EXPECT_FLOAT_EQ(items[1].outlinePixels, 3);
    EXPECT_FLOAT_EQ(items[1].outlineColor.r, 1);
    EXPECT_FLOAT_EQ(items[1].outlineColor.a, 0.5f);
    EXPECT_EQ(items[2].outlinePixels, 0);
    EXPECT_EQ(items[3].outlinePixels, 0);
    // An outline's change repaints the frame.
    desktop::DrawItem plain = items[1];
    plain.outlinePixels = 0;
    EXPECT_NE(desktop::Fingerprint({items[1]}), desktop::Fingerprint({plain}));
}

}  // namespace
