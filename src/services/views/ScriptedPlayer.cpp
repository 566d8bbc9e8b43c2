#include "services/views/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "ads/views/AdBoostModalHandler.h"
#include "ads/views/BoostModal.h"
#include "chain/GenericFarm.h"
#include "chain/BottleneckHandler.h"
#include "chain/views/CollectIdleCashModal.h"
#include "chain/PCStatistics.h"
#include "chain/GenericPCMetrics.h"
#include "chain/views/CollectIdleCashPresenter.h"
#include "chain/views/PrestigeModal.h"
#include "chain/views/PrestigeModalHandler.h"
#include "chain/StandardProductionChain.h"
#include "chain/views/UpgradeModalHandler.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Touchscreen.h"
#include "world/scene/Game.h"
#include "entities/beach/BeachManager.h"
#include "economy/views/RewardModal.h"
#include "economy/views/RewardPresenter.h"
#include "entities/views/BeachSellerModalControl.h"
#include "entities/views/BeachUpgradeModalControl.h"
#include "entities/views/SellerPersonControl.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/views/TreeControl.h"
#include "entities/farm/TreeHandler.h"
#include "entities/views/TreeModal.h"
#include "entities/views/TreeModalHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/views/FocusOverlay.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/views/RatingPresenter.h"
#include "services/views/RatingModal.h"
#include "services/views/StarRatingBar.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "supervisors/views/SupervisorModalControl.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/ModalStateHelper.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "world/views/WorldModalHandler.h"
#include "world/views/WorldOverviewModal.h"
#include "world/views/WorldSwitchModal.h"
#include "world/views/ChainPartViews.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "world/views/WorldHandlerViews.h"

namespace game {

namespace {

using Mode = BuildControl::BuildMode;
using Area = SupervisorModel::ApplicationField;
using State = PcLifetimeHook::LifeTimeState;
using Kind = ProductiveEntityModel::ProductiveType;

bool IsBuilt(const ProductiveEntityControl& entity) {
    const Mode mode = entity.GetBuildMode();
    return mode == Mode::BuildupBasic || mode == Mode::BuildupFurther;
}

int32_t FloorsBuilt(const StandardProductionChain& chain) {
    const FloorManager* floors = chain.farmHandler.get();
    if (!floors) return 0;
    int32_t built = 0;
    for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) {
        if (const StandardFarmHandler* floor = floors->GetFarm(i); floor && floor->entityModel && IsBuilt(*floor)) ++built;
    }
    return built;
}

int32_t CavesBuilt(const StandardProductionChain& chain) {
    const CaveManager* caves = chain.pumpHandler.get();
    if (!caves) return 0;
    int32_t built = 0;
    for (int32_t i = 0; i < caves->GetNumberOfCaves(); ++i) {
        if (const StandardPumpHandler* cave = caves->GetCave(i); cave && cave->entityModel && IsBuilt(*cave)) ++built;
    }
    return built;
}

// A built part of the chain with the buttons its view has (null where it has none).
struct Part {
    ProductiveEntityControl* entity;
    Area area;
    GenericButton* worker;
    GenericButton* status;
    SupervisorPersonControl* person;
};

std::vector<Part> BuiltParts(StandardProductionChain& chain) {
    std::vector<Part> parts;
    if (FloorManager* floors = chain.farmHandler.get()) {
        for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) {
            StandardFarmHandler* floor = floors->GetFarm(i);
            if (!floor || !floor->entityModel || !IsBuilt(*floor)) continue;
            FarmControl* view = floor->GetFarmControl();
            parts.push_back({floor, Area::Farm, view ? view->GetWorkerButton() : nullptr,
                             view ? view->GetStatusButton() : nullptr, view ? view->GetSupervisorPerson() : nullptr});
        }
    }
    if (CaveManager* caves = chain.pumpHandler.get()) {
        for (int32_t i = 0; i < caves->GetNumberOfCaves(); ++i) {
            StandardPumpHandler* cave = caves->GetCave(i);
            if (!cave || !cave->entityModel || !IsBuilt(*cave)) continue;
            PumpControl* view = cave->GetPumpControl();
            parts.push_back({cave, Area::Pump, view ? view->GetWorkerButton() : nullptr,
                             view ? view->GetStatusButton() : nullptr, view ? view->GetSupervisorPerson() : nullptr});
        }
    }
    if (chain.transportHandler) {
        StandardTransportEntity& transport = chain.transportHandler->GetTransport();
        if (transport.entityModel) {
            FarmTransportControl* view = transport.GetFarmTransport();
            parts.push_back({&transport, Area::Transport, view ? view->GetWorkerButton() : nullptr,
                             view ? view->GetStatusButton() : nullptr, view ? view->GetSupervisorPerson() : nullptr});
        }
    }
    if (chain.factoryHandler) {
        StandardFactoryEntity& factory = chain.factoryHandler->GetFactory();
        if (factory.entityModel) {
            FactoryControl* view = factory.GetFactoryControl();
            parts.push_back({&factory, Area::Production, view ? view->GetOperationButton() : nullptr,
                             view ? view->GetStatusButton() : nullptr, view ? view->GetSupervisorPerson() : nullptr});
        }
    }
    return parts;
}

// Where the button is on screen; none when it is gone or hidden.
std::optional<engine::Vector2> ScreenCentre(const GenericButton* button) {
    const engine::Button* target = button ? button->button.get() : nullptr;
    std::optional<engine::Rect> rect = target ? engine::Touchscreen::ScreenRect(target->gameObject()) : std::nullopt;
    if (!rect) return std::nullopt;
    return rect->center();
}

// The nearest dialog at or above the object, kept per hierarchy version: the player asks at every try of
// every tap, and each object up the way would be asked for a dialog by a cast.
StandardModal* DialogAround(const engine::GameObject* object) {
    thread_local std::unordered_map<const engine::GameObject*, StandardModal*> known;
    thread_local uint64_t knownAt = ~uint64_t{0};
    const uint64_t hierarchy = engine::GameObject::HierarchyVersion();
    if (knownAt != hierarchy) {
        known.clear();
        knownAt = hierarchy;
    }
    auto [it, added] = known.try_emplace(object, nullptr);
    if (added) {
        for (const engine::GameObject* o = object; o && !it->second; o = o->Parent()) {
            it->second = o->GetComponent<StandardModal>();
        }
    }
    return it->second;
}

// Whether the button is there to be tapped: shown and taking input (it may still be off screen).
bool Reachable(const GenericButton* button) {
    const engine::Button* target = button ? button->button.get() : nullptr;
    return target && target->AcceptsInput();
}

bool HasSupervisor(const ProductiveEntityControl& entity) {
    const SupervisorBoostControl* boost = entity.GetSupervisorBoostControl();
    return boost && boost->supervisorControl;
}

bool Waits(const GenericFarm* slot) {
    if (!slot || !slot->entityModel) return false;
    switch (slot->GetBuildMode()) {
        case Mode::Barrier:
        case Mode::BarrierCompleted:
        case Mode::ReadyToBuild:
        case Mode::ReadyToBuildForFree:
            return true;
        default:
            return false;
    }
}

// Whether a barrier of the chain's floors or caves is being removed (the chain will have more to build).
bool BarrierRunning(const StandardProductionChain& chain) {
    if (const FloorManager* floors = chain.farmHandler.get()) {
        for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) {
            const StandardFarmHandler* floor = floors->GetFarm(i);
            if (floor && floor->entityModel && floor->GetBuildMode() == Mode::BarrierInRemovement) return true;
        }
    }
    if (const CaveManager* caves = chain.pumpHandler.get()) {
        for (int32_t i = 0; i < caves->GetNumberOfCaves(); ++i) {
            const StandardPumpHandler* cave = caves->GetCave(i);
            if (cave && cave->entityModel && cave->GetBuildMode() == Mode::BarrierInRemovement) return true;
        }
    }
    return false;
}

