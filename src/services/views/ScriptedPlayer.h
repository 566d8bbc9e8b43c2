#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace game {

class GameState;
class GenericButton;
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
    int32_t taps = 0;
    int32_t builds = 0;
    int32_t upgrades = 0;
    int32_t hires = 0;
    int32_t boosts = 0;
    // Trees paid with cash (the free first tree of each floor not counted).
    int32_t treesBought = 0;
    int32_t idleCollects = 0;
    int32_t sellerRewards = 0;
    int32_t prestiges = 0;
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

// A patient player for runs without one (the headless runner's autoplay, end-to-end tests). It
// switches the prestige on when it starts (a test-mode tool may). Each Play looks at the chain on
// screen once and acts as the player would: it taps through the onboarding character's lines and
// answers the rating prompt (five stars, then the button they bring), makes the first moves, collects the idle cash of an
// open collect dialog (once, by its close button) and the seller's available reward (by the seller
// figure's collect button), buys the next land of the world on the world map once the cash covers
// its price (and plays it from then on), prestiges through its dialog once the price is met, taps
// idle workers that have no supervisor, activates ready boosts, hires a supervisor for every built
// part without one, raises the beach a level whenever the bottle caps cover it, and buys the
// cheapest useful step (a floor's or cave's barrier or build, one upgrade level of a built part, or
// the next tree of a floor past its threshold) as soon as the cash covers it, waiting for it
// otherwise. Of the steps it weighs only those that lift the kind the chain's bottleneck names; a
// kind with no part yet leaves every step open, a kind whose parts are all at their top means
// waiting. While the next prestige or land is within the cash and an hour of idle income, it saves
// for it instead.
// It presses the view's buttons through the event system wherever the view has them, and calls the
// operation the button would call where it has none.
class ScriptedPlayer {
public:
    // Upgrades and builds per look, so one look cannot spend for minutes of game time at once.
    static constexpr int32_t MAX_PURCHASES_PER_LOOK = 20;
    // The player saves for a goal that the cash and this much idle income cover.
    static constexpr int32_t SAVING_HORIZON_SECONDS = 3600;

    explicit ScriptedPlayer(GameState& root);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // One look at the game, gameTime seconds into the run; does nothing before a chain is on screen.
    void Play(double gameTime);
    ScriptedPlayerReport Report() const;

    // A click on the button through the event system, as a pointer would make it; false (and
    // nothing clicked) when the button is missing, hidden or takes no input.
    static bool Click(GenericButton* button);

private:
    StandardProductionChain* ShownChain() const;
    void Milestone(const std::string& name, double gameTime);
    // Taps the onboarding character once when it speaks: a line still being typed is completed, a
    // complete one dismissed.
    void TapCharacter(StandardProductionChain& chain);
    // Answers an open rating prompt: five stars, then the button they lead to.
    void AnswerRating();
    // Collects the idle cash of an open collect dialog and the seller's available reward.
    void Collect(StandardProductionChain& chain);
    void Tap(StandardProductionChain& chain);
    void Boost(StandardProductionChain& chain);
    // Taps the bottom bar's boost button while the onboarding's hand points at it, and closes the
    // income-boost dialog it opens (the first opening asks for the ad by itself).
    void FollowBoostHint();
    void Hire(StandardProductionChain& chain);
    // The factory is built and below its top level.
    static bool FactoryCanRise(StandardProductionChain& chain);
    // Whether it bought something.
    bool BuyCheapestStep(StandardProductionChain& chain);
    void UpgradeBeach(StandardProductionChain& chain);
    // The milestone "onboarding <land>" once the chain's tutorial has completed.
    void NoteOnboarding(const StandardProductionChain& chain);
    // Opens the world map by the bottom bar's world button; its presenter, null without a map.
    WorldModalHandler* OpenMap();
    // Buys the cheapest land of the world on sale through the world map once the cash covers it;
    // whether it did (the bought land takes the screen).
    bool BuyLand();
    // Whether the next prestige or land is near enough to save for instead of buying steps.
    bool SavesForGoal(StandardProductionChain& chain) const;
    void Upgrade(ProductiveEntityControl& entity, GenericButton* statusButton);
    // Opens the prestige dialog and confirms once the next level's price is met; whether it did.
    bool Prestige(StandardProductionChain& chain);

    GameState& root;
    StandardProductionChain* firstMovesChain = nullptr;
    engine::Task<void> firstMoves;
    std::optional<engine::Task<bool>> hire;
    double now = 0;
    ScriptedPlayerReport counts;
};

}  // namespace game
