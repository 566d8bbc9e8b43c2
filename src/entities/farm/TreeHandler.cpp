/*
 * Takes a farm floor's trees through offering, planting, growing and counting, one slot at a time.
 * The saved count of grown trees doubles as the index of the next slot, so raising it moves every
 * table lookup on. handleTrees sets the next tree's state and waits for the floor's level,
 * modifyNextTree then announces the tree and runs its countdown, and onTreeIsFullyGrown raises the
 * count and starts over. Streams may deliver a value while they are being subscribed, so these
 * methods can re-enter one another; two counters tell an outer call that its work is outdated.
 * load creates the countdown and has to come before rendering.
 */
#include "chain/BuildTypes.h"
#include "core/state/DialogTypes.h"
#include "entities/farm/TreeHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericFarm.h"
#include "chain/GenericProductionChain.h"
#include "entities/actions/GrowTreeAction.h"
#include "entities/actions/PlantTreeAction.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "entities/farm/StandardFarmHandler.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "services/events/GameEvent.h"
#include "supervisors/SupervisorBoostControl.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Mode = BuildTypes::BuildMode;
using State = TreeTypes::TreeState;
using EventType = GameEvent::EventType;
using Tables = TreeHandler::TreeTables;

// Names a JSON field and the array it fills; the member pointer lets one loop read all four
// arrays.
struct TreeField {
    const char* name;
    std::array<int32_t, 3> Tables::*table;
    // A level threshold below 0 only offers the tree at every level; the other fields would make
    // it free money, a credit or an instant tree.
    bool mayBeNegative;
};

constexpr TreeField TREE_FIELDS[] = {
    {"growing_time", &Tables::growingTimes, false},
    {"next_tree_threshold_level", &Tables::nextTreeThresholdLevel, true},
    {"instant_grow_bottle_caps", &Tables::instantGrowBottleCaps, false},
    {"tree_price_reference_level", &Tables::treePricesReferenceLevels, false},
};

// Accepts a float without a fraction as well: 25.0 reads 25, while 25.5, "25" and true give
// nothing.
std::optional<int32_t> WholeNumber(const Json& v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Has to come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<int32_t>(u);
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<int32_t>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is checked before the cast, because casting a double that does not fit is
        // undefined. Both limits are exact as doubles.
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
            return std::nullopt;
        return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

}  // namespace

// Fills a fresh TreeTables and returns it after the last field has passed, so a refusal halfway
// leaves nothing half read. error may be null and is untouched on success.
std::optional<TreeHandler::TreeTables> TreeHandler::ParseTreeTables(std::string_view text, std::string* error) {
    auto refuse = [error](const std::string& why) -> std::optional<TreeTables> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string parseError;
    std::optional<Json> doc = engine::JsonText::Parse<Json>(text, &parseError);
    if (!doc) return refuse(text.empty() ? "no value" : "not JSON: " + parseError);
    if (!doc->is_object()) return refuse("not a JSON object");
    TreeTables read;
    for (int32_t slot = 0; slot < MAX_TREES; ++slot) {
        // Slots count from 0, the JSON names from 1: slot 0 reads "tree1".
        const std::string entryName = "tree" + std::to_string(slot + 1);
        const auto entry = doc->find(entryName);
        if (entry != doc->end() && !entry->is_object()) return refuse(entryName + " is not an object");
        for (const TreeField& field : TREE_FIELDS) {
            // Not the built-in number: {"tree1":{"growing_time":60}} gives growing times 60, 0, 0
            // and zeros in the other three tables.
            int32_t value = 0;
            if (entry != doc->end()) {
                if (const auto found = entry->find(field.name); found != entry->end()) {
                    const std::optional<int32_t> number = WholeNumber(*found);
                    const std::string where = entryName + "." + field.name;
                    if (!number) return refuse(where + " is not a whole number");
                    if (*number < 0 && !field.mayBeNegative) return refuse(where + " is negative");
                    value = *number;
                }
            }
            (read.*field.table)[static_cast<size_t>(slot)] = value;
        }
    }
    return read;
}

// baseKey is declared ahead of the saved values in the class and so is built first; their keys
// depend on that order.
TreeHandler::TreeHandler(const std::string& floorKey, StandardFarmHandler& farm)
    : baseKey(floorKey + ".treeHandler"),
      treeNumber(baseKey + ".treeNumber", 0, false, 0, MAX_TREES),
      stateOfNextTree(baseKey + ".treeState", State::ReadyToBuy, false),
      farm(farm) {}

TreeHandler::~TreeHandler() = default;

// Floor 1 with two trees gives (0.75 + 2) / 3, about 0.92.
float TreeHandler::GetTreeFactor() const { return getTreeFactor(farm.GetEntityNumber(), treeNumber.Value()); }