// The floor and cave slots a player can pay or press on now (a barrier being removed waits).
std::vector<GenericFarm*> WaitingSlots(const StandardProductionChain& chain) {
    std::vector<GenericFarm*> slots;
    if (const FloorManager* floors = chain.farmHandler.get()) {
        for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) {
            if (StandardFarmHandler* floor = floors->GetFarm(i); Waits(floor)) slots.push_back(floor);
        }
    }
    if (const CaveManager* caves = chain.pumpHandler.get()) {
        for (int32_t i = 0; i < caves->GetNumberOfCaves(); ++i) {
            if (StandardPumpHandler* cave = caves->GetCave(i); Waits(cave)) slots.push_back(cave);
        }
    }
    return slots;
}

GigaNumber SlotPrice(GenericFarm& slot) {
    switch (slot.GetBuildMode()) {
        case Mode::Barrier:
            return slot.genericFarmModel().barrierCosts.Value();
        case Mode::ReadyToBuild:
            return slot.GetNextEntityCosts();
        default:
            return GigaNumber();
    }
}

int32_t TreesGrown(const StandardProductionChain& chain) {
    const FloorManager* floors = chain.farmHandler.get();
    if (!floors) return 0;
    int32_t trees = 0;
    for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) {
        if (StandardFarmHandler* floor = floors->GetFarm(i); floor && floor->entityModel && IsBuilt(*floor))
            trees += floor->GetTreeHandler().GetTreeCount();
    }
    return trees;
}

// The built floors whose next tree is for sale for cash now: the first tree of a floor comes free
// with it, the others once the floor's level meets the tree's threshold.
std::vector<StandardFarmHandler*> TreesForSale(const StandardProductionChain& chain) {
    std::vector<StandardFarmHandler*> floors;
    const FloorManager* manager = chain.farmHandler.get();
    if (!manager) return floors;
    for (int32_t i = 0; i < manager->GetNumberOfFarms(); ++i) {
        StandardFarmHandler* floor = manager->GetFarm(i);
        if (!floor || !floor->entityModel || !IsBuilt(*floor)) continue;
        TreeHandler& trees = floor->GetTreeHandler();
        if (trees.GetTreeCount() < 1 || trees.GetTreeCount() >= TreeHandler::MAX_TREES) continue;
        if (trees.GetStateOfNextTree() != TreeControl::TreeState::ReadyToBuy) continue;
        if (floor->GetEntityLevel().Value() < trees.GetNextTreeThresholdLevel()) continue;
        floors.push_back(floor);
    }
    return floors;
}

GenericButton* ButtonOf(IconButton* button) {
    return button ? static_cast<GenericButton*>(button->GetTemplateButton()) : nullptr;
}

GenericButton* ButtonOf(IconTextButton* button) {
    return button ? static_cast<GenericButton*>(button->GetTemplateButton()) : nullptr;
}

GenericButton* ButtonOf(TextButton* button) {
    return button ? static_cast<GenericButton*>(button->GetTemplateButton()) : nullptr;
}

// The kind the chain's bottleneck names while its handler publishes one (the chain is shown).
std::optional<Kind> BottleneckOf(const StandardProductionChain& chain) {
    const PCStatistics* statistics = chain.metrics ? chain.metrics->pcStatistics.get() : nullptr;
    const BottleneckHandler* handler = statistics ? statistics->GetBottleneckHandler() : nullptr;
    if (!handler || !handler->onBottleneckChangeSubject) return std::nullopt;
    return handler->GetBottleNeckType();
}

// Whether the world map offers the land of that theme for sale (its land switch on).
bool OnSale(GenericProductionChain& pc) {
    if (!pc.metrics || pc.GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::ReadyToBuy) return false;
    FeatureToggles& toggles = FeatureToggles::Instance();
    return !toggles.QUENCHOLA_LANDS.Contains(pc.pcId.pcTheme) || toggles.QuencholaLand(pc.pcId.pcTheme).Value();
}

}  // namespace

std::optional<double> ScriptedPlayerReport::TimeOf(const std::string& name) const {
    for (const Milestone& m : milestones) {
        if (m.name == name) return m.gameTime;
    }
    return std::nullopt;
}

std::string ScriptedPlayerReport::ToJson() const {
    nlohmann::ordered_json out;
    out["worlds"] = nlohmann::ordered_json::array();
    for (const World& w : worlds) {
        nlohmann::ordered_json world;
        world["theme"] = w.theme;
        world["cash"] = w.cash;
        world["landsBought"] = w.landsBought;
        world["chains"] = nlohmann::ordered_json::array();
        for (const Chain& c : w.chains) {
            world["chains"].push_back(
                {{"theme", c.theme}, {"buildMode", c.buildMode}, {"floorsBuilt", c.floorsBuilt}, {"cavesBuilt", c.cavesBuilt}, {"trees", c.trees}, {"prestigeLevel", c.prestigeLevel},
                 {"prestigePrice", c.prestigePrice}});
        }
        out["worlds"].push_back(world);
    }
    out["bottleCaps"] = bottleCaps;
    out["taps"] = taps;
    out["workerTaps"] = workerTaps;
    out["builds"] = builds;
    out["upgrades"] = upgrades;
    out["hires"] = hires;
    out["boosts"] = boosts;
    out["treesBought"] = treesBought;
    out["idleCollects"] = idleCollects;
    out["sellerRewards"] = sellerRewards;
    out["dailyRewards"] = dailyRewards;
    out["prestiges"] = prestiges;
    out["landCollects"] = landCollects;
    out["landSwitches"] = landSwitches;
    out["milestones"] = nlohmann::ordered_json::array();
    for (const Milestone& m : milestones)
        out["milestones"].push_back({{"name", m.name}, {"gameTime", m.gameTime}, {"totalTime", m.totalTime}});
    // Times: "gameTime" counts the game running, "totalTime" adds the time it was closed.
    out["gameTime"] = gameTime;
    out["totalTime"] = totalTime;
    out["plays"] = nlohmann::ordered_json::array();
    for (const Play& p : plays) {
        nlohmann::ordered_json play = {{"gameTime", p.gameTime}, {"totalTime", p.totalTime}};
        play["lands"] = nlohmann::ordered_json::array();
        for (const Play::Land& land : p.lands)
            play["lands"].push_back({{"world", land.world}, {"chain", land.chain}, {"prestigeLevel", land.prestigeLevel}});
        out["plays"].push_back(play);
    }
    return out.dump(2);
}

ScriptedPlayer::ScriptedPlayer(GameState& root) : root(root) {}

ScriptedPlayer::~ScriptedPlayer() = default;

bool ScriptedPlayer::Click(GenericButton* button) {
    return Reach(button) == Reached::Tapped;
}

ScriptedPlayer::Reached ScriptedPlayer::Reach(GenericButton* button) {
    engine::Button* target = button ? button->button.get() : nullptr;
    if (!target || !target->AcceptsInput()) return Reached::Refused;
    // The finger goes down where the last look hit: that hit is not sought again.
    engine::EventSystem::SameHits steady;
    if (std::optional<engine::Vector2> point = engine::Touchscreen::TapPoint(target->gameObject())) {
        engine::Touchscreen::Tap(*point, TOUCH_ID);
        return Reached::Tapped;
    }
    // A control in a dialog's scroll view but out of its viewport (or under what covers its edges):
    // a drag brings it nearer, for the next try.
    if (engine::ScrollRect* scroll = ScrollViewAround(target->gameObject())) {
        return DragIntoSight(*scroll, target->gameObject()) ? Reached::Scrolled : Reached::Refused;
    }
    // A control of the chain above or below the screen: the wheel brings it nearer, for the next try.
    engine::Canvas* canvas = engine::Canvas::Of(target->gameObject());
    std::optional<engine::Rect> rect = engine::Touchscreen::ScreenRect(target->gameObject());
    engine::Camera* camera = engine::Camera::main();
    if (!canvas || !rect || !camera || canvas->rootCanvas()->renderMode() != engine::RenderMode::WorldSpace)
        return Reached::Refused;
    // Off screen, or on it but under the bars at its edges: brought toward the middle.
    const float height = static_cast<float>(engine::Screen::height());
    const float y = rect->center().y;
    if (y >= height * (0.5f - SCROLL_MARGIN) && y < height * (0.5f + SCROLL_MARGIN)) return Reached::Refused;
    const float away = (y - height / 2) * camera->WorldUnitsPerPixel();
    const float notches = std::clamp(std::round(away / Game::WHEEL_STEP), -MAX_WHEEL_NOTCHES, MAX_WHEEL_NOTCHES);
    if (notches == 0) return Reached::Refused;
    engine::Touchscreen::Wheel(notches);
    return Reached::Scrolled;
}

