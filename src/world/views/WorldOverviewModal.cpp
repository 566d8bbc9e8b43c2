/*
 * Builds and runs the overview dialog, a scrolling list with a card per island and, inside it, a
 * card per land. The card classes and the dialog hold widgets and layout, while the control
 * classes fill them from the world handler. The handler at the end creates the cards once, then on
 * each opening binds them to live values, lays them out and scrolls to the top, in that order.
 * Binding decides which lands are shown, and the layout depends on that. Live updates reach the
 * cards through weak references and stop when the dialog closes.
 */
#include "world/views/WorldOverviewModal.h"

#include <algorithm>

#include "ads/views/AdBoostModalHandler.h"
#include "chain/GenericProductionChain.h"
#include "chain/views/PrestigeModalHandler.h"
#include "core/values/Calculations.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/analytics/StatisticsTracking.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/map/LandBoostTexts.h"
#include "world/views/MapServices.h"
#include "world/views/WorldSwitchModal.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

using BuildMode = GenericPCMetrics::PcBuildMode;

// The same as a card's width, and narrower than the 800 of the panel.
constexpr float LIST_WIDTH = 700;
// The height is what a shown land adds to its island card: two lands add 600.
constexpr engine::Vector2 CARD_SIZE{700, 300};
constexpr engine::Vector2 TEXT_SIZE{320, 50};
// Three of these at x -230, 0 and 230 leave gaps of 30 and span 660 of the card's 700.
constexpr engine::Vector2 BUTTON_SIZE{200, 80};
// An island card's head (its title and income) above its land cards.
constexpr float ISLAND_HEAD_HEIGHT = 80;
// Used between islands only; lands inside an island are stacked without a gap.
constexpr float ISLAND_GAP = 20;
// The dialog's headline sits over the top of its content; the list starts below it.
constexpr float HEADLINE_CLEARANCE = 60;

// Returns the object and not a component, because the component to fetch depends on the content
// chosen: IconText goes with IconTextButton, Text with TextButton.
engine::GameObject& Button(engine::GameObject& parent, const std::string& name, widgets::TemplateContent content,
                           float x, float y) {
    engine::GameObject* object = engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(content), &parent);
    object->SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta(BUTTON_SIZE);
    rect.SetAnchoredPosition({x, y});
    return *object;
}

// Only the name and position are set; the size stays that of the template.
DynamicIconText* Counter(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject* object = engine::GameObject::Instantiate(DynamicIconText::Template(), &parent);
    object->SetName(name);
    engine::RectTransform::Of(*object).SetAnchoredPosition({x, y});
    return object->GetComponent<DynamicIconText>();
}


// Hangs the rectangle from the top middle of its parent, so a list grows downwards.
void HangFromTop(engine::GameObject& object) {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot on the top edge, a new height moves only the lower edge, and a position of 0
    // touches the parent's top.
    rect.SetPivot({0.5f, 1});
}

// Stacks the shown children one under the other from the top; their height in all.
float StackShown(engine::GameObject& list, float gap) {
    // Running distance from the list's top edge. Children of height 380 and 680 with a gap of 20
    // land at 0 and -400, and the result is 1080.
    float y = 0;
    bool first = true;
    for (const auto& child : list.Children()) {
        // A hidden child takes neither height nor gap, so the ones after it move up.
        if (!child->activeSelf()) continue;
        // The gap is added before each shown child except the first, so none is left over at the
        // end.
        if (!first) y += gap;
        first = false;
        engine::RectTransform& rect = engine::RectTransform::Of(*child);
        // This places the top edge only because the cards were hung from the top when they were
        // assigned.
        rect.SetAnchoredPosition({0, -y});
        y += rect.sizeDelta().y;
    }
    return y;
}

}  // namespace

// --- cards ---

