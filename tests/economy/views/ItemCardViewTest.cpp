/*
 * Builds item cards from their templates on a 1080 by 1920 canvas and checks what they draw after
 * their setters are called. Settings go in through the card, and the tests read back the texts,
 * images, colours, visibility and layout of the objects beneath it. Taps go through the
 * touchscreen at the buttons' screen points, so they pass along the same path as a player's press.
 * The horizontal card is tested by the pages it makes from the cards' slot sizes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/views/HorizontalItemCard.h"
#include "economy/views/HorizontalItemPage.h"
#include "economy/views/ItemCardNew.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Touchscreen.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TimerComponent.h"
#include "engine/ui/Color.h"

namespace game {
namespace {

using engine::GameObject;

// Gives the text held by the drawn element, not the setting on the card. A dead reference, a
// control of another type and a missing text element all read as an empty string.
std::string Shown(const engine::WeakRef<TextControl>& control) {
    auto* text = dynamic_cast<GenericText*>(control.get());
    return text && text->TextElement() ? text->TextElement()->text : "";
}

// Looks at the whole hierarchy, so an object that is active itself still counts as hidden under an
// inactive parent. A dead reference counts as hidden too.
bool Visible(const engine::WeakRef<GameObject>& object) { return object && object->activeInHierarchy(); }

class ItemCardViewTest : public ::testing::Test {
protected:
    // The runtime is a member and so already exists when this body creates the first object. The
    // canvas gets a fixed size because the layout and tap checks depend on real coordinates.
    ItemCardViewTest() {
        engine::Screen::SetResolution(1080, 1920);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(*canvas).SetSizeDelta({1080, 1920});
    }
    // The card is placed under the canvas and returned as a plain pointer, which the tests use
    // without deleting it.
    ItemCardNew* NewCard(bool premium = false) {
        GameObject* object =
            GameObject::Instantiate(premium ? ItemCardNew::PremiumTemplate() : ItemCardNew::Template(), canvas);
        return object->GetComponent<ItemCardNew>();
    }
    engine::Runtime runtime;
    GameObject* canvas = nullptr;
};

TEST_F(ItemCardViewTest, TheDrawnCardFollowsItsSettings) {
    ItemCardNew* card = NewCard();
    ASSERT_NE(card, nullptr);
    // Counts are capped for display, so 250 is drawn as 99. A count of 0 hides the whole badge
    // instead of drawing a zero.
    card->SetCount(250);
    EXPECT_TRUE(Visible(card->countContainer));
    EXPECT_EQ(Shown(card->countText), "99");
    card->SetCount(0);
    EXPECT_FALSE(Visible(card->countContainer));

    // Taken before any corner or ribbon is set, as the base for the two offsets checked below.
    const float plainTop = engine::RectTransform::Of(*card->headlineContainer.get()).anchoredPosition().y;
    card->SetNotificationCornerStyle(ItemCard::NotificationCornerStyle::ActiveGreen);
    card->SetNotificationCornerText("Top");
    EXPECT_TRUE(Visible(card->notificationCornerGreen));
    EXPECT_FALSE(Visible(card->notificationCornerGrey));
    EXPECT_EQ(Shown(card->notificationCornerTextControl), "Top");
    // A corner alone pushes the headline down by 27 units.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*card->headlineContainer.get()).anchoredPosition().y, plainTop - 27);
    card->SetRibbonStyle(ItemCard::RibbonStyle::ActiveRed);
    EXPECT_TRUE(Visible(card->ribbonBackgroundRed));
    // The green corner is still set here, so the ribbon has to cancel the shift and bring the
    // headline back to its plain height.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*card->headlineContainer.get()).anchoredPosition().y, plainTop);

    card->SetItemCardType(ItemCard::ItemCardType::ChipItem);
    card->SetItemCardSize(ItemCard::PackageSize::XXL);
    // The largest size takes the last chip picture.
    EXPECT_EQ(card->contentImage->sprite, card->chipImages.back());
    card->SetItemCardType(ItemCard::ItemCardType::BottleCapsItem);
    // The size is not set again after the change of type. The card has to remember XXL and choose
    // the caps picture for it.
    EXPECT_EQ(card->contentImage->sprite, card->capImages[5]);

    // A name without a picture must hide the logo, so that no earlier picture remains on show.
    card->SetBackgroundMainImage("no such picture");
    EXPECT_FALSE(card->backgroundLogo->gameObject().activeSelf());

    card->SetButtonType(ItemCard::ButtonType::SoldOut);
    EXPECT_FALSE(card->GetButton()->button->interactable);
    // Leaving SoldOut must make the button usable again, not just change its colour.
    card->SetButtonType(ItemCard::ButtonType::PayWithCaps);
    EXPECT_TRUE(card->GetButton()->button->interactable);
    EXPECT_EQ(card->GetButton()->color, TemplateButton::ButtonColor::COLOR_ORANGE);
}

TEST_F(ItemCardViewTest, ATapOnTheDrawnButtonIsAPressOfTheCard) {
    ItemCardNew* card = NewCard(true);
    card->SetFeatureList({"2x income", "forever"});
    EXPECT_EQ(card->ShownFeatures(), (std::vector<std::string>{"2x income", "forever"}));
    // One row per feature, so a second call or a leftover row would show up in this count.
    ASSERT_EQ(card->featureList->ChildCount(), 2u);
    card->SetButtonType(ItemCard::ButtonType::PayWithFiat);
    int main = 0, info = 0;
    // Each button has its own counter, so a press that reached the wrong stream, or both, would
    // upset one of the totals. The subscriptions are held in a and b until the test ends.
    auto a = card->MainButtonClicks().Subscribe([&](const engine::rx::Unit&) { ++main; });
    auto b = card->InfoButtonClicks().Subscribe([&](const engine::rx::Unit&) { ++info; });
    // A frame is run before the tap points are asked for, and another after the taps before the
    // counters are read.
    runtime.Loop().RunFrame();
    const std::optional<engine::Vector2> buy = engine::Touchscreen::TapPoint(card->GetButton()->button->gameObject());
    const std::optional<engine::Vector2> more = engine::Touchscreen::TapPoint(card->GetInfoButton()->button->gameObject());
    // Both points are optional and are dereferenced next, so the test has to stop here if either
    // button cannot be tapped.
    ASSERT_TRUE(buy && more);
    engine::Touchscreen::Tap(*buy);
    engine::Touchscreen::Tap(*more);
    runtime.Loop().RunFrame();
    EXPECT_EQ(main, 1);
    EXPECT_EQ(info, 1);
}

TEST_F(ItemCardViewTest, HorizontalPagesHoldTheCardsBySlotSize) {
    GameObject* object = GameObject::Instantiate(HorizontalItemCard::Template(), canvas);
    auto* horizontal = object->GetComponent<HorizontalItemCard>();
    using M = HorizontalItemPage::DisplayMode;
    struct Case {
        std::vector<int32_t> slots;
        std::vector<M> modes;
        std::vector<size_t> perPage;
    };
    // A page holds slot sizes up to a total of 3. Four ones fill one page and leave one card for a
    // second, which keeps the three-part layout. With {2, 1, 1, 2} the sums are 2 + 1 and 1 + 2,
    // and the doubled area is on the side of the wider card. A 3 takes a page by itself.
    for (const Case& c : {Case{{1, 1, 1, 1}, {M::ThreeEqualChilds, M::ThreeEqualChilds}, {3, 1}},
                          Case{{2, 1, 1, 2}, {M::TwoChildsLeftChildDoubled, M::TwoChildsRightChildDoubled}, {2, 2}},
                          Case{{3}, {M::OneBigChild}, {1}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.slots));
        std::vector<ItemCard*> cards;
        for (int32_t slot : c.slots) {
            ItemCardNew* card = NewCard();
            card->SetSlotSize(slot);
            cards.push_back(card);
        }
        // The same horizontal card is laid out again in each round, so pages from the round before
        // must not show up in the new list.
        horizontal->SetChilds(cards);
        ASSERT_EQ(horizontal->Pages().size(), c.modes.size());
        for (size_t i = 0; i < c.modes.size(); ++i) {
            HorizontalItemPage* page = horizontal->Pages()[i].get();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->displayMode, c.modes[i]);
            EXPECT_EQ(page->childs.size(), c.perPage[i]);
            EXPECT_EQ(page->gameObject().Parent(), horizontal->contentContainer.get());
        }
        // The first card sits in the first area, 8 units inside its edges.
        GameObject& first = cards[0]->gameObject();
        EXPECT_EQ(first.Parent(), horizontal->Pages()[0]->containers[0].get());
        // A size delta is measured against the area the card stretches over: 8 units off on either
        // side make -16.
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(first).sizeDelta().x, -16);
    }
    // Pages left over from the longest layout go a second later.
    runtime.Loop().Advance(1.5);
    size_t pagesLeft = 0;
    // The last layout, {3}, needs one page where the earlier ones needed two. Children already
    // marked as destroyed may still be listed, so they are skipped.
    for (const auto& child : horizontal->contentContainer->Children()) {
        if (!child->IsDestroyed() && child->GetComponent<HorizontalItemPage>()) ++pagesLeft;
    }
    EXPECT_EQ(pagesLeft, 1u);
}

// A boost card draws its boost content instead of the title, value and picture: the headline and
// frame in the factor's colour, the rocket, the factor and the running boost's countdown.
TEST_F(ItemCardViewTest, ABoostCardDrawsItsBoostContent) {
    ItemCardNew* card = NewCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Visible(card->boostItemContent));
    card->SetItemCardType(ItemCard::ItemCardType::BoostItem);
    card->SetTitleText("30 min");
    card->SetValueText("3x");
    card->SetBoostColor(BoostItemContent::boostItemColor::FUCHSIA);
    card->SetCountdown(9900, {"m", "s"}, true);
    ASSERT_TRUE(Visible(card->boostItemContent));
    EXPECT_FALSE(Visible(card->contentObject));
    // The card's ordinary countdown must stay hidden, as the boost content brings its own;
    // otherwise the time would be drawn twice.
    EXPECT_FALSE(card->countdownComponent->gameObject().activeInHierarchy());
    EXPECT_EQ(Shown(card->boostHeadlineText), "30 min");
    EXPECT_EQ(Shown(card->boostValueText), "3x");
    engine::Color fuchsia;
    // The colour is filled in through the out parameter, so the comparisons below mean something
    // only if parsing succeeded.
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#BC00A0", fuchsia));
    ASSERT_EQ(card->boostBorderImages.size(), 4u);
    for (const auto& edge : card->boostBorderImages) EXPECT_EQ(edge->color, fuchsia);
    EXPECT_EQ(card->boostHeadlineBackground->color, fuchsia);
    EXPECT_TRUE(card->boostRocket->gameObject().activeInHierarchy());

    TimerComponent* timer = card->boostCountdown.get();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->gameObject().activeInHierarchy());
    std::string digits;
    // The character texts are stored from the last digit to the first, so they are read backwards
    // to get "9900". Testing before decrementing lets the unsigned index visit 0 and then stop
    // without wrapping round.
    for (size_t i = timer->characterText.size(); i-- > 0;) digits += timer->characterText[i]->TextElement()->text;
    EXPECT_EQ(digits, "9900");
    ASSERT_EQ(timer->unitTexts.size(), 2u);
    EXPECT_EQ(timer->unitTexts[0]->TextElement()->text, "m");
    EXPECT_EQ(timer->unitTexts[1]->TextElement()->text, "s");
    // The first unit labels the larger field, on the left of the second.
    EXPECT_LT(engine::Touchscreen::ScreenRect(timer->unitTexts[0]->gameObject())->x,
              engine::Touchscreen::ScreenRect(timer->unitTexts[1]->gameObject())->x);

    // The same card is now taken through the opposite settings, which shows that colour, rocket
    // and timer are redrawn and not just set up once.
    card->SetBoostColor(BoostItemContent::boostItemColor::DISABLED);
    card->ShowRocket(false);
    card->SetCountdown(0, {"m", "s"}, false);
    EXPECT_FALSE(card->boostRocket->gameObject().activeInHierarchy());
    EXPECT_FALSE(timer->gameObject().activeInHierarchy());
    engine::Color grey;
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#838385", grey));
    EXPECT_EQ(card->boostHeadlineBackground->color, grey);

    // Changing the type back must swap the two contents again, so that exactly one of them is on
    // show.
    card->SetItemCardType(ItemCard::ItemCardType::ChipItem);
    EXPECT_FALSE(Visible(card->boostItemContent));
    EXPECT_TRUE(Visible(card->contentObject));
}

}  // namespace
}  // namespace game