engine::ScrollRect* ScriptedPlayer::ScrollViewAround(const engine::GameObject& object) {
    for (engine::GameObject* o = object.Parent(); o; o = o->Parent()) {
        auto* scroll = o->GetComponent<engine::ScrollRect>();
        if (scroll && scroll->isActiveAndEnabled() && scroll->content) return scroll;
    }
    return nullptr;
}

bool ScriptedPlayer::DragIntoSight(engine::ScrollRect& scroll, const engine::GameObject& target) {
    std::optional<engine::Rect> view = engine::Touchscreen::ScreenRect(scroll.viewRect().gameObject());
    std::optional<engine::Rect> rect = engine::Touchscreen::ScreenRect(target);
    if (!view || !rect || view->width <= 0 || view->height <= 0) return false;
    // The control's middle toward the viewport's, at most a part of the viewport per drag so the
    // finger stays inside it.
    const engine::Vector2 want = view->center() - rect->center();
    const float reach = DRAG_REACH;
    engine::Vector2 move{scroll.horizontal ? std::clamp(want.x, -view->width * reach, view->width * reach) : 0,
                         scroll.vertical ? std::clamp(want.y, -view->height * reach, view->height * reach) : 0};
    if (std::abs(move.x) < MIN_DRAG && std::abs(move.y) < MIN_DRAG) return false;
    const engine::Vector2 from = view->center() - move * 0.5f;
    // The finger goes down on the scroll view's own ground or on something of its content.
    const engine::RaycastResult hit = engine::EventSystem::Raycast(from);
    bool inside = false;
    for (engine::GameObject* o = hit.gameObject; o && !inside; o = o->Parent()) inside = o == &scroll.gameObject();
    if (!inside) return false;
    engine::Touchscreen::Press(TOUCH_ID, from);
    for (int32_t i = 1; i <= DRAG_STEPS; ++i) {
        engine::Touchscreen::Move(TOUCH_ID, from + move * (static_cast<float>(i) / static_cast<float>(DRAG_STEPS)));
    }
    engine::Touchscreen::Release(TOUCH_ID, from + move);
    return true;
}

bool ScriptedPlayer::UnderClosingDialog(GenericButton* button) {
    engine::Button* target = button ? button->button.get() : nullptr;
    if (!target || !target->AcceptsInput()) return false;
    std::optional<engine::Rect> rect = engine::Touchscreen::ScreenRect(target->gameObject());
    if (!rect) return false;
    const engine::RaycastResult hit = engine::EventSystem::Raycast(rect->center());
    StandardModal* dialog = hit.gameObject ? DialogAround(hit.gameObject) : nullptr;
    if (!dialog) return false;
    for (const engine::GameObject* t = &target->gameObject(); t; t = t->Parent()) {
        if (t == &dialog->gameObject()) return false;
    }
    return !dialog->IsOpen();
}

bool ScriptedPlayer::InOpeningDialog(GenericButton* button) {
    StandardModal* dialog = button ? DialogAround(&button->gameObject()) : nullptr;
    if (!dialog) return false;
    const ModalStateHelper* state = dialog->modalStateHelper.get();
    return dialog->IsOpen() && state &&
           state->modalState.Value() != ModalStateHelper::ModalState::COMPLETELY_OPEN;
}

engine::Task<bool> ScriptedPlayer::Tap(GenericButton* button) {
    // A dialog just closed still covers the screen while its close animation runs: a player waits
    // for it to go. A dialog being opened fills its buttons once it is fully open: a player waits for
    // that too. The first try follows in the same frame, so the finger goes down on what the look for
    // a closing dialog hit.
    engine::WeakRef<GenericButton> wanted(button);
    int32_t closingWaits = 0;
    int32_t openingWaits = 0;
    std::optional<engine::Vector2> firstBefore;
    std::optional<Reached> firstReached;
    for (;;) {
        {
            engine::EventSystem::SameHits steady;
            if (closingWaits < CLOSE_WAIT_FRAMES && UnderClosingDialog(wanted.get())) {
                ++closingWaits;
            } else {
                closingWaits = CLOSE_WAIT_FRAMES;
                if (openingWaits < CLOSE_WAIT_FRAMES && InOpeningDialog(wanted.get())) {
                    ++openingWaits;
                } else {
                    GenericButton* current = wanted.get();
                    firstBefore = ScreenCentre(current);
                    firstReached = Reach(current);
                }
            }
        }
        if (firstReached) break;
        co_await engine::NextFrame();
    }
    // Scrolled toward it, the button is tried again once the view has moved; a view stopped at the
    // chain's end cannot bring it nearer.
    for (int32_t scroll = 0;; ++scroll) {
        std::optional<engine::Vector2> before = firstBefore;
        Reached reached = *firstReached;
        if (scroll > 0) {
            GenericButton* current = wanted.get();
            before = ScreenCentre(current);
            reached = Reach(current);
        }
        if (reached == Reached::Tapped) break;
        if (reached == Reached::Refused || scroll >= MAX_SCROLLS_PER_TAP) co_return false;
        for (int32_t i = 0; i < SETTLE_FRAMES; ++i) co_await engine::NextFrame();
        const std::optional<engine::Vector2> after = ScreenCentre(wanted.get());
        if (!before || !after || (before->x == after->x && before->y == after->y)) co_return false;
    }
    ++counts.taps;
    for (int32_t i = 0; i < SETTLE_FRAMES; ++i) co_await engine::NextFrame();
    co_return true;
}

StandardProductionChain* ScriptedPlayer::ShownChain() const {
    if (!root.IsLoaded() || !root.worldsHandler) return nullptr;
    GenericWorld* world = root.worldsHandler->GetCurrentWorld();
    auto* chain = world ? dynamic_cast<StandardProductionChain*>(world->GetCurrentPC()) : nullptr;
    if (!chain || chain->GetLifeTimeState() != State::IsShown) return nullptr;
    return chain;
}

void ScriptedPlayer::Milestone(const std::string& name, double gameTime) {
    if (counts.TimeOf(name)) return;
    counts.milestones.push_back({name, gameTime, gameTime});
    engine::Log::Info("ScriptedPlayer: " + name + " after " + std::to_string(static_cast<int64_t>(gameTime)) + " s");
}

void ScriptedPlayer::Play(double gameTime) {
    now = gameTime;
    if (look && !look->IsCompleted()) return;
    look.reset();
    if (!ShownChain()) return;
    look = Look();
}

