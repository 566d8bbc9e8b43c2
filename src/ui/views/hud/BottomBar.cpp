/*
 * Builds the bottom bar and ties its buttons to one production chain at a time. Build creates five
 * hidden buttons. SetProductionChain ends what was subscribed for the previous chain, then lets a
 * reveal flag decide whether each button shows and sends its clicks through onClick to HudDialogs.
 * The boost button has a second state, whether it can be pressed, which evaluatePermanentBoost
 * derives from the permanent purchases or else from ad availability.
 */
#include "ui/views/hud/BottomBar.h"

#include "ads/AdManager.h"
#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "economy/shop/VIPManager.h"
#include "engine/ui/RectTransform.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Layout along the bottom edge, in canvas pixels.
constexpr engine::Vector2 BAR_SIZE{1080, 180};
constexpr engine::Vector2 BUTTON_SIZE{180, 160};
// Step 200 at width 180 leaves a gap of 20 between neighbours.
constexpr float BUTTON_STEP = 200;

// Indexed by slot, so the order here must follow the Slot values.
constexpr GenericButton::ButtonType TYPES[BottomBarLogic::SLOT_COUNT] = {
    GenericButton::ButtonType::StatisticsButtonBottomBar, GenericButton::ButtonType::BoostButtonBottomBar,
    GenericButton::ButtonType::ShopButtonBottomBar, GenericButton::ButtonType::InventoryButtonBottomBar,
    GenericButton::ButtonType::WorldButtonBottomBar};

void Place(engine::GameObject& object, const char* name, int32_t slot) {
    object.SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetSizeDelta(BUTTON_SIZE);
    // Slot 2 is the middle: slots 0 to 4 land at -400, -200, 0, 200 and 400.
    rect.SetAnchoredPosition({BUTTON_STEP * static_cast<float>(slot - 2), 0});
}

SimpleButton* AddButton(engine::GameObject& bar, const char* name, GenericButton::ButtonType type,
                        int32_t slot) {
    engine::GameObject* object = engine::GameObject::Instantiate(widgets::SimpleButtonTemplate(type), &bar);
    Place(*object, name, slot);
    auto* button = object->GetComponent<SimpleButton>();
    // Stays hidden until SetProductionChain has subscribed to a flag that reveals it.
    button->SetActive(false);
    return button;
}

// The template object carries both a TemplateButton, which takes the type and the clicks, and an
// IconTextButton, which takes the icon and label. The latter is returned, and GetButton gets back
// to the former through it.
IconTextButton* AddBoostButton(engine::GameObject& bar) {
    engine::GameObject* object =
        engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText), &bar);
    Place(*object, "BoostButton", BottomBarLogic::BOOST);
    auto* button = object->GetComponent<TemplateButton>();
    button->SetButtonType(GenericButton::ButtonType::BoostButtonBottomBar);
    button->SetActive(false);
    return object->GetComponent<IconTextButton>();
}

Icons* IconRegistry() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

engine::SpritePtr VipIcon(IAPManager::VipPackage package) {
    Icons* icons = IconRegistry();
    if (!icons) return nullptr;
    // Looked up with find, so that a package without an icon gives null and adds no entry to the
    // dictionary.
    auto found = icons->vipIconsDict.find(package);
    return found != icons->vipIconsDict.end() ? found->second : nullptr;
}

// Takes a pointer to the member so that one check serves both purchases. A missing root, manager
// or flag counts as not held.
bool Holds(const std::unique_ptr<BoolFromSavegame> VIPManager::*flag) {
    GameState* root = GameState::InstanceIfExists();
    return root && root->VipManager && (*root->VipManager.*flag) && (*root->VipManager.*flag)->Value();
}

}  // namespace

BottomBar* BottomBar::Build(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = widgets::AddSized(parent, name, BAR_SIZE, {0.5f, 0});
    // Anchored at the bottom centre and raised by half its height, 90, so that the lower edge
    // meets the bottom of the parent.
    engine::RectTransform::Of(object).SetAnchoredPosition({0, BAR_SIZE.y / 2});
    auto* bar = object.AddComponent<BottomBar>();
    using T = GenericButton::ButtonType;
    bar->statisticsButton = AddButton(object, "StatisticsButton", T::StatisticsButtonBottomBar, 0);
    bar->boostButton = AddBoostButton(object);
    bar->shopButton = AddButton(object, "ShopButton", T::ShopButtonBottomBar, 2);
    bar->inventoryButton = AddButton(object, "InventoryButton", T::InventoryButtonBottomBar, 3);
    bar->worldButton = AddButton(object, "WorldButton", T::WorldButtonBottomBar, 4);
    return bar;
}

