/*
 * Builds the item card in a plain and a premium form and paints it from its settings. Build
 * creates the widget tree and stores a reference to each part the card later changes; Awake fills
 * the shared picture lookup, wires the buttons and runs initialize. Apply turns the settings into
 * a Look and shows, hides, colours and fills the parts from it, ending with the feature list and
 * the boost content. Parts that one form lacks stay null there, so references are checked before
 * use. Update only moves the boost rocket, and the card sleeps while there is nothing to move,
 * until Apply wakes it.
 */
#include "economy/views/ItemCardNew.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/MainLoop.h"
#include "engine/SceneManager.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "ui/localisation/Translator.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TimerComponent.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The card's layout, in the canvas's reference pixels; the card is centred on its anchor.
constexpr Vector2 CARD_SIZE{320, 500};
// Three plain cards wide, 3 * 320 = 960, which matches the slot size of 3 that Build gives a
// premium card.
constexpr Vector2 PREMIUM_CARD_SIZE{960, 500};
constexpr Vector2 TITLE_SIZE{300, 60};
// Half the headline's height of 90, so its upper edge meets the top of the card; Apply subtracts
// the look's headlineTop from it.
constexpr float HEADLINE_Y = -45;
constexpr Vector2 CONTENT_SIZE{190, 190};
constexpr float CONTENT_Y = 40;
constexpr Vector2 VALUE_SIZE{300, 50};
constexpr float VALUE_Y = -90;
constexpr Vector2 BUTTON_SIZE{260, 100};
constexpr float BUTTON_Y = -185;
constexpr Vector2 RIBBON_SIZE{200, 56};
constexpr float RIBBON_TOP = 90;
constexpr Vector2 CORNER_SIZE{96, 96};
constexpr Vector2 BADGE_SIZE{70, 70};
constexpr Vector2 TIMER_SIZE{200, 50};
constexpr float TIMER_Y = -135;
constexpr Vector2 FEATURE_LINE_SIZE{440, 44};
constexpr float FEATURE_TOP = 150;
constexpr float FEATURE_STEP = 50;
// The picture column lies left of the centre and the feature lines right of it: 190 wide at -270
// covers -365 to -175, and 440 wide at 180 covers -40 to 400, so the two do not overlap within the
// card's -480 to 480.
constexpr float PREMIUM_CONTENT_X = -270;
constexpr float PREMIUM_FEATURES_X = 180;
constexpr Vector2 INFO_BUTTON_SIZE{200, 90};
// This is the button's left edge, not its centre: Build adds half of the width, 100 + 130 = 230,
// so the button covers 100 to 360. INFO_BUTTON_X is a centre, and that button covers -350 to -150.
constexpr float PREMIUM_BUTTON_X = 100;
constexpr float INFO_BUTTON_X = -250;
// The boost content, between the headline and the button.
constexpr float BOOST_BORDER = 8;
constexpr Vector2 BOOST_HEADLINE_SIZE{280, 64};
constexpr float BOOST_HEADLINE_Y = 190;
constexpr Vector2 BOOST_ROCKET_SIZE{150, 150};
constexpr float BOOST_ROCKET_Y = 70;
constexpr Vector2 BOOST_VALUE_SIZE{300, 64};
constexpr float BOOST_VALUE_Y = -40;
constexpr float BOOST_COUNTDOWN_Y = -103;
constexpr float BOOST_COUNTDOWN_SCALE = 0.8f;
// The timer's cells sit at its right end: this much to the left centres them on the card.
constexpr float BOOST_COUNTDOWN_X = -48;
// While a boost of the card runs its rocket circles.
constexpr float ROCKET_CIRCLE_RADIUS = 12;
constexpr double ROCKET_CIRCLE_SECONDS = 2;

engine::SpritePtr Load(const std::string& path) { return engine::Sprites::Load(path); }

GenericText* CentredText(GameObject& parent, const std::string& name, Vector2 size, float x, float y, float fontSize) {
    GenericText* text = widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", fontSize, true);
    // Only the alignment is skipped when the control has no text element; the control itself is
    // still returned.
    if (engine::Text* element = text->TextElement()) element->alignment = engine::Text::Alignment::Center;
    return text;
}