engine::Task<void> ScriptedPlayer::Look() {
    // What opened just before is on screen once a frame has drawn it.
    for (int32_t i = 0; i < SETTLE_FRAMES; ++i) co_await engine::NextFrame();
    StandardProductionChain* shown = ShownChain();
    if (!shown) co_return;
    StandardProductionChain& chain = *shown;
    // The tutorial's dialogues and hand come first: they wait for the player whatever else is going on.
    co_await TapCharacter(chain);
    if (!Still(chain)) co_return;
    co_await AnswerRating();
    co_await FollowHand();
    if (!Still(chain)) co_return;

    co_await Collect(chain);
    if (!Still(chain)) co_return;
    co_await CollectDailyReward();
    if (!Still(chain)) co_return;
    // The day's reward opens over the idle cash of the same start: that is on top once it is claimed.
    co_await CollectIdleCash();
    if (!Still(chain)) co_return;
    // A dialog left open (one the game opened by itself, one a refused tap left) covers the chain.
    co_await DismissDialogs();
    // First, before the cash goes to steps; a new land or a prestige replaces the chain on screen,
    // so nothing of it is touched after: a tutorial that has just ended is noted before.
    if (!Still(chain)) co_return;
    NoteOnboarding(chain);
    if (co_await BuyLand()) co_return;
    if (!Still(chain) || co_await TendLands(chain)) co_return;
    if (!Still(chain)) co_return;
    co_await TapWorkers(chain);
    if (!Still(chain)) co_return;
    co_await Boost(chain);
    co_await FollowBoostHint();
    if (!Still(chain)) co_return;
    co_await Hire(chain);
    if (!Still(chain)) co_return;
    co_await UpgradeBeach(chain);
    if (!Still(chain)) co_return;
    if (!SavesForGoal(chain)) {
        int32_t bought = 0;
        while (bought < MAX_PURCHASES_PER_LOOK && Still(chain) && co_await BuyCheapestStep(chain)) ++bought;
        // A land played after its prestige, once it has nothing more to buy and no barrier to wait
        // for, gives the screen back to the land that earns most.
        GenericProductionChain* best = bought == 0 && Still(chain) && !BarrierRunning(chain) ? BestLand() : nullptr;
        if (best && best != &chain && chain.metrics &&
            chain.metrics->performanceMultiplicator.Value() < best->metrics->performanceMultiplicator.Value()) {
            NoteOnboarding(chain);
            if (co_await EnterLand(best->pcId)) co_return;
        }
    }
    if (!Still(chain)) co_return;

    const int32_t floors = FloorsBuilt(chain);
    if (floors > 0) Milestone(Stage(chain) + ": floors " + std::to_string(floors), now);
    const int32_t caves = CavesBuilt(chain);
    if (caves > 0) Milestone(Stage(chain) + ": caves " + std::to_string(caves), now);
    NoteOnboarding(chain);
}

std::string ScriptedPlayer::Stage(const GenericProductionChain& chain) {
    const int32_t level = chain.metrics && chain.metrics->prestigeLevel ? chain.metrics->prestigeLevel->Value() : 1;
    const std::string land = EnumToString(chain.pcId.pcTheme);
    return level > 1 ? land + " prestige " + std::to_string(level - 1) : land;
}

void ScriptedPlayer::NoteOnboarding(const StandardProductionChain& chain) {
    const StandardPCOnboarding* onboarding = chain.standardOnboarding;
    if (onboarding && onboarding->onboardingCompleted && onboarding->onboardingCompleted->Value())
        Milestone(Stage(chain) + ": onboarding", now);
}

engine::Task<void> ScriptedPlayer::FollowHand() {
    FocusPointer* hand = FocusOverlay::CurrentPointer();
    engine::GameObject* target = hand && hand->IsShown() ? hand->target.get() : nullptr;
    if (!target) co_return;
    // The bar's boost button opens a dialog the player closes again.
    UIOverlay* overlay = root.uiOverlay.get();
    BottomBar* bar = overlay ? overlay->bottomBar.get() : nullptr;
    if (bar && bar->boostButton.get() && target == &bar->boostButton->gameObject()) {
        co_await FollowBoostHint();
        co_return;
    }
    // The hand points at a button's wrapper or at the button itself.
    GenericButton* button = target->GetComponent<GenericButton>();
    if (!button) button = target->GetComponentInChildren<GenericButton>();
    if (button) co_await Tap(button);
}

engine::Task<void> ScriptedPlayer::TapCharacter(StandardProductionChain& chain) {
    WorldAssetHandler* assets = WorldAssetHandler::Instance();
    WorldControl* scene = assets ? assets->GetWorldControl(chain.pcId) : nullptr;
    auto* person = scene ? dynamic_cast<QuencholaOnboardingPersonControl*>(scene->GetOnboardingPersonControl()) : nullptr;
    if (!person || !person->IsShown()) co_return;
    co_await Tap(person->personClickButton.get());
}

engine::Task<void> ScriptedPlayer::AnswerRating() {
    RatingPresenter* rating = RatingPresenter::InstanceIfExists();
    RatingModal* modal = rating ? rating->GetModal() : nullptr;
    if (!modal || !modal->IsOpen()) co_return;
    StarRatingBar* stars = modal->GetStarRatingBar();
    if (stars && !stars->starButtons.empty()) {
        IconButton* fifth = stars->starButtons.back().get();
        co_await Tap(fifth ? fifth->GetTemplateButton() : nullptr);
    }
    TextButton* button = modal->GetRatingButton();
    // Without a star the button stays hidden: the dialog's X closes it, with the gift.
    if (!co_await Tap(button ? button->GetTemplateButton() : nullptr)) co_await Tap(modal->closeButton.get());
}

engine::Task<void> ScriptedPlayer::DismissDialogs() {
    ModalHandler* handler = ModalHandler::InstanceIfExists();
    if (!handler) co_return;
    std::vector<engine::WeakRef<StandardModal>> open;
    for (ModalControl* modal : handler->OpenModals()) {
        if (auto* dialog = dynamic_cast<StandardModal*>(modal)) open.emplace_back(dialog);
    }
    // The last opened is on top.
    for (auto it = open.rbegin(); it != open.rend(); ++it) co_await CloseDialog(it->get());
}

engine::Task<void> ScriptedPlayer::CloseDialog(StandardModal* dialog) {
    if (!dialog || !dialog->IsOpen()) co_return;
    co_await Tap(dialog->closeButton.get());
}

engine::Task<WorldOverviewModalHandler*> ScriptedPlayer::OpenOverview() {
    // The map first, then the overview by the map's bottom bar; a refused tap closes what opened.
    WorldModalHandler* presenter = co_await OpenMap();
    WorldOverviewModalHandler* overview = presenter ? presenter->GetOverview() : nullptr;
    if (!overview) co_return nullptr;
    UIOverlay* overlay = root.uiOverlay.get();
    BottomBar* bar = overlay ? overlay->GetBottomBarWorldModal() : nullptr;
    GenericButton* button = bar ? ButtonOf(bar->boostButton.get()) : nullptr;
    if (!button) {
        engine::Log::Warning("ScriptedPlayer: the map shows no overview button; given up");
    } else if (co_await Tap(button) && overview->GetModal() && overview->GetModal()->IsOpen()) {
        co_return overview;
    }
    co_await CloseMap(overview);
    co_return nullptr;
}

engine::Task<void> ScriptedPlayer::CloseMap(WorldOverviewModalHandler* overview) {
    // The overview lies over the map and its close button over the map's.
    if (overview && overview->GetModal()) co_await CloseDialog(overview->GetModal());
    WorldHandler* worlds = root.worldsHandler.get();
    WorldModalHandler* presenter = worlds ? worlds->GetWorldModalHandler() : nullptr;
    if (presenter && presenter->GetModal()) co_await CloseDialog(presenter->GetModal());
}

LandCard* ScriptedPlayer::CardOf(WorldOverviewModalHandler& overview, const PcId& pcId) {
    for (const auto& island : overview.islandCardControls) {
        for (const auto& landCard : island->landCardControls) {
            if (landCard->pcId == pcId) return landCard->landCard.get();
        }
    }
    return nullptr;
}

std::vector<PcId> ScriptedPlayer::LandsToCollect(const StandardProductionChain& shown) const {
    // The other bought lands' idle cash, once it is worth a trip: a tenth of the cash on hand.
    std::vector<PcId> lands;
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) return lands;
    // The cards collect with an ad: without one to show their buttons stay off.
    if (!root.AdManager || !root.AdManager->GetIsAdAvailable().Value()) return lands;
    GigaNumber waiting;
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (!pc || pc.get() == &shown || !pc->metrics || pc->GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::Bought) continue;
        if (!(pc->metrics->collectableIdleCash.Value() > GigaNumber())) continue;
        waiting += pc->metrics->collectableIdleCash.Value();
        lands.push_back(pc->pcId);
    }
    // Or once it makes up what the cash lacks for the cheapest land for sale.
    const GigaNumber cash = world->worldMetrics->moneyCounter->Value();
    std::optional<GigaNumber> price;
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (pc && OnSale(*pc) && (!price || pc->metrics->buildCosts.Value() < *price)) price = pc->metrics->buildCosts.Value();
    }
    const bool completes = price && cash < *price && !(cash + waiting < *price);
    if (!completes && waiting * GigaNumber(COLLECT_SHARE_INVERSE) < cash) lands.clear();
    return lands;
}

