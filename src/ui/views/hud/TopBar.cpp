/*
 * Builds the three counters along the top edge and binds them to the values, flags and shop
 * sections of the view on screen. CounterButton is the widget: its setters keep the icon, the text
 * edge and the coloured add button in step. TopBarLogic gives the counters their roles:
 * SetCurrentView clears the earlier view's subscriptions, hides the add buttons and builds the
 * chain view or the world view. Later changes arrive through the subscriptions kept in `build`,
 * which hold raw counter pointers, so the counters have to outlive them. SetTopBar has to come
 * first, as nothing is built without a bar.
 */
#include "ui/views/hud/TopBar.h"

#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/ui/RectTransform.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

// Layout along the top edge, in canvas pixels.
constexpr engine::Vector2 BAR_SIZE{1080, 140};
constexpr engine::Vector2 COUNTER_SIZE{330, 110};
constexpr engine::Vector2 ICON_SIZE{90, 90};
constexpr float ICON_X = -115;
constexpr engine::Vector2 ADD_BUTTON_SIZE{110, 90};
constexpr float ADD_BUTTON_X = 100;
constexpr float ADD_SHADOW_Y = -6;
constexpr float TEXT_LEFT = 110;
constexpr engine::Vector2 LABEL_SIZE{190, 40};
constexpr engine::Vector2 VALUE_SIZE{190, 60};
constexpr float COUNTER_X = 350;

engine::GameObject& Placed(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 position) {
    engine::GameObject& object = widgets::AddSized(parent, name, size);
    engine::RectTransform::Of(object).SetAnchoredPosition(position);
    return object;
}

engine::GameObject& PlacedImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position, const std::string& sprite) {
    engine::GameObject& object = Placed(parent, name, size, position);
    // These pictures take no taps, the add button's included, so that a tap on one of them reaches
    // the counter's own button.
    widgets::AddImage(object, sprite)->raycastTarget = false;
    return object;
}

// Empty for a missing control, for a control that is no GenericText and for one without a text
// element.
std::string Shown(const TextControl* control) {
    auto* text = dynamic_cast<const GenericText*>(control);
    return text && text->TextElement() ? text->TextElement()->text.get() : "";
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool IsShownIn(const engine::WeakRef<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// Takes a pointer to the member so that one lookup serves the different onboarding flags. Null
// means that the world has no onboarding or the flag is not set; followFlag then hides the
// counter, and followAddButton does nothing.
const Bool* WorldFlag(const GenericWorld& world, std::unique_ptr<BoolFromSavegame> WorldOnboarding::*flag) {
    return world.worldOnboarding ? (*world.worldOnboarding.*flag).get() : nullptr;
}

engine::SpritePtr BottleCapsIcon() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    Icons* icons = registry ? registry->icons.get() : nullptr;
    return icons ? icons->bottleCapsIcon : nullptr;
}

// The current chain's collection wins; the world's theme decides only when no chain is current.
WorldAssetHandler::WorldAssetsCollection* AssetsOf(const GenericWorld& world) {
    WorldAssetHandler* assets = WorldAssetHandler::Instance();
    if (!assets) return nullptr;
    if (const GenericProductionChain* chain = world.GetCurrentPC()) return assets->GetWorldAssetsCollection(chain->pcId);
    return assets->GetWorldAssetsCollection(world.worldConfig.worldTheme);
}

}  // namespace

// --- CounterButton ---

void CounterButton::Awake() {
    SimpleButton::Awake();
    // The order must match the numeric values of CounterButtonType, because SetCounterButtonType
    // shows the icon whose index equals the type. The array has to be filled before the call
    // below, which walks it.
    icons = {idleIcon, supercashIcon, cashIcon, chipIcon};
    SetCounterButtonType(counterButtonType);
    SetLabel(label);
    SetAddButtonColor(addButtonColor);
}

