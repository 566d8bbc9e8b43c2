#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

class GameState;
class GenericButton;
class LandCard;
class WorldOverviewModalHandler;
class PcId;
class GenericFarm;
class GenericProductionChain;
class StandardFarmHandler;
class StandardModal;
class ProductiveEntityControl;
class StandardProductionChain;
class WorldModalHandler;

// What the scripted player reached: each world's cash and its chains' floors, caves and prestige
// levels, the bottle caps, what it did, and the game time of each first.
struct ScriptedPlayerReport {
    struct Chain {
        std::string theme;
        // The land's build mode: "OnlyLandscape", "ReadyToBuy" or "Bought".
        std::string buildMode;
        int32_t floorsBuilt = 0;
        int32_t cavesBuilt = 0;
        // Grown trees on the built floors.
        int32_t trees = 0;
        int32_t prestigeLevel = 0;
        // The price of the next prestige level.
        std::string prestigePrice;
    };
    struct World {
        std::string theme;
        std::string cash;
        // Its chains in the build mode "Bought".
        int32_t landsBought = 0;
        std::vector<Chain> chains;
    };
    struct Milestone {
        std::string name;
        // Game time played (the game running); totalTime adds the time the game was closed before.
        double gameTime = 0;
        double totalTime = 0;
    };
    // One play of a run with the game closed in between: its end in game time played and in total
    // time, and the bought lands with their prestige levels at that end.
    struct Play {
        struct Land {
            std::string world;
            std::string chain;
            int32_t prestigeLevel = 0;
        };
        double gameTime = 0;
        double totalTime = 0;
        std::vector<Land> lands;
    };
    std::vector<World> worlds;
    int64_t bottleCaps = 0;
    // Every tap, and those of them on an idle worker.
    int32_t taps = 0;
    int32_t workerTaps = 0;
    int32_t builds = 0;
    int32_t upgrades = 0;
    int32_t hires = 0;
    int32_t boosts = 0;
    // Trees paid with cash (the free first tree of each floor not counted).
    int32_t treesBought = 0;
    int32_t idleCollects = 0;
    int32_t sellerRewards = 0;
    // Daily rewards collected from the calendar dialog.
    int32_t dailyRewards = 0;
    int32_t prestiges = 0;
    // Idle cash of lands off screen collected by their overview cards.
    int32_t landCollects = 0;
    // Lands entered by the world map.
    int32_t landSwitches = 0;
    std::vector<Milestone> milestones;
    // Game time played over the whole run and the same with the time away; empty plays for a run of
    // the player alone.
    double gameTime = 0;
    double totalTime = 0;
    std::vector<Play> plays;

    // The game time of the first milestone of that name; none when it was not reached.
    std::optional<double> TimeOf(const std::string& name) const;
    // The same as one JSON object.
    std::string ToJson() const;
};

// A patient player for runs without one (the headless runner's autoplay, the window's, end-to-end
// tests). It plays only by taps: each move is a press and a release, through the touchscreen, at the
// screen point of a button that is drawn there, on top and takes the tap (the event system's ray cast
// decides); a control of the chain off screen is first scrolled to with the wheel, one in a dialog's
// scroll view dragged into sight with the finger. It never calls the game's
// handlers or actions itself. Each look at the game (Play) runs over as many frames as its taps need:
// a dialog a tap opens is tapped on the frames after. It taps where the onboarding's hand points,
// through the onboarding character's texts and answers the rating prompt (five stars, then the button
// they bring), collects the idle cash of an open collect dialog (by its close button) and the
// seller's available reward (by the seller figure's collect button, or in the seller's dialog for a
// reward worth nothing, which shows no button over the figure), the daily reward whenever the
// notification bar shows its button (the calendar's plain "Collect"), buys the next land of the world
// on the world map once the cash covers its price (and plays it from then on), fetches the idle cash
// of the lands off screen by their overview cards once it is worth a tenth of the cash or completes
// the next land's price (and that of a land it prestiges), prestiges a
// land through its overview card and the prestige dialog once the price is met and the income the
// level adds pays it back within a week and before the next land could be bought (the quickest
// first; the prestiged land takes the screen), and once a land played so has nothing to buy and no
// barrier to wait for, enters the land that earns most again by its pop-up on the map; taps idle
// workers that have no supervisor, activates ready boosts, hires a supervisor for every built part
// without one once the cash is above the price (its figure, then the supervisor dialog's cash card),
// raises the beach a level
// whenever the bottle caps cover it, and buys the cheapest useful step (a floor's or cave's barrier
// or build, one upgrade level of a built part through its upgrade dialog, or the next tree of a
// floor past its threshold) as soon as the cash covers it, waiting for it otherwise. Of the steps it
// weighs only those that lift the kind the chain's bottleneck names; a kind with no part yet leaves
// every step open, a kind whose parts are all at their top means waiting. While a prestige worth
// buying or the next land is within the cash, the other lands' idle cash and an hour of idle income,
// it saves for it instead. What a tap did it reads from the game's state (a level, a build mode, a prestige level), never from the balance.
class ScriptedPlayer {
public:
    // Upgrades and builds per look, so one look cannot spend for minutes of game time at once.
    static constexpr int32_t MAX_PURCHASES_PER_LOOK = 20;
    // The player saves for a goal that the cash and this much idle income cover.
    static constexpr int32_t SAVING_HORIZON_SECONDS = 3600;
    // The other lands' idle cash is fetched once it is worth this part (its inverse) of the cash, or
    // makes up what the cash lacks for the next land.
    static constexpr int32_t COLLECT_SHARE_INVERSE = 10;
    // A land off screen is prestiged only when the idle income its next level adds pays the price
    // back within this time.
    static constexpr double PRESTIGE_PAYBACK_SECONDS = 7 * 86400.0;