std::optional<double> ScriptedPlayer::PrestigePayback(const GenericProductionChain& pc) {
    if (!pc.metrics || !pc.metrics->prestigeLevel || !pc.metrics->buildMode || pc.metrics->buildMode->Value() != GenericPCMetrics::PcBuildMode::Bought) return std::nullopt;
    if (!FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.Value() || pc.metrics->isMaxPrestige.Value()) return std::nullopt;
    // What the next level adds to the land's idle income once it is built up again, as the
    // prestige dialog's factors and the overview card's income show it.
    const GenericPCMetrics& m = *pc.metrics;
    const double current = m.performanceMultiplicator.Value();
    const double next = m.nextPerformanceMultiplicator.Value();
    const double gain = current > 0 && next > current ? m.idleIncome.Value().ToDouble() * (next / current - 1) : 0;
    if (!(gain > 0)) return std::numeric_limits<double>::infinity();
    return m.prestigeUpgradeCosts.Value().ToDouble() / gain;
}

double ScriptedPlayer::SecondsToNextLand() const {
    // The cheapest land for sale at the world's idle income, from the cash and the other lands'
    // idle cash; infinite with none for sale or no income.
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) return std::numeric_limits<double>::infinity();
    std::optional<GigaNumber> price;
    GigaNumber have = world->worldMetrics->moneyCounter->Value();
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (!pc || !pc->metrics) continue;
        if (OnSale(*pc) && (!price || pc->metrics->buildCosts.Value() < *price)) price = pc->metrics->buildCosts.Value();
        if (pc->GetPcBuildMode().Value() == GenericPCMetrics::PcBuildMode::Bought) have += pc->metrics->collectableIdleCash.Value();
    }
    const double income = world->worldMetrics->idleIncome.Value().ToDouble();
    if (!price || !(income > 0)) return std::numeric_limits<double>::infinity();
    return std::max(0.0, (*price - have).ToDouble()) / income;
}

bool ScriptedPlayer::PrestigeWorthIt(const GenericProductionChain& pc, double toNextLand) const {
    const std::optional<double> payback = PrestigePayback(pc);
    if (!payback) return false;
    // The land on screen that earns no idle income yet (its first parts just built) is prestiged as
    // the game offers it; one earning pays back before the next land. A land off screen also pays
    // back within the horizon.
    const StandardProductionChain* shown = ShownChain();
    if (shown == &pc) return !(pc.metrics->idleIncome.Value() > GigaNumber()) || *payback <= toNextLand;
    // Not before the land on screen earns (a land just bought is built up first): the player
    // returns to it from the prestiged land once it earns more.
    if (!shown || !shown->metrics || !(shown->metrics->idleIncome.Value() > GigaNumber())) return false;
    return *payback <= std::min(toNextLand, PRESTIGE_PAYBACK_SECONDS);
}

GenericProductionChain* ScriptedPlayer::PrestigeGoal(bool paidOnly) const {
    // Of the prestiges worth their price and covered by the cash, the quickest to pay back.
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) return nullptr;
    const GigaNumber cash = world->worldMetrics->moneyCounter->Value();
    const double toNextLand = SecondsToNextLand();
    GenericProductionChain* best = nullptr;
    double bestPayback = 0;
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (!pc) continue;
        if (!PrestigeWorthIt(*pc, toNextLand)) continue;
        const std::optional<double> payback = PrestigePayback(*pc);
        if (paidOnly && cash < pc->metrics->prestigeUpgradeCosts.Value()) continue;
        if (!best || *payback < bestPayback) {
            best = pc.get();
            bestPayback = *payback;
        }
    }
    return best;
}

engine::Task<bool> ScriptedPlayer::TendLands(StandardProductionChain& chain) {
    // Through the world overview as the player opens it (the bottom bar's world button, then the
    // map's overview button): the other lands' idle cash by their cards' collect buttons, then the
    // chosen land's prestige by its card's prestige button and the dialog's upgrade button, which
    // pays, closes the map and runs the prestige (the land then takes the screen). Whatever did not
    // run closes the dialogs again. Whether a prestige ran.
    PrestigeModalHandler* handler = PrestigeModalHandler::InstanceIfExists();
    PrestigeModal* modal = handler ? handler->GetModal() : nullptr;
    std::vector<PcId> collect = LandsToCollect(chain);
    GenericProductionChain* goal = modal ? PrestigeGoal(true) : nullptr;
    if (collect.empty() && !goal) co_return false;
    // A prestige starts the land's saved figures again: its idle cash is fetched before.
    if (goal && goal != &chain && goal->metrics->collectableIdleCash.Value() > GigaNumber() &&
        std::find(collect.begin(), collect.end(), goal->pcId) == collect.end())
        collect.push_back(goal->pcId);
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    WorldOverviewModalHandler* overview = co_await OpenOverview();
    if (!overview || !world) co_return false;
    for (const PcId& land : collect) {
        LandCard* card = CardOf(*overview, land);
        GenericProductionChain* pc = world->GetPC(land.pcTheme);
        if (!card || !card->collectButton || !pc || !pc->metrics) {
            engine::Log::Warning("ScriptedPlayer: no overview card to collect " + land.GetShortId() + " by; given up");
            continue;
        }
        // The land's figures tell whether it was collected (a drag that brought the card up may
        // have ended on the button).
        co_await Tap(ButtonOf(card->collectButton.get()));
        if (!(pc->metrics->collectableIdleCash.Value() > GigaNumber())) ++counts.landCollects;

    }
    // The collected cash may meet a price that was not met before.
    GenericProductionChain* target = modal ? PrestigeGoal(true) : nullptr;
    if (!target) {
        co_await CloseMap(overview);
        co_return false;
    }
    const PcId pcId = target->pcId;
    const int32_t level = target->metrics->prestigeLevel->Value();
    LandCard* card = CardOf(*overview, pcId);
    TextButton* prestige = card ? card->prestigeButton.get() : nullptr;
    if (!prestige) engine::Log::Warning("ScriptedPlayer: no prestige button on the card of " + pcId.GetShortId() + "; given up");
    const bool opened = prestige && co_await Tap(prestige->GetTemplateButton());
    const bool confirmed = opened && co_await Tap(modal->GetUpgradeButton());
    // The prestige level of the land tells whether it ran; the world may have made the chain anew
    // by then.
    GenericProductionChain* after = world->GetPC(pcId.pcTheme);
    const bool ran = confirmed && after && after->metrics && after->metrics->prestigeLevel &&
                     after->metrics->prestigeLevel->Value() > level;
    if (!ran) {
        if (modal->IsOpen()) co_await CloseDialog(modal);
        co_await CloseMap(overview);
        co_return false;
    }
    ++counts.prestiges;
    Milestone(Stage(*after), now);
    // A land off screen starts again where it is: the player goes there to build it up.
    for (int32_t i = 0; i < CLOSE_WAIT_FRAMES && (!ShownChain() || ShownChain()->pcId != pcId); ++i) co_await engine::NextFrame();
    if (!ShownChain() || ShownChain()->pcId != pcId) co_await EnterLand(pcId);
    co_return true;
}

engine::Task<void> ScriptedPlayer::CollectIdleCash() {
    // The idle cash once, as the dialog's close button collects it.
    CollectIdleCashPresenter* idle = CollectIdleCashPresenter::InstanceIfExists();
    engine::WeakRef<CollectIdleCashModal> modal(idle ? idle->GetModal() : nullptr);
    if (!modal || !modal->IsOpen()) co_return;
    // What opened over it (the pop-up of a reward just claimed) is closed first, the top one first.
    if (ModalHandler* handler = ModalHandler::InstanceIfExists()) {
        std::vector<engine::WeakRef<StandardModal>> above;
        bool over = false;
        for (ModalControl* open : handler->OpenModals()) {
            if (over) {
                if (auto* dialog = dynamic_cast<StandardModal*>(open)) above.emplace_back(dialog);
            }
            over = over || open == modal.get();
        }
        for (auto it = above.rbegin(); it != above.rend(); ++it) co_await CloseDialog(it->get());
    }
    if (modal && modal->IsOpen() && co_await Tap(modal->closeButton.get())) {
        ++counts.idleCollects;
        Milestone("first idle cash", now);
    }
}

