/*
 * Builds the heads-up display's bars, gives them their logic objects and steers both from two
 * inputs, the view and the production chain on screen. BuildBars creates the widgets and OnLoaded
 * then hands them to the logic, so it has to run second. Before OnLoaded, a view or chain change
 * is recorded but reaches no bar logic. SetProductionChain starts the boost flow: the chain's
 * boost overviews feed the boost panel and the bottom bar's boost button until the next chain
 * arrives. Subscriptions are grouped by lifetime, so a chain switch drops the boost streams but
 * keeps the button clicks.
 */
#include "ui/views/hud/UIOverlay.h"

#include "chain/ChainSignals.h"
#include "core/state/GameState.h"
#include "world/startup/LoadedGameObject.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include <charconv>
#include <stdexcept>

#include "chain/GenericProductionChain.h"
#include "core/values/Calculations.h"
#include "economy/boosts/BoostItemGroup.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "ui/views/hud/BoostPanel.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/hud/ScrollBar.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/hud/TopBar.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// The settings button in the top-left corner, in canvas pixels.
constexpr engine::Vector2 SETTINGS_SIZE{100, 100};
// Offset from the top-left anchor set in BuildBars; y grows upwards, so -210 lies below the
// canvas's top edge.
constexpr engine::Vector2 SETTINGS_POSITION{70, -210};