int32_t TreeHandler::GetNextTreeThresholdLevel() const {
    // Once all trees have grown there is no next slot, and 0 stands in for its threshold.
    const int32_t n = treeNumber.Value();
    return n >= 0 && n < MAX_TREES ? tables.nextTreeThresholdLevel[static_cast<size_t>(n)] : 0;
}

int64_t TreeHandler::GetGrowingTime(int32_t slot) const {
    if (slot < 0 || slot >= MAX_TREES || farm.GetEntityNumber() == 0) return 0;
    return tables.growingTimes[static_cast<size_t>(slot)];
}

void TreeHandler::readTreeTables() {
    FRCHandler* frc = FRCHandler::Instance();
    // Without a config handler the text stays empty and takes the same path as a missing value.
    const std::string text = frc ? frc->GetConfigValue(TREES_KEY).StringValue : std::string();
    if (text.empty()) {
        // No remote value is the usual case, not a fault: said once a run, not at every floor.
        static bool told = false;
        if (!told) engine::Log::Info(std::string("[TreeHandler] No remote ") + TREES_KEY + " value; the built-in tree tables stay");
        told = true;
        return;
    }
    std::string why;
    if (std::optional<TreeTables> read = ParseTreeTables(text, &why)) {
        tables = *read;
    } else {
        engine::Log::Error(std::string(PARSING_ERROR) + ": " + why + "; the built-in tables stay");
    }
}

// --- lifecycle ---