// Null means no bar, no such button or a slot outside the five; callers test for it and skip the
// button.
SimpleButton* BottomBarLogic::GetButton(Slot slot) const {
    BottomBar* bar = bottomBar.get();
    if (!bar) return nullptr;
    switch (slot) {
        case STATISTICS:
            return bar->statisticsButton.get();
        case BOOST:
            return bar->boostButton ? bar->boostButton->GetTemplateButton() : nullptr;
        case SHOP:
            return bar->shopButton.get();
        case INVENTORY:
            return bar->inventoryButton.get();
        case WORLD:
            return bar->worldButton.get();
        default:
            return nullptr;
    }
}

// Finds the flag that reveals a slot. A flag given in flags comes first. Otherwise statistics and
// boost read the onboarding of the given chain, and the remaining slots read the global onboarding
// shared by all chains. Null, for whatever reason, makes SetProductionChain hide the button.
const Bool* BottomBarLogic::flagOf(Slot slot, const PcId& pcId) const {
    if (const Bool* given = flags[static_cast<size_t>(slot)]) return given;
    GameState* root = GameState::InstanceIfExists();
    if (!root) return nullptr;
    if (slot == STATISTICS || slot == BOOST) {
        GenericProductionChain* chain = nullptr;
        try {
            chain = root->worldsHandler ? root->worldsHandler->GetPc(pcId) : nullptr;
        } catch (const std::exception&) {
            // A chain that cannot be looked up is treated like one without a flag, so the
            // exception does not stop the setup of the other buttons.
            return nullptr;
        }
        if (!chain || !chain->onboarding) return nullptr;
        return slot == STATISTICS ? chain->onboarding->withStatisticsButton.get()
                                  : chain->onboarding->withBoostButton.get();
    }
    GlobalOnboarding* global = root->globalOnboarding.get();
    if (!global) return nullptr;
    if (slot == SHOP) return global->withShopButton.get();
    if (slot == INVENTORY) return global->withInventoryButton.get();
    return global->withWorldButton.get();
}

bool BottomBarLogic::toggleAllows(Slot slot) {
    const FeatureToggles& toggles = FeatureToggles::Instance();
    switch (slot) {
        case SHOP:
            return toggles.ENABLE_SHOP;
        case INVENTORY:
            return toggles.ENABLE_INVENTORY;
        case WORLD:
            return toggles.ENABLE_WORLD_BUTTON.Value();
        default:
            // Statistics and boost have no toggle and depend on their flag alone.
            return true;
    }
}

IconTextButton* BottomBarLogic::GetBoostButton() const {
    BottomBar* bar = bottomBar.get();
    return bar ? bar->boostButton.get() : nullptr;
}

// Changes only whether the button can be pressed; whether it is visible is decided by the reveal
// flag.
void BottomBarLogic::SetBoostButton(bool enabled) {
    if (SimpleButton* button = GetButton(BOOST)) button->SetButtonInteractable(enabled);
}

// Picks the boost button's icon and whether it can be pressed. Permanent VIP is tested first, so
// its icon wins when the income boost is owned too. Either purchase keeps the button enabled
// without regard to ads.
void BottomBarLogic::evaluatePermanentBoost() {
    // Ends the ad subscription of an earlier evaluation. Otherwise a later "no ad available" could
    // disable the button of a player who has just bought VIP. It must come before the new
    // subscription below, which listens to the same subject.
    onPermanentBoostChangeSubject.OnNext(true);
    IconTextButton* boost = GetBoostButton();
    if (Holds(&VIPManager::hasPermanentVIP)) {
        SetBoostButton(true);
        if (boost) boost->SetIcon(VipIcon(IAPManager::VipPackage::PermanentVip));
        return;
    }
    if (Holds(&VIPManager::hasPermanentIncomeBoost)) {
        SetBoostButton(true);
        if (boost) boost->SetIcon(VipIcon(IAPManager::VipPackage::PermanentIncomeBoost));
        return;
    }
    Icons* icons = IconRegistry();
    if (boost && icons) boost->SetIcon(icons->adIcon);
    GameState* root = GameState::InstanceIfExists();
    if (!root || !root->AdManager) {
        // With no source of ads and no purchase there is nothing to offer.
        SetBoostButton(false);
        return;
    }
    // From here on availability alone sets the button, until the chain changes or a purchase
    // triggers a new evaluation.
    chainSubscriptions.Add(root->AdManager->AdAvailableChangeAsObservable(true)
                               .TakeUntil(onPcChange.AsObservable())
                               .TakeUntil(onPermanentBoostChangeSubject.AsObservable())
                               .Subscribe([this](const bool& available) { SetBoostButton(available); }));
}