// Shows the icon of the type and hides the others. It also moves the text's right edge, which
// depends on showAddButton and not on the type; that is why ShowAddButton calls it with the
// unchanged type.
void CounterButton::SetCounterButtonType(CounterButtonType type) {
    counterButtonType = type;
    for (size_t i = 0; i < icons.size(); ++i) SetShown(icons[i], i == static_cast<size_t>(type));
    if (engine::GameObject* texts = textContainer.get()) {
        engine::RectTransform& rect = engine::RectTransform::Of(*texts);
        const float right = showAddButton ? TEXT_RIGHT_WITH_ADD_BUTTON : TEXT_RIGHT_WITHOUT_ADD_BUTTON;
        rect.SetOffsetMax({right, rect.offsetMax().y});
    }
}

// The text goes through the translator, so callers pass a key such as "cash"; SetValue shows its
// text as given.
void CounterButton::SetLabel(const std::string& text) {
    if (TextControl* l = labelText.get()) l->SetText(Translator::Instance().T(text));
}

void CounterButton::SetValue(const std::string& text) {
    if (TextControl* value = valueText.get()) value->SetText(text);
}

// Remembers the colour even while the add button is hidden. With showAddButton false neither
// colour is active, and a later ShowAddButton(true) brings back the colour set last.
void CounterButton::SetAddButtonColor(AddButtonColor color) {
    addButtonColor = color;
    const bool orange = showAddButton && color == AddButtonColor::Orange;
    const bool green = showAddButton && color == AddButtonColor::Green;
    SetShown(orangeButton, orange);
    SetShown(orangeButtonShadow, orange);
    SetShown(greenButton, green);
    SetShown(greenButtonShadow, green);
}

void CounterButton::ShowAddButton(bool show) {
    // Stored first, since both setters below read it.
    showAddButton = show;
    SetAddButtonColor(addButtonColor);
    SetCounterButtonType(counterButtonType);
}

void CounterButton::Show(bool show) {
    SetShown(container, show);
}

void CounterButton::SetIcon(engine::SpritePtr sprite) {
    // Read before the move below, after which the parameter no longer tells whether a sprite was
    // passed. An empty one clears the picture and hides the image.
    const bool given = static_cast<bool>(sprite);
    if (engine::Image* picture = image.get()) picture->sprite = std::move(sprite);
    SetShown(contentImage, given);
}

// Tells the container's own active state; a hidden parent does not change the answer.
bool CounterButton::IsShown() const {
    return IsShownIn(container);
}

std::string CounterButton::ShownValue() const {
    return Shown(valueText.get());
}

std::string CounterButton::ShownLabel() const {
    return Shown(labelText.get());
}

bool CounterButton::IsAddButtonShown() const {
    return IsShownIn(orangeButton) || IsShownIn(greenButton);
}