GameObject& Picture(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor, const std::string& sprite) {
    GameObject& object = widgets::AddSized(parent, name, size, anchor);
    widgets::AddImage(object, sprite);
    return object;
}

IconTextButton* CardButton(GameObject& parent, const std::string& name, Vector2 size, float x, float y) {
    GameObject& root = widgets::AddPlaced(parent, name, size, x, y);
    // This has to come before the lookup below: the IconText content is what brings the
    // IconTextButton that is fetched there.
    widgets::BuildTemplateButton(root, widgets::TemplateContent::IconText);
    auto* companion = root.GetComponent<IconTextButton>();
    // The card's texts arrive translated (price tags are never translated).
    companion->IgnoreI18N(true);
    return companion;
}

// Loads numbered sprites from zero, so Graded("coins", 6) gives Cards/coins_0 to Cards/coins_5.
// The position in the list is the pictureIndex that Apply uses.
std::vector<engine::SpritePtr> Graded(const std::string& family, int count) {
    std::vector<engine::SpritePtr> list;
    for (int i = 0; i < count; ++i) list.push_back(Load("Cards/" + family + "_" + std::to_string(i)));
    return list;
}

// Does nothing for a part that was not built or is gone, which lets Apply treat plain and premium
// cards alike.
void SetShown(const engine::WeakRef<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const engine::WeakRef<TextControl>& control, const std::string& text) {
    if (TextControl* t = control.get()) t->SetText(text);
}

// Null as long as there is no registry, so callers check the result and keep the pictures they
// have.
Icons* Catalogue() {
    LoadedGameObject* registry = LoadedGameObject::InstanceIfExists();
    return registry ? registry->icons.get() : nullptr;
}

