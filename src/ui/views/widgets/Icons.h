#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chain/ParameterLookup.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "liveops/offers/IAPManager.h"
#include "supervisors/SupervisorModel.h"
#include "ui/IconTypes.h"

namespace game {

// The sprite catalogue of the game scene: the pictures many screens share, and four lookups built when
// the object is created. The names of iconsLookup are chosen by remote in-game messages.
class Icons : public engine::Component {
public:
    using Sprite = engine::SpritePtr;
    using IconId = IconTypes::IconId;

    static constexpr const char* BOTTLE_CAPS_ID = "bottle_caps";
    static constexpr const char* INSTANT_CASH_ID = "instant_cash";
    static constexpr const char* CHIPS_ID = "chips";
    static constexpr const char* BOOST_ID = "boost";
    static constexpr int MANAGERLVL1 = 1;
    static constexpr int MANAGERLVL2 = 10;

    Sprite cashIcon, idleIncomeIcon, bottleCapsIcon, chipsIcon, rocketIcon, rewardIcon, infoIcon,
        facebookIcon, instagramIcon, twitterIcon, redditIcon, mailIcon, appStoreIcon, checkIcon, clockIcon,
        shadowStarIcon, bronzeStarIcon, silverStarIcon, goldenStarIcon, vipIcon, adIcon, wateringCan,
        plusIcon, managerCashIcon, managerSupercashIcon, loadingIcon, sellerIcon, dailyRewardIcon,
        vipFarmerIcon, easterPackIcon;
    // Package pictures, graded small to large.
    std::vector<Sprite> managerIcons, bottleCapsIcons, cashIcons, chipsIcons;
    Sprite fireBoostIcon, specialOffer1, specialOffer2, listPoint, brokenTv;
    Sprite glimberryTruck, glimberryIcon, glimberryInactiveIcon, cherryIcon, cherryInactiveIcon, orangeIcon,
        orangeInactiveIcon, raspberryIcon, raspberryInactiveIcon, dragonfruitIcon, dragonfruitInactiveIcon,
        questionMarkIcon, questionMarkInactiveIcon;
    Sprite moneyDiscount, walkingSpeed, harvestSpeed, harvestVolume, pumpRotationsSpeed, pumpVolume,
        transportSpeed, loadingSpeed, loadCapacity, mixingTime, fillingTime, batchSize, totalPerformance,
        UpgradeCosts, farmers;

    std::map<IAPManager::VipPackage, Sprite> vipIconsDict;
    std::map<std::string, Sprite, std::less<>> iconsLookup;
    std::map<SupervisorModel::BoostFunction, Sprite> boostIconsDict;
    std::map<ParameterLookup::ParameterType, Sprite> parameterIconsDict;

    // The catalogue's object template, with a placeholder picture for every sprite.
    static engine::Prefab Template();
    // A copy of this template (the scene bootstrap makes one).
    Icons* NewInstance() const;

    // The package picture of a bottle-cap, instant-cash or chip reward; none (with a log line) for a
    // package size out of range.
    Sprite GetRelatedSprite(const std::optional<std::string>& rewardType, int packageSize) const;
    Sprite GetRelatedSprite(IAPManager::VipPackage vipType) const;
    // iconsLookup by name; none for an unknown name.
    Sprite LookupIcon(const std::string& name) const;
    // The picture logic names by id.
    Sprite GetIcon(IconId id) const;

    // Fills the four tables from the sprite fields.
    void BuildLookups();

protected:
    void Awake() override { BuildLookups(); }
};

}  // namespace game
