/*
 * Turns a spinner colour into a prize: a table maps colours to a reward type and amount, either
 * built in or parsed from JSON. The text, the icon and the grant look up the same colour, so they
 * must be given the same table to agree. A colour without an entry wins nothing. Parsing is all or
 * nothing: the first bad field rejects the whole text with an error message.
 */
#include "ads/SpinnerRewards.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/state/GameState.h"
#include "core/values/GigaNumber.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "services/events/GameEvent.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

using Json = nlohmann::json;

// The prizes that need no config text. Green and red pay the same, 250 bottle caps.
SpinnerRewards::RewardTable SpinnerRewards::BuiltInRewards() {
    using A = SpinnerAnimation;
    using R = SpinnerRewardType;
    return {{A::BLUE, {R::Cash, 10}},
            {A::GREEN, {R::BottleCaps, 250}},
            {A::RED, {R::BottleCaps, 250}},
            {A::PINK, {R::Cash, 9999}},
            {A::PURPLE, {R::BottleCaps, 50}}};
}

namespace {
// A field as a whole 32-bit number: missing reads as 0, a fraction is cut off.
std::optional<int32_t> WholeNumber(const Json& object, const char* key, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" is not a number";
        return std::nullopt;
    }
    // Cut towards zero before the range check: 2.9 becomes 2, -2.9 becomes -2, and 2147483647.5
    // still fits as 2147483647.
    const double value = std::trunc(it->get<double>());
    // Checked before the cast, because converting a double outside the target's range is undefined
    // behaviour in C++. NaN would pass both comparisons, hence the finite test.
    if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        error = std::string("\"") + key + "\" is out of range";
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}
}  // namespace

// Returns the config, or nullopt with the reason in error. A missing or null condition or rewards
// array is no error and leaves that part of the config at its default.
std::optional<SpinnerRewards::Config> SpinnerRewards::Parse(const std::string& text, std::string& error) {
    std::optional<Json> doc = engine::JsonText::Parse<Json>(text, &error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Config config;
    if (auto condition = doc->find(conditionKey); condition != doc->end() && !condition->is_null()) {
        if (!condition->is_string()) {
            error = std::string("\"") + conditionKey + "\" is not a text";
            return std::nullopt;
        }
        config.triggerCondition = condition->get<std::string>();
    }
    auto rewards = doc->find(rewardsArrayKey);
    if (rewards == doc->end() || rewards->is_null()) return config;
    if (!rewards->is_array()) {
        error = std::string("\"") + rewardsArrayKey + "\" is not an array";
        return std::nullopt;
    }
    for (const Json& entry : *rewards) {
        if (!entry.is_object()) {
            error = "a reward is not an object";
            return std::nullopt;
        }
        std::optional<int32_t> colour = WholeNumber(entry, rewardAnimationKey, error);
        // Each field is read only if the one before it was valid, so error keeps the first
        // failure. The test is for presence, not value: colour 0 goes on to the type.
        std::optional<int32_t> type = colour ? WholeNumber(entry, rewardTypeKey, error) : std::nullopt;
        std::optional<int32_t> amount = type ? WholeNumber(entry, rewardAmountKey, error) : std::nullopt;
        if (!amount) return std::nullopt;
        // A negative amount would take from the player's wallet when granted.
        if (*amount < 0) {
            error = "a reward amount is negative";
            return std::nullopt;
        }
        // The numbers are not compared with the known enum values. An entry with an unknown type
        // is kept; it shows the star icon and grants nothing.
        const auto key = static_cast<SpinnerAnimation>(*colour);
        // emplace leaves an existing entry alone and reports false, which is how a repeated colour
        // is found. Two entries that both lack the colour field read as 0 and collide here too.
        if (!config.rewards.emplace(key, SpinnerReward{static_cast<SpinnerRewardType>(*type), *amount}).second) {
            error = "colour " + std::to_string(*colour) + " is given twice";
            return std::nullopt;
        }
    }
    return config;
}

std::string SpinnerRewards::RewardText(const RewardTable& table, SpinnerAnimation colour) {
    Translator& translator = Translator::Instance();
    auto it = table.find(colour);
    // A colour missing from the table is a normal losing spin, not an error.
    if (it == table.end()) return translator.T("You won nothing");
    return translator.T("You have won") + " " + std::to_string(it->second.rewardAmount) + " " +
           EnumToString(it->second.rewardType);
}

IconTypes::IconId SpinnerRewards::RewardIcon(const RewardTable& table, SpinnerAnimation colour) {
    auto it = table.find(colour);
    if (it != table.end()) {
        // There is no default: an unknown type drops out of the switch to the star below, as does
        // a colour without an entry.
        switch (it->second.rewardType) {
            case SpinnerRewardType::Cash: return IconTypes::IconId::Cash;
            case SpinnerRewardType::BottleCaps: return IconTypes::IconId::BottleCaps;
            case SpinnerRewardType::Chips: return IconTypes::IconId::Chips;
        }
    }
    // The first fruit's icon has no place in the icon ids; the star stands in for it.
    return IconTypes::IconId::BronzeStar;
}

// Pays the prize into the wallet of its type. Without an entry for the colour or without a game
// state it returns quietly.
void SpinnerRewards::Grant(const RewardTable& table, SpinnerAnimation colour) {
    auto it = table.find(colour);
    if (it == table.end()) return;
    const int32_t amount = it->second.rewardAmount;
    GameState* root = GameState::InstanceIfExists();
    if (!root) return;
    switch (it->second.rewardType) {
        case SpinnerRewardType::BottleCaps:
            // Bottle caps are kept in the SuperCashCounter; the amount is added to its present
            // value.
            if (root->SuperCashCounter) root->SuperCashCounter->SetValue(root->SuperCashCounter->Value() + amount);
            return;
        case SpinnerRewardType::Chips:
            if (root->ChipsCounter) root->ChipsCounter->SetValue(root->ChipsCounter->Value() + amount);
            return;
        case SpinnerRewardType::Cash: {
            // Cash belongs to one world's money counter, so the handler, the world and its metrics
            // must all be there. Where one is missing, break leads to the error log at the end,
            // while the other cases return before it.
            if (!root->worldsHandler) break;
            const auto& worlds = root->worldsHandler->GetAllWorlds();
            auto world = worlds.find(GenericWorld::WorldTheme::Quenchola);
            if (world == worlds.end() || !world->second || !world->second->worldMetrics) break;
            // Goes through ObtainMoney with an event type, unlike the two counters above, whose
            // value is set directly.
            world->second->worldMetrics->moneyCounter->ObtainMoney(GameEvent::EventType::ObtainMoneyInstantCash,
                                                                   GigaNumber(amount), true);
            return;
        }
        default:
            // A type of no wallet grants nothing.
            return;
    }
    // Reached only from the cash case, when the prize could not be paid.
    engine::Log::Error("[ForcedAdSpinner] no wallet for the reward of " + EnumToString(colour));
}

}  // namespace game