LandCard* LandCard::NewInstance(engine::GameObject& parent) {
    using C = widgets::TemplateContent;
    // The position 0, 0 is provisional; AssignLandCard hangs the card from the top and stacks it.
    engine::GameObject& root = widgets::AddPlaced(parent, "LandCard", CARD_SIZE, 0, 0);
    widgets::AddImage(root, "WorldOverview/land_card");
    auto* card = root.AddComponent<LandCard>();
    card->landTitle = Counter(root, "LandTitle", -160, 110);
    card->collectableCashCounter = Counter(root, "CollectableCash", 160, 110);
    card->idleIncomeCounter = Counter(root, "IdleIncome", -160, 60);
    card->stars = StarRatingBar::Build(root);
    // Texts start empty. LandCardControl sets the fixed ones in Initialize and the changing ones
    // in HandleSubscriptions.
    card->multiplierText = widgets::AddText(widgets::AddPlaced(root, "Multiplier", TEXT_SIZE, 160, 40), "", 30, true);
    card->boostText = widgets::AddText(widgets::AddPlaced(root, "BoostText", TEXT_SIZE, -160, -20), "", 28, true);
    card->currentLand = widgets::AddText(widgets::AddPlaced(root, "CurrentLand", TEXT_SIZE, 160, -20), "", 30, true);
    card->boostButton = Button(root, "BoostButton", C::IconText, -230, -100).GetComponent<IconTextButton>();
    card->collectButton = Button(root, "CollectButton", C::IconText, 0, -100).GetComponent<IconTextButton>();
    card->prestigeButton = Button(root, "PrestigeButton", C::Text, 230, -100).GetComponent<TextButton>();
    return card;
}