engine::Task<void> ScriptedPlayer::Collect(StandardProductionChain& chain) {
    co_await CollectIdleCash();
    if (!Still(chain)) co_return;
    // The seller's reward by the figure's collect button; a reward worth nothing shows no panel
    // and no button, and the seller's own collect takes it.
    if (QuencholaSellerLogic* seller = chain.beachHandler ? chain.beachHandler->GetQuencholaSellerLogic() : nullptr) {
        if (seller->IsInitialized() && seller->IsRewardAvailable().Value()) {
            BeachControl* view = chain.beachHandler->GetBeachControl();
            SellerPersonControl* figure = view ? view->GetSellerPersonControl() : nullptr;
            bool tapped = co_await Tap(figure ? figure->GetCollectButton() : nullptr);
            // A reward worth nothing has no panel over the figure: the seller's dialog collects it.
            if (!tapped && Still(chain) && co_await Tap(figure ? figure->GetSellerButton() : nullptr) && Still(chain)) {
                BeachSellerModalControl* dialog = seller->GetBeachSellerModalControl();
                tapped = co_await Tap(dialog ? ButtonOf(dialog->GetCollectIncomeButton()) : nullptr);
                if (Still(chain)) co_await CloseDialog(dialog);
            }
            if (tapped && Still(chain) &&
                !seller->IsRewardAvailable().Value()) {
                ++counts.sellerRewards;
                Milestone("first seller reward", now);
            }
        }
    }
}

engine::Task<void> ScriptedPlayer::CollectDailyReward() {
    RewardPresenter* calendar = RewardPresenter::InstanceIfExists();
    IconButton* entry = calendar ? calendar->GetNotificationButton() : nullptr;
    if (!entry || !entry->gameObject().activeInHierarchy()) co_return;
    engine::WeakRef<RewardModal> dialog = calendar->GetModal();
    if (!co_await Tap(ButtonOf(entry)) || !dialog || !dialog->IsOpen()) co_return;
    // The plain claim: the one of the pair, or the single button of a day without doubling.
    GenericButton* pair = ButtonOf(dialog->GetClaimButton());
    GenericButton* claim = pair && pair->gameObject().activeInHierarchy() ? pair : ButtonOf(dialog->GetClaimSingleButton());
    if (co_await Tap(claim) && dialog && !dialog->IsOpen()) {
        ++counts.dailyRewards;
        Milestone("first daily reward", now);
    }
    if (dialog && dialog->IsOpen()) co_await CloseDialog(dialog.get());
}

engine::Task<void> ScriptedPlayer::UpgradeBeach(StandardProductionChain& chain) {
    // One level whenever the bottle caps cover it, as the player reaches the beach dialog: the
    // seller figure's button, the seller dialog's beach button, the beach dialog's upgrade button,
    // then both dialogs closed again. Before the seller comes out there is no way to the dialog.
    BeachManager* beach = chain.beachHandler.get();
    QuencholaSellerLogic* seller = beach ? beach->GetQuencholaSellerLogic() : nullptr;
    SupercashCounter* caps = root.SuperCashCounter.get();
    if (!seller || !seller->IsInitialized() || !caps || caps->Value() < beach->GetUpgradeCosts().Value()) co_return;
    const int32_t level = beach->GetBeachLevel();
    BeachControl* view = beach->GetBeachControl();
    SellerPersonControl* figure = view ? view->GetSellerPersonControl() : nullptr;
    if (!co_await Tap(figure ? figure->GetSellerButton() : nullptr) || !Still(chain)) co_return;
    BeachSellerModalControl* sellerDialog = seller->GetBeachSellerModalControl();
    if (co_await Tap(sellerDialog ? ButtonOf(sellerDialog->GetUpgradeBeachFactorButton()) : nullptr) && Still(chain)) {
        BeachUpgradeModalControl* beachDialog = beach->GetBeachUpgradeModalControl();
        if (beachDialog) co_await Tap(beachDialog->GetUpgradeButton());
        if (!Still(chain)) co_return;
        co_await CloseDialog(beachDialog);
    }
    if (!Still(chain)) co_return;
    co_await CloseDialog(sellerDialog);
    if (Still(chain) && beach->GetBeachLevel() > level)
        Milestone(Stage(chain) + ": beach level " + std::to_string(beach->GetBeachLevel()), now);
}

engine::Task<WorldModalHandler*> ScriptedPlayer::OpenMap() {
    WorldHandler* worlds = root.worldsHandler.get();
    WorldModalHandler* presenter = worlds ? worlds->GetWorldModalHandler() : nullptr;
    if (!presenter || !presenter->GetModal()) co_return nullptr;
    UIOverlay* overlay = root.uiOverlay.get();
    BottomBar* bar = overlay ? overlay->GetBottomBar() : nullptr;
    GenericButton* button = bar ? bar->worldButton.get() : nullptr;
    if (!button) {
        engine::Log::Warning("ScriptedPlayer: the bottom bar shows no world button; given up");
        co_return nullptr;
    }
    if (!co_await Tap(button) || !presenter->GetModal()->IsOpen()) co_return nullptr;
    co_return presenter;
}

bool ScriptedPlayer::SavesForGoal(StandardProductionChain& chain) const {
    // The cheapest of the prestiges worth buying and the lands for sale, once the cash, the other
    // lands' idle cash and an hour of idle income cover it: spending then would only delay it.
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) return false;
    // Both goals are reached through the world map: while the game hides its button there is
    // nothing to save for.
    UIOverlay* overlay = root.uiOverlay.get();
    BottomBar* bar = overlay ? overlay->GetBottomBar() : nullptr;
    if (!bar || !Reachable(bar->worldButton.get())) return false;
    std::optional<GigaNumber> goal;
    GigaNumber waiting;
    const double toNextLand = SecondsToNextLand();
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (!pc || !pc->metrics) continue;
        std::optional<GigaNumber> price;
        if (OnSale(*pc)) price = pc->metrics->buildCosts.Value();
        if (PrestigeWorthIt(*pc, toNextLand) && (!price || pc->metrics->prestigeUpgradeCosts.Value() < *price))
            price = pc->metrics->prestigeUpgradeCosts.Value();
        if (price && (!goal || *price < *goal)) goal = price;
        if (pc.get() != &chain && pc->GetPcBuildMode().Value() == GenericPCMetrics::PcBuildMode::Bought)
            waiting += pc->metrics->collectableIdleCash.Value();
    }
    if (!goal) return false;
    const GigaNumber reach = world->worldMetrics->moneyCounter->Value() + waiting +
                             world->worldMetrics->idleIncome.Value() * GigaNumber(SAVING_HORIZON_SECONDS);
    return !(reach < *goal);
}

engine::Task<bool> ScriptedPlayer::BuyLand() {
    // Through the world map as the player opens it: the bottom bar's world button, then the
    // land's buy button, which pays, closes the map and switches to the new land; a refused buy
    // closes the map again.
    WorldHandler* worlds = root.worldsHandler.get();
    GenericWorld* world = worlds ? worlds->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) co_return false;
    GenericProductionChain* next = nullptr;
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (!pc || !OnSale(*pc)) continue;
        if (!next || pc->metrics->buildCosts.Value() < next->metrics->buildCosts.Value()) next = pc.get();
    }
    if (!next || world->worldMetrics->moneyCounter->Value() < next->metrics->buildCosts.Value()) co_return false;
    const PcId wanted = next->pcId;
    WorldModalHandler* presenter = co_await OpenMap();
    WorldSwitchModal* map = presenter ? presenter->GetModal() : nullptr;
    if (!map) co_return false;
    IslandUI* island = map->GetIsland(wanted.worldTheme);
    LandUI* land = island ? island->GetLand(wanted.pcTheme) : nullptr;
    GenericButton* buy = land ? land->GetBuyTemplateButton() : nullptr;
    if (!buy) engine::Log::Warning("ScriptedPlayer: the map shows no buy button for " + wanted.GetShortId() + "; given up");
    else co_await Tap(buy);
    GenericProductionChain* bought = world->GetPC(wanted.pcTheme);
    if (!bought || !bought->metrics || bought->GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::Bought) {
        if (map->IsOpen()) co_await CloseDialog(map);
        co_return false;
    }
    Milestone("land " + EnumToString(wanted.pcTheme), now);
    co_return true;
}

