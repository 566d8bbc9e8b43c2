/*
 * Builds the world map dialog, a sea that can be dragged, pinched and wheel-zoomed with one island
 * per world and one land per production chain, and keeps the lands in step with their chains while
 * the map is open. Template makes the frame, the scroll area and the waves; Initialize must follow
 * to add the islands, and HandleSubscriptions then binds them for an opening. Each land listens to
 * its chain's build mode and rebinds its buttons and figures when that changes. Boost, collect and
 * enter clicks leave through the map's subjects as a PcId, while zoom requests only set a target
 * that the scroll area eases towards frame by frame.
 */
#include "world/views/WorldSwitchModal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "chain/GenericProductionChain.h"
#include "chain/actions/BuyLandAction.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/map/LandBoostTexts.h"
#include "world/views/MapServices.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

using BuildMode = GenericPCMetrics::PcBuildMode;

// Layout of the sea, in the dialog's reference pixels.
constexpr engine::Vector2 SEA_SIZE{800, 1400};
// Smaller than the sea's height of 1400, so the rects of neighbouring islands overlap; what keeps
// them apart on screen is that their lands and names sit near the middle.
constexpr float ISLAND_STEP = 900;
constexpr int32_t WAVE_PACKS = 4;
// Centre to centre: with buttons 140 wide this leaves a gap of 10 between neighbouring lands.
constexpr float LAND_STEP = 150;
constexpr engine::Vector2 LAND_BUTTON_SIZE{140, 140};
constexpr engine::Vector2 SMALL_BUTTON_SIZE{220, 90};
constexpr engine::Vector2 POPUP_SIZE{520, 560};
constexpr engine::Vector2 TEXT_SIZE{460, 60};

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Returns the object rather than a component because the content kind decides which button type
// the caller has to fetch from it.
engine::GameObject& Button(engine::GameObject& parent, const std::string& name, widgets::TemplateContent content,
                           engine::Vector2 size, float x, float y) {
    engine::GameObject* object = engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(content), &parent);
    object->SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, y});
    return *object;
}

DynamicIconText* Counter(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject* object = engine::GameObject::Instantiate(DynamicIconText::Template(), &parent);
    object->SetName(name);
    engine::RectTransform::Of(*object).SetAnchoredPosition({x, y});
    return object->GetComponent<DynamicIconText>();
}

// A missing text is skipped, so subscribers can pass the result of a weak reference straight in.
void SetText(DynamicIconText* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Passes a missing button on as null, which lets the pop-up getters below chain without their own
// checks.
TemplateButton* Clickable(const IconTextButton* button) { return button ? button->GetTemplateButton() : nullptr; }

// Chains outside QUENCHOLA_LANDS count as switched on; the per-land toggle is looked up only for
// chains in that set.
bool LandSwitchOn(GenericProductionChainTypes::PcTheme theme) {
    FeatureToggles& toggles = FeatureToggles::Instance();
    return !toggles.QUENCHOLA_LANDS.Contains(theme) || toggles.QuencholaLand(theme).Value();
}

}  // namespace

// --- PinchableScrollRect ---

void PinchableScrollRect::ZoomTo(engine::Vector3 position, float zoom) {
    // A pinch or the wheel may have left the pivot under the fingers. The target below is measured
    // from the middle of the content, so the pivot has to be back there first.
    if (engine::RectTransform* c = content.get()) c->SetPivot({0.5f, 0.5f});
    // Stored without the clamp that pinch and wheel apply, so a zoom above maxZoom is possible
    // here, and LateUpdate relies on that to tell a close-up from normal scrolling.
    _currentZoom = zoom;
    // Scaling by the zoom and negating brings the point to the parent's origin: a point at (100,
    // 50) with zoom 2 is drawn at (200, 100) from the content's origin, so the content has to move
    // to (-200, -100).
    _targetPosition = position * -zoom;
    _isMovingToTargetPosition = true;
}

// Changes the pivot without a visible jump by shifting the position the opposite way. For a
// content 800 wide at scale 1, going from pivot 0.5 to 0.75 gives an offset of -200, so the
// position moves by +200. The size is multiplied by the scale because localPosition is in the
// parent's units.
void PinchableScrollRect::SetPivot(engine::RectTransform& rect, engine::Vector2 pivot) {
    const engine::Vector2 size = rect.size();
    const float scale = rect.transform().localScale.x;
    const engine::Vector2 old = rect.pivot();
    const engine::Vector2 offset{(old.x - pivot.x) * size.x * scale, (old.y - pivot.y) * size.y * scale};
    rect.SetPivot(pivot);
    engine::Vector3 position = rect.transform().localPosition;
    position.x -= offset.x;
    position.y -= offset.y;
    rect.transform().localPosition = position;
}

