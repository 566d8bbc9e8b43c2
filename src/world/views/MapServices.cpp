/*
 * Supplies the world map's icons and sets up buttons that an entitlement or an available ad
 * unlocks. General icons come from the registry on LoadedGameObject, themed ones from
 * WorldAssetHandler by world and then by chain; a lookup that finds nothing gives null.
 * BindEntitlementButton joins these icons with the VIP flags that Holds reads and with the ad
 * manager's availability.
 */
#include "world/views/MapServices.h"

#include "ads/AdManager.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace map_services {
namespace {

Icons* IconRegistry() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

WorldAssetHandler::WorldAssetsCollection* WorldAssets(GenericWorldTypes::WorldTheme world) {
    WorldAssetHandler* assets = WorldAssetHandler::Instance();
    WorldAssetHandler::WorldAssetsCollection* found = assets ? assets->GetWorldAssetsCollection(world) : nullptr;
    // One world without icons must not take the whole map down with it.
    if (!found) engine::Log::Warning("[WorldMap] no icons for world " + EnumToString(world));
    return found;
}

// Looks up the world by worldTheme, then the chain inside it by pcTheme. A missing world has
// already been logged by WorldAssets, so it returns without a second line. The result points into
// the world's own collection and must not be kept beyond that entry's life.
WorldAssetHandler::PcAssetsCollection* PcAssets(const PcId& pcId) {
    WorldAssetHandler::WorldAssetsCollection* world = WorldAssets(pcId.worldTheme);
    if (!world) return nullptr;
    auto found = world->pcAssets.find(pcId.pcTheme);
    if (found == world->pcAssets.end()) {
        engine::Log::Warning("[WorldMap] no icons for chain " + pcId.GetShortId());
        return nullptr;
    }
    return &found->second;
}

}  // namespace

engine::SpritePtr AdIcon() {
    Icons* icons = IconRegistry();
    return icons ? icons->adIcon : nullptr;
}

engine::SpritePtr QuestionMarkInactiveIcon() {
    Icons* icons = IconRegistry();
    return icons ? icons->questionMarkInactiveIcon : nullptr;
}

engine::SpritePtr VipIcon(IAPManager::VipPackage package) {
    Icons* icons = IconRegistry();
    if (!icons) return nullptr;
    // Uses find so that a package without an icon gives null and adds no entry to the dictionary.
    auto found = icons->vipIconsDict.find(package);
    return found != icons->vipIconsDict.end() ? found->second : nullptr;
}

// The flag is a pointer to a member of VIPManager, so one function can read whichever entitlement
// the caller names. Each test guards the next: no flag given, no game state, no VipManager or no
// flag object all count as not held.
bool Holds(const std::unique_ptr<BoolFromSavegame> VIPManager::*flag) {
    GameState* root = GameState::InstanceIfExists();
    return flag && root && root->VipManager && (*root->VipManager.*flag) && (*root->VipManager.*flag)->Value();
}

engine::SpritePtr MainIcon(const PcId& pcId) {
    WorldAssetHandler::PcAssetsCollection* assets = PcAssets(pcId);
    return assets ? assets->mainIcon : nullptr;
}

engine::SpritePtr LandIcon(const PcId& pcId) {
    WorldAssetHandler::PcAssetsCollection* assets = PcAssets(pcId);
    return assets ? assets->landIcon : nullptr;
}

engine::SpritePtr CashIcon(GenericWorldTypes::WorldTheme world) {
    WorldAssetHandler::WorldAssetsCollection* assets = WorldAssets(world);
    return assets ? assets->cashIcon : nullptr;
}

engine::SpritePtr IdleIncomeIcon(GenericWorldTypes::WorldTheme world) {
    WorldAssetHandler::WorldAssetsCollection* assets = WorldAssets(world);
    return assets ? assets->idleIncomeIcon : nullptr;
}

void BindEntitlementButton(IconTextButton& button, const std::unique_ptr<BoolFromSavegame> VIPManager::*first,
                           IAPManager::VipPackage firstPackage,
                           const std::unique_ptr<BoolFromSavegame> VIPManager::*second,
                           IAPManager::VipPackage secondPackage, const engine::rx::Observable<bool>& until,
                           engine::rx::Subscriptions& bag) {
    TemplateButton* clickable = button.GetTemplateButton();
    // With both entitlements held, the first one's icon is shown. The choice is made at the time
    // of the call and no ad subscription is added, so ad availability does not change the button
    // afterwards.
    if (Holds(first) || Holds(second)) {
        button.SetIcon(VipIcon(Holds(first) ? firstPackage : secondPackage));
        if (clickable) clickable->SetButtonInteractable(true);
        return;
    }
    button.SetIcon(AdIcon());
    GameState* root = GameState::InstanceIfExists();
    // Without an ad manager no availability would ever arrive, so the button is disabled here but
    // still shows the ad icon.
    if (!root || !root->AdManager) {
        if (clickable) clickable->SetButtonInteractable(false);
        return;
    }
    // The subscription lives in the caller's bag and may outlast the button, hence the weak
    // reference.
    engine::WeakRef<TemplateButton> target = clickable;
    bag.Add(root->AdManager->AdAvailableChangeAsObservable(true).TakeUntil(until).Subscribe(
        [target](const bool& available) {
            if (TemplateButton* b = target.get()) b->SetButtonInteractable(available);
        }));
}

}  // namespace map_services

}  // namespace game