// The shortest text that reads back as the same factor: 3 gives "3", 2.5 gives "2.5".
std::string FactorText(float factor) {
    // std::to_chars writes no terminating null, so the string is built from the range up to
    // result.ptr. The shortest form of any float fits in 32 characters, which is why the error
    // code is not examined.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, factor);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Only the scene's overlay follows the chain shown.
UIOverlay::UIOverlay() {
    if (ChainSignals* signals = ChainSignals::Get()) {
        overlaySubscriptions.Add(signals->chainShown.Subscribe([this](const PcId& shown) {
            // The shutdown test comes first so that Instance() is not called while the registry is
            // going away.
            LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
            if (registry && registry->uiOverlay.get() == this) SetProductionChain(shown);
        }));
    }
}

// Defined here because the header only forward-declares the logic classes, and unique_ptr needs
// their complete types to delete them.
UIOverlay::~UIOverlay() = default;

ScrollBar* UIOverlay::GetScrollBar() const {
    return scrollBar.get();
}

TopBar* UIOverlay::GetTopBar() const {
    return topbar.get();
}

NotificationBar* UIOverlay::GetNotificationBar() const {
    return notificationBar.get();
}

BottomBar* UIOverlay::GetBottomBar() const {
    return bottomBar.get();
}

BottomBar* UIOverlay::GetBottomBarWorldModal() const {
    return bottomBarWorldModal.get();
}

void UIOverlay::Awake() {
    // Back on the chain after every switch of the shown chain.
    WorldHandler::ChainShown()
        .Subscribe([this](const PcId&) {
            if (!LoadedGameObject::IsShuttingDown() && LoadedGameObject::Instance()->uiOverlay.get() == this)
                SetCurrentView(CurrentView::PcContext);
        })
        .AddTo(chainShownSubscription);
}

// The view is stored even before OnLoaded has created the top bar's logic, so GetCurrentView
// reports it regardless. The cast relies on CurrentView having the numbers TopBarLogic expects: 0
// for the chain, 1 for the world. The world passed on is null when there is no game state or no
// world handler.
void UIOverlay::SetCurrentView(CurrentView view) {
    currentView = view;
    if (BottomBar* worldBar = bottomBarWorldModal.get())
        worldBar->gameObject().SetActive(view == CurrentView::WorldContext);
    if (!topBarLogic) return;
    GameState* root = GameState::InstanceIfExists();
    GenericWorld* world = root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
    topBarLogic->SetCurrentView(static_cast<int32_t>(view), world);
}

// A part is built only while its reference is empty, so references already set are kept and a
// second call adds neither duplicate widgets nor duplicate click subscriptions.
void UIOverlay::BuildBars() {
    if (!topbar) topbar = TopBar::Build(gameObject());
    if (!notificationBar) notificationBar = NotificationBar::Build(gameObject());
    if (!bottomBar) bottomBar = BottomBar::Build(gameObject());
    if (!bottomBarWorldModal) {
        bottomBarWorldModal = BottomBar::Build(gameObject(), "BottomBarWorldModal");
        // Hidden from the start, because only SetCurrentView switches it on, and that may not be
        // called until later.
        bottomBarWorldModal->gameObject().SetActive(false);
    }
    if (!scrollBar) scrollBar = ScrollBar::Build(gameObject());
    if (!settingsButton) {
        engine::GameObject* object =
            engine::GameObject::Instantiate(widgets::SimpleButtonTemplate(ButtonType::SettingsModal), &gameObject());
        object->SetName("SettingsButton");
        engine::RectTransform& rect = engine::RectTransform::Of(*object);
        // Both anchors sit on the same corner, so the button keeps its fixed size and its distance
        // to that corner when the canvas is resized.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta(SETTINGS_SIZE);
        rect.SetAnchoredPosition(SETTINGS_POSITION);
        settingsButton = object->GetComponent<SimpleButton>();
        settingsButton->SetButtonType(ButtonType::SettingsModal);
        overlaySubscriptions.Add(settingsButton->ButtonClickAsObservable().Subscribe([](const ButtonType&) {
            HudDialogs::Call(HudDialogs::Instance().OpenSettingsModal, "the settings");
        }));
    }
    if (!boostPanel) {
        boostPanel = BoostPanel::Build(gameObject());
        // Stays hidden until a positive boost factor and the idle-cash reveal have both arrived,
        // in either order.
        boostPanel->Show(false);
        if (TemplateButton* button = boostPanel->GetButton()) {
            button->SetButtonType(ButtonType::InventoryButtonTopBar);
            overlaySubscriptions.Add(button->ButtonClickAsObservable().Subscribe([](const ButtonType&) {
                HudDialogs::Call(HudDialogs::Instance().OpenInventoryModal, "the inventory");
            }));
        }
    }
}

// Visibility is worked out again from the remembered factor, since the boost overview may have
// come before the reveal. If a factor of 2 arrived while the flag was false, the panel was left
// hidden; turning the flag on now shows it without waiting for another overview.
void UIOverlay::setShowIdleCash(bool value) {
    showIdleCash = value;
    handleBoostPanelVisibility(lastBoostFactorPanel, showIdleCash);
}

void UIOverlay::handleBoostPanelVisibility(float factor, bool shown) {
    if (BoostPanel* panel = boostPanel.get()) panel->Show(factor > 0 && shown);
}

// The factor is stored so that a later setShowIdleCash can decide visibility without a new boost
// event.
void UIOverlay::setBoostFactorPanel(float factor, int64_t seconds, bool /*isIncomeBoosted*/,
                                    bool isOnlyIncomeBoosted) {
    lastBoostFactorPanel = factor;
    handleBoostFactorPanel(factor, seconds, isOnlyIncomeBoosted);
}

// The text is written even while the panel is hidden, so it is already right when the reveal shows
// it. A factor of 2.5 with isOnlyIncomeBoosted set gives "x2.5 " and the translated "forever";
// otherwise the formatted seconds follow the factor.
void UIOverlay::handleBoostFactorPanel(float factor, int64_t seconds, bool isOnlyIncomeBoosted) {
    handleBoostPanelVisibility(factor, showIdleCash);
    BoostPanel* panel = boostPanel.get();
    if (!panel) return;
    const std::string rest =
        isOnlyIncomeBoosted ? Translator::Instance().T("forever") : Calculations::ToTimeString(seconds);
    panel->SetText("x" + FactorText(factor) + " " + rest);
}

void UIOverlay::setBoostFactorBottomBar(int64_t seconds, bool isIncomeBoosted, bool /*isOnlyIncomeBoosted*/) {
    handleBoostFactorButton(seconds, isIncomeBoosted);
}

// Does nothing until OnLoaded has created the bottom bar's logic and that logic has a boost
// button. An endless boost is tested first and so wins over any seconds left; zero or negative
// seconds count as no boost running, and only then does the button use the swipe-and-jump
// highlight.
void UIOverlay::handleBoostFactorButton(int64_t seconds, bool infiniteIncomeBoostActive) {
    IconTextButton* boost = bottomBarLogic ? bottomBarLogic->GetBoostButton() : nullptr;
    TemplateButton* button = boost ? boost->GetTemplateButton() : nullptr;
    if (!boost || !button) return;
    using Highlight = GenericButton::HighlightType;
    Translator& tr = Translator::Instance();
    if (infiniteIncomeBoostActive) {
        // The 2 is a fixed argument for the {0} placeholder; this method receives no factor.
        boost->SetText(tr.T("Boosted {0} forever", {2}));
        button->SetHighlightAnimation(Highlight::NO_HIGHLIGHT);
    } else if (seconds <= 0) {
        boost->SetText(tr.T("Boost your income"));
        button->SetHighlightAnimation(Highlight::SWIPE_AND_JUMP);
    } else {
        boost->SetText(tr.T("Boost for") + " " + Calculations::ToTimeString(seconds));
        button->SetHighlightAnimation(Highlight::JUMP);
    }
}

// Needs the bars to exist already, because each logic object is given its bar's pointer here,
// once. The work is synchronous, so the returned task is already complete.
engine::Task<void> UIOverlay::OnLoaded() {
    ServiceCalls::Record("UIOverlay.OnLoaded");
    topBarLogic = std::make_unique<TopBarLogic>();
    topBarLogic->SetTopBar(topbar.get());
    bottomBarLogic = std::make_unique<BottomBarLogic>();
    bottomBarLogic->SetBottomBar(bottomBar.get());
    notificationBarLogic = std::make_unique<NotificationBarLogic>();
    notificationBarLogic->SetNotificationBar(notificationBar.get());
    scrollBarLogic = std::make_unique<ScrollBarLogic>();
    scrollBarLogic->SetScrollBar(scrollBar.get());
    if (ScrollingHandler* gate = ScrollingHandler::Instance()) {
        // The listener captures this, so the id is kept for OnDestroy to unsubscribe with.
        scrollingListenerId = gate->SubscribeOnScrolling([this] { OnScrolling(); });
    }
    return engine::Task<void>::CompletedTask();
}

void UIOverlay::SetProductionChain(const PcId& id) {
    // Must come before the new subscriptions: the signal ends the previous chain's streams through
    // their TakeUntil, and sent later it would end the new ones as well.
    onPcChange.OnNext(true);
    pcId = id;
    if (bottomBarLogic) bottomBarLogic->SetProductionChain(id);
    if (scrollBarLogic) scrollBarLogic->SetProductionChain(id);
    chainSubscriptions.Clear();
    GameState* root = GameState::InstanceIfExists();
    if (!root || !root->worldsHandler) return;
    GenericWorld* world = nullptr;
    GenericProductionChain* chain = nullptr;
    try {
        world = &root->worldsHandler->GetWorld(id);
        chain = root->worldsHandler->GetPc(id);
    } catch (const std::out_of_range&) {
        // The bars are already bound to the new chain at this point and the old boost
        // subscriptions are gone, so only the boost display goes without updates.
        engine::Log::Warning("[UIOverlay] the chain shown has no world; its boosts are not shown");
        return;
    }
    const engine::rx::Observable<bool> pcChange = onPcChange.AsObservable();
    if (world && world->worldOnboarding && world->worldOnboarding->showIdleCash) {
        // One true value is enough, because showIdleCash is never set back here, not even by a
        // chain switch; First then ends the stream.
        chainSubscriptions.Add(world->worldOnboarding->showIdleCash->ChangeAsObservable(true)
                                   .Where([](const bool& shown) { return shown; })
                                   .First()
                                   .TakeUntil(pcChange)
                                   .Subscribe([this](const bool&) { setShowIdleCash(true); }));
    }
    BoostItemGroup* boosts = chain && chain->metrics ? chain->metrics->boosts.get() : nullptr;
    if (!boosts) return;
    using Overview = BoostItemGroup::BoostFactorOverview;
    // Two streams are needed because the panel covers boosts of any type, while the button below
    // is limited to income boosts. They also read different flags: the panel says "forever" only
    // for IsInfiniteIncomeBoostOnlyActive, the button whenever IsInfiniteIncomeBoostActive holds.
    chainSubscriptions.Add(boosts->CumulatedBoostOverviewAsObservable(1)
                               .TakeUntil(pcChange)
                               .Subscribe([this](const Overview& overview) {
                                   lastBoostFactorPanel = overview.BoostFactor;
                                   handleBoostFactorPanel(overview.BoostFactor, overview.Seconds,
                                                          overview.IsInfiniteIncomeBoostOnlyActive);
                               }));
    chainSubscriptions.Add(boosts->CumulatedBoostOverviewAsObservable(1, {BoostItemGroup::BoostItemType::IncomeBoost})
                               .TakeUntil(pcChange)
                               .Subscribe([this](const Overview& overview) {
                                   handleBoostFactorButton(overview.Seconds, overview.IsInfiniteIncomeBoostActive);
                               }));
}

void UIOverlay::OnScrolling() {
    // Each camera move passes the full 1000 milliseconds again.
    if (scrollBarLogic) scrollBarLogic->SetScrollbarActive(SCROLL_BAR_ACTIVE_TIME_MILLISECONDS);
}

void UIOverlay::OnDestroy() {
    // The camera outlives nothing here, but the gate does: it must not call a destroyed overlay.
    if (ScrollingHandler* gate = ScrollingHandler::InstanceIfExists())
        gate->UnsubscribeOnScrolling(scrollingListenerId);
    // Subscriptions end before the logic objects are released, so no click or boost callback runs
    // while the overlay is half taken down.
    overlaySubscriptions.Clear();
    chainSubscriptions.Clear();
    scrollBarLogic.reset();
    topBarLogic.reset();
    bottomBarLogic.reset();
    notificationBarLogic.reset();
}

}  // namespace game