void PinchableScrollRect::Awake() {
    ScrollRect::Awake();
    engine::Input::SetMultiTouchEnabled(true);
}

// Gives false when there is no content or the screen point can't be projected; local is meant to
// be used only after a true result.
bool PinchableScrollRect::ContentPoint(engine::Vector2 screen, engine::Vector2& local) const {
    engine::RectTransform* c = content.get();
    return c && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*c, screen, nullptr, local);
}

// Makes the content point under the given screen position the pivot, so that later scaling leaves
// that point where it is. Used for the midpoint of a pinch and for the mouse pointer.
void PinchableScrollRect::MovePivotUnder(engine::Vector2 screen) {
    engine::RectTransform* c = content.get();
    engine::Vector2 local;
    if (!c || !ContentPoint(screen, local)) return;
    _startPinchCenterPosition = local;
    const engine::Rect area = c->rect();
    // An empty rect would make the divisions below divide by zero, so the pivot stays as it was.
    if (area.width <= 0 || area.height <= 0) return;
    // Both local and xMin are measured from the current pivot, so their difference is the distance
    // from the edge. With a width of 800 and pivot 0.5, xMin is -400, and a local x of 200 becomes
    // (200 + 400) / 800 = 0.75.
    SetPivot(*c, {(local.x - area.xMin()) / area.width, (local.y - area.yMin()) / area.height});
}

void PinchableScrollRect::StartPinch(engine::Vector2 a, engine::Vector2 b) {
    engine::Vector2 la, lb;
    const float scale = content ? content->transform().localScale.x : 1.0f;
    // Local distances shrink as the content grows, so multiplying by the scale makes them
    // comparable between frames while the zoom changes. A point that can't be projected gives 0,
    // which makes UpdatePinch ignore the whole pinch.
    _startPinchDist = ContentPoint(a, la) && ContentPoint(b, lb) ? Distance(la, lb) * scale : 0.0f;
    _startPinchZoom = _currentZoom;
    // Zooming around the fingers' midpoint keeps what lies between them in place.
    _startPinchScreenPosition = (a + b) * 0.5f;
    // Has to come after the distance is measured only in the sense that both use the same scale;
    // moving the pivot shifts local coordinates but not the distances between them.
    MovePivotUnder(_startPinchScreenPosition);
    blockPan = true;
}

// Works from the values saved at the start of the pinch instead of adding up steps, so rounding
// doesn't build up. Fingers that began 200 apart at zoom 1 and are now 300 apart ask for 300 / 200
// * 1 = 1.5, held between minZoom and maxZoom.
void PinchableScrollRect::UpdatePinch(engine::Vector2 a, engine::Vector2 b) {
    engine::Vector2 la, lb;
    // Fingers that started on one spot give no ratio.
    if (_startPinchDist <= 0 || !ContentPoint(a, la) || !ContentPoint(b, lb)) return;
    const float scale = content->transform().localScale.x;
    _currentZoom = std::clamp(Distance(la, lb) * scale / _startPinchDist * _startPinchZoom, minZoom, maxZoom);
}

