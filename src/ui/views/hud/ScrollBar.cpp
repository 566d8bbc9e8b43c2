/*
 * Shows a column of jump buttons for the current chain and sends the camera to its upper, middle
 * or lower part. SetProductionChain ends the previous chain's subscriptions, looks up the world's
 * control and waits for enough floors; initializeScrollBar then shows the bar and binds the
 * clicks. SetScrollbarActive swaps the single inactive button for the three jump buttons and
 * counts overlapping activations, so the swap back waits for the last timer. Jumps read the floor
 * and cave counts at the moment of the click.
 */
#include "ui/views/hud/ScrollBar.h"

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/RectTransform.h"
#include "entities/farm/FloorManager.h"
#include "entities/pump/CaveManager.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/scene/WorldControl.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Layout at the right edge of the screen, in canvas pixels.
constexpr engine::Vector2 BAR_SIZE{110, 420};
constexpr engine::Vector2 BUTTON_SIZE{100, 100};
constexpr float BAR_X = -70;
constexpr float UP_Y = 130;
constexpr float DOWN_Y = -130;

SimpleButton* AddButton(engine::GameObject& bar, const std::string& name, GenericButton::ButtonType type,
                        float y) {
    engine::GameObject* object = engine::GameObject::Instantiate(widgets::SimpleButtonTemplate(type), &bar);
    object->SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta(BUTTON_SIZE);
    rect.SetAnchoredPosition({0, y});
    return object->GetComponent<SimpleButton>();
}

WorldHandler* Worlds() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->worldsHandler.get() : nullptr;
}

// Null for a missing world handler and for a chain of another type alike, so callers need one
// check.
StandardProductionChain* ChainOf(const PcId& pcId) {
    WorldHandler* worlds = Worlds();
    return worlds ? dynamic_cast<StandardProductionChain*>(worlds->GetPc(pcId)) : nullptr;
}

}  // namespace

ScrollBar* ScrollBar::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "ScrollBar", BAR_SIZE, {1, 0.5f});
    engine::RectTransform::Of(object).SetAnchoredPosition({BAR_X, 0});
    auto* bar = object.AddComponent<ScrollBar>();
    using T = GenericButton::ButtonType;
    bar->scrollUpButton = AddButton(object, "ScrollUpButton", T::ScrollUpButtonScrollBar, UP_Y);
    bar->scrollMiddleButton = AddButton(object, "ScrollMiddleButton", T::ScrollMiddleButtonScrollBar, 0);
    bar->scrollDownButton = AddButton(object, "ScrollDownButton", T::ScrollDownButtonScrollBar, DOWN_Y);
    // Takes the middle button's place; showJumpButtons switches one of the two off whenever it
    // switches the other on.
    bar->inactiveButton = AddButton(object, "InactiveButton", T::InactiveButtonScrollBar, 0);
    object.SetActive(false);
    return bar;
}

// Pending timers hold a copy of the shared flag and skip their callback once it is false; without
// it they would call into a destroyed object. Signalling onPcChange ends the subscriptions that
// capture this.
ScrollBarLogic::~ScrollBarLogic() {
    *alive = false;
    onPcChange.OnNext(true);
}

// Hides the bar and drops the old chain's subscriptions before new ones are made; a surviving
// click subscription would make one click jump twice, since the handlers read the current pcId.
void ScrollBarLogic::SetProductionChain(const PcId& id) {
    if (ScrollBar* bar = scrollBar.get()) bar->gameObject().SetActive(false);
    onPcChange.OnNext(true);
    chainSubscriptions.Clear();
    pcId = id;
    quencholaWorldControl = nullptr;
    if (WorldHandler* worlds = Worlds()) {
        try {
            quencholaWorldControl = worlds->GetWorld(id).GetWorldControl();
        } catch (const std::exception& e) {
            // Setup goes on without a world control, and the three jump handlers then return
            // without moving the camera.
            engine::Log::Error(std::string("[ScrollBarLogic] no world for the chain: ") + e.what());
        }
    }
    subscribeNewProductionChain();
}

void ScrollBarLogic::subscribeNewProductionChain() {
    StandardProductionChain* chain = pcId ? ChainOf(*pcId) : nullptr;
    if (!chain || !chain->farmHandler) return;
    // Four floors do not pass, five do. First ends the watch at that point, so the bar is set up
    // once per chain and stays shown if the count falls later.
    chainSubscriptions.Add(chain->farmHandler->numberOfInitializedFloors.ChangeAsObservable(true)
                               .Where([](const int32_t& floors) { return ShowsScrollBar(floors); })
                               .First()
                               .TakeUntil(onPcChange.AsObservable())
                               .Subscribe([this](const int32_t&) { initializeScrollBar(); }));
}