// Siblings added later are drawn over earlier ones, so the order of the blocks below is also the
// layer order: the background first, the badges further up, the buttons last. Moving a block
// changes what covers what.
void Build(GameObject& root, bool premium) {
    RectTransform::Of(root).SetSizeDelta(premium ? PREMIUM_CARD_SIZE : CARD_SIZE);
    auto* card = root.AddComponent<ItemCardNew>();
    card->backgroundBlue = Load("Cards/background_blue");
    card->backgroundPremiumRed = Load("Cards/background_premium_red");
    card->backgroundPremiumBlue = Load("Cards/background_premium_blue");
    card->backgroundPremiumBlack = Load("Cards/background_premium_black");
    card->backgroundPremiumGreen = Load("Cards/background_premium_green");
    card->backgroundPremiumPlainYellow = Load("Cards/background_premium_plain_yellow");
    card->backgroundPremiumPlainLightBlue = Load("Cards/background_premium_plain_light_blue");
    card->backgroundPremiumPlainRed = Load("Cards/background_premium_plain_red");
    card->dashesPremiumOrange = Load("Cards/dashes_premium_orange");
    card->dashesPremiumGreen = Load("Cards/dashes_premium_green");
    // Taps between the buttons fall on the card, not on what lies behind it.
    card->backgroundImage = widgets::AddImage(widgets::AddStretched(root, "Background"), "Cards/background_blue");
    if (premium) card->dashedImage = widgets::AddImage(widgets::AddStretched(root, "Dashes", 12), "Cards/dashes_premium_orange");
    GameObject& logo = widgets::AddStretched(root, "BackgroundLogo", 30);
    // Starts without a sprite and hidden; Apply shows it once the settings name a picture that the
    // lookup knows.
    card->backgroundLogo = widgets::AddImage(logo, "");
    logo.SetActive(false);

    GameObject& strips = widgets::AddStretched(root, "Strips");
    card->strips = &strips;
    card->strips5 = &Picture(strips, "Strips5", {80, 80}, {0, 1}, "Cards/strips_5");
    card->strips21 = &Picture(strips, "Strips21", {80, 80}, {0, 1}, "Cards/strips_21");
    card->strips28 = &Picture(strips, "Strips28", {80, 80}, {0, 1}, "Cards/strips_28");
    card->strips100 = &Picture(strips, "Strips100", {80, 80}, {0, 1}, "Cards/strips_100");

    // Shifts the title, picture, value and timer together into the left column of a premium card;
    // on a plain card they stay centred.
    const float contentX = premium ? PREMIUM_CONTENT_X : 0;
    GameObject& headline = widgets::AddSized(root, "Headline", {premium ? 900.0f : 320.0f, 90}, {0.5f, 1});
    card->headlineContainer = &headline;
    card->titleTextControl = CentredText(headline, "Title", TITLE_SIZE, contentX, 0, 32);
    GameObject& content = widgets::AddPlaced(root, "Content", CONTENT_SIZE, contentX, CONTENT_Y);
    card->contentObject = &content;
    card->contentImage = widgets::AddImage(content, "");
    card->valueTextControl = CentredText(root, "Value", VALUE_SIZE, contentX, VALUE_Y, 40);
    // Under the badges and corners, which boost cards show as well.
    if (!premium) {
        // Premium cards have no such container, and ApplyBoostContent returns at once for them.
        GameObject& boost = widgets::AddStretched(root, "BoostItemContent");
        card->boostItemContent = &boost;
        // The side edges are shortened to 500 - 16 = 484, so they fit between the top and bottom
        // edges and the corners are not drawn twice.
        const float inner = CARD_SIZE.y - 2 * BOOST_BORDER;
        struct Edge { const char* name; Vector2 size; float x, y; };
        // Positions are edge centres measured from the card's centre: the top edge lies at (500 -
        // 8) / 2 = 246 and covers 242 to 250, just inside the card.
        for (const Edge& edge : {Edge{"Top", {CARD_SIZE.x, BOOST_BORDER}, 0, (CARD_SIZE.y - BOOST_BORDER) / 2},
                                 Edge{"Bottom", {CARD_SIZE.x, BOOST_BORDER}, 0, -(CARD_SIZE.y - BOOST_BORDER) / 2},
                                 Edge{"Left", {BOOST_BORDER, inner}, -(CARD_SIZE.x - BOOST_BORDER) / 2, 0},
                                 Edge{"Right", {BOOST_BORDER, inner}, (CARD_SIZE.x - BOOST_BORDER) / 2, 0}}) {
            card->boostBorderImages.emplace_back(
                widgets::AddImage(widgets::AddPlaced(boost, std::string("Border") + edge.name, edge.size, edge.x, edge.y), ""));
        }
        GameObject& headlineBackground =
            widgets::AddPlaced(boost, "HeadlineBackground", BOOST_HEADLINE_SIZE, 0, BOOST_HEADLINE_Y);
        card->boostHeadlineBackground = widgets::AddImage(headlineBackground, "");
        card->boostHeadlineText = CentredText(headlineBackground, "HeadlineText", BOOST_HEADLINE_SIZE, 0, 0, 34);
        GameObject& rocket = widgets::AddPlaced(boost, "Rocket", BOOST_ROCKET_SIZE, 0, BOOST_ROCKET_Y);
        card->boostRocket = widgets::AddImage(rocket, "Icons/rocket_icon");
        card->boostValueText = CentredText(boost, "BoostValue", BOOST_VALUE_SIZE, 0, BOOST_VALUE_Y, 52);
        // A second timer besides the card's own one below. It belongs to the boost container and
        // so disappears with it.
        GameObject& countdown = *GameObject::Instantiate(widgets::TimerTemplate(), &boost);
        countdown.SetName("BoostCountdown");
        RectTransform::Of(countdown).SetAnchoredPosition({BOOST_COUNTDOWN_X, BOOST_COUNTDOWN_Y});
        countdown.transform().localScale = engine::Vector3{BOOST_COUNTDOWN_SCALE, BOOST_COUNTDOWN_SCALE, 1};
        card->boostCountdown = countdown.GetComponent<TimerComponent>();
        boost.SetActive(false);
    }

    GameObject& timer = *GameObject::Instantiate(widgets::TimerTemplate(), &root);
    RectTransform::Of(timer).SetSizeDelta(TIMER_SIZE);
    RectTransform::Of(timer).SetAnchoredPosition({contentX, TIMER_Y});
    card->countdownComponent = timer.GetComponent<TimerComponent>();

    // Anchored to the top left corner, with an offset of (100, -118): the ribbon starts at the
    // card's left edge and covers 90 to 146 below its top.
    GameObject& ribbon = widgets::AddSized(root, "Ribbon", RIBBON_SIZE, {0, 1});
    // Under the headline, over the picture's upper edge.
    RectTransform::Of(ribbon).SetAnchoredPosition({RIBBON_SIZE.x / 2, -RIBBON_SIZE.y / 2 - RIBBON_TOP});
    card->ribbon = &ribbon;
    card->ribbonBackgroundRed = &Picture(ribbon, "Red", RIBBON_SIZE, {0.5f, 0.5f}, "Cards/ribbon_red");
    card->ribbonBackgroundGreen = &Picture(ribbon, "Green", RIBBON_SIZE, {0.5f, 0.5f}, "Cards/ribbon_green");
    card->ribbonBackgroundYellow = &Picture(ribbon, "Yellow", RIBBON_SIZE, {0.5f, 0.5f}, "Cards/ribbon_yellow");
    card->ribbonTextControl = CentredText(ribbon, "Text", RIBBON_SIZE, 0, 0, 26);

    GameObject& corner = widgets::AddSized(root, "NotificationCorner", CORNER_SIZE, {1, 1});
    // Half the size inwards from the top right anchor puts the picture flush with both card edges.
    RectTransform::Of(corner).SetAnchoredPosition({-CORNER_SIZE.x / 2, -CORNER_SIZE.y / 2});
    // The group lets Apply fade the corner's pictures and text together with one alpha.
    card->notificationCorner = corner.AddComponent<engine::CanvasGroup>();
    card->notificationCornerGreen = &Picture(corner, "Green", CORNER_SIZE, {0.5f, 0.5f}, "Cards/corner_green");
    card->notificationCornerGrey = &Picture(corner, "Grey", CORNER_SIZE, {0.5f, 0.5f}, "Cards/corner_grey");
    card->notificationCornerTextControl = CentredText(corner, "Text", {CORNER_SIZE.x, 40}, 8, 12, 22);

    GameObject& free = widgets::AddSized(root, "FreeItem", BADGE_SIZE, {0, 0.5f});
    card->freeItem = &free;
    card->freeCoin = &Picture(free, "Coin", BADGE_SIZE, {0.5f, 0.5f}, "Icons/cash_icon");
    card->freeCap = &Picture(free, "Cap", BADGE_SIZE, {0.5f, 0.5f}, "Icons/Icon_Diamond2");
    card->freeChip = &Picture(free, "Chip", BADGE_SIZE, {0.5f, 0.5f}, "Icons/chips_icon");
    card->VIP = &Picture(free, "Vip", BADGE_SIZE, {0.5f, 0.5f}, "Icons/vip_icon");

    GameObject& discount = widgets::AddSized(root, "Discount", {110, 60}, {1, 0.5f});
    card->discount = &discount;
    widgets::AddImage(discount, "Cards/discount");
    card->discountTextControl = CentredText(discount, "Text", {110, 60}, 0, 0, 28);

    GameObject& stack = widgets::AddSized(root, "Count", BADGE_SIZE, {1, 1});
    // Centred 35 + 6 = 41 in from both edges, which leaves a gap of 6 between the badge and the
    // card's rim.
    RectTransform::Of(stack).SetAnchoredPosition({-BADGE_SIZE.x / 2 - 6, -BADGE_SIZE.y / 2 - 6});
    card->stackBackground = &Picture(stack, "StackBackground", BADGE_SIZE, {0.5f, 0.5f}, "Cards/count_badge");
    // Shares its parent with the background picture. The card keeps no reference to that parent,
    // and Apply reaches it through stackBackground.
    GameObject& count = widgets::AddStretched(stack, "CountContainer");
    card->countContainer = &count;
    card->countText = CentredText(count, "Text", BADGE_SIZE, 0, 0, 30);

    if (premium) {
        GameObject& features = widgets::AddStretched(root, "FeatureList");
        card->featureList = &features;
        card->bottomButton = CardButton(root, "BottomButton", BUTTON_SIZE, PREMIUM_BUTTON_X + BUTTON_SIZE.x / 2, BUTTON_Y);
        card->infoButton = CardButton(root, "InfoButton", INFO_BUTTON_SIZE, INFO_BUTTON_X, BUTTON_Y);
    } else {
        card->bottomButton = CardButton(root, "BottomButton", BUTTON_SIZE, 0, BUTTON_Y);
    }
    // The families differ in length, with six grades for most and three for chips, so an index has
    // to be checked against its own list.
    card->coinImages = Graded("coins", 6);
    card->capImages = Graded("caps", 6);
    card->boostImages = Graded("boost", 6);
    card->chipImages = Graded("chips", 3);
    card->coinButtonIcon = Load("Icons/cash_icon");
    card->capButtonIcon = Load("Icons/Icon_Diamond2");
    card->adButtonIcon = Load("Icons/tv_icon");
    card->vipButtonIcon = Load("Icons/vip_icon");
    if (premium) {
        card->SetBackgroundColor(ItemCard::BackgroundColors::PREMIUM_BLACK);
        card->SetSlotSize(3);
    }
}

}  // namespace