// Input only changes the wanted zoom and the pivot; the lower half then eases the content towards
// the wanted zoom and target position. With scrolling inactive the method returns at once, so an
// easing already under way also pauses.
void PinchableScrollRect::Update() {
    engine::RectTransform* c = content.get();
    if (!scrollingActive || !c) return;
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        const engine::Vector2 a = engine::Input::GetTouch(0).position;
        const engine::Vector2 b = engine::Input::GetTouch(1).position;
        if (!_isPinching) {
            // The start values are taken once per pinch, on the first frame with exactly two
            // touches.
            _isPinching = true;
            StartPinch(a, b);
        }
        UpdatePinch(a, b);
    } else {
        _isPinching = false;
        // Panning stays blocked until all fingers are up. When one finger leaves a pinch a little
        // earlier than the other, the remaining one would otherwise drag the map.
        if (touches == 0) blockPan = false;
    }
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    // In effect a test for a wheel that moved at all; without it the pivot would follow the
    // pointer every frame.
    if (std::fabs(wheel) > std::numeric_limits<float>::denorm_min()) {
        // Multiplying makes a notch change the zoom by the same proportion at any level: a wheel
        // value of 0.1 with a sensitivity of 2 turns 1.0 into 1.2 and 0.5 into 0.6, within the
        // limits.
        _currentZoom = std::clamp(_currentZoom * (1 + wheel * _mouseWheelSensitivity), minZoom, maxZoom);
        const engine::Vector3 pointer = engine::Input::mousePosition();
        MovePivotUnder({pointer.x, pointer.y});
    }
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    // The share of the remaining distance covered this frame. The upper limit of 1 keeps a long
    // frame from overshooting the target, and without a main loop the step is 0 and nothing moves.
    const float step = std::clamp(_zoomLerpSpeed * static_cast<float>(loop ? loop->DeltaTime() : 0.0), 0.0f, 1.0f);
    engine::Transform& t = c->transform();
    if (std::fabs(t.localScale.x - _currentZoom) > 0.001f) {
        const engine::Vector3 target{_currentZoom, _currentZoom, _currentZoom};
        // Each frame closes a part of the gap, so the movement slows near its end: from 1 towards
        // 2 with a step of 0.1 the scale becomes 1.1, then 1.19. It stops once the gap is 0.001 or
        // less.
        t.localScale = t.localScale + (target - t.localScale) * step;
    }
    // Runs with the same step as the scale, so a zoom to a land moves and grows together. It
    // writes localPosition directly and is therefore not held up by blockPan.
    if (_isMovingToTargetPosition) {
        const engine::Vector3 d = _targetPosition - t.localPosition;
        if (std::fabs(d.x) > 0.001f || std::fabs(d.y) > 0.001f || std::fabs(d.z) > 0.001f) {
            t.localPosition = t.localPosition + d * step;
        } else {
            _isMovingToTargetPosition = false;
        }
    }
}

void PinchableScrollRect::LateUpdate() {
    // Zoomed in on a land the view stays where the zoom put it.
    if (_currentZoom <= maxZoom) ScrollRect::LateUpdate();
}

// Drops position changes coming from the base class during a pinch and until all fingers are
// lifted, so that panning doesn't work against the pivot set by the pinch.
void PinchableScrollRect::SetContentAnchoredPosition(engine::Vector2 position) {
    if (!_isPinching && !blockPan) ScrollRect::SetContentAnchoredPosition(position);
}

// --- waves ---

void WorldSwitchWavesAnimationControl::StartWaveAnimation() {
    for (const auto& pack : wavePacks) {
        if (engine::Animator* animator = pack.get()) animator->SetTrigger("letsgo");
    }
}

void WorldSwitchWavesAnimationControl::SetAnimationOffset() {
    // The offsets spread the packs evenly over one unit: four packs get 0, 0.25, 0.5 and 0.75. The
    // count is a float so that the division keeps its fraction; with no packs the loop body
    // doesn't run and nothing is divided.
    const float count = static_cast<float>(wavePacks.size());
    for (size_t i = 0; i < wavePacks.size(); ++i) {
        if (engine::Animator* animator = wavePacks[i].get())
            animator->SetFloat("offset", static_cast<float>(i) / count);
    }
}

// --- pop-ups ---

void LandPopUp::SetLandIcon(engine::SpritePtr sprite) {
    if (engine::Image* image = landImage.get()) image->sprite = std::move(sprite);
}

void LandPopUp::SetLandHeadline(const std::string& text) {
    if (GenericText* name = landName.get()) name->SetText(text);
}

