#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/savegame/ObservableFromSavegame.h"
#include "economy/shop/VIPManager.h"
#include "engine/Rx.h"
#include "engine/ui/Sprite.h"
#include "liveops/offers/IAPManager.h"
#include "core/values/PcIdCore.h"

namespace game {

class IconTextButton;
class SimpleButton;

// What the world map and its overview read from the game's services.
namespace map_services {

engine::SpritePtr AdIcon();
engine::SpritePtr QuestionMarkInactiveIcon();
engine::SpritePtr VipIcon(IAPManager::VipPackage package);
bool Holds(const std::unique_ptr<BoolFromSavegame> VIPManager::*flag);
// The chain's main and land icons and the world's cash and idle-income icons; none, with a log line,
// for a world or chain without assets.
engine::SpritePtr MainIcon(const PcId& pcId);
engine::SpritePtr LandIcon(const PcId& pcId);
engine::SpritePtr CashIcon(GenericWorldTypes::WorldTheme world);
engine::SpritePtr IdleIncomeIcon(GenericWorldTypes::WorldTheme world);

// A button that a permanent entitlement unlocks: with `first` (else `second`, if given) it shows that
// entitlement's icon and can be pressed; otherwise it shows the ad icon and can be pressed while a
// rewarded ad is available, until `until` publishes.
void BindEntitlementButton(IconTextButton& button, const std::unique_ptr<BoolFromSavegame> VIPManager::*first,
                           IAPManager::VipPackage firstPackage,
                           const std::unique_ptr<BoolFromSavegame> VIPManager::*second,
                           IAPManager::VipPackage secondPackage, const engine::rx::Observable<bool>& until,
                           engine::rx::Subscriptions& bag);

}  // namespace map_services
}  // namespace game