IslandCard* IslandCard::NewInstance(engine::GameObject& parent) {
    // Starts with the height of the head alone; LayOut adds the lands.
    engine::GameObject& root = widgets::AddPlaced(parent, "IslandCard", {CARD_SIZE.x, ISLAND_HEAD_HEIGHT}, 0, 0);
    HangFromTop(root);
    auto* card = root.AddComponent<IslandCard>();
    engine::GameObject& title = widgets::AddPlaced(root, "IslandTitle", TEXT_SIZE, -160, -ISLAND_HEAD_HEIGHT / 2);
    HangFromTop(title);
    // The pivot goes back to the middle, so the title is centred at -40 in the 80 high head. The
    // top anchor stays, which keeps the title in place when the card grows.
    engine::RectTransform::Of(title).SetPivot({0.5f, 0.5f});
    card->islandTitle = widgets::AddText(title, "", 40, true);
    DynamicIconText* income = Counter(root, "IdleIncome", 160, -ISLAND_HEAD_HEIGHT / 2);
    // Only the anchors change, so the counter also stays in the head as the card grows downwards.
    engine::RectTransform::Of(income->gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
    card->idleIncome = income;
    // Begins right under the head, at -80, with no height until LayOut measures the lands.
    engine::GameObject& lands = widgets::AddPlaced(root, "LandList", {CARD_SIZE.x, 0}, 0, -ISLAND_HEAD_HEIGHT);
    HangFromTop(lands);
    card->landList = &lands;
    return card;
}

void IslandCard::AssignLandCard(LandCard& card) {
    engine::GameObject* list = landList.get();
    if (!list) return;
    // The card has to be in the list before LayOut, which measures the list's children.
    card.gameObject().SetParent(list, false);
    HangFromTop(card.gameObject());
    LayOut();
}

// Sizes the land list first and the island card from it. With three lands of which one is hidden,
// the list is 600 high and the card 680; with none shown, only the 80 of the head remain. Returns
// 0 if the list is gone.
float IslandCard::LayOut() {
    engine::GameObject* list = landList.get();
    if (!list) return 0;
    const float lands = StackShown(*list, 0);
    engine::RectTransform::Of(*list).SetSizeDelta({CARD_SIZE.x, lands});
    const float height = ISLAND_HEAD_HEIGHT + lands;
    engine::RectTransform::Of(gameObject()).SetSizeDelta({CARD_SIZE.x, height});
    return height;
}

engine::Prefab WorldOverviewModal::Template() {
    ModalFrame frame;
    frame.panelSize = {800, 1400};
    frame.panelSprite = "Modals/fullscreen_background";
    return StandardModalBuilder::Template<WorldOverviewModal>(
        "worldOverviewModal", frame, [](WorldOverviewModal& modal, ModalFrame& layout) {
            // A frame without a content object puts the viewport straight under the dialog.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            // The cards scroll by a drag inside the content below the headline; the viewport clips
            // them (drawn and hit) and its image takes the drags that start between cards.
            engine::GameObject& viewport = widgets::AddStretched(*parent, "Viewport");
            // Pulls the top edge of the stretched viewport down by 60 and leaves its other edges
            // alone.
            engine::RectTransform::Of(viewport).SetOffsetMax({0, -HEADLINE_CLEARANCE});
            engine::Image* catcher = widgets::AddImage(viewport, "");
            // Hidden by its colour and not switched off, since it has to stay present to receive
            // drags.
            catcher->color = engine::Color::Clear();
            auto* scroll = viewport.AddComponent<engine::ScrollRect>();
            scroll->horizontal = false;
            // Clamped scrolling stops at the ends of the list without running past them.
            scroll->movementType = engine::ScrollRect::MovementType::Clamped;
            // Runs only while the overview is open.
            scroll->SetEnabled(false);
            // The height is 0 here; WorldOverviewModal::LayOut sets it, and the scrollable range
            // follows from it.
            engine::GameObject& list = widgets::AddPlaced(viewport, "IslandList", {LIST_WIDTH, 0}, 0, 0);
            HangFromTop(list);
            scroll->content = &engine::RectTransform::Of(list);
            modal.islandList = &list;
            modal.scrollView = scroll;
        });
}

void WorldOverviewModal::LayOut() {
    engine::GameObject* list = islandList.get();
    if (!list) return;
    // Islands are measured before the list because the list's height is the sum of theirs.
    for (const auto& child : list->Children()) {
        if (auto* island = child->GetComponent<IslandCard>()) island->LayOut();
    }
    // Three islands of 380 with gaps of 20 give a list 1180 high.
    engine::RectTransform::Of(*list).SetSizeDelta({LIST_WIDTH, StackShown(*list, ISLAND_GAP)});
}

void WorldOverviewModal::Awake() {
    OnObjectCreated();
    SetCloseOnBackdropClick(true);
}

void WorldOverviewModal::AssignIslandCard(IslandCard& card) {
    engine::GameObject* list = islandList.get();
    if (!list) return;
    card.gameObject().SetParent(list, false);
    HangFromTop(card.gameObject());
    // Stacks the whole list again after each added card, so positions are right before the first
    // opening too.
    LayOut();
}

// --- LandCardControl ---

LandCardControl::LandCardControl(PcId id, engine::GameObject& parent) : pcId(id) {
    // The card belongs to the scene; this control only refers to it and checks in
    // HandleSubscriptions whether it still exists.
    landCard = LandCard::NewInstance(parent);
}

// Sets what does not change between openings: icons, title and first button labels. The id must
// name an existing chain, because the result of GetPc is used unchecked; IslandCardControl takes
// its ids from the world's own chains.
void LandCardControl::Initialize(WorldHandler& worlds) {
    LandCard* card = landCard.get();
    GenericProductionChain* pc = worlds.GetPc(pcId);
    card->landTitle->SetIcon(map_services::MainIcon(pcId));
    card->landTitle->SetText(Translator::Instance().T(pc->productionChainConfig.pcName));
    card->collectableCashCounter->SetIcon(map_services::CashIcon(pcId.worldTheme));
    card->idleIncomeCounter->SetIcon(map_services::IdleIncomeIcon(pcId.worldTheme));
    // A first label only; the boost stream in HandleSubscriptions replaces it when the chain has
    // boosts.
    card->boostButton->SetText("Boost x2");
    card->collectButton->SetText("Collect x2");
    card->prestigeButton->SetText("Prestige");
    // The stars only display the prestige level here.
    card->stars->SetAllowClick(false);
    card->currentLand->SetText(Translator::Instance().T("Current land"));
}

// Runs at each opening. It decides whether the land is shown, sets what is read once per opening,
// and binds the rest until closed fires. The bag belongs to the caller, which clears it before the
// next opening.
void LandCardControl::HandleSubscriptions(WorldHandler& worlds, const engine::rx::Observable<bool>& closed,
                                          engine::rx::Subscriptions& bag) {
    LandCard* card = landCard.get();
    if (!card) return;
    // Fetched anew each time, and the callbacks below keep the id or a weak card reference instead
    // of this pointer.
    GenericProductionChain* pc = worlds.GetPc(pcId);
    // A land that is not bought is hidden and gets no bindings. The test is repeated at each
    // opening, so a land bought in between appears the next time.
    if (pc->GetPcBuildMode().Value() != BuildMode::Bought) {
        card->gameObject().SetActive(false);
        return;
    }
    // Read once, so that the button's visibility and its binding further down agree for the whole
    // opening.
    const bool withPrestige = FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.Value();
    card->prestigeButton->gameObject().SetActive(withPrestige);
    // Needed because an earlier opening may have hidden the card.
    card->gameObject().SetActive(true);

    GenericWorld* currentWorld = worlds.GetCurrentWorld();
    GenericProductionChain* currentPc = currentWorld ? currentWorld->GetCurrentPC() : nullptr;
    // Only the chain theme is compared, as on the map.
    const bool isCurrent = currentPc && currentPc->pcId.pcTheme == pcId.pcTheme;
    // The current land shows its label, while the others show the collect button and the cash
    // waiting there.
    card->currentLand->gameObject().SetActive(isCurrent);
    card->collectButton->gameObject().SetActive(!isCurrent);
    card->collectableCashCounter->gameObject().SetActive(!isCurrent);

    using V = IAPManager::VipPackage;
    // The order matters: a player holding both permissions gets the permanent VIP icon. Without
    // either, the ad icon is shown. The choice holds until the next opening.
    if (map_services::Holds(&VIPManager::hasPermanentVIP)) {
        card->boostButton->SetIcon(map_services::VipIcon(V::PermanentVip));
    } else if (map_services::Holds(&VIPManager::hasPermanentIncomeBoost)) {
        card->boostButton->SetIcon(map_services::VipIcon(V::PermanentIncomeBoost));
    } else {
        card->boostButton->SetIcon(map_services::AdIcon());
    }
    const PcId id = pcId;
    bag.Add(card->boostButton->GetTemplateButton()->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
        [id](const GenericButton::ButtonType&) {
            // Asked before Instance so that a late click does not reach for a service that is
            // going away.
            if (AdBoostModalHandler::IsShuttingDown()) return;
            AdBoostModalHandler::Instance()->OpenAdBoostModal(id);
        }));

    // The streams below can deliver after the card is destroyed, so each callback checks this
    // reference first.
    engine::WeakRef<LandCard> ref = card;
    // Boosts are optional; without them the card keeps the label set in Initialize.
    if (pc->metrics->boosts) {
        bag.Add(pc->metrics->boosts->CumulatedBoostOverviewAsObservable(1, {}).TakeUntil(closed).Subscribe(
            [ref](const BoostItemGroup::BoostFactorOverview& overview) {
                LandCard* c = ref.get();
                if (!c) return;
                // One conversion yields the text, the button label and the colour, so the three
                // match. The card supplies the colours for infinite, active and inactive boosts.
                const LandBoostTexts texts = LandBoostTexts::From(overview, c->BoostTextColorInfinite,
                                                                  c->BoostTextColorActive, c->BoostTextColorInactive);
                c->boostText->SetText(texts.boostText);
                c->boostButton->SetText(texts.buttonText);
                c->boostText->SetColor(texts.colour);
            }));
    }

    // Gets the same end signal and bag as the other bindings, so it ends with them.
    map_services::BindEntitlementButton(*card->collectButton.get(), &VIPManager::hasPermanentVIP, V::PermanentVip,
                                        &VIPManager::hasPermanentIdleCashBoost, V::PermanentIdleCashBoost, closed,
                                        bag);
    bag.Add(card->collectButton->GetTemplateButton()->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
        [id, handler = &worlds](const GenericButton::ButtonType&) {
            // Looked up on the click: a prestige may have replaced the chain since the card was bound.
            if (GenericProductionChain* target = handler->GetPc(id)) target->CollectIdleCash(GenericProductionChain::CollectMode::WithAd);
        }));

    if (withPrestige) {
        const bool isMax = pc->metrics->isMaxPrestige.Value();
        if (isMax) card->prestigeButton->SetText("Max Prestige");
        if (TemplateButton* prestige = card->prestigeButton->GetTemplateButton()) {
            // Set in both cases, so a button disabled at an earlier opening becomes usable again
            // if the maximum no longer applies.
            prestige->SetButtonInteractable(!isMax);
            bag.Add(prestige->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
                [id](const GenericButton::ButtonType&) {
                    if (PrestigeModalHandler::IsShuttingDown()) return;
                    PrestigeModalHandler::Instance()->OpenPrestigeModal(id);
                }));
        }
    }

    bag.Add(pc->metrics->performanceMultiplicator.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [ref](const float& factor) {
            // The translated suffix brings its own "x", so the number is joined to it without a
            // space.
            if (LandCard* c = ref.get())
                c->multiplierText->SetText(Calculations::ToGeneralString(factor) +
                                           Translator::Instance().T("x income"));
        }));
    if (pc->metrics->prestigeLevel) {
        bag.Add(pc->metrics->prestigeLevel->ChangeAsObservable(true).TakeUntil(closed).Subscribe(
            [ref](const int32_t& level) {
                // The card gets the level less two: level 2 arrives as 0 and level 5 as 3.
                if (LandCard* c = ref.get()) c->SetPrestigeLevel(level - 2);
            }));
    }
    bag.Add(pc->metrics->idleIncome.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [ref](const GigaNumber& income) {
            if (LandCard* c = ref.get()) c->idleIncomeCounter->SetText(income.ToString() + "/s");
        }));
    bag.Add(pc->metrics->collectableIdleCash.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [ref](const GigaNumber& cash) {
            if (LandCard* c = ref.get()) c->collectableCashCounter->SetText(cash.ToString());
        }));
}