// Null when the button is gone, so callers have to check before subscribing.
SimpleButton* LandPopUp::GetEnterTemplateButton() const {
    TextButton* b = enterButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

SimpleButton* LandPopUp::GetBoostTemplateButton() const { return Clickable(boostButton.get()); }

SimpleButton* LandPopUp::GetCollectTemplateButton() const { return Clickable(collectButton.get()); }

void LandUnlockPopUp::SetLandIcon(engine::SpritePtr sprite) {
    if (engine::Image* image = landImage.get()) image->sprite = std::move(sprite);
}

// --- LandUI ---

SimpleButton* LandUI::GetLandTemplateButton() const {
    IconButton* b = landButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

SimpleButton* LandUI::GetLandInactiveTemplateButton() const {
    IconButton* b = landButtonInactive.get();
    return b ? b->GetTemplateButton() : nullptr;
}

SimpleButton* LandUI::GetBuyTemplateButton() const { return Clickable(buyButton.get()); }

// Creates every element a land may need in any build mode, several of them on the same spot: the
// active and inactive buttons, the counter and the buy button, and the two pop-ups.
// IslandUI::applyMode later decides which of them are shown, so no objects are created or
// destroyed when the mode changes.
LandUI* LandUI::Build(engine::GameObject& parent, const std::string& name) {
    using C = widgets::TemplateContent;
    engine::GameObject& root = widgets::AddPlaced(parent, name, LAND_BUTTON_SIZE, 0, 0);
    auto* land = root.AddComponent<LandUI>();
    land->landButton = Button(root, "LandButton", C::Icon, LAND_BUTTON_SIZE, 0, 0).GetComponent<IconButton>();
    land->landButtonInactive =
        Button(root, "LandButtonInactive", C::Icon, LAND_BUTTON_SIZE, 0, 0).GetComponent<IconButton>();
    land->landCounter = Counter(root, "LandCounter", 0, -90);
    land->buyButton = Button(root, "BuyButton", C::IconText, SMALL_BUTTON_SIZE, 0, -90).GetComponent<IconTextButton>();
    engine::GameObject& cover = widgets::AddPlaced(root, "LandCover", LAND_BUTTON_SIZE, 0, 0);
    widgets::AddImage(cover, "WorldMap/land_cover");
    land->landCover = &cover;

    engine::GameObject& unlock = widgets::AddPlaced(root, "LandUnlockPopUp", POPUP_SIZE, 0, 320);
    auto* unlockPopUp = unlock.AddComponent<LandUnlockPopUp>();
    unlockPopUp->landImage = widgets::AddImage(widgets::AddPlaced(unlock, "LandImage", LAND_BUTTON_SIZE, 0, 120), "");
    unlockPopUp->forSale = widgets::AddText(widgets::AddPlaced(unlock, "ForSale", TEXT_SIZE, 0, -40), "", 36, true);
    land->landUnlockPopUp = unlockPopUp;

    engine::GameObject& popUpObject = widgets::AddPlaced(root, "LandPopUp", POPUP_SIZE, 0, 320);
    auto* popUp = popUpObject.AddComponent<LandPopUp>();
    engine::GameObject* close = engine::GameObject::Instantiate(
        widgets::SimpleButtonTemplate(GenericButton::ButtonType::CloseButton), &popUpObject);
    close->SetName("CloseButton");
    engine::RectTransform::Of(*close).SetAnchoredPosition({230, 250});
    popUp->closeButton = close->GetComponent<SimpleButton>();
    popUp->landImage = widgets::AddImage(widgets::AddPlaced(popUpObject, "LandImage", LAND_BUTTON_SIZE, 0, 180), "");
    popUp->landName = widgets::AddText(widgets::AddPlaced(popUpObject, "LandName", TEXT_SIZE, 0, 90), "", 40, true);
    popUp->boostText = widgets::AddText(widgets::AddPlaced(popUpObject, "BoostText", TEXT_SIZE, 0, 30), "", 30, true);
    popUp->boostButton =
        Button(popUpObject, "BoostButton", C::IconText, SMALL_BUTTON_SIZE, -120, -60).GetComponent<IconTextButton>();
    popUp->collectButton =
        Button(popUpObject, "CollectButton", C::IconText, SMALL_BUTTON_SIZE, 120, -60).GetComponent<IconTextButton>();
    popUp->collectableCashText = Counter(popUpObject, "CollectableCash", 120, -130);
    popUp->enterButton =
        Button(popUpObject, "EnterButton", C::Text, SMALL_BUTTON_SIZE, 0, -210).GetComponent<TextButton>();
    popUp->enterButton->SetText("Enter land");
    popUp->boostButton->SetText("Boost x2");
    popUp->collectButton->SetText("Collect x2");
    land->landPopUp = popUp;

    // Both pop-ups and the cover start hidden, so nothing lies open before the first build mode
    // has been applied.
    popUp->Hide();
    unlockPopUp->Hide();
    cover.SetActive(false);
    if (TemplateButton* buy = land->buyButton->GetTemplateButton())
        buy->SetButtonType(GenericButton::ButtonType::BuyLandButton);
    return land;
}

// --- IslandUI ---

LandUI* IslandUI::GetLand(GenericProductionChainTypes::PcTheme theme) const {
    for (const Land& land : lands) {
        if (land.productionChainTheme == theme) return land.landUi.get();
    }
    return nullptr;
}

void IslandUI::InitializeLandUIs(GenericWorldTypes::WorldTheme theme, WorldHandler& worlds) {
    // Has to be stored before any binding, since applyMode builds each land's PcId from it.
    worldTheme = theme;
    const WorldConfigHandler::WorldConfig& config = worlds.GetWorld(theme).worldConfig;
    if (GenericText* name = islandName.get()) name->SetText(config.worldName);
    const engine::SpritePtr cash = map_services::CashIcon(theme);
    // Fills in what depends only on the world and the chain. The icons of the inactive button and
    // the buy button are set again in applyMode, where the land switch and the mode are known.
    for (const Land& entry : lands) {
        LandUI* land = entry.landUi.get();
        if (!land) continue;
        const PcId pcId(theme, entry.productionChainTheme);
        const engine::SpritePtr main = map_services::MainIcon(pcId);
        land->landPopUp->SetLandIcon(main);
        land->landButton->SetIcon(main);
        land->landUnlockPopUp->SetLandIcon(main);
        land->landButtonInactive->SetIcon(map_services::LandIcon(pcId));
        land->buyButton->SetIcon(cash);
        if (DynamicIconText* counter = land->landCounter.get()) counter->SetIcon(cash);
        if (DynamicIconText* text = land->landPopUp->collectableCashText.get()) text->SetIcon(cash);
        land->landPopUp->SetLandHeadline(worlds.GetPc(pcId)->productionChainConfig.pcName);
        if (GenericText* forSale = land->landUnlockPopUp->GetForSaleText())
            forSale->SetText(Translator::Instance().T("For sale!"));
    }
}

void IslandUI::HandleSubscriptions(WorldSwitchModal& map, WorldHandler& worlds) {
    // Drops the bindings of the previous opening first; otherwise reopening the map would answer
    // each click twice.
    openingSubscriptions.Clear();
    GenericWorld* currentWorld = worlds.GetCurrentWorld();
    GenericProductionChain* currentPc = currentWorld ? currentWorld->GetCurrentPC() : nullptr;
    for (const Land& land : lands) {
        // Only the chain theme is compared, as the map has always done.
        const bool isCurrent = currentPc && currentPc->pcId.pcTheme == land.productionChainTheme;
        // isCurrent is worked out here and captured by value, so a change of the current chain
        // shows only after the next call of this method.
        applyMode(map, worlds, land, isCurrent);
    }
}

// Binds one land for the time the map is open. An outer subscription follows the build mode, and
// for each mode it shows the matching elements and makes inner subscriptions that end with the
// next mode or with the closing of the map.
void IslandUI::applyMode(WorldSwitchModal& map, WorldHandler& worlds, const Land& entry, bool isCurrent) {
    LandUI* land = entry.landUi.get();
    if (!land) return;
    const PcId pcId(worldTheme, entry.productionChainTheme);
    GenericProductionChain* pc = worlds.GetPc(pcId);
    GenericWorld* world = &worlds.GetWorld(pcId);
    // The close type is of no interest here; mapping it to a bool gives this stream the same type
    // as modeChange so that the two can be merged.
    const auto closed = map.CloseAsObservable().Select([](const ModalControl::CloseType&) { return true; });
    // Ends what one build mode bound when the next one arrives.
    auto modeChange = std::make_shared<engine::rx::Subject<bool>>();
    const auto until = closed.Merge(modeChange->AsObservable());
    engine::rx::Subscriptions* bag = &openingSubscriptions;
    engine::WeakRef<LandUI> ref = land;
    WorldSwitchModal* mapPtr = &map;
    const GenericWorldTypes::WorldTheme theme = worldTheme;

    // The pop-up's cash follows the chain until the map closes, whatever the build mode does.
    bag->Add(pc->metrics->collectableIdleCash.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [ref](const GigaNumber& cash) {
            if (LandUI* l = ref.get()) SetText(l->landPopUp->collectableCashText.get(), cash.ToString());
        }));

    bag->Add(pc->GetPcBuildMode().ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [=](const BuildMode& mode) {
            // Must come before the new subscriptions below. It ends those of the previous mode,
            // and sent any later it would end the new ones too.
            modeChange->OnNext(true);
            LandUI* l = ref.get();
            if (!l) return;
            // Read when a mode arrives, so a toggle that flips while the mode stays the same isn't
            // noticed until the next mode or opening.
            const bool switchOn = LandSwitchOn(pcId.pcTheme);
            l->landButtonInactive->SetIcon(switchOn ? map_services::LandIcon(pcId)
                                                    : map_services::QuestionMarkInactiveIcon());
            const bool bought = mode == BuildMode::Bought;
            const bool forSale = mode == BuildMode::ReadyToBuy && switchOn;
            // A land that could be bought but is switched off looks like an active land without a
            // counter, buy button or sale pop-up, and a click on it only shows a banner.
            const bool comingSoon = mode == BuildMode::ReadyToBuy && !switchOn;
            l->landButton->gameObject().SetActive(bought || comingSoon);
            l->landButtonInactive->gameObject().SetActive(mode == BuildMode::OnlyLandscape);
            l->landCounter->gameObject().SetActive(bought && !isCurrent);
            l->buyButton->gameObject().SetActive(forSale);
            if (forSale) l->landUnlockPopUp->Show(); else l->landUnlockPopUp->Hide();
            l->landCover->SetActive(mode == BuildMode::OnlyLandscape);
            // Only prepared here; the coming-soon and bought branches attach their own handlers,
            // and the other modes leave clicks on the land unanswered.
            const auto landClicks = l->GetLandTemplateButton()->ButtonClickAsObservable().TakeUntil(until);

            if (forSale) {
                l->buyButton->SetText(pc->metrics->buildCosts.Value().ToString());
                l->buyButton->SetIcon(map_services::CashIcon(theme));
                TemplateButton* buy = l->buyButton->GetTemplateButton();
                engine::WeakRef<TemplateButton> buyRef = buy;
                // Each change of the world's money asks the buy action again, so the button
                // follows the action's own conditions and not a second price comparison kept here.
                bag->Add(world->worldMetrics->moneyCounter->ChangeAsObservable(true).TakeUntil(until).Subscribe(
                    [buyRef, pc](const GigaNumber&) {
                        if (TemplateButton* b = buyRef.get()) b->SetButtonInteractable(BuyLandAction(*pc).Query().Ok());
                    }));
                // The click starts the purchase without waiting for it and changes nothing on
                // screen itself; the land is redrawn when the chain's build mode changes.
                bag->Add(buy->ButtonClickAsObservable().TakeUntil(until).Subscribe(
                    [pc](const GenericButton::ButtonType&) { engine::Forget(pc->OnBuyPc(), "WorldMap.OnBuyPc"); }));
            } else if (comingSoon) {
                bag->Add(landClicks.Subscribe([](const GenericButton::ButtonType&) {
                    if (AnimationManager::IsShuttingDown()) return;
                    AnimationManager::Instance()->ShowInfoBanner(Translator::Instance().T("Coming soon") + " ;)", 1.5f);
                }));
            } else if (bought) {
                bag->Add(pc->metrics->collectableIdleCash.ChangeAsObservable(true).TakeUntil(until).Subscribe(
                    [ref](const GigaNumber& cash) {
                        if (LandUI* x = ref.get()) SetText(x->landCounter.get(), cash.ToString());
                    }));
                bag->Add(landClicks.Subscribe([=](const GenericButton::ButtonType&) {
                    // The player is already in this land, so a click leaves the map instead of
                    // opening the pop-up.
                    if (isCurrent) {
                        mapPtr->closeSubject.OnNext(ModalControl::CloseType::NOT_DEFINED);
                        return;
                    }
                    // Closing comes before showing, so at most one land pop-up is open; the other
                    // way round would hide the one just opened.
                    mapPtr->CloseAllPopUps();
                    if (LandUI* x = ref.get()) x->landPopUp->Show();
                    mapPtr->ZoomToLand(theme, pcId.pcTheme);
                }));
                LandPopUp* popUp = l->landPopUp.get();
                using V = IAPManager::VipPackage;
                // The two calls differ in the second entitlement: boosting pairs the permanent VIP
                // with the income boost, collecting pairs it with the idle cash boost. Passing
                // until and the bag ends these bindings with the mode as well.
                map_services::BindEntitlementButton(*popUp->boostButton.get(), &VIPManager::hasPermanentVIP,
                                                    V::PermanentVip, &VIPManager::hasPermanentIncomeBoost,
                                                    V::PermanentIncomeBoost, until, *bag);
                map_services::BindEntitlementButton(*popUp->collectButton.get(), &VIPManager::hasPermanentVIP,
                                                    V::PermanentVip, &VIPManager::hasPermanentIdleCashBoost,
                                                    V::PermanentIdleCashBoost, until, *bag);
                // The map carries out no boost itself; it publishes the land's id and leaves the
                // action to the subscribers of the subject. Collect and enter work the same way.
                bag->Add(popUp->GetBoostTemplateButton()->ButtonClickAsObservable().TakeUntil(until).Subscribe(
                    [mapPtr, pcId](const GenericButton::ButtonType&) { mapPtr->boostPcSubject.OnNext(pcId); }));
                bag->Add(popUp->GetCollectTemplateButton()->ButtonClickAsObservable().TakeUntil(until).Subscribe(
                    [mapPtr, pcId](const GenericButton::ButtonType&) { mapPtr->collectPcCashSubject.OnNext(pcId); }));
                // A chain may have no boosts object, in which case no boost text is bound for it.
                if (pc->metrics->boosts) {
                    engine::WeakRef<LandPopUp> popRef = popUp;
                    bag->Add(pc->metrics->boosts
                                 ->CumulatedBoostOverviewAsObservable(1, {BoostItem::BoostItemType::IncomeBoost})
                                 .TakeUntil(until)
                                 .Subscribe([popRef](const BoostItemGroup::BoostFactorOverview& overview) {
                                     LandPopUp* p = popRef.get();
                                     if (!p) return;
                                     const LandBoostTexts texts =
                                         LandBoostTexts::From(overview, p->BoostTextColorInfinite,
                                                              p->BoostTextColorActive, p->BoostTextColorInactive);
                                     p->boostButton->SetText(texts.buttonText);
                                     p->boostText->SetText(texts.boostText);
                                     p->boostText->SetColor(texts.colour);
                                 }));
                }
                if (SimpleButton* enter = popUp->GetEnterTemplateButton()) {
                    // Entering the land the player is already in would lead nowhere, so the button
                    // is disabled there.
                    enter->SetButtonInteractable(!isCurrent);
                    bag->Add(enter->ButtonClickAsObservable().TakeUntil(until).Subscribe(
                        [mapPtr, pcId](const GenericButton::ButtonType&) { mapPtr->enterPcSubject.OnNext(pcId); }));
                }
                bag->Add(popUp->closeButton->ButtonClickAsObservable().TakeUntil(until).Subscribe(
                    [ref, mapPtr, theme](const GenericButton::ButtonType&) {
                        if (LandUI* x = ref.get()) x->landPopUp->Hide();
                        // Undoes the close-up that opening the pop-up started, going back to a
                        // view of the whole island.
                        mapPtr->ZoomToIsland(theme);
                    }));
            }
        }));
}