void ScrollBarLogic::initializeButton(SimpleButton* button, GenericButton::ButtonType type,
                                      void (ScrollBarLogic::*handler)()) {
    if (!button) return;
    button->SetActive(true);
    button->SetButtonType(type);
    chainSubscriptions.Add(button->ButtonClickAsObservable()
                               .TakeUntil(onPcChange.AsObservable())
                               .Subscribe([this, handler](const GenericButton::ButtonType&) {
                                   // A failing jump ends only this click.
                                   try {
                                       (this->*handler)();
                                   } catch (const std::exception& e) {
                                       engine::Log::Error(std::string("[ScrollBarLogic] jump failed: ") +
                                                          e.what());
                                   }
                               }));
}

void ScrollBarLogic::initializeScrollBar() {
    ScrollBar* bar = scrollBar.get();
    if (!bar) return;
    bar->gameObject().SetActive(true);
    using T = GenericButton::ButtonType;
    initializeButton(bar->scrollUpButton.get(), T::ScrollUpButtonScrollBar, &ScrollBarLogic::onScrollUp);
    initializeButton(bar->scrollMiddleButton.get(), T::ScrollMiddleButtonScrollBar,
                     &ScrollBarLogic::onScrollMiddle);
    initializeButton(bar->scrollDownButton.get(), T::ScrollDownButtonScrollBar,
                     &ScrollBarLogic::onScrollDown);
    initializeButton(bar->inactiveButton.get(), T::InactiveButtonScrollBar,
                     &ScrollBarLogic::onInactiveButton);
    // Has to come last, because initializeButton activates each button it binds; this leaves only
    // the inactive one showing.
    showJumpButtons(false);
}

void ScrollBarLogic::showJumpButtons(bool show) {
    ScrollBar* bar = scrollBar.get();
    if (!bar) return;
    for (SimpleButton* b :
         {bar->scrollUpButton.get(), bar->scrollMiddleButton.get(), bar->scrollDownButton.get()}) {
        if (b) b->SetActive(show);
    }
    if (SimpleButton* inactive = bar->inactiveButton.get()) inactive->SetActive(!show);
}

// Each call adds one to the counter and each timer takes one off. Calls of 1000 ms at 0 and 600 ms
// raise it to 2; the timer at 1000 ms leaves 1, and the one at 1600 ms reaches 0 and hides the
// jump buttons. A duration of zero or less is taken off at once, leaving earlier activations to
// run out.
void ScrollBarLogic::SetScrollbarActive(int32_t milliseconds) {
    ++scrollWorkerConcurrentCounter;
    showJumpButtons(true);
    const double seconds = static_cast<double>(milliseconds) / 1000.0;
    if (seconds <= 0) {
        endScrollWorker();
        return;
    }
    // A plain timer per call, not a task: scrolling calls this every frame. One timer per call
    // still, as each one moves the virtual clock to its own instant when it fires.
    engine::MainLoop::Current().After(seconds, [this, living = alive] {
        if (*living) endScrollWorker();
    });
}

void ScrollBarLogic::endScrollWorker() {
    --scrollWorkerConcurrentCounter;
    if (scrollWorkerConcurrentCounter == 0) showJumpButtons(false);
}

// A chain that was found implies that pcId holds a value, so it is dereferenced without a check of
// its own. Seven floors give index 5.
void ScrollBarLogic::onScrollUp() {
    StandardProductionChain* chain = pcId ? ChainOf(*pcId) : nullptr;
    WorldControl* scene = quencholaWorldControl.get();
    if (!chain || !chain->farmHandler || !scene) return;
    scene->ScrollToEntity(WorldControl::EntityPosition::UP,
                          UpJumpIndex(chain->farmHandler->numberOfInitializedFloors.Value()), *pcId);
}

void ScrollBarLogic::onScrollMiddle() {
    WorldControl* scene = quencholaWorldControl.get();
    if (!pcId || !scene) return;
    scene->ScrollToEntity(WorldControl::EntityPosition::MIDDLE, 0, *pcId);
}

// The count is read at the click: eight caves give index 5.
void ScrollBarLogic::onScrollDown() {
    StandardProductionChain* chain = pcId ? ChainOf(*pcId) : nullptr;
    WorldControl* scene = quencholaWorldControl.get();
    if (!chain || !chain->pumpHandler || !scene) return;
    scene->ScrollToEntity(WorldControl::EntityPosition::DOWN, DownJumpIndex(chain->pumpHandler->GetNumberOfCaves()),
                          *pcId);
}

// Passes the click to the overlay's scrolling callback, and does nothing while the registry or the
// overlay is absent.
void ScrollBarLogic::onInactiveButton() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    if (UIOverlay* overlay = registry ? registry->uiOverlay.get() : nullptr) overlay->OnScrolling();
}

}  // namespace game