// One map for all cards, made at the first call and empty until a card wakes while the icon
// catalogue is available.
std::map<std::string, engine::SpritePtr>& ItemCardNew::MainImageLookup() {
    static std::map<std::string, engine::SpritePtr> lookup;
    return lookup;
}

// Replaces the whole map with the sprites of the current catalogue; without a catalogue the
// earlier entries stay. The keys are the names that settings.backgroundMainImage is matched
// against, so a key changed here must change where cards set it too.
void ItemCardNew::RebuildMainImageLookup() {
    Icons* icons = Catalogue();
    if (!icons) return;
    MainImageLookup() = {
        {"vip", icons->vipIcon},
        {"beach_seller", icons->sellerIcon},
        {"glimberry_truck", icons->glimberryTruck},
        {"broken_tv", icons->brokenTv},
        {"idle_cash", icons->specialOffer1},
        {"income", icons->specialOffer2},
        {"rocket", icons->rocketIcon},
        {"chest", icons->rewardIcon},
        {"gift_box", icons->dailyRewardIcon},
        {"vip_farmer", icons->vipFarmerIcon},
        {"easter", icons->easterPackIcon},
    };
}

engine::Prefab ItemCardNew::Template() {
    return PrefabSource::Make("ItemCardNew", [](GameObject& root) { Build(root, false); });
}