// --- IslandCardControl ---

IslandCardControl::IslandCardControl(GenericWorldTypes::WorldTheme theme, engine::GameObject& parent)
    : worldTheme(theme) {
    islandCard = IslandCard::NewInstance(parent);
}

void IslandCardControl::Initialize(WorldHandler& worlds) {
    // The world is looked up by theme and must exist; the themes come from the handler's own list
    // of worlds.
    GenericWorld& world = worlds.GetWorld(worldTheme);
    IslandCard* card = islandCard.get();
    for (const auto& [pcTheme, pc] : world.GetAllPcs()) {
        // Together the island's theme and the chain's theme form the id by which the land is
        // looked up later.
        auto control = std::make_unique<LandCardControl>(PcId(worldTheme, pcTheme), *card->landList.get());
        control->Initialize(worlds);
        card->AssignLandCard(*control->landCard.get());
        // The vector keeps the controls alive for later openings. Running Initialize twice would
        // add a second set of cards.
        landCardControls.push_back(std::move(control));
    }
    card->islandTitle->SetText(world.worldConfig.worldName);
    card->idleIncome->SetIcon(map_services::IdleIncomeIcon(worldTheme));
}

void IslandCardControl::HandleSubscriptions(WorldHandler& worlds, const engine::rx::Observable<bool>& closed,
                                            engine::rx::Subscriptions& bag) {
    // Lands are bound before the metrics check below, so an island without metrics still gets
    // working land cards.
    for (auto& control : landCardControls) control->HandleSubscriptions(worlds, closed, bag);
    GenericWorld& world = worlds.GetWorld(worldTheme);
    if (!world.worldMetrics) return;
    // The income callback holds only this weak reference, since the card may go before the stream
    // ends.
    engine::WeakRef<IslandCard> ref = islandCard.get();
    bag.Add(world.worldMetrics->idleIncome.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [ref](const GigaNumber& income) {
            if (IslandCard* c = ref.get()) c->idleIncome->SetText(income.ToString() + "/s");
        }));
}

