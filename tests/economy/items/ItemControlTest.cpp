/*
 * Covers the machinery shared by shop items: how a control routes a button press, how a card turns
 * its settings into a look, and how cards are packed into pages. The control tests use a probe
 * whose hooks just note their name, so the list of calls shows where a press ended up. A press
 * takes effect after the control has adopted a card and been shown, and until it is hidden or
 * destroyed. The look and layout tests mostly call static functions on plain values and need no
 * control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/items/GenericItemControl.h"
#include "economy/items/HorizontalItemLayout.h"
#include "economy/items/ItemCard.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "economy/items/ItemCardFixture.h"

namespace game {
namespace {

using State = GenericItemModel::ItemState;
using testing::RecordingItemCard;

// Adds nothing to the generic model but a name; the tests vary its state.
class PlainModel : public GenericItemModel {
public:
    PlainModel() { name.SetValue("probe"); }
};

// A kind that only says which hook a press reached.
class ProbeControl : public GenericItemControl {
public:
    explicit ProbeControl(GenericItemModel& model) : GenericItemControl(model) {}
    // Left empty because the tests hand over a finished card through Adopt, so there is nothing to
    // fill in.
    void InitializeItemCard() override {}
    // Binding the main button is the single subscription the probe makes. Without it no press
    // would arrive and the lists of calls would stay empty.
    void HandleItemCardSubscriptions(engine::rx::Observable<bool>) override { BindMainButton(); }
    void OnAcquireWithFiat() override { calls.push_back("fiat"); }
    void OnAcquireWithBottleCaps() override { calls.push_back("caps"); }
    void OnAcquireWithAd() override { calls.push_back("ad"); }
    void OnAcquireWithCash() override { calls.push_back("cash"); }
    void OnUseItem() override { calls.push_back("use"); }
    void OnReferenceClick() override { calls.push_back("reference"); }
    // The task is already complete when it is returned, so the free path has nothing to wait for.
    engine::Task<void> OnAcquireForFree() override {
        calls.push_back("free");
        return engine::Task<void>::CompletedTask();
    }
    void CollectAsDailyReward(bool) override {}
    std::string GetRewardValueString(bool) override { return ""; }
    void Adopt(ItemCard* card) { AdoptItemCard(card); }

    std::vector<std::string> calls;
};

// Member order matters here. The runtime is built first and destroyed last, around everything that
// uses the engine, and the control is destroyed before the model it was built on.
class ItemControlTest : public ::testing::Test {
protected:
    ItemControlTest() {
        card = engine::GameObject::Create("Card")->AddComponent<RecordingItemCard>();
        control.Adopt(card);
    }
    engine::Runtime runtime;
    PlainModel model;
    ProbeControl control{model};
    RecordingItemCard* card = nullptr;
};

TEST_F(ItemControlTest, TheMainButtonDoesWhatTheItemStateCallsFor) {
    // The calls are the hooks expected from one press; the flag says whether that press must also
    // log that the state has no action.
    struct Case {
        State state;
        std::vector<std::string> calls;
        bool logsNoAction;
    };
    // Collected and Active share the use hook. SoldOut and a value outside the enum run nothing
    // but log it, while DailyReward runs nothing and stays silent.
    const std::vector<Case> cases = {
        {State::Reference, {"reference"}, false},
        {State::BuyableWithAd, {"ad"}, false},
        {State::BuyableWithFiat, {"fiat"}, false},
        {State::BuyableWithBottleCaps, {"caps"}, false},
        {State::BuyableWithCash, {"cash"}, false},
        {State::Free, {"free"}, false},
        {State::Collected, {"use"}, false},
        {State::Active, {"use"}, false},
        {State::DailyReward, {}, false},
        {State::SoldOut, {}, true},
        {static_cast<State>(42), {}, true},
    };
    // The item is shown once for all cases. A press therefore has to follow the state as it is
    // now, not as it was when the button was bound.
    control.OnItemIsShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        control.calls.clear();
        control.SetItemState(c.state);
        // The capture starts after the state change and ends with the case, so it counts the lines
        // of this press alone.
        engine::LogCapture log;
        card->PressMainButton();
        EXPECT_EQ(control.calls, c.calls);
        EXPECT_EQ(log.Count(GenericItemControl::NO_BUTTON_ACTION), c.logsNoAction ? 1 : 0);
        // The count above covers one message; here the log must hold no line at all.
        if (c.state == State::DailyReward) {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(ItemControlTest, ACardShownTwiceKeepsOneSetOfSubscriptionsAndHidingEndsIt) {
    model.itemState.SetValue(State::BuyableWithFiat);
    card->PressMainButton();
    // Adopting the card is not enough: a press before the item is shown must be ignored.
    EXPECT_TRUE(control.calls.empty()) << "bound before it was shown";
    control.OnItemIsShown();
    // A second show without a hide in between must not bind again, or the single press below would
    // be noted twice.
    control.OnItemIsShown();
    card->PressMainButton();
    EXPECT_EQ(control.calls, std::vector<std::string>{"fiat"});
    control.OnItemIsHidden();
    card->PressMainButton();
    // Still one call, so hiding really ended the binding. Showing once more restores it and the
    // count goes to 2.
    EXPECT_EQ(control.calls.size(), 1u);
    control.OnItemIsShown();
    card->PressMainButton();
    EXPECT_EQ(control.calls.size(), 2u);
}

TEST_F(ItemControlTest, ACalendarItemIgnoresPressesEvenWhenItWasBuyable) {
    model.itemState.SetValue(State::BuyableWithBottleCaps);
    control.OnItemIsShown();
    // The button is already bound for buying at this point. Becoming a calendar item changes the
    // state, and that alone has to stop the press from spending caps.
    control.InitializeAsDailyReward(GenericItemControl::DailyRewardState::CurrentReward, 4);
    EXPECT_EQ(model.itemState.Value(), State::DailyReward);
    EXPECT_EQ(control.GetDailyRewardState(), GenericItemControl::DailyRewardState::CurrentReward);
    EXPECT_EQ(control.GetDailyRewardDay(), 4);
    card->PressMainButton();
    EXPECT_TRUE(control.calls.empty());
}

TEST_F(ItemControlTest, AControlEndingBeforeItsCardLeavesTheCardUnbound) {
    auto shortLived = std::make_unique<ProbeControl>(model);
    // The fixture's control has adopted this card as well, but was never shown and so does not
    // react to the press.
    shortLived->Adopt(card);
    shortLived->OnItemIsShown();
    // Destroying the control without hiding it first has to end its subscription, because the card
    // lives on and can still be pressed.
    shortLived.reset();
    card->PressMainButton();  // must not reach the control that is gone
    // There is no value to compare: a press that reached the destroyed control would show up as a
    // crash or in a memory checker.
    SUCCEED();
}

// The rules of what a card's settings show.
TEST(ItemCardLookTest, CountBadgeHeadlineAndButtonFollowTheSettings) {
    using C = ItemCard;
    // Both steps are plain function pointers, which works because the lambdas below capture
    // nothing.
    struct Case {
        const char* name;
        void (*set)(C::Settings&);
        void (*check)(const C::Look&);
    };
    // A count of 250 is cut to "99", 7 stays as it is and 0 hides the badge. The headline moves
    // down to 27 when a corner stands without a ribbon, and stays at 0 in the other two
    // combinations. A sold-out button has an explicit None icon and takes no press, whereas an
    // unknown button type leaves icon and colour unset and stays pressable.
    const std::vector<Case> cases = {
        {"count 250", [](C::Settings& s) { s.count = 250; },
         [](const C::Look& l) { EXPECT_TRUE(l.countShown); EXPECT_EQ(l.countText, "99"); }},
        {"count 7", [](C::Settings& s) { s.count = 7; },
         [](const C::Look& l) { EXPECT_TRUE(l.countShown); EXPECT_EQ(l.countText, "7"); }},
        {"count 0", [](C::Settings& s) { s.count = 0; }, [](const C::Look& l) { EXPECT_FALSE(l.countShown); }},
        {"corner alone", [](C::Settings& s) { s.notificationCornerStyle = C::NotificationCornerStyle::ActiveGreen; },
         [](const C::Look& l) { EXPECT_EQ(l.headlineTop, 27); EXPECT_TRUE(l.cornerGreen); EXPECT_EQ(l.cornerAlpha, 1); }},
        {"corner and ribbon",
         [](C::Settings& s) {
             // With both set, the ribbon keeps the headline at 0 even though a corner is shown,
             // and the inactive corner is drawn at half alpha.
             s.notificationCornerStyle = C::NotificationCornerStyle::InactiveGrey;
             s.ribbonStyle = C::RibbonStyle::ActiveRed;
         },
         [](const C::Look& l) { EXPECT_EQ(l.headlineTop, 0); EXPECT_FALSE(l.cornerGreen); EXPECT_EQ(l.cornerAlpha, 0.5f); }},
        {"neither", [](C::Settings&) {}, [](const C::Look& l) { EXPECT_EQ(l.headlineTop, 0); EXPECT_FALSE(l.cornerShown); }},
        {"caps button", [](C::Settings& s) { s.buttonType = C::ButtonType::PayWithCaps; },
         [](const C::Look& l) {
             EXPECT_EQ(l.buttonIcon, C::ButtonIcon::Cap);
             EXPECT_EQ(l.buttonColor, C::ButtonColor::Orange);
             EXPECT_TRUE(l.buttonInteractable);
         }},
        {"cash button", [](C::Settings& s) { s.buttonType = C::ButtonType::PayWithCash; },
         [](const C::Look& l) { EXPECT_EQ(l.buttonIcon, C::ButtonIcon::Coin); EXPECT_EQ(l.buttonColor, C::ButtonColor::Blue); }},
        {"VIP button", [](C::Settings& s) { s.buttonType = C::ButtonType::PayWithVIP; },
         [](const C::Look& l) { EXPECT_EQ(l.buttonIcon, C::ButtonIcon::Vip); EXPECT_EQ(l.buttonColor, C::ButtonColor::Green); }},
        {"sold out", [](C::Settings& s) { s.buttonType = C::ButtonType::SoldOut; },
         [](const C::Look& l) { EXPECT_EQ(l.buttonIcon, C::ButtonIcon::None); EXPECT_FALSE(l.buttonInteractable); }},
        {"unknown button type", [](C::Settings& s) { s.buttonType = static_cast<C::ButtonType>(77); },
         [](const C::Look& l) { EXPECT_FALSE(l.buttonIcon); EXPECT_FALSE(l.buttonColor); EXPECT_TRUE(l.buttonInteractable); }},
        {"boost card", [](C::Settings& s) { s.itemCardType = C::ItemCardType::BoostItem; s.showCountdown = true; },
         [](const C::Look& l) {
             // A boost card hides the normal content and sends the countdown to its own display.
             // The same showCountdown flag on another card turns on the ordinary one, so the two
             // never appear together in these cases.
             EXPECT_FALSE(l.contentShown);
             EXPECT_FALSE(l.countdownShown);
             EXPECT_TRUE(l.boostCountdownShown);
         }},
        {"countdown", [](C::Settings& s) { s.showCountdown = true; },
         [](const C::Look& l) { EXPECT_TRUE(l.countdownShown); EXPECT_FALSE(l.boostCountdownShown); }},
        {"plain", [](C::Settings& s) { s.isPlain = true; },
         [](const C::Look& l) { EXPECT_EQ(l.plainScale, 0.9f); EXPECT_EQ(l.plainAlpha, 0.75f); }},
        {"not plain", [](C::Settings&) {}, [](const C::Look& l) { EXPECT_FALSE(l.plainScale); }},
        {"green premium", [](C::Settings& s) { s.backgroundColor = C::BackgroundColors::PREMIUM_GREEN; },
         [](const C::Look& l) { EXPECT_TRUE(l.dashesGreen); }},
        {"strips 28", [](C::Settings& s) { s.stripsStyle = C::StripsStyle::Active28; },
         [](const C::Look& l) { EXPECT_TRUE(l.stripsShown); EXPECT_EQ(l.stripsVariant, 28); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from default settings, so a check sees the effect of its own change
        // alone.
        C::Settings settings;
        c.set(settings);
        // The two numbers are the lengths of the caps and chips picture lists.
        c.check(C::LookOf(settings, 6, 6));
    }
}

TEST(ItemCardLookTest, TheContentPictureFollowsTypeAndPackageSize) {
    using C = ItemCard;
    using S = C::PackageSize;
    // With six pictures the index is the size; with three it is rounded half to even.
    for (int size = 0; size <= 5; ++size) EXPECT_EQ(C::PictureIndex(static_cast<S>(size), 6), static_cast<size_t>(size));
    const std::vector<size_t> ofThree = {0, 0, 1, 1, 2, 2};  // 0, 0.4, 0.8, 1.2, 1.6, 2
    for (int size = 0; size <= 5; ++size) EXPECT_EQ(C::PictureIndex(static_cast<S>(size), 3), ofThree[size]) << size;
    // The index scales the size, 0 to 5, onto the last picture: 5 x 4 / 5 = 4.
    EXPECT_EQ(C::PictureIndex(S::XXL, 5), 4u);
    // An empty list also gives 0, which is not a valid index into it, so a caller has to check for
    // pictures first.
    EXPECT_EQ(C::PictureIndex(S::M, 0), 0u);

    C::Settings chips;
    chips.itemCardType = C::ItemCardType::ChipItem;
    chips.packageSize = S::XXL;
    const C::Look chipLook = C::LookOf(chips, 6, 2);
    EXPECT_EQ(chipLook.contentFamily, C::ContentFamily::Chips);
    // The largest size with two chip pictures gives 5 x 1 / 5 = 1, the last one.
    EXPECT_EQ(chipLook.pictureIndex, 1u) << "a short chip list shows its last picture";
    C::Settings caps = chips;
    caps.itemCardType = C::ItemCardType::BottleCapsItem;
    EXPECT_EQ(C::LookOf(caps, 6, 2).contentFamily, C::ContentFamily::Caps);
    // Same size and same lists, but a caps card counts against the six caps pictures and so
    // reaches 5.
    EXPECT_EQ(C::LookOf(caps, 6, 2).pictureIndex, 5u);
    C::Settings vip = chips;
    vip.itemCardType = C::ItemCardType::VipItem;
    // A type that is neither chips nor caps gets Keep instead of one of the two picture families.
    EXPECT_EQ(C::LookOf(vip, 6, 2).contentFamily, C::ContentFamily::Keep);
}

TEST(ItemCardLookTest, ASoldOutCardTakesNoPress) {
    engine::Runtime runtime;
    auto* card = engine::GameObject::Create("Card")->AddComponent<RecordingItemCard>();
    // Declared before the subscription that captures it by reference, so it is still there when
    // the subscription ends.
    int presses = 0;
    auto sub = card->MainButtonClicks().Subscribe([&](const engine::rx::Unit&) { ++presses; });
    // No control is involved, so it is the card itself that swallows the press.
    card->SetButtonType(ItemCard::ButtonType::SoldOut);
    card->PressMainButton();
    EXPECT_EQ(presses, 0);
    // The subscription made at the start must work again once the button is usable, without
    // subscribing anew.
    card->SetButtonType(ItemCard::ButtonType::PayWithFiat);
    card->PressMainButton();
    EXPECT_EQ(presses, 1);
    // Every setter redraws; the last look drawn is the current one.
    ASSERT_FALSE(card->drawn.empty());
    EXPECT_EQ(card->drawn.back(), card->CurrentLook());
}

TEST(HorizontalItemLayoutTest, CardsArePackedIntoPagesOfThreeSlots) {
    using M = HorizontalItemLayout::DisplayMode;
    using P = HorizontalItemLayout::Page;
    // The input is the slot width of each card; the pages list card positions, not widths.
    struct Case {
        std::vector<int32_t> slots;
        std::vector<P> pages;
    };
    // Cards keep their order and a page closes when the next one no longer fits. In 1, 1, 2 the
    // first two cards take two slots and the double would make four, so it opens a page of its
    // own. That lone double uses the left-doubled mode with one card, and two singles keep the
    // mode for three equal cards.
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, {{M::ThreeEqualChilds, {0, 1, 2}}, {M::ThreeEqualChilds, {3}}}},
        {{2, 1, 1, 2}, {{M::TwoChildsLeftChildDoubled, {0, 1}}, {M::TwoChildsRightChildDoubled, {2, 3}}}},
        {{3, 1, 2}, {{M::OneBigChild, {0}}, {M::TwoChildsRightChildDoubled, {1, 2}}}},
        {{1, 1, 2}, {{M::ThreeEqualChilds, {0, 1}}, {M::TwoChildsLeftChildDoubled, {2}}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.slots));
        const std::vector<P> pages = HorizontalItemLayout::Pack(c.slots);
        // The loop indexes the expected pages by the actual count, so differing lengths have to
        // end the test first.
        ASSERT_EQ(pages.size(), c.pages.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].mode, c.pages[i].mode) << i;
            EXPECT_EQ(pages[i].cards, c.pages[i].cards) << i;
        }
    }
    // The doubled card takes the left two thirds and the single one the rest. The areas end at
    // 0.6666 and start at 0.6667, so they do not overlap, and the third area is switched off.
    const auto left = HorizontalItemLayout::AreasOf(M::TwoChildsLeftChildDoubled);
    EXPECT_EQ(left[0], (HorizontalItemLayout::Area{0, 0.6666f, true}));
    EXPECT_EQ(left[1], (HorizontalItemLayout::Area{0.6667f, 1, true}));
    EXPECT_FALSE(left[2].shown);
}

}  // namespace
}  // namespace game