engine::Prefab ItemCardNew::PremiumTemplate() {
    return PrefabSource::Make("ItemCardPremium", [](GameObject& root) { Build(root, true); });
}

// The order matters: Apply returns early while awoken is false and reads the lookup for the logo,
// so both are ready before initialize runs.
void ItemCardNew::Awake() {
    awoken = true;
    RebuildMainImageLookup();
    WireButtons();
    initialize();
}

void ItemCardNew::Update() {
    engine::Image* rocket = boostRocket.get();
    // A card without a rocket, or with a hidden one, has nothing to animate and goes to sleep at
    // once.
    if (!rocket || !rocket->gameObject().activeInHierarchy()) {
        RestUntilApplied();
        return;
    }
    Vector2 at{0, BOOST_ROCKET_Y};
    const bool circling = settings.boostItemContent.rocketAnimation == BoostItemContent::CIRCULAR_ANIMATION;
    if (circling) {
        // One full turn takes ROCKET_CIRCLE_SECONDS. At time 0.5 the angle is a quarter turn,
        // which puts the rocket at (0, 70 + 12). The angle comes from the main loop's time and not
        // from a start time of the card, so all circling rockets move in step.
        const double turn = engine::MainLoop::Current().Time() / ROCKET_CIRCLE_SECONDS * 2 * 3.14159265358979;
        at.x += ROCKET_CIRCLE_RADIUS * static_cast<float>(std::cos(turn));
        at.y += ROCKET_CIRCLE_RADIUS * static_cast<float>(std::sin(turn));
    }
    RectTransform& rect = RectTransform::Of(rocket->gameObject());
    // When the circling has stopped, this puts the rocket back at its resting place before the
    // card sleeps; a rocket already there is not written again.
    if (rect.anchoredPosition().x != at.x || rect.anchoredPosition().y != at.y) rect.SetAnchoredPosition(at);
    if (!circling) RestUntilApplied();
}