engine::Task<void> TreeHandler::load() {
    // Comes first, as the growing time below is taken from these tables.
    readTreeTables();
    // Also the cap for a growth that already runs: 500 seconds left under a table time of 300
    // become 300.
    const int64_t growingTime = GetGrowingTime(treeNumber.Value());
    if (growingTimeTicker) {
        // A second load reads what the first one left, not an older save.
        growingTimeTicker->OnSave();
        // Destroyed before its successor is made, so two tickers do not hold the same save key at
        // once.
        growingTimeTicker.reset();
    }
    growingTimeTicker = std::make_unique<GameTickerFromSaveGame>(baseKey + ".growingTime", growingTime, false);
    // A shorter growing time from the remote tables also shortens a growth that already runs.
    if (stateOfNextTree.Value() == State::Growing)
        growingTimeTicker->SetValue(std::min(growingTimeTicker->Value(), growingTime));
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> TreeHandler::startRendering(WorldControl*) {
    rendering = true;
    // A repeated start would otherwise react twice to a build mode change.
    renderSubscriptions.Clear();
    farm.GetBuildModeEnumType()
        .ChangeAsObservable(true)
        .Subscribe([this](const Mode& mode) { onBuildModeChange(mode); })
        .AddTo(renderSubscriptions);
    if (treeNumber.Value() > 0) {
        if (SupervisorBoostControl* boost = farm.GetSupervisorBoostControl()) boost->ShowSupervisor(true);
    } else {
        showWorkers(false);
    }
    setTreeCosts();
    // Needed for floors with grown trees, where onBuildModeChange returns at once and sets nothing
    // up.
    handleTrees(stateOfNextTree.Value());
    // Completes a growth that ran out while the floor was not shown, even if the level keeps
    // modifyNextTree from starting a countdown. The state is read anew: handleTrees may just have
    // finished the tree, and it must not count twice.
    if (stateOfNextTree.Value() == State::Growing && growingTimeTicker && growingTimeTicker->Value() <= 0)
        onTreeIsFullyGrown();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> TreeHandler::stopRendering() {
    // Cleared first, so an ad that ends from here on finishes no tree. The saved state and the
    // ticker are left alone, and startRendering picks the growth up again.
    rendering = false;
    onStopRendering.OnNext(true);
    endModal();
    endTreeState();
    renderSubscriptions.Clear();
    return engine::Task<void>::CompletedTask();
}

void TreeHandler::endTreeState() {
    onTreeChange.OnNext(true);
    // Tells a handleTrees or modifyNextTree still on the call stack that its subscription is
    // outdated.
    ++treeChanges;
    treeStateSubscriptions.Clear();
    modalContentSubscriptions.Clear();
    endNextTreeView();
}

void TreeHandler::endNextTreeView() {
    onModify.OnNext(true);
    ++nextTreeViews;
    nextTreeSubscriptions.Clear();
}

// Leaves modalOpen as it is, so onTreeModalClose can still announce the close afterwards.
void TreeHandler::endModal() {
    onTreeModalNextClose.OnNext(true);
    modalSubscriptions.Clear();
    modalContentSubscriptions.Clear();
}

// --- what the views show ---

void TreeHandler::showWorkers(bool shown) {
    onWorkersShown.OnNext(shown);
    if (SupervisorBoostControl* boost = farm.GetSupervisorBoostControl()) boost->ShowSupervisor(shown);
}

void TreeHandler::onBuildModeChange(Mode mode) {
    // The build mode matters until the first tree has grown; after that the count decides.
    if (treeNumber.Value() != 0) return;
    if (mode == Mode::BuildupBasic) {
        // The first tree of a built floor is planted without payment.
        if (stateOfNextTree.Value() == State::Growing) return;
        // Set before handleTrees, whose countdown may read the ticker at once: a leftover 0 would
        // finish the tree immediately. The return above keeps a growth that already runs from
        // starting over at the full time.
        if (growingTimeTicker) growingTimeTicker->SetValue(GetGrowingTime(0));
        handleTrees(State::Growing);
    } else {
        handleTrees(State::ReadyToBuy);
    }
}

// Rebuilds everything around the next tree for the given state. The tree is announced once the
// floor's level reaches the slot's threshold, with the built-in tables level 25 for the second
// tree; later level-ups do not announce it again.
void TreeHandler::handleTrees(State state) {
    endTreeState();
    // Taken after endTreeState, which raises the counter itself.
    const int64_t call = treeChanges;
    stateOfNextTree.SetValue(state);
    const int32_t trees = treeNumber.Value();
    onGrownTreesShown.OnNext(trees);
    if (trees >= MAX_TREES || !farm.entityModel) return;
    const int32_t threshold = GetNextTreeThresholdLevel();
    engine::rx::Subscription watch = farm.GetEntityLevel()
                                         .ChangeAsObservable(true)
                                         .Where([threshold](const int32_t& level) { return level >= threshold; })
                                         .First()
                                         .Subscribe([this](const int32_t&) { modifyNextTree(); });
    // If the level was already high enough, modifyNextTree may have run inside Subscribe, finished
    // the tree and called handleTrees again. This older watch must then not join the newer call's
    // subscriptions.
    if (call == treeChanges) watch.AddTo(treeStateSubscriptions);
}

void TreeHandler::modifyNextTree() {
    const int32_t slot = treeNumber.Value();
    // Repeats the level check, so the tree stays hidden whichever way the call came.
    if (slot >= MAX_TREES || !farm.entityModel || farm.GetEntityLevel().Value() < GetNextTreeThresholdLevel()) return;
    endNextTreeView();
    const int64_t call = nextTreeViews;
    const int64_t changes = treeChanges;
    // True while neither the tree nor its view has been rebuilt since this call began.
    auto current = [this, call, changes] { return call == nextTreeViews && changes == treeChanges; };
    onNextTreeShown.OnNext({slot, stateOfNextTree.Value(), GetGrowingTime(slot)});
    if (stateOfNextTree.Value() != State::Growing || !growingTimeTicker) return;
    // Shared with the callback and set before the tree is completed, so a further value of 0 or
    // less cannot count a second tree.
    auto done = std::make_shared<bool>(false);
    engine::rx::Subscription countdown =
        growingTimeTicker->ValueAsObservable(1).Subscribe([this, done](const int64_t& remaining) {
            if (*done) return;
            onNextTreeCountdown.OnNext(remaining);
            if (remaining <= 0) {
                *done = true;
                onTreeIsFullyGrown();
            }
        });
    // A countdown that was already at 0 has completed the tree inside Subscribe; its subscription
    // is then left out of the next tree's set.
    if (current()) countdown.AddTo(nextTreeSubscriptions);
}

// --- prices ---

void TreeHandler::setTreeCosts() {
    const int32_t slot = treeNumber.Value();
    if (slot >= MAX_TREES || slot < 0) return;
    // Set ahead of the balancing lookup, so this price is there even without a BalancingHandler.
    instantGrowPriceBottleCaps.SetValue(tables.instantGrowBottleCaps[static_cast<size_t>(slot)]);
    const BalancingHandler* balancing = BalancingHandler::Instance();
    if (!balancing) return;
    // The cash price is a standard farm's upgrade cost at the slot's reference level, 28 for the
    // second tree in the built-in tables.
    nextTreePrice.SetValue(balancing->GetUpgradeCosts(ProductiveEntityModel::ProductiveType::StandardFarm,
                                                      farm.GetEntityNumber(), 1,
                                                      tables.treePricesReferenceLevels[static_cast<size_t>(slot)]));
}

// Works from the cash price as it stands, so setTreeCosts has to run before the dialog is shown.
void TreeHandler::updateBottleCapsPrice(const GigaNumber& idleIncome) {
    const Calculations::DynamicPrice price = Calculations::CalculateDynamicBottleCapsPrice(
        nextTreePrice.Value(), idleIncome, MIN_BOTTLE_CAPS, MAX_BOTTLE_CAPS, BOTTLE_CAPS_PER_HOUR);
    enableNextTreePurchaseBottleCaps.SetValue(price.purchasableWithBottleCaps);
    nextTreePriceBottleCaps.SetValue(price.price);
}

std::string TreeHandler::ItemText() const {
    // Floor 2 with one grown tree gives "Farm2_Tree2", the tree being the next one, counted from
    // 1.
    return "Farm" + std::to_string(farm.GetEntityNumber()) + "_Tree" + std::to_string(treeNumber.Value() + 1);
}

// --- planting and growing ---

void TreeHandler::onBuyNewTreeWithCash() { PlantTreeAction(*this, Currency::Cash).Execute(); }

void TreeHandler::onBuyNewTreeWithBottleCaps() { PlantTreeAction(*this, Currency::Supercash).Execute(); }

void TreeHandler::onSkipGrowingTimeByAd() {
    using Context = AdManager::AdContext;
    // Kept for the callback, as the count may rise while the ad plays.
    const int32_t slot = treeNumber.Value();
    const Context context = slot == 0   ? Context::AdBoostTreeGrow_1
                            : slot == 1 ? Context::AdBoostTreeGrow_2
                                        : Context::AdBoostTreeGrow_3;
    std::weak_ptr<const bool> token = alive;
    BuildSlotEnvironments::Current().WatchAd(
        [this, token, slot](bool watched) {
            // Tested before anything of this handler is touched.
            if (token.expired()) return;
            onSkipGrowingAdWatched(watched, slot);
        },
        context);
}

// If the countdown finishes slot 0 during its ad, the count is 1 when the ad ends, and slot 1 gets
// no free growth.
void TreeHandler::onSkipGrowingAdWatched(bool watched, int32_t slot) {
    // The countdown may have completed this tree while the ad played, or the floor may no longer be
    // shown: only the tree the ad was watched for, still growing on a shown floor, is finished.
    if (!watched || !rendering || stateOfNextTree.Value() != State::Growing || treeNumber.Value() != slot) return;
    onTreeIsFullyGrown();
}

void TreeHandler::onSkipGrowingTimeByBottleCaps() { GrowTreeAction(*this).Execute(); }

void TreeHandler::onTreeIsFullyGrown() {
    showWorkers(true);
    // Ends the countdown before the ticker is set to 0; a countdown still listening could take
    // that 0 as a second completion.
    endTreeState();
    if (growingTimeTicker) growingTimeTicker->SetValue(0);
    onTreeModalClose();
    if (treeNumber.Value() + 1 > MAX_TREES) return;
    // Raised before the steps below, which all work from the new count: the harvest parameters,
    // the next slot and its prices. From 0 to 1, the built-in instant-grow price goes from 150 to
    // 200.
    treeNumber.SetValue(treeNumber.Value() + 1);
    if (farm.entityModel) farm.UpdateParameters(false);
    handleTrees(State::ReadyToBuy);
    setTreeCosts();
}

// --- the dialog ---

void TreeHandler::OpenTreeModal() {
    endModal();
    // Set before the signal, so a close that happens during it still counts as this floor's.
    modalOpen = true;
    onOpenTreeModal.OnNext(true);
}

void TreeHandler::onTreeModalClose() {
    const bool opened = modalOpen;
    // Reset before the signals go out, so a nested call does not announce the close twice.
    modalOpen = false;
    endModal();
    // Only the dialog this floor opened: another floor's tree does not close it.
    if (opened) onCloseTreeModal.OnNext(true);
}

// Returns false and subscribes to nothing when the floor has stopped rendering before the dialog
// appeared.
bool TreeHandler::OnTreeModalShown() {
    if (!rendering) return false;
    stateOfNextTree.ChangeAsObservable(true)
        .Subscribe([this](const State& state) {
            // Drops the income stream of the previous state, so prices are not updated twice, nor
            // while a tree grows.
            modalContentSubscriptions.Clear();
            if (state != State::ReadyToBuy) return;
            if (LargeNumber* income = BuildSlotEnvironments::Current().WorldIdleIncome(farm.pcId)) {
                income->ChangeAsObservable(true)
                    .Subscribe([this](const GigaNumber& v) { updateBottleCapsPrice(v); })
                    .AddTo(modalContentSubscriptions);
            } else {
                // Without a world income the price is worked out from a default GigaNumber, once
                // per state change.
                updateBottleCapsPrice(GigaNumber());
            }
        })
        .AddTo(modalSubscriptions);
    return true;
}

}  // namespace game