CounterButton* CounterButton::Build(engine::GameObject& parent, const std::string& name, float x,
                                    CounterButtonType type) {
    engine::GameObject& object = widgets::AddSized(parent, name, COUNTER_SIZE);
    // Inactive while it is wired, so that the creation steps find every part.
    object.SetActive(false);
    engine::RectTransform::Of(object).SetAnchoredPosition({x, 0});
    engine::Button* face = widgets::AddEngineButton(object, "Buttons/button_plain");
    auto* counter = object.AddComponent<CounterButton>();
    // Container and wrapper are both the counter's own object, so Show(false) takes the click
    // face, the icons and the texts away together.
    counter->container = &object;
    counter->buttonWrapper = &object;
    counter->button = face;
    counter->buttonImage = object.GetComponent<engine::Image>();
    counter->counterButtonType = type;

    counter->idleIcon = &PlacedImage(object, "IdleIcon", ICON_SIZE, {ICON_X, 0}, "Icons/idle_income_icon");
    counter->supercashIcon = &PlacedImage(object, "SupercashIcon", ICON_SIZE, {ICON_X, 0}, "Icons/Icon_Diamond2");
    counter->cashIcon = &PlacedImage(object, "CashIcon", ICON_SIZE, {ICON_X, 0}, "Icons/cash_icon");
    counter->chipIcon = &PlacedImage(object, "ChipIcon", ICON_SIZE, {ICON_X, 0}, "Icons/chips_icon");
    // Placed at the type icons' spot and size but added after them, so a sprite from SetIcon lies
    // over them. It stays hidden until a sprite is given.
    engine::GameObject& content = PlacedImage(object, "ContentImage", ICON_SIZE, {ICON_X, 0}, "");
    counter->contentImage = &content;
    counter->image = content.GetComponent<engine::Image>();
    content.SetActive(false);

    engine::GameObject& texts = widgets::AddStretched(object, "TextContainer");
    engine::RectTransform& textRect = engine::RectTransform::Of(texts);
    textRect.SetOffsetMin({TEXT_LEFT, textRect.offsetMin().y});
    counter->textContainer = &texts;
    counter->labelText = widgets::AddText(Placed(texts, "Label", LABEL_SIZE, {0, 30}), "", 24);
    counter->valueText = widgets::AddText(Placed(texts, "Value", VALUE_SIZE, {0, -20}), "", 36, true);

    // The shadows sit under their buttons.
    counter->orangeButtonShadow =
        &PlacedImage(object, "OrangeButtonShadow", ADD_BUTTON_SIZE, {ADD_BUTTON_X, ADD_SHADOW_Y}, "Buttons/button_red");
    counter->orangeButton =
        &PlacedImage(object, "OrangeButton", ADD_BUTTON_SIZE, {ADD_BUTTON_X, 0}, "Buttons/button_yellow");
    counter->greenButtonShadow =
        &PlacedImage(object, "GreenButtonShadow", ADD_BUTTON_SIZE, {ADD_BUTTON_X, ADD_SHADOW_Y}, "Buttons/button_blue_bottom");
    counter->greenButton =
        &PlacedImage(object, "GreenButton", ADD_BUTTON_SIZE, {ADD_BUTTON_X, 0}, "Buttons/button_green");
    for (engine::GameObject* add : {counter->orangeButton.get(), counter->greenButton.get()}) {
        PlacedImage(*add, "Plus", ICON_SIZE * 0.6f, {0, 0}, "Icons/plus_icon");
    }
    object.SetActive(true);
    return counter;
}

TopBar* TopBar::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "TopBar", BAR_SIZE, {0.5f, 1});
    engine::RectTransform::Of(object).SetAnchoredPosition({0, -BAR_SIZE.y / 2});
    auto* bar = object.AddComponent<TopBar>();
    using T = CounterButton::CounterButtonType;
    bar->leftButton = CounterButton::Build(object, "LeftCounter", -COUNTER_X, T::TOPBAR_IDLE);
    bar->centerButton = CounterButton::Build(object, "CenterCounter", 0, T::TOPBAR_SUPERCASH);
    bar->rightButton = CounterButton::Build(object, "RightCounter", COUNTER_X, T::TOPBAR_CASH);
    return bar;
}

// --- TopBarLogic ---

void TopBarLogic::SetTopBar(TopBar* bar) {
    topbar = bar;
    if (!bar) return;
    if (CounterButton* c = bar->leftButton.get()) c->Show(false);
    if (CounterButton* c = bar->centerButton.get()) c->Show(false);
    if (CounterButton* c = bar->rightButton.get()) c->Show(true);
}

// View 0 is the chain view, any other number the world view. The old subscriptions are cleared
// even when no world is given; the counters then keep the values they last showed.
void TopBarLogic::SetCurrentView(int32_t view, GenericWorld* world) {
    build.Clear();
    if (!world || !topbar) return;
    // The counters swap roles between the views: no add button outlives the build that showed it.
    TopBar* bar = topbar.get();
    for (const engine::WeakRef<CounterButton>* c : {&bar->leftButton, &bar->centerButton, &bar->rightButton}) {
        if (CounterButton* counter = c->get()) counter->ShowAddButton(false);
    }
    if (view == 0) {
        buildChainView(*world);
    } else {
        buildWorldView(*world);
    }
}

void TopBarLogic::OnAddSupercash() {
    // The text "the shop" is used only in the warning logged while no service has set the entry.
    HudDialogs::Call(HudDialogs::Instance().OpenShopInstantly, "the shop", ShopManager::ShopSection::BottleCaps);
}