GenericProductionChain* ScriptedPlayer::BestLand() const {
    // The bought land with the highest performance factor (its land's times its prestige's) among
    // those earning more idle income than the one on screen: once built up it earns the most.
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    if (!world) return nullptr;
    const StandardProductionChain* shown = ShownChain();
    const GigaNumber income = shown && shown->metrics ? shown->metrics->idleIncome.Value() : GigaNumber();
    GenericProductionChain* best = nullptr;
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (!pc || !pc->metrics || pc->GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::Bought) continue;
        // A land not built up yet earns no more than the one on screen.
        if (pc.get() != shown && !(income < pc->metrics->idleIncome.Value())) continue;
        if (!best || best->metrics->performanceMultiplicator.Value() < pc->metrics->performanceMultiplicator.Value()) best = pc.get();
    }
    return best;
}

engine::Task<bool> ScriptedPlayer::EnterLand(const PcId& wanted) {
    // Through the world map as the player opens it: the land's button shows its pop-up, whose enter
    // button closes the map and switches to the land; a refused tap closes the map again.
    WorldModalHandler* presenter = co_await OpenMap();
    WorldSwitchModal* map = presenter ? presenter->GetModal() : nullptr;
    if (!map) co_return false;
    IslandUI* island = map->GetIsland(wanted.worldTheme);
    LandUI* land = island ? island->GetLand(wanted.pcTheme) : nullptr;
    GenericButton* button = land ? land->GetLandTemplateButton() : nullptr;
    LandPopUp* popUp = land ? land->landPopUp.get() : nullptr;
    bool entered = false;
    if (!button || !popUp) {
        engine::Log::Warning("ScriptedPlayer: the map shows no land button for " + wanted.GetShortId() + "; given up");
    } else if (co_await Tap(button) && popUp->IsShown()) {
        entered = co_await Tap(popUp->GetEnterTemplateButton());
    }
    if (!entered) {
        if (map->IsOpen()) co_await CloseDialog(map);
        co_return false;
    }
    // The switch runs over some frames.
    for (int32_t i = 0; i < CLOSE_WAIT_FRAMES && !(ShownChain() && ShownChain()->pcId == wanted); ++i) co_await engine::NextFrame();
    if (ShownChain() && ShownChain()->pcId == wanted) ++counts.landSwitches;
    co_return true;
}

engine::Task<void> ScriptedPlayer::TapWorkers(StandardProductionChain& chain) {
    for (const Part& part : BuiltParts(chain)) {
        if (!Still(chain)) co_return;
        ProductiveEntityControl& entity = *part.entity;
        if (entity.entityModel->isAutomated || !entity.IsWorkerIdle() || !entity.IsWorkAvailable()) continue;
        if (co_await Tap(part.worker)) ++counts.workerTaps;
    }
}

engine::Task<void> ScriptedPlayer::Boost(StandardProductionChain& chain) {
    for (const Part& part : BuiltParts(chain)) {
        if (!Still(chain)) co_return;
        SupervisorBoostControl* boost = part.entity->GetSupervisorBoostControl();
        if (!boost || !boost->supervisorControl || !boost->supervisorControl->supervisorModel) continue;
        SupervisorModel& supervisor = *boost->supervisorControl->supervisorModel;
        if (supervisor.managerState.Value() != SupervisorModel::ManagerState::ReadyToBoost) continue;
        if (!co_await Tap(part.person ? part.person->GetBoostButton() : nullptr) || !Still(chain)) continue;
        if (supervisor.managerState.Value() == SupervisorModel::ManagerState::BoostIsActive) {
            ++counts.boosts;
            Milestone("first boost", now);
        }
    }
}

engine::Task<void> ScriptedPlayer::FollowBoostHint() {
    FocusPointer* hand = FocusOverlay::CurrentPointer();
    UIOverlay* overlay = root.uiOverlay.get();
    BottomBar* bar = overlay ? overlay->bottomBar.get() : nullptr;
    IconTextButton* boost = bar ? bar->boostButton.get() : nullptr;
    if (!hand || !boost || !hand->IsShown() || hand->target.get() != &boost->gameObject()) co_return;
    if (!co_await Tap(ButtonOf(boost))) co_return;
    AdBoostModalHandler* handler = AdBoostModalHandler::InstanceIfExists();
    co_await CloseDialog(handler ? handler->GetModal() : nullptr);
}

engine::Task<void> ScriptedPlayer::Hire(StandardProductionChain& chain) {
    // Through the supervisor dialog as the player opens it: the figure of a part without a
    // supervisor, the cash hire card's buy button once the cash is above its price, then the dialog
    // closed again; one hire per look.
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    MoneyCounter* cash = world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
    if (!cash) co_return;
    for (const Part& part : BuiltParts(chain)) {
        SupervisorBoostControl* boost = part.entity->GetSupervisorBoostControl();
        if (HasSupervisor(*part.entity) || !boost || !boost->supervisorCohortControl) continue;
        SupervisorCohortControl* cohort = boost->supervisorCohortControl;
        HireSupervisorControl* candidates = cohort->GetHireSupervisorControl();
        SupervisorControl* candidate = candidates ? candidates->GetCashCandidate() : nullptr;
        if (!candidate || !candidate->supervisorModel) continue;
        if (!(cash->Value() > candidate->supervisorModel->purchasePrice.Value())) continue;
        ProductiveEntityControl* entity = part.entity;
        if (!co_await Tap(part.person ? part.person->GetSupervisorButton() : nullptr)) continue;
        if (!Still(chain)) co_return;
        SupervisorModalControl* screen = SupervisorModalControl::Of(cohort);
        ManagerModal* modal = screen ? screen->GetModal() : nullptr;
        if (!modal || !modal->IsOpen()) co_return;
        SupervisorItemCardView* card = modal->hireManagerCash.get();
        if (co_await Tap(card ? card->GetBuyButton() : nullptr)) {
            for (int32_t i = 0; i < HIRE_WAIT_FRAMES && Still(chain) && !HasSupervisor(*entity); ++i) co_await engine::NextFrame();
            if (Still(chain) && HasSupervisor(*entity)) ++counts.hires;
        }
        if (Still(chain)) co_await CloseDialog(modal);
        co_return;
    }
}

bool ScriptedPlayer::FactoryCanRise(StandardProductionChain& chain) {
    if (!chain.factoryHandler) return false;
    const StandardFactoryEntity& factory = chain.factoryHandler->GetFactory();
    const ProductiveEntityModel* model = factory.entityModel.get();
    const FactoryControl* view = factory.GetFactoryControl();
    return model && IsBuilt(factory) && model->upgradeCosts && !model->maxLevelReached.Value() && view &&
           Reachable(view->GetStatusButton());
}

engine::Task<void> ScriptedPlayer::PressSlot(GenericFarm& slot) {
    // The slot's panel button for its mode: the cash side of a barrier or a build, the middle one
    // once a barrier is gone or a build is free.
    BuildControl* panel = slot.buildControl;
    if (!panel) co_return;
    switch (slot.GetBuildMode()) {
        case Mode::Barrier:
            co_await Tap(panel->GetRightButton());
            break;
        case Mode::BarrierCompleted:
        case Mode::ReadyToBuildForFree:
            co_await Tap(panel->GetMiddleButton());
            break;
        case Mode::ReadyToBuild:
            if (!co_await Tap(panel->GetMiddleButton())) co_await Tap(panel->GetRightButton());
            break;
        default:
            break;
    }
}

