/*
 * Loads the game's shared sprites and finds the one for a reward, a VIP package, an icon id or a
 * name. The builder in Template fills the sprite fields, and BuildLookups copies them into maps
 * that the getters search. BuildLookups therefore has to run after the fields are filled, and a
 * field changed later does not reach the maps until it runs again. Ids, names and VIP packages
 * without an entry give null, whereas an unknown reward type gives the cash icon.
 */
#include "ui/views/widgets/Icons.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {
namespace {

// Index 0 for the smallest packages, never beyond the list's last entry.
Icons::Sprite Graded(const std::vector<Icons::Sprite>& list, size_t index) {
    // The list must not be empty: size() - 1 would wrap around to a huge number and the access
    // would run past the end. GetRelatedSprite tests for that first. With two entries, index 2
    // gives entry 1.
    return list[std::min(index, list.size() - 1)];
}

void LogWrongPackage() {
    engine::Log::Error("Something went wrong getting the related sprite");
}

}  // namespace

void Icons::BuildLookups() {
    using V = IAPManager::VipPackage;
    // Filled first because iconsLookup below reads three of its entries. There operator[] would
    // quietly insert an empty sprite for a key missing here, so removing a package from this map
    // also blanks its name entry.
    vipIconsDict = {
        {V::PermanentIncomeBoost, specialOffer2},
        {V::PermanentIdleCashBoost, specialOffer1},
        {V::PermanentVip, vipIcon},
        {V::PermanentNoBarrierWaitingTimes, wateringCan},
    };
    // The keys are the names LookupIcon accepts, not file names: "send_mail_icon" gives mailIcon,
    // which is loaded from "Icons/mail_icon".
    iconsLookup = {
        {"cash_icon", cashIcon},
        {"bottle_caps_icon", bottleCapsIcon},
        {"chips_icon", chipsIcon},
        {"rocket_icon", rocketIcon},
        {"reward_icon", rewardIcon},
        {"info_icon", infoIcon},
        {"facebook_icon", facebookIcon},
        {"instagram_icon", instagramIcon},
        {"twitter_icon", twitterIcon},
        {"reddit_icon", redditIcon},
        {"send_mail_icon", mailIcon},
        {"app_store_icon", appStoreIcon},
        {"vip_icon", vipIconsDict[V::PermanentVip]},
        {"permanent_income_boost_icon", vipIconsDict[V::PermanentIncomeBoost]},
        {"permanent_idle_cash_boost_icon", vipIconsDict[V::PermanentIdleCashBoost]},
    };
    using B = SupervisorModel::BoostFunction;
    // Shares most of its sprites with parameterIconsDict, so replacing one of those pictures
    // changes both boosts and parameters.
    boostIconsDict = {
        {B::MoneyDiscount, moneyDiscount},
        {B::WalkingSpeed, walkingSpeed},
        {B::HarvestSpeed, harvestSpeed},
        {B::HarvestVolume, harvestVolume},
        {B::PumpRotationsSpeed, pumpRotationsSpeed},
        {B::PumpVolume, pumpVolume},
        {B::TransportSpeed, transportSpeed},
        {B::LoadingSpeed, loadingSpeed},
        {B::LoadCapacity, loadCapacity},
        {B::MixingTime, mixingTime},
        {B::FillingTime, fillingTime},
        {B::BatchSize, batchSize},
    };
    using P = ParameterLookup::ParameterType;
    // Some keys differ from the boost keys for the same picture: MixingSpeed here and MixingTime
    // above both show mixingTime, and Speed shows transportSpeed.
    parameterIconsDict = {
        {P::TotalPerformance, totalPerformance},
        {P::UpgradeCosts, UpgradeCosts},
        {P::NumberOfFarmers, farmers},
        {P::HarvestSpeed, harvestSpeed},
        {P::WalkingSpeed, walkingSpeed},
        {P::HarvestVolume, harvestVolume},
        {P::Speed, transportSpeed},
        {P::LoadingSpeed, loadingSpeed},
        {P::LoadCapacity, loadCapacity},
        {P::MixingSpeed, mixingTime},
        {P::FillingSpeed, fillingTime},
        {P::BatchSize, batchSize},
        {P::RotationSpeed, pumpRotationsSpeed},
        {P::PumpVolume, pumpVolume},
    };
}

Icons* Icons::NewInstance() const {
    return PrefabSource::Clone<Icons>(*this);
}

