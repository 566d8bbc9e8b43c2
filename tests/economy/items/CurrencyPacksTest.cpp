/*
 * Presses, collects or loads chip and bottle-cap items and checks what that does to the balances,
 * the raised events, the banners and the card's settings. The fixture makes two fakes current: one
 * lends the items its counters and records store purchases, the other turns currency events into
 * comparable records. A press needs a fixed order: build model and control, hand over the card,
 * show the item, then press. Balances, event list and banners live as long as the test, so a loop
 * has to reset them or measure against an earlier count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "core/state/InfoBanners.h"
#include "core/values/Price.h"
#include "economy/items/BottleCapsItemControl.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/items/QuantityTinyModels.h"
#include "economy/wallets/WalletEnvironment.h"
#include "services/events/ChipsEvent.h"
#include "services/events/SupercashEvent.h"

namespace game {
namespace {

using Type = GameEvent::EventType;
using State = GenericItemModel::ItemState;
using Size = ItemCardTypes::PackageSize;
using testing::FakeItemEnvironment;
using testing::RecordingItemCard;

// Both fakes report this one chain, so an expected event can name it without caring which of them
// the id came from.
const PcId ON_SCREEN(GenericWorldTypes::WorldTheme::Quenchola, GenericProductionChainTypes::PcTheme::CherryQuenchola);

// Holds the parts of an event that outlive the RaiseEvent call. The defaulted equality compares
// all four fields, and comparing two vectors of these also checks the number and order of the
// events.
struct Raised {
    Type type;
    int64_t amount;
    std::string item;
    std::optional<PcId> pcId;
    bool operator==(const Raised&) const = default;
};

// Stands in for the wallets' surroundings, with no internet and a fixed chain. An event that is
// neither a supercash nor a chips event is dropped, so a matching list proves nothing about other
// kinds.
class EventsEnvironment : public WalletEnvironment {
public:
    bool InternetAvailable() const override { return false; }
    std::optional<PcId> ChainOnScreen() const override { return ON_SCREEN; }
    void RaiseEvent(const GameEvent& e) override {
        // The event arrives as its base type, while amount, item and chain sit in the derived
        // classes, so the dynamic type decides which fields are read.
        if (const auto* s = dynamic_cast<const SupercashEvent*>(&e)) {
            raised.push_back({e.eventType, s->supercashValue, wallet::ItemText(s->item), s->pcId});
        } else if (const auto* c = dynamic_cast<const ChipsEvent*>(&e)) {
            raised.push_back({e.eventType, static_cast<int64_t>(c->chipsValue), wallet::ItemText(c->item), c->pcId});
        }
    }
    std::vector<Raised> raised;
};

// The id is the name with "app." in front: "chips_100" becomes "app.chips_100", the same id the
// test gives the store product it pairs with this config. The payout is the amount of currency in
// the pack, so 1500 here is drawn as "1500" on a caps card.
IAPManager::IapProductConfig Config(const std::string& name, IAPManager::ProductCategory category, int32_t payout) {
    IAPManager::IapProductConfig config;
    config.id = "app." + name;
    config.name = name;
    config.productCategory = category;
    config.payoutAmount = payout;
    config.isEnabled = true;
    return config;
}

class CurrencyPacksTest : public testing::TestGame {
protected:
    CurrencyPacksTest() {
        // The members are already built when this body runs, so both pointers are set. The
        // counters below were therefore constructed before these environments became current.
        WalletEnvironments::SetCurrent(events);
        ItemEnvironments::SetCurrent(env);
        // The environment gets the plain addresses of the fixture's counters and does not own
        // them, so it must not be used once the fixture is gone.
        env->supercash = &caps;
        env->chips = &chips;
        env->chainOnScreen = ON_SCREEN;
        card = engine::GameObject::Create("Card")->AddComponent<RecordingItemCard>();
    }
    // The body runs before the members are destroyed. Clearing the current environments here keeps
    // later code from reaching counters that no longer exist.
    ~CurrencyPacksTest() override {
        ItemEnvironments::SetCurrent(nullptr);
        WalletEnvironments::SetCurrent(nullptr);
    }

    // The fixture keeps its own handle on both fakes, because the tests read the recorded events
    // and purchases back from them.
    std::shared_ptr<EventsEnvironment> events = std::make_shared<EventsEnvironment>();
    std::shared_ptr<FakeItemEnvironment> env = std::make_shared<FakeItemEnvironment>();
    // Some tests never set a balance and expect 0 at the end, so both counters have to start
    // empty.
    SupercashCounter caps{"general.supercash", 0};
    ChipsCounter chips{"general.chips", 0};
    RecordingItemCard* card = nullptr;
};

TEST_F(CurrencyPacksTest, ChipsBoughtWithCapsArriveOnlyWhenTheCapsArePaid) {
    struct Case {
        int64_t balance;
        bool bought;
    };
    // The cases sit around the price of 250: 249 is one cap short, 250 pays down to exactly 0, and
    // 1000 leaves 750.
    for (const Case c : {Case{249, false}, Case{250, true}, Case{1000, true}}) {
        SCOPED_TRACE(c.balance);
        caps.SetValue(c.balance);
        // Without this reset the third case would end with 100 chips, 50 of them from the second
        // case.
        chips.SetValue(0);
        // The list is emptied after both balances are set, so whatever setting them might raise is
        // not counted as part of the purchase.
        events->raised.clear();
        ChipItemModel model("50 Chips", Price(Price::CurrencyType::BottleCaps, int64_t{250}), 50);
        ChipItemControl control(model);
        // The card must be in place before the item is shown, since showing is what connects the
        // button to the control.
        control.SetItemCard(card);
        control.OnItemIsShown();
        // No game time passes inside the loop, so the banner of the 250 case is still up when the
        // 1000 case starts. Comparing with the count before the press keeps the cases independent.
        const size_t bannersBefore = InfoBanners::Shown().size();
        card->PressMainButton();
        if (c.bought) {
            EXPECT_EQ(caps.Value(), c.balance - 250);
            EXPECT_EQ(chips.Value(), 50);
            // Paying comes first and the chips second. The spending event names the item,
            // "Chips50", while the gain carries an empty item text.
            EXPECT_EQ(events->raised, (std::vector<Raised>{{Type::SupercashSpendingChipItem, 250, "Chips50", ON_SCREEN},
                                                          {Type::ChipsPurchaseBottleCaps, 50, "", ON_SCREEN}}));
            ASSERT_EQ(InfoBanners::Shown().size(), bannersBefore + 1);
            EXPECT_EQ(InfoBanners::Shown().back(), "+50 chips");
        } else {
            EXPECT_EQ(caps.Value(), c.balance);
            EXPECT_EQ(chips.Value(), 0);
            // A refused purchase still raises one event, and its amount is the full price of 250,
            // not the single cap that was missing.
            EXPECT_EQ(events->raised, (std::vector<Raised>{{Type::NotEnoughSupercash, 250, "Chips50", ON_SCREEN}}));
            EXPECT_EQ(InfoBanners::Shown().size(), bannersBefore);
        }
        // The three cases share one card, so this control has to let go of the button before the
        // next one binds to it.
        control.OnItemIsHidden();
    }
    // The banner goes after 1.5 s of game time.
    Advance(1.6);
    // Two cases bought something, so two banners must have run out by now.
    EXPECT_TRUE(InfoBanners::Shown().empty());
}

// A negative price read from outside buys nothing and never mints caps; a pack priced in another
// currency is no chips-for-caps pack.
TEST_F(CurrencyPacksTest, APackWithoutAValidCapPriceBuysNothing) {
    // 100 caps would cover a price of 10, so the second pack is refused for its currency and not
    // for lack of money. Paying -50 by plain subtraction would raise the balance to 150, which the
    // check in the loop would catch.
    caps.SetValue(100);
    const std::vector<Price> prices = {Price(Price::CurrencyType::BottleCaps, int64_t{-50}),
                                       Price(Price::CurrencyType::Cash, int64_t{10})};
    for (const Price& price : prices) {
        SCOPED_TRACE(price.ToString());
        ChipItemModel model("Chips", price, 50);
        ChipItemControl control(model);
        control.SetItemCard(card);
        control.OnItemIsShown();
        card->PressMainButton();
        control.OnItemIsHidden();
        EXPECT_EQ(caps.Value(), 100);
        EXPECT_EQ(chips.Value(), 0);
    }
    EXPECT_TRUE(InfoBanners::Shown().empty());
    // A store pack without its product asks no store.
    BottleCapsItemModel reward("Caps", 200, Size::M, "", 1, State::BuyableWithFiat);
    // The hook is called directly, with no card and no press. The model was built without a store
    // product, so nothing may reach the list of purchases.
    BottleCapsItemControl control(reward);
    control.OnAcquireWithFiat();
    EXPECT_TRUE(env->purchased.empty());
}

// Collecting pays without a card and without the item ever being shown; neither control gets one
// here.
TEST_F(CurrencyPacksTest, ADailyRewardCollectDoublesWithTheAdBoost) {
    BottleCapsItemModel capsReward("Caps", 200);
    BottleCapsItemControl capsControl(capsReward);
    ChipItemModel chipsReward("Chips", Price(Price::CurrencyType::BottleCaps, int64_t{0}), 30);
    ChipItemControl chipsControl(chipsReward);
    // Asking for the text must not pay anything. The balances below match the three collects
    // alone: had the chip text paid its 30, the chips would be 120 instead of 90.
    EXPECT_EQ(capsControl.GetRewardValueString(true), "400");
    EXPECT_EQ(chipsControl.GetRewardValueString(false), "30");

    capsControl.CollectAsDailyReward(true);
    chipsControl.CollectAsDailyReward(true);
    chipsControl.CollectAsDailyReward(false);
    EXPECT_EQ(caps.Value(), 400);
    // The boosted collect pays 30 x 2 = 60 and the plain one 30. Collecting twice from the same
    // control pays twice, so guarding against a repeat is up to the caller.
    EXPECT_EQ(chips.Value(), 90);
    // Caps and chips report a daily reward with different event types, and the amounts are those
    // after doubling.
    EXPECT_EQ(events->raised, (std::vector<Raised>{{Type::ObtainSupercashRewardDailyReward, 400, "", ON_SCREEN},
                                                  {Type::CollectDailyReward, 60, "", ON_SCREEN},
                                                  {Type::CollectDailyReward, 30, "", ON_SCREEN}}));
}

TEST_F(CurrencyPacksTest, TheCardIsFilledByKindAndState) {
    const InAppStore::Product product{"app.bottlecaps_1500", "4,99 €", true};
    using C = ItemCard;
    // The table below fills this by position. The five texts run button, title, value, ribbon,
    // corner, and swapping two of them would still compile.
    struct Expected {
        std::string button, title, value, ribbon, corner;
        C::ButtonType buttonType;
        C::ItemCardType type;
        C::RibbonStyle ribbonStyle;
        C::NotificationCornerStyle cornerStyle;
        Size size;
    };
    // Caps from the store with a highlight: red ribbon, price on the button, the caps as value.
    BottleCapsItemModel capsPack("1500 bottle caps", product, Config("bottlecaps_1500", IAPManager::ProductCategory::BottleCaps, 1500),
                                 Size::S, "Best Seller");
    // No card is handed over here: loading creates one from the environment's template. The
    // assertion after it stops the test before a null card is read.
    BottleCapsItemControl capsControl(capsPack);
    capsControl.OnLoaded();
    ASSERT_NE(capsControl.GetItemCard(), nullptr);
    // Chips for caps with a highlight: green corner, the cap price on the button, no value.
    ChipItemModel chipPack("100 Chips", Price(Price::CurrencyType::BottleCaps, int64_t{450}), 100, Size::L, "Top");
    ChipItemControl chipControl(chipPack);
    chipControl.OnLoaded();
    // Chips from the store without a highlight.
    ChipItemModel chipStore("Chips pack", InAppStore::Product{"app.chips_100", "1,99 €", true},
                            Config("chips_100", IAPManager::ProductCategory::Chips, 100));
    // No size was given for this pack, and the table expects M for it.
    ChipItemControl chipStoreControl(chipStore);
    chipStoreControl.OnLoaded();

    // The same kind of highlight text lands in different places: on the ribbon for the caps pack,
    // in the corner for the chips pack. The field that is not used must stay empty and hidden.
    const std::vector<std::pair<const GenericItemControl*, Expected>> cases = {
        {&capsControl, {"4,99 €", "1500 bottle caps", "1500", "Best Seller", "", C::ButtonType::PayWithFiat,
                        C::ItemCardType::BottleCapsItem, C::RibbonStyle::ActiveRed, C::NotificationCornerStyle::Hidden, Size::S}},
        {&chipControl, {"450", "100 Chips", "", "", "Top", C::ButtonType::PayWithCaps, C::ItemCardType::ChipItem,
                        C::RibbonStyle::Hidden, C::NotificationCornerStyle::ActiveGreen, Size::L}},
        {&chipStoreControl, {"1,99 €", "Chips pack", "", "", "", C::ButtonType::PayWithFiat, C::ItemCardType::ChipItem,
                             C::RibbonStyle::Hidden, C::NotificationCornerStyle::Hidden, Size::M}},
    };
    for (const auto& [control, e] : cases) {
        SCOPED_TRACE(e.title);
        const C::Settings& s = control->GetItemCard()->GetSettings();
        EXPECT_EQ(s.buttonText, e.button);
        EXPECT_EQ(s.titleText, e.title);
        EXPECT_EQ(s.valueText, e.value);
        EXPECT_EQ(s.ribbonText, e.ribbon);
        EXPECT_EQ(s.notificationCornerText, e.corner);
        EXPECT_EQ(s.buttonType, e.buttonType);
        EXPECT_EQ(s.itemCardType, e.type);
        EXPECT_EQ(s.ribbonStyle, e.ribbonStyle);
        EXPECT_EQ(s.notificationCornerStyle, e.cornerStyle);
        EXPECT_EQ(s.packageSize, e.size);
    }

    // A calendar reward (Free) and a calendar day leave their card as it was.
    for (State state : {State::Free, State::DailyReward, State::Collected}) {
        BottleCapsItemModel reward("Caps", 200, Size::M, "", 1, state);
        BottleCapsItemControl rewardControl(reward);
        // A new recording card per state starts with an empty list. Its setters redraw and each
        // redraw is recorded, so an empty list means that nothing was set on it.
        auto* untouched = engine::GameObject::Create("Untouched")->AddComponent<RecordingItemCard>();
        rewardControl.SetItemCard(untouched);
        EXPECT_TRUE(untouched->drawn.empty()) << static_cast<int>(state);
    }

    // The store packs' buttons start their store purchase; the card itself grants nothing.
    capsControl.OnItemIsShown();
    chipStoreControl.OnItemIsShown();
    capsControl.GetItemCard()->PressMainButton();
    chipStoreControl.GetItemCard()->PressMainButton();
    // The fake store notes the product id and pays nothing out, so any caps or chips in the
    // wallets would have come from the control itself.
    EXPECT_EQ(env->purchased, (std::vector<std::string>{"app.bottlecaps_1500", "app.chips_100"}));
    EXPECT_EQ(caps.Value(), 0);
    EXPECT_EQ(chips.Value(), 0);
}

TEST_F(CurrencyPacksTest, ACopyShowsTheSamePackageOnASecondCard) {
    const InAppStore::Product product{"app.bottlecaps_250", "0,99 €", true};
    BottleCapsItemModel pack("250 caps", product, Config("bottlecaps_250", IAPManager::ProductCategory::BottleCaps, 250),
                             Size::XS, "", 1);
    // Renaming after construction shows that the copy takes the model's current name and not the
    // one it was built with.
    pack.name.SetValue("renamed");
    auto copy = pack.GetCopy();
    EXPECT_EQ(copy->name.Value(), "renamed");
    EXPECT_EQ(copy->bottleCapsValue.Value(), 250);
    EXPECT_EQ(copy->priceTag, "0,99 €");
    EXPECT_EQ(copy->packageSize, Size::XS);
    // The next line dereferences the product, so a missing one has to end the test here.
    ASSERT_TRUE(copy->purchaseProduct);
    EXPECT_EQ(copy->purchaseProduct->id, "app.bottlecaps_250");

    ChipItemModel chipPack("50 Chips", Price(Price::CurrencyType::BottleCaps, int64_t{250}), 50);
    EXPECT_EQ(chipPack.slotSize, 0);
    auto chipCopy = chipPack.GetCopy();
    EXPECT_EQ(chipCopy->ChipsAmount(), 50);
    EXPECT_EQ(chipCopy->price->ToValueString(), chipPack.price->ToValueString());
}

TEST(CurrencyRecordsTest, TextsNameTheQuantityAndTheCurrency) {
    // These tests have no fixture, so the engine runtime is created locally and lives until the
    // end of the test.
    engine::Runtime runtime;
    EXPECT_EQ(ChipsItemTinyModel(10).ToString(), "10 Chips");
    // Passing false leaves the currency word out and keeps the bare number.
    EXPECT_EQ(ChipsItemTinyModel(10).ToString(false), "10");
    EXPECT_EQ(BottleCapsItemTinyModel(250).ToString(), "250 bottle caps");
    EXPECT_EQ(BottleCapsItemTinyModel(1).GetIcon(), IconTypes::IconId::BottleCaps);
    EXPECT_EQ(ChipsItemTinyModel(1).GetIcon(), IconTypes::IconId::Chips);
}

}  // namespace
}  // namespace game