engine::Task<void> ScriptedPlayer::BuyTree(StandardFarmHandler& floor) {
    // Through the tree dialog as the player opens it: the floor's tree button, the dialog's cash
    // button, then the dialog closed again.
    TreeHandler& trees = floor.GetTreeHandler();
    FarmControl* view = floor.GetFarmControl();
    TreeControl* slot = view ? view->GetTreeControl(trees.GetTreeCount()) : nullptr;
    if (!co_await Tap(slot ? ButtonOf(slot->GetTreeButton()) : nullptr)) co_return;
    TreeModalHandler* handler = TreeModalHandler::InstanceIfExists();
    TreeModal* modal = handler ? handler->GetTreeModal() : nullptr;
    if (!modal) co_return;
    co_await Tap(ButtonOf(modal->GetRightButton()));
    co_await CloseDialog(modal);
}

engine::Task<bool> ScriptedPlayer::BuyCheapestStep(StandardProductionChain& chain) {
    GenericWorld* world = root.worldsHandler ? root.worldsHandler->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) co_return false;
    const GigaNumber cash = world->worldMetrics->moneyCounter->Value();

    // Only steps that lift the bottleneck's kind pay. A kind without a part yet (pumps before the
    // first cave) leaves every step open; a kind whose parts are all at their top means waiting for
    // a prestige or the next land, while the factory's last levels are all there is to buy: its top
    // level dresses the beach with the tutorial's last reveal.
    std::optional<Kind> bottleneck = BottleneckOf(chain);
    const std::vector<Part> parts = BuiltParts(chain);
    const std::vector<GenericFarm*> waitingSlots = WaitingSlots(chain);
    if (bottleneck) {
        bool exists = false;
        bool canRise = false;
        // A part whose status button the game does not show yet cannot be upgraded by a player: as
        // though it did not exist.
        for (const Part& part : parts) {
            const ProductiveEntityModel& model = *part.entity->entityModel;
            if (model.productiveType != *bottleneck || !Reachable(part.status)) continue;
            exists = true;
            if (model.upgradeCosts && !model.maxLevelReached.Value()) canRise = true;
        }
        for (const GenericFarm* waiting : waitingSlots) {
            if (waiting->entityModel->productiveType == *bottleneck) canRise = true;
        }
        if (exists && !canRise) {
            if (*bottleneck == Kind::StandardFactory || !FactoryCanRise(chain)) co_return false;
            bottleneck = Kind::StandardFactory;
        } else if (!canRise) {
            bottleneck.reset();
        }
    }

    GenericFarm* slot = nullptr;
    std::optional<GigaNumber> slotPrice;
    for (GenericFarm* waiting : waitingSlots) {
        if (bottleneck && waiting->entityModel->productiveType != *bottleneck) continue;
        const GigaNumber price = SlotPrice(*waiting);
        if (!slotPrice || price < *slotPrice) {
            slot = waiting;
            slotPrice = price;
        }
    }
    // The cheapest upgrade of the bottleneck's kind; of every built part when no bottleneck is
    // published.
    const Part* cheapest = nullptr;
    GigaNumber upgradePrice;
    for (const Part& part : parts) {
        ProductiveEntityModel& model = *part.entity->entityModel;
        if (!model.upgradeCosts || model.maxLevelReached.Value() || !Reachable(part.status)) continue;
        if (bottleneck && model.productiveType != *bottleneck) continue;
        const GigaNumber price = model.upgradeCosts->currentValue;
        if (!cheapest || price < upgradePrice) {
            cheapest = &part;
            upgradePrice = price;
        }
    }
    StandardFarmHandler* tree = nullptr;
    GigaNumber treePrice;
    for (StandardFarmHandler* floor : TreesForSale(chain)) {
        if (bottleneck && *bottleneck != Kind::StandardFarm) break;
        const GigaNumber price = floor->GetTreeHandler().GetNextTreePrice().Value();
        if (!tree || price < treePrice) {
            tree = floor;
            treePrice = price;
        }
    }
    // The patient rule: the cheapest of these steps, bought once the cash covers it.
    if (tree && (!slotPrice || !(*slotPrice < treePrice)) && (!cheapest || !(upgradePrice < treePrice))) {
        if (cash < treePrice) co_return false;
        co_await BuyTree(*tree);
        if (!Still(chain) || tree->GetTreeHandler().GetStateOfNextTree() != TreeControl::TreeState::Growing) co_return false;
        ++counts.treesBought;
        Milestone("first bought tree", now);
        Milestone(Stage(chain) + ": trees " + std::to_string(TreesGrown(chain) + 1), now);
        co_return true;
    }
    if (slotPrice && (!cheapest || !(upgradePrice < *slotPrice))) {
        if (cash < *slotPrice) co_return false;
        const Mode before = slot->GetBuildMode();
        const int32_t builtBefore = FloorsBuilt(chain) + CavesBuilt(chain);
        co_await PressSlot(*slot);
        if (!Still(chain) || slot->GetBuildMode() == before) co_return false;
        if (FloorsBuilt(chain) + CavesBuilt(chain) > builtBefore) ++counts.builds;
        co_return true;
    }
    if (!cheapest || cash < upgradePrice) co_return false;
    ProductiveEntityControl& entity = *cheapest->entity;
    const int32_t level = entity.GetEntityLevel().Value();
    co_await Upgrade(entity, cheapest->status);
    if (!Still(chain) || entity.GetEntityLevel().Value() == level) co_return false;
    ++counts.upgrades;
    Milestone("first upgrade", now);
    co_return true;
}

engine::Task<void> ScriptedPlayer::Upgrade(ProductiveEntityControl& entity, GenericButton* statusButton) {
    // Through the upgrade dialog as the player opens it: the part's status button, the dialog's
    // upgrade button, then the dialog closed again.
    (void)entity;
    if (!co_await Tap(statusButton)) co_return;
    UpgradeModalHandler* dialog = UpgradeModalHandler::Instance();
    co_await Tap(dialog->GetUpgradeButton());
    co_await CloseDialog(dialog->upgradeModal.get());
}


ScriptedPlayerReport ScriptedPlayer::Report() const {
    ScriptedPlayerReport report = counts;
    if (root.SuperCashCounter) report.bottleCaps = root.SuperCashCounter->Value();
    if (!root.worldsHandler) return report;
    for (const auto& [theme, world] : root.worldsHandler->GetAllWorlds()) {
        if (!world) continue;
        ScriptedPlayerReport::World w;
        w.theme = EnumToString(theme);
        if (world->worldMetrics && world->worldMetrics->moneyCounter) w.cash = world->worldMetrics->moneyCounter->Value().ToString();
        for (const auto& [pcTheme, pc] : world->GetAllPcs()) {
            ScriptedPlayerReport::Chain c;
            c.theme = EnumToString(pcTheme);
            if (pc && pc->metrics && pc->metrics->buildMode) c.buildMode = EnumToString(pc->metrics->buildMode->Value());
            if (c.buildMode == "Bought") ++w.landsBought;
            if (auto* standard = dynamic_cast<const StandardProductionChain*>(pc.get())) c.floorsBuilt = FloorsBuilt(*standard);
            if (auto* standard = dynamic_cast<const StandardProductionChain*>(pc.get())) c.cavesBuilt = CavesBuilt(*standard);
            if (auto* standard = dynamic_cast<const StandardProductionChain*>(pc.get())) c.trees = TreesGrown(*standard);
            if (pc && pc->metrics && pc->metrics->prestigeLevel) c.prestigeLevel = pc->metrics->prestigeLevel->Value();
            if (pc && pc->metrics) c.prestigePrice = pc->metrics->prestigeUpgradeCosts.Value().ToString();
            w.chains.push_back(c);
        }
        report.worlds.push_back(std::move(w));
    }
    return report;
}

}  // namespace game