// --- WorldSwitchModal ---

engine::Prefab WorldSwitchModal::Template() {
    ModalFrame frame;
    frame.panelSize = SEA_SIZE;
    frame.panelSprite = "Modals/fullscreen_background";
    return StandardModalBuilder::Template<WorldSwitchModal>(
        "worldSwitchModal", frame, [](WorldSwitchModal& modal, ModalFrame& layout) {
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            engine::GameObject& sea = widgets::AddStretched(*parent, "Sea");
            widgets::AddImage(sea, "WorldMap/sea");
            auto* scroll = sea.AddComponent<PinchableScrollRect>();
            modal.pinchableScrollRect = scroll;
            engine::GameObject& content = widgets::AddStretched(sea, "Content");
            scroll->content = &engine::RectTransform::Of(content);
            // Islands are placed downwards in steps of 900 and can lie outside the content's own
            // rect, so the scroll area must not pull the content back to its bounds.
            scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
            // A fixed origin inside the content. zoomOnObject measures targets from it, and
            // Initialize finds the content as its parent.
            modal.nullPoint = &widgets::AddPlaced(content, "NullPoint", {0, 0}, 0, 0);
            engine::GameObject& waves = widgets::AddStretched(content, "Waves");
            auto* control = waves.AddComponent<WorldSwitchWavesAnimationControl>();
            for (int32_t i = 0; i < WAVE_PACKS; ++i) {
                // The packs run down the sea at heights 500, 200, -100 and -400.
                engine::GameObject& pack =
                    widgets::AddPlaced(waves, "WavePack" + std::to_string(i), {SEA_SIZE.x, 200}, 0, 500.0f - 300.0f * i);
                // Decoration over the sea: drags and taps go through it to the map and the frame.
                widgets::AddImage(pack, "WorldMap/waves")->raycastTarget = false;
                pack.AddComponent<WorldSwitchWavePackAnimation>();
                control->wavePacks.emplace_back(pack.AddComponent<engine::Animator>());
            }
            modal.waveControl = control;
        });
}