// Bottle caps and cash have pictures graded in three steps, chips in two, for package sizes 0 to
// 5. No reward type, or one that is not handled, gives the cash icon. Callers must be ready for
// null, which is returned for a size out of range.
Icons::Sprite Icons::GetRelatedSprite(const std::optional<std::string>& rewardType, int packageSize) const {
    if (!rewardType) return cashIcon;
    const std::string& type = *rewardType;
    if (type == BOTTLE_CAPS_ID || type == INSTANT_CASH_ID) {
        const auto& list = type == BOTTLE_CAPS_ID ? bottleCapsIcons : cashIcons;
        // Without graded pictures the single icon stands in for every size, even one out of range,
        // since this comes before the range check.
        if (list.empty()) return type == BOTTLE_CAPS_ID ? bottleCapsIcon : cashIcon;
        // Must come before the cast to size_t. A size of -2 would halve to -1, become a huge index
        // and be clamped to the largest package; a size of 6 would end there too.
        if (packageSize < 0 || packageSize > 5) {
            LogWrongPackage();
            return nullptr;
        }
        // Integer division pairs the sizes: 0 and 1 give the small picture, 2 and 3 the medium
        // one, 4 and 5 the large one.
        return Graded(list, static_cast<size_t>(packageSize / 2));
    }
    if (type == CHIPS_ID) {
        if (chipsIcons.empty()) return chipsIcon;
        if (packageSize < 0 || packageSize > 5) {
            LogWrongPackage();
            return nullptr;
        }
        // Chips split in the middle: sizes 0 to 2 give the small picture, 3 to 5 the large one.
        // With a single picture in the list Graded returns it for both halves.
        return Graded(chipsIcons, packageSize <= 2 ? 0 : 1);
    }
    return cashIcon;
}

// Uses find because operator[] would insert a missing key, which a const method cannot do.
Icons::Sprite Icons::GetRelatedSprite(IAPManager::VipPackage vipType) const {
    auto it = vipIconsDict.find(vipType);
    return it == vipIconsDict.end() ? nullptr : it->second;
}

// There is no default label, so a compiler that warns about incomplete switches can point out an
// IconId without a case. At run time such a value reaches the null at the end.
Icons::Sprite Icons::GetIcon(IconId id) const {
    switch (id) {
        case IconId::BronzeStar:
            return bronzeStarIcon;
        case IconId::Rocket:
            return rocketIcon;
        case IconId::Cash:
            return cashIcon;
        case IconId::BottleCaps:
            return bottleCapsIcon;
        case IconId::Chips:
            return chipsIcon;
        case IconId::Vip:
            return vipIcon;
        // The four package ids go through vipIconsDict and give null until BuildLookups has run,
        // while the other cases read their field directly.
        case IconId::VipIncomeBoost:
            return GetRelatedSprite(IAPManager::VipPackage::PermanentIncomeBoost);
        case IconId::VipIdleCashBoost:
            return GetRelatedSprite(IAPManager::VipPackage::PermanentIdleCashBoost);
        case IconId::VipPermanent:
            return GetRelatedSprite(IAPManager::VipPackage::PermanentVip);
        case IconId::VipNoWaitingTimes:
            return GetRelatedSprite(IAPManager::VipPackage::PermanentNoBarrierWaitingTimes);
        case IconId::IdleIncome:
            return idleIncomeIcon;
        case IconId::ManagerCash:
            return managerCashIcon;
        case IconId::ManagerSupercash:
            return managerSupercashIcon;
    }
    return nullptr;
}

Icons::Sprite Icons::LookupIcon(const std::string& name) const {
    auto it = iconsLookup.find(name);
    return it == iconsLookup.end() ? nullptr : it->second;
}