// Neither the infinite time nor the largest count runs out in practice, so it is the Wake in Apply
// that gets the card going again. Without a scene manager the card simply keeps updating.
void ItemCardNew::RestUntilApplied() {
    if (auto* scenes = engine::SceneManager::CurrentOrNull()) {
        scenes->Sleep(this, std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max());
    }
}

// Meant to run once, from Awake: a second run would add further subscriptions, and one tap would
// then press the button twice. The callbacks capture this, so buttonClicks holds the subscriptions
// with the card. Plain cards have no info button and skip that part.
void ItemCardNew::WireButtons() {
    if (TemplateButton* main = GetButton()) {
        buttonClicks.Add(main->ButtonClickAsObservable().Subscribe([this](const game::ButtonType&) { PressMainButton(); }));
    }
    if (TemplateButton* info = GetInfoButton()) {
        buttonClicks.Add(info->ButtonClickAsObservable().Subscribe([this](const game::ButtonType&) { PressInfoButton(); }));
    }
}

ItemCardNew* ItemCardNew::NewInstance(GameObject* parent) const { return PrefabSource::Clone<ItemCardNew>(*this, parent); }

TemplateButton* ItemCardNew::GetButton() const {
    IconTextButton* b = bottomButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

TemplateButton* ItemCardNew::GetInfoButton() const {
    IconTextButton* b = infoButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

// Gives the keys of the lines last drawn, not their translated texts, and an empty list until
// ApplyFeatureList has drawn once.
std::vector<std::string> ItemCardNew::ShownFeatures() const { return featuresShown ? shownFeatures : std::vector<std::string>{}; }

void ItemCardNew::SetSiblingIndex(int siblingIndex) { gameObject().SetSiblingIndex(siblingIndex); }

// Repaints the card from the current settings and can be called as often as they change. Optional
// values of the look that are unset leave the part as the last call, or other code, made it.
void ItemCardNew::Apply() {
    // What the rocket does may change with the settings.
    if (auto* scenes = engine::SceneManager::CurrentOrNull()) scenes->Wake(this);
    // The template's references are wired only once the tree is built.
    if (!awoken) return;
    // The base class goes first, so the code below has the last word on anything both of them set.
    GenericItemCard::Apply();
    // Taken once, so that all sections below decide from the same state.
    const Look look = CurrentLook();
    const Settings& s = settings;

    SetShown(strips, look.stripsShown);
    // At most one strip picture shows; a variant other than 5, 21, 28 or 100 shows none.
    SetShown(strips5, look.stripsVariant == 5);
    SetShown(strips21, look.stripsVariant == 21);
    SetShown(strips28, look.stripsVariant == 28);
    SetShown(strips100, look.stripsVariant == 100);

    if (engine::Image* logo = backgroundLogo.get()) {
        auto it = MainImageLookup().find(s.backgroundMainImage);
        // An unknown or empty name hides the logo instead of leaving the picture of earlier
        // settings on screen.
        const bool known = it != MainImageLookup().end();
        if (known) logo->sprite = it->second;
        logo->gameObject().SetActive(known);
    }

    if (freeItem) {
        SetShown(freeItem, look.freeBadge != FreeItemStyle::Hidden);
        SetShown(freeCoin, look.freeBadge == FreeItemStyle::ActiveCoin);
        SetShown(freeChip, look.freeBadge == FreeItemStyle::ActiveChip);
        SetShown(freeCap, look.freeBadge == FreeItemStyle::ActiveCap);
        SetShown(VIP, look.freeBadge == FreeItemStyle::ActiveVip);
    }

    if (engine::CanvasGroup* corner = notificationCorner.get()) {
        corner->gameObject().SetActive(look.cornerShown);
        corner->SetAlpha(look.cornerAlpha);
    }
    // While the corner shows, exactly one of the two backgrounds is active; cornerGreen picks
    // which.
    SetShown(notificationCornerGreen, look.cornerShown && look.cornerGreen);
    SetShown(notificationCornerGrey, look.cornerShown && !look.cornerGreen);
    SetText(notificationCornerTextControl, s.notificationCornerText);

    SetShown(ribbon, look.ribbonShown);
    SetShown(ribbonBackgroundRed, s.ribbonStyle == RibbonStyle::ActiveRed);
    SetShown(ribbonBackgroundGreen, s.ribbonStyle == RibbonStyle::ActiveGreen);
    SetShown(ribbonBackgroundYellow, s.ribbonStyle == RibbonStyle::ActiveYellow);
    SetText(ribbonTextControl, s.ribbonText);

    SetText(discountTextControl, s.discountText);
    SetShown(discount, s.showDiscount);
    SetText(titleTextControl, s.titleText);
    // The headline shows unless a card hides it.
    SetText(valueTextControl, s.valueText);

    if (IconTextButton* button = bottomButton.get()) button->SetText(s.buttonText);
    if (IconTextButton* button = infoButton.get()) button->SetText(s.infoButtonText);

    // Content: the family's picture, or the icon an entitlement or offer card set.
    SetShown(contentObject, look.contentShown);
    // The value and title texts are hidden together with the picture, although their texts were
    // already set above.
    if (TextControl* value = valueTextControl.get()) value->gameObject().SetActive(look.contentShown);
    if (TextControl* title = titleTextControl.get()) title->gameObject().SetActive(look.contentShown);
    if (engine::Image* picture = contentImage.get()) {
        // Stays null for families without a list here. Boost is one of them: ApplyBoostContent
        // draws it in its own container.
        const std::vector<engine::SpritePtr>* family = nullptr;
        switch (look.contentFamily) {
            case ContentFamily::Caps: family = &capImages; break;
            case ContentFamily::Coins: family = &coinImages; break;
            case ContentFamily::Chips: family = &chipImages; break;
            default: break;
        }
        // An index past the end leaves the sprite as it is: coins have six pictures, so 5 is the
        // last one used and 6 changes nothing. The icon from the settings is used only for the
        // Keep family.
        if (family && look.pictureIndex < family->size()) {
            picture->sprite = (*family)[look.pictureIndex];
        } else if (look.contentFamily == ContentFamily::Keep && s.contentIcon) {
            if (Icons* icons = Catalogue()) picture->sprite = icons->GetIcon(*s.contentIcon);
        }
    }

    if (TemplateButton* button = GetButton()) {
        if (look.buttonColor) {
            switch (*look.buttonColor) {
                case ButtonColor::Green: button->SetColor(TemplateButton::ButtonColor::COLOR_GREEN); break;
                case ButtonColor::Orange: button->SetColor(TemplateButton::ButtonColor::COLOR_ORANGE); break;
                case ButtonColor::Blue: button->SetColor(TemplateButton::ButtonColor::COLOR_BLUE); break;
            }
        }
        // An unset icon and None differ: unset leaves the button's icon alone, while None passes
        // an empty sprite on to SetIcon.
        if (look.buttonIcon) {
            engine::SpritePtr icon;
            switch (*look.buttonIcon) {
                case ButtonIcon::Coin: icon = coinButtonIcon; break;
                case ButtonIcon::Cap: icon = capButtonIcon; break;
                case ButtonIcon::Ad: icon = adButtonIcon; break;
                case ButtonIcon::Vip: icon = vipButtonIcon; break;
                case ButtonIcon::None: break;
            }
            if (IconTextButton* companion = bottomButton.get()) companion->SetIcon(icon);
        }
        // Set on every call, unlike the colour and the icon, which depend on the look having a
        // value.
        button->SetButtonInteractable(look.buttonInteractable);
    }

    // Only x and y are scaled. A look without a scale does not reset it to 1, so the scale last
    // set stays.
    if (look.plainScale) transform().localScale = engine::Vector3{*look.plainScale, *look.plainScale, 1};
    if (look.plainAlpha) {
        auto* group = gameObject().GetComponent<engine::CanvasGroup>();
        // The group is added the first time a card needs an alpha and is found and reused on later
        // calls.
        if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
        group->SetAlpha(*look.plainAlpha);
    }

    SetShown(stackBackground, look.countShown);
    SetShown(countContainer, look.countShown);
    // Also switches the parent that holds both the background and the count, so that nothing of
    // the badge stays active.
    if (GameObject* badge = stackBackground ? stackBackground->Parent() : nullptr) badge->SetActive(look.countShown);
    SetText(countText, look.countText);

    if (TimerComponent* timer = countdownComponent.get()) {
        timer->SetTime(s.countdownValue);
        timer->SetUnits(s.countdownUnits);
        timer->gameObject().SetActive(look.countdownShown);
    }

    if (GameObject* header = headlineContainer.get()) {
        RectTransform& rect = RectTransform::Of(*header);
        // A larger headlineTop moves the headline down: with 10 it lies at -45 - 10 = -55.
        rect.SetAnchoredPosition({0, HEADLINE_Y - look.headlineTop});
    }
    ApplyFeatureList();
    ApplyBoostContent(look);
}

// Switches the boost container on for the Boost family only and paints it from the boost settings.
// When it is off the parts inside keep their old values, which does no harm, as they are painted
// again before they next show.
void ItemCardNew::ApplyBoostContent(const Look& look) {
    GameObject* boost = boostItemContent.get();
    if (!boost) return;
    const bool shown = look.contentFamily == ContentFamily::Boost;
    boost->SetActive(shown);
    if (!shown) return;
    const BoostItemContent& content = settings.boostItemContent;
    engine::Color color;
    // If the settings' colour text cannot be parsed, orange is used instead.
    if (!engine::ColorUtility::TryParseHtmlString(BoostItemContent::ColorText(content.color), color)) {
        engine::ColorUtility::TryParseHtmlString(BoostItemContent::ColorText(BoostItemContent::boostItemColor::ORANGE),
                                                 color);
    }
    // The four edges and the headline background share one colour, so the frame and its headline
    // read as one shape.
    for (const auto& edge : boostBorderImages) {
        if (engine::Image* image = edge.get()) image->color = color;
    }
    if (engine::Image* background = boostHeadlineBackground.get()) background->color = color;
    SetText(boostHeadlineText, settings.boostItemHeadlineText);
    SetText(boostValueText, settings.boostItemText);
    // Hiding the rocket also ends its animation, as Update puts the card to sleep when it finds
    // the rocket inactive. Apply has already woken the card, so a rocket shown again starts
    // moving.
    if (engine::Image* rocket = boostRocket.get()) rocket->gameObject().SetActive(content.rocketShown);
    if (TimerComponent* timer = boostCountdown.get()) {
        // Takes the same time and units as the card's main timer but has its own flag in the look,
        // so either can show without the other.
        timer->SetTime(settings.countdownValue);
        timer->SetUnits(settings.countdownUnits);
        timer->gameObject().SetActive(look.boostCountdownShown);
    }
}

// Draws the feature lines anew, but only when the keys differ from those last drawn, as Apply runs
// far more often than the list changes.
void ItemCardNew::ApplyFeatureList() {
    GameObject* list = featureList.get();
    if (!list) return;
    // The flag tells an empty list already drawn from one never drawn; comparing the lists alone
    // could not, since shownFeatures starts empty.
    if (featuresShown && shownFeatures == settings.featureList) return;
    while (list->ChildCount() > 0) {
        GameObject* line = list->GetChild(list->ChildCount() - 1);
        // Detaching is what lowers ChildCount and lets the loop end, even when the destroyed
        // object goes only later. Going from the last child keeps the remaining indices valid.
        line->SetParent(nullptr);
        GameObject::Destroy(line);
    }
    Translator& translator = Translator::Instance();
    for (size_t i = 0; i < settings.featureList.size(); ++i) {
        // Lines run downwards from FEATURE_TOP: the first at 150, the second at 100, the fourth at
        // 0.
        const float y = FEATURE_TOP - FEATURE_STEP * static_cast<float>(i);
        GenericText* line = widgets::AddText(widgets::AddPlaced(*list, "Feature" + std::to_string(i), FEATURE_LINE_SIZE,
                                                                PREMIUM_FEATURES_X, y),
                                             "", FEATURE_FONT_SIZE, true);
        line->SetText(translator.T(settings.featureList[i]));
    }
    // Recorded only after all lines are drawn; the next call compares against this copy.
    shownFeatures = settings.featureList;
    featuresShown = true;
}

}  // namespace game