void WorldSwitchModal::Awake() { OnObjectCreated(); }

// Meant to run once, after the template has been built: each call would add a further set of
// islands to the content and to the list.
void WorldSwitchModal::Initialize(WorldHandler& worlds) {
    engine::GameObject* content = nullPoint ? nullPoint->Parent() : &gameObject();
    float y = 0;
    for (const auto& [theme, world] : worlds.GetAllWorlds()) {
        engine::GameObject& islandObject = widgets::AddPlaced(*content, "Island_" + EnumToString(theme), SEA_SIZE, 0, y);
        y -= ISLAND_STEP;
        auto* island = islandObject.AddComponent<IslandUI>();
        island->islandName = widgets::AddText(widgets::AddPlaced(islandObject, "IslandName", TEXT_SIZE, 0, 400), "", 48, true);
        // Centres the row of lands on the island: three chains start at -150 and stand at -150, 0
        // and 150, four start at -225 and end at 225.
        float x = -LAND_STEP * static_cast<float>(world->GetAllPcs().Size() - 1) / 2;
        for (const auto& [pcTheme, pc] : world->GetAllPcs()) {
            LandUI* land = LandUI::Build(islandObject, "Land_" + EnumToString(pcTheme));
            engine::RectTransform::Of(land->gameObject()).SetAnchoredPosition({x, 0});
            x += LAND_STEP;
            island->lands.push_back({pcTheme, land});
        }
        islands.push_back({theme, island});
    }
    for (const Island& island : islands) island.islandUI->InitializeLandUIs(island.worldTheme, worlds);
    // The scroll component starts disabled, so the sea takes no pinch, wheel or drag until
    // SetSeaRunning(true).
    SetSeaRunning(false);
}

