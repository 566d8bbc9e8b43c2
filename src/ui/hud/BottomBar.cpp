/*
 * Lays out five buttons in a row along the bottom edge, ties each one's visibility to an
 * observable flag and sends its clicks to a dialog callback. The logic object has to be given its
 * bar before a production chain is set, because binding looks the buttons up at that moment and
 * skips those it cannot find. Each chain change ends the previous bindings before it makes new
 * ones, so a click or a flag change is handled by one set at a time.
 */
#include "ui/hud/BottomBar.h"

#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "engine/ui/RectTransform.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "ui/hud/HudDialogs.h"
#include "ui/widgets/WidgetBuilders.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Layout along the bottom edge, in canvas pixels.
constexpr engine::Vector2 BAR_SIZE{1080, 180};
constexpr engine::Vector2 BUTTON_SIZE{180, 160};
constexpr float BUTTON_STEP = 200;

// Indexed by slot when a button is revealed, so the order must match BottomBarLogic::Slot.
constexpr GenericButton::ButtonType TYPES[BottomBarLogic::SLOT_COUNT] = {
    GenericButton::ButtonType::StatisticsButtonBottomBar, GenericButton::ButtonType::BoostButtonBottomBar,
    GenericButton::ButtonType::ShopButtonBottomBar, GenericButton::ButtonType::InventoryButtonBottomBar,
    GenericButton::ButtonType::WorldButtonBottomBar};

SimpleButton* AddButton(engine::GameObject& bar, const char* name, GenericButton::ButtonType type,
                        int32_t slot) {
    engine::GameObject* object = engine::GameObject::Instantiate(widgets::SimpleButtonTemplate(type), &bar);
    object->SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta(BUTTON_SIZE);
    // Slot 2 is the middle: slot 0 lands at 200 * (0 - 2) = -400, slot 2 at 0 and slot 4 at 400.
    // With buttons 180 wide, a step of 200 leaves a gap of 20.
    rect.SetAnchoredPosition({BUTTON_STEP * static_cast<float>(slot - 2), 0});
    auto* button = object->GetComponent<SimpleButton>();
    button->SetActive(false);
    return button;
}

}  // namespace

BottomBar* BottomBar::Build(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = widgets::AddSized(parent, name, BAR_SIZE, {0.5f, 0});
    engine::RectTransform::Of(object).SetAnchoredPosition({0, BAR_SIZE.y / 2});
    auto* bar = object.AddComponent<BottomBar>();
    using T = GenericButton::ButtonType;
    bar->statisticsButton = AddButton(object, "StatisticsButton", T::StatisticsButtonBottomBar, 0);
    bar->boostButton = AddButton(object, "BoostButton", T::BoostButtonBottomBar, 1);
    bar->shopButton = AddButton(object, "ShopButton", T::ShopButtonBottomBar, 2);
    bar->inventoryButton = AddButton(object, "InventoryButton", T::InventoryButtonBottomBar, 3);
    bar->worldButton = AddButton(object, "WorldButton", T::WorldButtonBottomBar, 4);
    return bar;
}

// Gives null when no bar is set, when the bar or the button no longer exists, and for a value that
// is no real slot, so callers have to check the result.
SimpleButton* BottomBarLogic::GetButton(Slot slot) const {
    BottomBar* bar = bottomBar.get();
    if (!bar) return nullptr;
    switch (slot) {
        case STATISTICS:
            return bar->statisticsButton.get();
        case BOOST:
            return bar->boostButton.get();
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

// Picks the flag that reveals a slot. An override in flags wins before any game state is
// consulted, so it also works without a GameState. Otherwise statistics and boost depend on the
// given chain's onboarding, and the other three on the game-wide one. Null means there is no
// source for the flag, which the caller turns into a hidden button.
const Bool* BottomBarLogic::flagOf(Slot slot, const PcId& pcId) const {
    if (const Bool* given = flags[static_cast<size_t>(slot)]) return given;
    GameState* root = GameState::InstanceIfExists();
    if (!root) return nullptr;
    if (slot == STATISTICS || slot == BOOST) {
        GenericProductionChain* chain = nullptr;
        // A lookup that throws counts as a missing chain, so only this button is hidden and the
        // loop in SetProductionChain still binds the remaining slots.
        try {
            chain = root->worldsHandler ? root->worldsHandler->GetPc(pcId) : nullptr;
        } catch (const std::exception&) {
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

// Statistics and boost have no toggle and take the default branch, so their flag alone decides.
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
            return true;
    }
}

void BottomBarLogic::SetProductionChain(const PcId& id) {
    // The old bindings end before the id changes, so no handler bound for the previous chain runs
    // with the new one.
    onPcChange.OnNext(true);
    chainSubscriptions.Clear();
    // The click handlers read this member at the time of the click; they do not carry the id
    // themselves.
    pcId = id;
    for (int32_t index = 0; index < SLOT_COUNT; ++index) {
        const auto slot = static_cast<Slot>(index);
        SimpleButton* button = GetButton(slot);
        if (!button) continue;
        const Bool* flag = flagOf(slot, id);
        if (!flag) {
            // The button may still be visible from the previous chain, so it has to be hidden
            // explicitly.
            button->SetActive(false);
            continue;
        }
        // The toggle is read whenever the flag's value arrives.
        chainSubscriptions.Add(flag->ChangeAsObservable(true)
                                   .TakeUntil(onPcChange.AsObservable())
                                   .Subscribe([button, slot](const bool& revealed) {
                                       // Both conditions must hold: a flag of true with the slot's
                                       // toggle off still hides the button.
                                       const bool shown = revealed && toggleAllows(slot);
                                       if (shown) button->SetButtonType(TYPES[slot]);
                                       button->SetActive(shown);
                                   }));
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
        default:
            OnWorldButton();
            break;
    }
}

void BottomBarLogic::OnStatisticsButton() {
    // Until a chain has been set there is no id to open the dialog for, and the click does
    // nothing.
    if (pcId) HudDialogs::Call(HudDialogs::Instance().OpenStatisticsModal, "the statistics", *pcId);
}

void BottomBarLogic::OnBoostButton() {
    if (pcId) HudDialogs::Call(HudDialogs::Instance().OnAdBoostButtonClick, "the income boost", *pcId);
}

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