void BottomBarLogic::SetProductionChain(const PcId& id) {
    // Completes the previous chain's streams before Clear drops their handles. It has to precede
    // the subscriptions below, as they end on the same signal. Calling this method again therefore
    // does not double the click handlers.
    onPcChange.OnNext(true);
    chainSubscriptions.Clear();
    pcId = id;
    GameState* root = GameState::InstanceIfExists();
    VIPManager* vip = root ? root->VipManager.get() : nullptr;
    if (vip && vip->hasPermanentVIP) {
        // Passes false because the income boost stream below, or its else branch, already brings
        // the first evaluation.
        chainSubscriptions.Add(vip->hasPermanentVIP->ChangeAsObservable(false)
                                   .TakeUntil(onPcChange.AsObservable())
                                   .Subscribe([this](const bool&) { evaluatePermanentBoost(); }));
    }
    if (vip && vip->hasPermanentIncomeBoost) {
        chainSubscriptions.Add(vip->hasPermanentIncomeBoost->ChangeAsObservable(true)
                                   .TakeUntil(onPcChange.AsObservable())
                                   .Subscribe([this](const bool&) { evaluatePermanentBoost(); }));
    } else {
        evaluatePermanentBoost();
    }
    for (int32_t index = 0; index < SLOT_COUNT; ++index) {
        const auto slot = static_cast<Slot>(index);
        SimpleButton* button = GetButton(slot);
        if (!button) continue;
        const Bool* flag = flagOf(slot, id);
        // Without a flag the button is hidden and gets no click handler for this chain.
        if (!flag) {
            button->SetActive(false);
            continue;
        }
        // The toggle is read whenever the flag's value arrives.
        chainSubscriptions.Add(flag->ChangeAsObservable(true)
                                   .TakeUntil(onPcChange.AsObservable())
                                   .Subscribe([this, button, slot](const bool& revealed) {
                                       // Both must agree: a revealed shop stays hidden while
                                       // ENABLE_SHOP is off.
                                       const bool shown = revealed && toggleAllows(slot);
                                       // Type, highlight and label are set before the button
                                       // becomes active, so it appears complete.
                                       if (shown) button->SetButtonType(TYPES[slot]);
                                       if (shown && slot == BOOST) {
                                           button->SetHighlightAnimation(GenericButton::HighlightType::SWIPE_AND_JUMP);
                                           if (IconTextButton* boost = GetBoostButton()) boost->SetText("Boost your income");
                                       }
                                       button->SetActive(shown);
                                   }));
        // Subscribed once per chain, not on each reveal, so a flag that switches off and on again
        // does not add a second handler.
        chainSubscriptions.Add(button->ButtonClickAsObservable()
                                   .TakeUntil(onPcChange.AsObservable())
                                   .Subscribe([this, slot](const GenericButton::ButtonType&) { onClick(slot); }));
    }
}

void BottomBarLogic::onClick(Slot slot) {
    switch (slot) {
        case STATISTICS:
            OnStatisticsButton();
            break;
        case BOOST:
            OnBoostButton();
            break;
        case SHOP:
            OnShopButton();
            break;
        case INVENTORY:
            OnInventoryButton();
            break;
        // Stands for WORLD, the one slot not named above.
        default:
            OnWorldButton();
            break;
    }
}

void BottomBarLogic::OnStatisticsButton() {
    // The dialog belongs to a chain, so with no chain set the tap does nothing. The id is read at
    // the tap and is that of the current chain.
    if (pcId) HudDialogs::Call(HudDialogs::Instance().OpenStatisticsModal, "the statistics", *pcId);
}

void BottomBarLogic::OnBoostButton() {
    if (pcId) HudDialogs::Call(HudDialogs::Instance().OnAdBoostButtonClick, "the income boost", *pcId);
}

// The shop, inventory and world map do not depend on a chain, so these handlers need no pcId.
void BottomBarLogic::OnShopButton() {
    HudDialogs::Call(HudDialogs::Instance().OpenShop, "the shop", ShopManager::ShopSection::Home);
}

void BottomBarLogic::OnInventoryButton() {
    HudDialogs::Call(HudDialogs::Instance().OpenInventoryModal, "the inventory");
}

void BottomBarLogic::OnWorldButton() {
    HudDialogs::Call(HudDialogs::Instance().OpenWorldSwitchModal, "the world map");
}

}  // namespace game