void WorldSwitchModal::HandleSubscriptions(WorldHandler& worlds) {
    for (const Island& island : islands) {
        if (IslandUI* ui = island.islandUI.get()) ui->HandleSubscriptions(*this, worlds);
    }
}

// Hides the pop-ups of bought lands only; the sale pop-ups belong to the build mode and stay as
// applyMode set them.
void WorldSwitchModal::CloseAllPopUps() {
    for (const Island& island : islands) {
        IslandUI* ui = island.islandUI.get();
        if (!ui) continue;
        for (const IslandUI::Land& land : ui->lands) {
            if (LandUI* l = land.landUi.get()) l->landPopUp->Hide();
        }
    }
}

void WorldSwitchModal::EndSubscriptions() {
    for (const Island& island : islands) {
        if (IslandUI* ui = island.islandUI.get()) ui->EndSubscriptions();
    }
}

void WorldSwitchModal::SetSeaRunning(bool running) {
    if (PinchableScrollRect* scroll = pinchableScrollRect.get()) scroll->SetEnabled(running);
}

// Unlike SetSeaRunning this leaves the component enabled and only sets its flag, which makes
// Update return early.
void WorldSwitchModal::SetScrollingActive(bool active) {
    if (PinchableScrollRect* scroll = pinchableScrollRect.get()) scroll->SetScrollingActive(active);
}