// --- WorldOverviewModalHandler ---

WorldOverviewModalHandler::WorldOverviewModalHandler(WorldHandler& worldHandler, engine::GameObject& holder)
    : worlds(worldHandler) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    ModalControl* templ = collection ? collection->worldOverviewModal.get() : nullptr;
    // A template of another type counts as missing and leads to the fallback, just as null does.
    if (auto* own = dynamic_cast<WorldOverviewModal*>(templ)) {
        worldOverviewModal = dynamic_cast<WorldOverviewModal*>(own->NewInstance());
    }
    if (!worldOverviewModal) {
        engine::GameObject* templates = engine::GameObject::Create("WorldOverviewTemplate", &holder);
        // Keeps the self-built template out of sight; the instance is moved to the holder below.
        templates->SetActive(false);
        auto* own = PrefabSource::BuildTemplate<WorldOverviewModal>(WorldOverviewModal::Template(), templates);
        worldOverviewModal = own ? dynamic_cast<WorldOverviewModal*>(own->NewInstance()) : nullptr;
    }
    // If neither way gave a dialog, no cards are made and OpenModal returns without doing
    // anything.
    if (WorldOverviewModal* modal = worldOverviewModal.get()) {
        modal->gameObject().SetParent(&holder, false);
        Initialize();
    }
}