void TopBarLogic::OnAddCash() {
    HudDialogs::Call(HudDialogs::Instance().OpenShopInstantly, "the shop", ShopManager::ShopSection::InstantCash);
}

void TopBarLogic::OnAddIdleCash() {
    HudDialogs::Call(HudDialogs::Instance().OpenShopInstantly, "the shop", ShopManager::ShopSection::BoostItems);
}

// Without a flag the counter is hidden at once; with one, it follows each change until the build
// is cleared.
void TopBarLogic::followFlag(const Bool* flag, CounterButton* counter) {
    if (!counter) return;
    if (!flag) {
        counter->Show(false);
        return;
    }
    build.Add(
        flag->ChangeAsObservable(true).Subscribe([counter](const bool& shown) { counter->Show(shown); }));
}

// Subscribes to clicks only while the flag holds. A flag that goes true, false, true makes two
// click subscriptions, and TakeUntil ends the first at the change to false; otherwise one click
// would run the handler twice. A missing flag leaves the add button hidden, as SetCurrentView set
// it.
void TopBarLogic::followAddButton(const Bool* flag, CounterButton* counter, CounterButton::AddButtonColor color,
                                  AddHandler handler) {
    if (!flag || !counter) return;
    build.Add(flag->ChangeAsObservable(true).Subscribe([this, flag, counter, color, handler](const bool& shown) {
        counter->ShowAddButton(shown);
        if (!shown) return;
        counter->SetAddButtonColor(color);
        // Ends with the next change of the flag, or with the build.
        build.Add(counter->ButtonClickAsObservable()
                      .TakeUntil(flag->ChangeAsObservable(false))
                      .Subscribe([this, handler](const ButtonType&) { (this->*handler)(); }));
    }));
}

// Puts cash on the right, supercash in the centre and idle income on the left. Cash is shown
// without a flag, while the other two follow theirs. The parts are guarded separately, so missing
// metrics or assets leave out only the values or icons that need them.
void TopBarLogic::buildChainView(GenericWorld& world) {
    TopBar* bar = topbar.get();
    CounterButton* right = bar->rightButton.get();
    CounterButton* center = bar->centerButton.get();
    CounterButton* left = bar->leftButton.get();
    WorldMetrics* metrics = world.worldMetrics.get();
    WorldAssetHandler::WorldAssetsCollection* assets = AssetsOf(world);
    using Color = CounterButton::AddButtonColor;
    if (right) {
        if (assets) right->SetIcon(assets->cashIcon);
        right->SetLabel("cash");
        right->Show(true);
        if (metrics && metrics->moneyCounter) {
            build.Add(metrics->moneyCounter->ChangeAsObservable(true).Subscribe(
                [right](const GigaNumber& cash) { right->SetValue(cash.ToString()); }));
        }
    }
    GameState* root = GameState::InstanceIfExists();
    if (center && root && root->SuperCashCounter) {
        // The value follows the counter even while the flag hides it, so it is current when the
        // counter appears.
        build.Add(root->SuperCashCounter->ChangeAsObservable(true).Subscribe(
            [center](const int64_t& caps) { center->SetValue(std::to_string(caps)); }));
    }
    if (left && metrics) {
        build.Add(metrics->idleIncome.ChangeAsObservable(true).Subscribe(
            [left](const GigaNumber& income) { left->SetValue(income.ToString() + IDLE_CASH_UNIT); }));
    }
    if (center) {
        // Only records the colour at this point, as SetCurrentView has just hidden the add button.
        center->SetAddButtonColor(Color::Green);
        center->SetIcon(BottleCapsIcon());
        center->SetLabel("bottle caps");
    }
    // A flag set in showSupercash takes the place of the world's own; showIdleCash does the same
    // for the left counter below.
    followFlag(showSupercash ? showSupercash : WorldFlag(world, &WorldOnboarding::showSupercash), center);
    if (left) {
        left->SetAddButtonColor(Color::Orange);
        if (assets) left->SetIcon(assets->idleIncomeIcon);
        left->SetLabel("idle income");
    }
    followFlag(showIdleCash ? showIdleCash : WorldFlag(world, &WorldOnboarding::showIdleCash), left);

    const FeatureToggles& toggles = FeatureToggles::Instance();
    // Both toggles are needed; with ENABLE_SHOP off, no counter gets an add button whatever the
    // flags say. The toggles are read once per build, so a change shows up at the next
    // SetCurrentView.
    if (toggles.ENABLE_SHOP && toggles.ENABLE_SUPERCASH_SHOP) {
        followAddButton(WorldFlag(world, &WorldOnboarding::showSupercashAddButton), center, Color::Green,
                        &TopBarLogic::OnAddSupercash);
    }
    if (toggles.ENABLE_SHOP && toggles.ENABLE_COIN_SHOP) {
        followAddButton(WorldFlag(world, &WorldOnboarding::showCashAddButton), right, Color::Orange,
                        &TopBarLogic::OnAddCash);
    }
    if (left) left->ShowAddButton(false);
    if (toggles.ENABLE_SHOP && toggles.ENABLE_BOOST_ITEM_SHOP) {
        followAddButton(WorldFlag(world, &WorldOnboarding::showIdleCashAddButton), left, Color::Orange,
                        &TopBarLogic::OnAddIdleCash);
    }
}