    explicit ScriptedPlayer(GameState& root);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Frames a tap leaves the game to answer before the next one (a dialog shows on the frame after
    // it opens).
    static constexpr int32_t SETTLE_FRAMES = 2;
    // The finger the player taps with.
    static constexpr int32_t TOUCH_ID = 7;
    // The wheel's most notches toward a control off screen at one try.
    static constexpr float MAX_WHEEL_NOTCHES = 20;
    // A covered control of the chain this far from the screen's middle (a part of its height) is
    // scrolled toward it.
    static constexpr float SCROLL_MARGIN = 0.25f;
    // The most of a scroll view's viewport one drag moves its content.
    static constexpr float DRAG_REACH = 0.6f;
    // Screen pixels below which a control counts as in place (no drag).
    static constexpr float MIN_DRAG = 4;
    // Finger moves of one drag.
    static constexpr int32_t DRAG_STEPS = 4;
    // Wheel turns or drags toward one control before a tap gives it up.
    static constexpr int32_t MAX_SCROLLS_PER_TAP = 4;
    // Frames a tap waits at most for a closing dialog over its button to go, or for its own dialog
    // to finish opening.
    static constexpr int32_t CLOSE_WAIT_FRAMES = 60;
    // Frames a hire may take to join after the buy button's tap.
    static constexpr int32_t HIRE_WAIT_FRAMES = 30;

    // One look at the game, gameTime seconds into the run; does nothing before a chain is on screen
    // or while the last look still runs.
    void Play(double gameTime);
    // Whether the last look still runs (waits for frames between its taps).
    bool Looking() const { return look && !look->IsCompleted(); }
    ScriptedPlayerReport Report() const;

    // A tap at the button where it is drawn, through the touchscreen; false (and nothing tapped) when
    // the button is missing, takes no input, or something else is on top of it there. A button of the
    // chain off screen or under the bars makes the wheel scroll toward it instead, one outside its
    // scroll view's viewport a drag.
    static bool Click(GenericButton* button);
    // Whether a dialog that is closing, still on screen, takes the taps meant for the button.
    static bool UnderClosingDialog(GenericButton* button);
    // Whether the button's own dialog is still opening (its buttons are wired once it is open).
    static bool InOpeningDialog(GenericButton* button);

private:
    enum class Reached { Tapped, Scrolled, Refused };
    // Click, telling a refused tap from one that scrolled the view toward the button instead.
    static Reached Reach(GenericButton* button);
    // The scroll view the object lies in (the nearest enabled one above it); null outside one.
    static engine::ScrollRect* ScrollViewAround(const engine::GameObject& object);
    // A drag with the finger (press, moves, release) inside the scroll view that moves the object
    // toward the viewport's middle; false when it is there already or the finger cannot go down.
    static bool DragIntoSight(engine::ScrollRect& scroll, const engine::GameObject& target);
    StandardProductionChain* ShownChain() const;
    void Milestone(const std::string& name, double gameTime);
    engine::Task<void> Look();
    // Click, then the frames the game needs to answer; whether it tapped.
    engine::Task<bool> Tap(GenericButton* button);
    // Whether the chain is still the one on screen (a tap may have replaced it).
    bool Still(const StandardProductionChain& chain) const { return ShownChain() == &chain; }
    // Taps the object the onboarding's hand points at, when that is a button.
    engine::Task<void> FollowHand();
    // Taps the onboarding character once when it speaks: a line still being typed is completed, a
    // complete one dismissed.
    engine::Task<void> TapCharacter(StandardProductionChain& chain);
    // Answers an open rating prompt: five stars, then the button they lead to.
    engine::Task<void> AnswerRating();
    // Collects the idle cash of an open collect dialog and the seller's available reward.
    engine::Task<void> Collect(StandardProductionChain& chain);
    // The idle cash of an open collect dialog, by its close button.
    engine::Task<void> CollectIdleCash();
    // The daily reward by the notification bar's button and the calendar's plain claim.
    engine::Task<void> CollectDailyReward();
    engine::Task<void> TapWorkers(StandardProductionChain& chain);
    engine::Task<void> Boost(StandardProductionChain& chain);
    // Taps the bottom bar's boost button while the onboarding's hand points at it, and closes the
    // income-boost dialog it opens (the first opening asks for the ad by itself).
    engine::Task<void> FollowBoostHint();
    engine::Task<void> Hire(StandardProductionChain& chain);
    // The factory is built and below its top level.
    static bool FactoryCanRise(StandardProductionChain& chain);
    // Whether it bought something.
    engine::Task<bool> BuyCheapestStep(StandardProductionChain& chain);
    engine::Task<void> UpgradeBeach(StandardProductionChain& chain);
    // The milestone "<stage>: onboarding" once the chain's tutorial has completed.
    void NoteOnboarding(const StandardProductionChain& chain);
    // What a milestone of the chain is named after: its land, and after a prestige the prestiges
    // done ("GlimberryQuenchola", "GlimberryQuenchola prestige 1"); the prestige's own milestone is
    // the same name. A prestige starts the chain anew, so its floors and tutorial count again.
    static std::string Stage(const GenericProductionChain& chain);
    // Opens the world map by the bottom bar's world button; its presenter, null without a map.
    engine::Task<WorldModalHandler*> OpenMap();
    // Buys the cheapest land of the world on sale through the world map once the cash covers it;
    // whether it did (the bought land takes the screen).
    engine::Task<bool> BuyLand();
    // Whether the next prestige or land is near enough to save for instead of buying steps.
    bool SavesForGoal(StandardProductionChain& chain) const;
    engine::Task<void> Upgrade(ProductiveEntityControl& entity, GenericButton* statusButton);
    engine::Task<void> PressSlot(GenericFarm& slot);
    engine::Task<void> BuyTree(StandardFarmHandler& floor);
    engine::Task<void> CloseDialog(StandardModal* dialog);
    // Closes every open dialog by its close button, the topmost first.
    engine::Task<void> DismissDialogs();
    // The map's overview, opened by taps; null (and the map closed again) when a tap was refused.
    engine::Task<WorldOverviewModalHandler*> OpenOverview();
    // Closes the overview and the map by their close buttons.
    engine::Task<void> CloseMap(WorldOverviewModalHandler* overview);
    static LandCard* CardOf(WorldOverviewModalHandler& overview, const PcId& pcId);
    // The bought lands off screen whose idle cash is worth fetching now.
    std::vector<PcId> LandsToCollect(const StandardProductionChain& shown) const;
    // Seconds the idle income the land's next prestige adds takes to pay its price (infinite for a
    // land earning nothing); none when the land cannot be prestiged.
    static std::optional<double> PrestigePayback(const GenericProductionChain& pc);
    // Whether the land's next prestige pays back soon enough to buy (see PrestigeGoal).
    bool PrestigeWorthIt(const GenericProductionChain& pc, double toNextLand) const;
    // Seconds of the world's idle income until the cheapest land for sale is paid for.
    double SecondsToNextLand() const;
    // The land whose prestige the player buys: of those whose added income pays the price back
    // before the next land could be bought, the quickest; with paidOnly only those the cash covers.
    GenericProductionChain* PrestigeGoal(bool paidOnly) const;
    // Collects the other lands' idle cash and prestiges the chosen land through the overview's
    // cards; whether a prestige ran (the prestiged land then takes the screen).
    engine::Task<bool> TendLands(StandardProductionChain& chain);
    // The bought land of the world with the highest performance factor of those earning more than
    // the land on screen (the land on screen itself when none does).
    GenericProductionChain* BestLand() const;
    // Enters the bought land through its pop-up on the world map; whether the enter button took it.
    engine::Task<bool> EnterLand(const PcId& wanted);

    GameState& root;
    std::optional<engine::Task<void>> look;
    double now = 0;
    ScriptedPlayerReport counts;
};

}  // namespace game