WorldOverviewModalHandler::~WorldOverviewModalHandler() = default;

// Creates the island cards once, for the lifetime of this handler. The dialog must exist, as it is
// not checked here.
void WorldOverviewModalHandler::Initialize() {
    WorldOverviewModal* modal = worldOverviewModal.get();
    for (const auto& [theme, world] : worlds.GetAllWorlds()) {
        auto control = std::make_unique<IslandCardControl>(theme, *modal->islandList.get());
        control->Initialize(worlds);
        // Initialize has already filled the island with its lands, so the dialog can stack it at
        // its full height.
        modal->AssignIslandCard(*control->islandCard.get());
        islandCardControls.push_back(std::move(control));
    }
}

void WorldOverviewModalHandler::OpenModal() {
    WorldOverviewModal* modal = worldOverviewModal.get();
    if (!modal) return;
    // Both callbacks capture this handler: the first binds and lays out the cards, the second
    // undoes the opening.
    ModalHandler::Instance()->OpenModal(
        modal, [this] { handleSubscriptions(); },
        [this](ModalControl::CloseType type) { onWorldOverviewIsClosed(type); });
    // The map lies underneath and would otherwise scroll along with the list; closing turns its
    // scrolling back on.
    if (WorldSwitchModal* map = worldSwitchModal.get()) map->SetScrollingActive(false);
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogText("OpenWorldOverviewModal");
}

void WorldOverviewModalHandler::handleSubscriptions() {
    WorldOverviewModal* modal = worldOverviewModal.get();
    if (!modal) return;
    // Ends what is left of the previous opening, so that values and clicks are not handled twice.
    openingSubscriptions.Clear();
    const auto closed = modal->CloseAsObservable().Select([](const ModalControl::CloseType&) { return true; });
    // Has to come before LayOut, since it shows and hides the land cards that LayOut measures.
    for (auto& control : islandCardControls) control->HandleSubscriptions(worlds, closed, openingSubscriptions);
    // The shown cards close up (hidden lands take no room) and the list opens at its top.
    modal->LayOut();
    if (engine::ScrollRect* scroll = modal->scrollView.get()) {
        scroll->SetEnabled(true);
        // Stops movement left from an earlier drag, which would carry the list away from the
        // position set next.
        scroll->StopMovement();
        // 1 is the top of the range. It is relative to the list's height, so it is set after the
        // layout.
        scroll->SetVerticalNormalizedPosition(1);
    }
}

void WorldOverviewModalHandler::onWorldOverviewIsClosed(ModalControl::CloseType /*closeType*/) {
    OnWorldOverviewIsClosed();
}

// Reached both from the dialog's own close and from the map's close procedure, so the map's
// scrolling is restored either way. The bindings are not cleared here: closed ends them, and the
// next opening empties the bag.
void WorldOverviewModalHandler::OnWorldOverviewIsClosed() {
    if (WorldOverviewModal* modal = worldOverviewModal.get()) {
        modal->Close();
        if (engine::ScrollRect* scroll = modal->scrollView.get()) scroll->SetEnabled(false);
    }
    if (WorldSwitchModal* map = worldSwitchModal.get()) map->SetScrollingActive(true);
}

}  // namespace game