// Moves supercash to the left and cash to the centre, and hides the right counter. The handlers go
// with the currency, so the left add button opens the BottleCaps section here and BoostItems in
// the chain view.
void TopBarLogic::buildWorldView(GenericWorld& world) {
    TopBar* bar = topbar.get();
    CounterButton* left = bar->leftButton.get();
    CounterButton* center = bar->centerButton.get();
    using Color = CounterButton::AddButtonColor;
    const Bool* supercashFlag = showSupercash ? showSupercash : WorldFlag(world, &WorldOnboarding::showSupercash);
    if (left && supercashFlag) {
        // Revealed once, not hidden again within the build.
        build.Add(supercashFlag->ChangeAsObservable(true)
                      .Where([](const bool& shown) { return shown; })
                      .First()
                      .Subscribe([left](const bool&) {
                          left->SetIcon(BottleCapsIcon());
                          left->SetLabel("bottle caps");
                          left->Show(true);
                      }));
    }
    const FeatureToggles& toggles = FeatureToggles::Instance();
    if (toggles.ENABLE_SHOP && toggles.ENABLE_SUPERCASH_SHOP) {
        followAddButton(WorldFlag(world, &WorldOnboarding::showSupercashAddButton), left, Color::Green,
                        &TopBarLogic::OnAddSupercash);
    }
    GameState* root = GameState::InstanceIfExists();
    if (left && root && root->SuperCashCounter) {
        build.Add(root->SuperCashCounter->ChangeAsObservable(true).Subscribe(
            [left](const int64_t& caps) { left->SetValue(std::to_string(caps)); }));
    }
    WorldMetrics* metrics = world.worldMetrics.get();
    if (center) {
        // Goes by the world's theme directly, where AssetsOf would prefer the current chain's
        // collection.
        WorldAssetHandler* handler = WorldAssetHandler::Instance();
        WorldAssetHandler::WorldAssetsCollection* assets =
            handler ? handler->GetWorldAssetsCollection(world.worldConfig.worldTheme) : nullptr;
        if (assets) center->SetIcon(assets->cashIcon);
        center->SetLabel("Cash");
        // Shown without a flag, since the chain view may have left the centre counter hidden.
        center->Show(true);
    }
    if (toggles.ENABLE_SHOP && toggles.ENABLE_COIN_SHOP) {
        followAddButton(WorldFlag(world, &WorldOnboarding::showCashAddButton), center, Color::Orange,
                        &TopBarLogic::OnAddCash);
    }
    if (center && metrics && metrics->moneyCounter) {
        build.Add(metrics->moneyCounter->ChangeAsObservable(true).Subscribe(
            [center](const GigaNumber& cash) { center->SetValue(cash.ToString()); }));
    }
    // buildChainView shows it again, so switching back needs no other step.
    if (CounterButton* right = bar->rightButton.get()) right->Show(false);
}

}  // namespace game
