/*
 * Checks the permanent packages from three sides: the flags that record what the player owns, the
 * shop card that sells a package, and the small JSON record that names one. VipItemsTest loads a
 * VIPManager and hands it to the fake item environment, so that the card controls work against its
 * flags. A control is taken through loading and showing before a button on its card is pressed,
 * and the environment records purchases and opened offers. Banners come and go with the game time
 * that a test advances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/savegame/TestGame.h"
#include "core/state/InfoBanners.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/shop/VIPItemTinyModel.h"
#include "economy/shop/VIPManager.h"
#include "economy/shop/VipItemControl.h"

namespace game {
namespace {

using V = IAPManager::VipPackage;
using B = ItemCardTypes::BackgroundColors;
using testing::FakeItemEnvironment;
using testing::RecordingItemCard;

// The id is the name with app. in front, so VipConfig("package") has the id app.package, the same
// as the product given to the model next to it.
IAPManager::IapProductConfig VipConfig(const std::string& name) {
    IAPManager::IapProductConfig config;
    config.id = "app." + name;
    config.name = name;
    config.productCategory = IAPManager::ProductCategory::Vip;
    config.productType = IAPManager::ProductType::NonConsumable;
    config.payoutAmount = 1;
    config.isEnabled = true;
    config.packageSize = ItemCardTypes::PackageSize::XL;
    config.slotSize = 3;
    return config;
}

class VipItemsTest : public testing::TestGame {
protected:
    VipItemsTest() {
        ItemEnvironments::SetCurrent(env);
        // The manager is loaded before a test touches its flags, and Forget fails the test if the
        // loading has not completed at once.
        Forget(vip.OnLoaded());
        // The environment gets a plain pointer to a member, so the destructor withdraws the
        // environment before vip is destroyed.
        env->vip = &vip;
    }
    ~VipItemsTest() override { ItemEnvironments::SetCurrent(nullptr); }

    // ASSERT_TRUE returns from the function it stands in, which GoogleTest allows only in void
    // functions and not in a constructor, hence this helper.
    static void Forget(engine::Task<void> task) { ASSERT_TRUE(task.IsCompleted()); }

    std::shared_ptr<FakeItemEnvironment> env = std::make_shared<FakeItemEnvironment>();
    VIPManager vip;
};

TEST_F(VipItemsTest, TheFourFlagsAreSavedUnderVipManagerFalseInAFreshGame) {
    // The values are read from the store and not from the manager, so a save has to come first,
    // here and again after the change below.
    Store().Save();
    for (const char* key : {"VIPManager.hasPermanentIncomeBoost", "VIPManager.hasPermanentIdleCashBoost",
                            "VIPManager.hasPermanentVIP", "VIPManager.hasPermanentNoWaitingTimes"}) {
        SCOPED_TRACE(key);
        // The null default tells a stored false from a missing key: a missing key would come back
        // as null and fail is_boolean.
        const nlohmann::ordered_json saved = Store().GetValueOrDefault(key, nullptr);
        ASSERT_TRUE(saved.is_boolean());
        EXPECT_FALSE(saved.get<bool>());
    }
    vip.SetHasVipFunction(V::PermanentIdleCashBoost, true);
    EXPECT_TRUE(vip.GetHasPermanentIdleCashBoost()->Value());
    EXPECT_TRUE(vip.GetHasVipFunction(V::PermanentIdleCashBoost));
    // Setting one flag must leave the others alone, even though PermanentVip includes the idle
    // cash boost.
    EXPECT_FALSE(vip.GetHasVipFunction(V::PermanentVip));
    Store().Save();
    EXPECT_EQ(Store().GetValueOrDefault("VIPManager.hasPermanentIdleCashBoost", nullptr), true);
}

// VIP covers the packages asked for here, so once it is owned they are refused. The reverse does
// not hold: a player with the three single packages can still buy VIP, and owning the income boost
// does not block the idle cash boost.
TEST_F(VipItemsTest, AnOwnedPackageIsRefusedWithItsBannerAndNothingIsBought) {
    struct Case {
        const char* name;
        std::vector<V> owned;
        V package;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"nothing owned", {}, V::PermanentIncomeBoost, false},
        {"VIP owned, income boost asked", {V::PermanentVip}, V::PermanentIncomeBoost, true},
        {"VIP owned, VIP asked", {V::PermanentVip}, V::PermanentVip, true},
        {"VIP owned, no waiting asked", {V::PermanentVip}, V::PermanentNoBarrierWaitingTimes, true},
        {"income boost owned, idle cash asked", {V::PermanentIncomeBoost}, V::PermanentIdleCashBoost, false},
        {"income boost owned, income boost asked", {V::PermanentIncomeBoost}, V::PermanentIncomeBoost, true},
        {"the three owned, VIP asked",
         {V::PermanentIncomeBoost, V::PermanentIdleCashBoost, V::PermanentNoBarrierWaitingTimes}, V::PermanentVip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so flags left by the previous case must go before the new
        // ones are set.
        for (V p : {V::PermanentIncomeBoost, V::PermanentIdleCashBoost, V::PermanentVip, V::PermanentNoBarrierWaitingTimes})
            vip.SetHasVipFunction(p, false);
        for (V p : c.owned) vip.SetHasVipFunction(p, true);
        env->purchased.clear();
        Advance(2);  // earlier banners go
        VipItemModel model("Package", c.package, InAppStore::Product{"app.package", "9,99 €", true}, VipConfig("package"));
        VipItemControl control(model);
        control.OnLoaded();
        control.OnItemIsShown();
        // The press comes after loading and showing, as the card's buttons are meant to work while
        // the item is shown.
        control.GetItemCard()->PressMainButton();
        if (c.refused) {
            EXPECT_TRUE(env->purchased.empty());
            EXPECT_EQ(InfoBanners::Shown(), std::vector<std::string>{VipItemControl::ALREADY_OWNED});
            // The banner is still up after 1.4 s and gone after 1.6 s, which is why the 2 s at the
            // head of the loop are enough to clear it.
            Advance(1.4);
            EXPECT_EQ(InfoBanners::Shown().size(), 1u);
            Advance(0.2);
            EXPECT_TRUE(InfoBanners::Shown().empty());
        } else {
            // The purchase is recorded under the product id of the model.
            EXPECT_EQ(env->purchased, std::vector<std::string>{"app.package"});
            EXPECT_TRUE(InfoBanners::Shown().empty());
        }
    }
}

TEST_F(VipItemsTest, ThePremiumCardShowsTheEntitlementsLinesAndColour) {
    // Each row holds what differs between the packages. The loop also checks what they share, such
    // as the button types and the XL size that comes from VipConfig.
    struct Case {
        V package;
        std::vector<std::string> lines;
        B background;
        IconTypes::IconId icon;
    };
    const std::vector<Case> cases = {
        {V::PermanentIncomeBoost, {"2x income", "forever", "less ads", "500 bottle caps"}, B::PREMIUM_RED,
         IconTypes::IconId::VipIncomeBoost},
        {V::PermanentIdleCashBoost, {"2x idle cash", "forever", "250 bottle caps"}, B::PREMIUM_BLUE,
         IconTypes::IconId::VipIdleCashBoost},
        {V::PermanentVip, {"no ads forever", "2x income", "2x idle cash", "no waiting times", "and more..."},
         B::PREMIUM_BLACK, IconTypes::IconId::VipPermanent},
        {V::PermanentNoBarrierWaitingTimes, {"pass barriers ad-free", "skip land barriers", "skip water barriers"},
         B::PREMIUM_GREEN, IconTypes::IconId::VipNoWaitingTimes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.package));
        VipItemModel model("Permanent", c.package, InAppStore::Product{"app.p", "9,99 €", true}, VipConfig("p"));
        VipItemControl control(model);
        control.OnLoaded();
        // A premium card is filled when it is shown.
        EXPECT_TRUE(control.GetItemCard()->GetSettings().featureList.empty());
        control.OnItemIsShown();
        const ItemCard::Settings& s = control.GetItemCard()->GetSettings();
        EXPECT_EQ(s.featureList, c.lines);
        EXPECT_EQ(s.backgroundColor, c.background);
        EXPECT_EQ(s.contentIcon, c.icon);
        // The price is the product's own text, passed on unchanged.
        EXPECT_EQ(s.buttonText, "9,99 €");
        EXPECT_EQ(s.infoButtonText, "Info");
        EXPECT_EQ(s.buttonType, ItemCard::ButtonType::PayWithFiat);
        EXPECT_EQ(s.itemCardType, ItemCard::ItemCardType::VipItem);
        EXPECT_EQ(s.packageSize, ItemCardTypes::PackageSize::XL);
        EXPECT_EQ(s.ribbonStyle, ItemCard::RibbonStyle::Hidden);
    }
    // A value outside the four leaves lines and colour as they were.
    VipItemModel odd("Odd", static_cast<V>(9), InAppStore::Product{"app.odd", "1 €", true}, VipConfig("odd"));
    VipItemControl oddControl(odd);
    auto* card = engine::GameObject::Create("Card")->AddComponent<RecordingItemCard>();
    // Both marks are set before the control gets the card, so a write by the control would show.
    // The colour does not occur in the table above, which rules out a chance match.
    card->SetFeatureList({"kept"});
    card->SetBackgroundColor(B::PREMIUM_PLAIN_RED);
    oddControl.SetItemCard(card);
    EXPECT_EQ(card->GetSettings().featureList, std::vector<std::string>{"kept"});
    EXPECT_EQ(card->GetSettings().backgroundColor, B::PREMIUM_PLAIN_RED);

    // The info button opens the package's product offer, while shown.
    oddControl.OnItemIsShown();
    card->PressInfoButton();
    oddControl.OnItemIsHidden();
    // This press must go unheard: one recorded offer for two presses shows that hiding the item
    // ends its reaction to the button.
    card->PressInfoButton();
    EXPECT_EQ(env->offersOpened, std::vector<std::string>{"app.odd"});
}

// A plain TEST without the fixture, so it creates the engine runtime itself.
TEST(VipRecordTest, ReadsWritesComparesAndNamesEntitlements) {
    engine::Runtime runtime;
    const VIPItemTinyModel permanentVip(V::PermanentVip, true, "");
    // The comparison is made on text, so the order of the keys counts as well as their values.
    EXPECT_EQ(permanentVip.JsonValue().dump(), R"({"sub_category":"PermanentVip","is_permanent":true,"duration":""})");
    // The package name is enough to read a record; the missing fields become not permanent and an
    // empty duration.
    const VIPItemTinyModel read(nlohmann::ordered_json::parse(R"({"sub_category":"PermanentIncomeBoost"})"));
    EXPECT_EQ(read.ItemType, V::PermanentIncomeBoost);
    EXPECT_FALSE(read.ItemPermanent);
    EXPECT_EQ(read.ItemDuration, "");
    // A name that is no package raises an error and does not fall back to a default.
    EXPECT_THROW(VIPItemTinyModel(nlohmann::ordered_json::parse(R"({"sub_category":"Forever"})")), std::invalid_argument);

    const VIPItemTinyModel weekA(V::PermanentVip, false, "7 days");
    const VIPItemTinyModel weekB(V::PermanentVip, false, "14 days");
    // Equality looks at the package and at permanence but ignores the duration: 7 days equals 14
    // days, while the permanent package differs. A null pointer compares as unequal.
    EXPECT_TRUE(weekA.Equals(&weekB));
    EXPECT_FALSE(weekA.Equals(&permanentVip));
    EXPECT_FALSE(weekA.Equals(nullptr));

    // A timed package puts its duration in front of VIP, while the permanent ones below have fixed
    // names.
    EXPECT_EQ(weekA.ToString(), "7 days VIP");
    EXPECT_EQ(VIPItemTinyModel(V::PermanentNoBarrierWaitingTimes, true, "").ToString(), "No More Ads");
    EXPECT_EQ(VIPItemTinyModel(V::PermanentIdleCashBoost, true, "").ToString(), "Permanent Idle Cash Boost");
    EXPECT_EQ(permanentVip.ToString(), "Permanent VIP");
    // The timed package gets the general Vip icon, unlike the permanent boost on the next line.
    EXPECT_EQ(weekA.GetIcon(), IconTypes::IconId::Vip);
    EXPECT_EQ(VIPItemTinyModel(V::PermanentIncomeBoost, true, "").GetIcon(), IconTypes::IconId::VipIncomeBoost);
}

}  // namespace
}  // namespace game