// The sprites are loaded inside the builder, when it runs on a root object. A new field loaded
// here can be read directly, but it needs an entry in BuildLookups or a case in GetIcon to be
// found by name or id.
engine::Prefab Icons::Template() {
    return PrefabSource::Make("Icons", [](engine::GameObject& root) {
        Icons* icons = root.AddComponent<Icons>();
        auto load = [](const char* path) { return engine::Sprites::Load(path); };
        icons->cashIcon = load("Icons/cash_icon");
        icons->idleIncomeIcon = load("Icons/idle_income_icon");
        icons->bottleCapsIcon = load("Icons/Icon_Diamond2");
        icons->chipsIcon = load("Icons/chips_icon");
        icons->rocketIcon = load("Icons/rocket_icon");
        icons->rewardIcon = load("Icons/reward_icon");
        icons->infoIcon = load("Icons/info_icon");
        icons->facebookIcon = load("Icons/facebook_icon");
        icons->instagramIcon = load("Icons/instagram_icon");
        icons->twitterIcon = load("Icons/twitter_icon");
        icons->redditIcon = load("Icons/reddit_icon");
        icons->mailIcon = load("Icons/mail_icon");
        icons->appStoreIcon = load("Icons/app_store_icon");
        icons->checkIcon = load("Icons/check_icon");
        icons->clockIcon = load("Icons/clock_icon");
        icons->shadowStarIcon = load("Icons/star_shadow");
        icons->bronzeStarIcon = load("Icons/star_bronze");
        icons->silverStarIcon = load("Icons/star_silver");
        icons->goldenStarIcon = load("Icons/star_golden");
        icons->vipIcon = load("Icons/vip_icon");
        icons->adIcon = load("Icons/tv_icon");
        // Also the picture of the PermanentNoBarrierWaitingTimes package, through vipIconsDict.
        icons->wateringCan = load("Icons/watering_can");
        icons->plusIcon = load("Icons/plus_icon");
        icons->managerCashIcon = load("Icons/manager_cash_icon");
        icons->managerSupercashIcon = load("Icons/manager_supercash_icon");
        icons->loadingIcon = load("Icons/loading_icon");
        icons->sellerIcon = load("Icons/seller_icon");
        icons->dailyRewardIcon = load("Icons/daily_reward");
        icons->vipFarmerIcon = load("Icons/vip_farmer_icon");
        icons->easterPackIcon = load("Icons/easter_pack_icon");
        icons->managerIcons = {load("Icons/manager_1"), load("Icons/manager_2"), load("Icons/manager_3")};
        // Small to large, because GetRelatedSprite uses the position as the grade; another order
        // would show the wrong package size. The cash list below follows the same rule.
        icons->bottleCapsIcons = {load("Icons/Packages/bottle_caps_small"),
                                  load("Icons/Packages/bottle_caps_medium"),
                                  load("Icons/Packages/bottle_caps_large")};
        icons->cashIcons = {load("Icons/Packages/cash_small"), load("Icons/Packages/cash_medium"),
                            load("Icons/Packages/cash_large")};
        // Two entries are enough, as the chips branch asks only for index 0 or 1.
        icons->chipsIcons = {load("Icons/Packages/chips_small"), load("Icons/Packages/chips_large")};
        icons->fireBoostIcon = load("Icons/fire_boost_icon");
        // The numbers run crosswise to the order in vipIconsDict: this one is the idle cash boost,
        // specialOffer2 the income boost.
        icons->specialOffer1 = load("Icons/special_offer_1");
        icons->specialOffer2 = load("Icons/special_offer_2");
        icons->listPoint = load("Icons/list_point");
        icons->brokenTv = load("Icons/broken_tv");
        // None of the getters in Icons returns the chain pictures from here to the question marks;
        // they are read from the fields.
        icons->glimberryTruck = load("Icons/Chains/glimberry_truck");
        icons->glimberryIcon = load("Icons/Chains/glimberry");
        icons->glimberryInactiveIcon = load("Icons/Chains/glimberry_inactive");
        icons->cherryIcon = load("Icons/Chains/cherry");
        icons->cherryInactiveIcon = load("Icons/Chains/cherry_inactive");
        icons->orangeIcon = load("Icons/Chains/orange");
        icons->orangeInactiveIcon = load("Icons/Chains/orange_inactive");
        icons->raspberryIcon = load("Icons/Chains/raspberry");
        icons->raspberryInactiveIcon = load("Icons/Chains/raspberry_inactive");
        icons->dragonfruitIcon = load("Icons/Chains/dragonfruit");
        icons->dragonfruitInactiveIcon = load("Icons/Chains/dragonfruit_inactive");
        icons->questionMarkIcon = load("Icons/Chains/question_mark");
        icons->questionMarkInactiveIcon = load("Icons/Chains/question_mark_inactive");
        // From here on come the sprites for boostIconsDict and parameterIconsDict. The discount is
        // used only for boosts, and the last three, totalPerformance, UpgradeCosts and farmers,
        // only for parameters.
        icons->moneyDiscount = load("Icons/Parameters/money_discount");
        icons->walkingSpeed = load("Icons/Parameters/walking_speed");
        icons->harvestSpeed = load("Icons/Parameters/harvest_speed");
        icons->harvestVolume = load("Icons/Parameters/harvest_volume");
        icons->pumpRotationsSpeed = load("Icons/Parameters/pump_rotations_speed");
        icons->pumpVolume = load("Icons/Parameters/pump_volume");
        icons->transportSpeed = load("Icons/Parameters/transport_speed");
        icons->loadingSpeed = load("Icons/Parameters/loading_speed");
        icons->loadCapacity = load("Icons/Parameters/load_capacity");
        icons->mixingTime = load("Icons/Parameters/mixing_time");
        icons->fillingTime = load("Icons/Parameters/filling_time");
        icons->batchSize = load("Icons/Parameters/batch_size");
        icons->totalPerformance = load("Icons/Parameters/total_performance");
        icons->UpgradeCosts = load("Icons/Parameters/upgrade_costs");
        icons->farmers = load("Icons/Parameters/farmers");
    });
}

}  // namespace game