// Null for a world without an island as well as for an island whose object is gone; the zoom
// methods turn both into an exception.
IslandUI* WorldSwitchModal::GetIsland(GenericWorldTypes::WorldTheme world) const {
    for (const Island& island : islands) {
        if (island.worldTheme == world) return island.islandUI.get();
    }
    return nullptr;
}

void WorldSwitchModal::ZoomToIsland(GenericWorldTypes::WorldTheme world) {
    IslandUI* island = GetIsland(world);
    if (!island) throw std::out_of_range("no island for world " + EnumToString(world));
    zoomOnObject(island->gameObject(), false);
}

void WorldSwitchModal::ZoomToLand(GenericWorldTypes::WorldTheme world, GenericProductionChainTypes::PcTheme chain) {
    IslandUI* island = GetIsland(world);
    LandUI* land = island ? island->GetLand(chain) : nullptr;
    if (!land) throw std::out_of_range("no land for chain " + EnumToString(chain));
    // Aims at the pop-up, which sits 320 above the land, so that the pop-up and not the button
    // ends up in the middle of the view.
    zoomOnObject(land->landPopUp->gameObject(), true);
}

void WorldSwitchModal::zoomOnObject(engine::GameObject& target, bool isZoomIn) {
    PinchableScrollRect* scroll = pinchableScrollRect.get();
    engine::GameObject* origin = nullPoint.get();
    if (!scroll || !origin) return;
    // Measuring from the null point takes the current pan and zoom out of the result. The pop-up
    // of a land at x -150 on the second island, at y -900, gives (-150, -580) however the map is
    // moved at that moment.
    const engine::Vector3 p = origin->transform().InverseTransformPoint(target.transform().Position());
    if (isZoomIn) {
        scroll->ZoomInDetail(p);
    } else {
        scroll->ZoomOutDetail(p);
    }
}

}  // namespace game
