#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "chain/BuildTypes.h"
#include "chain/PcLifetimeHook.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "entities/views/TreeControl.h"

namespace game {

class StandardFarmHandler;
class FarmControl;

// The trees of one farm floor: the saved count of grown trees, the state and countdown of the next
// one, its prices, and the floor's tree views and the tree dialog while the floor renders. The
// count scales the floor's harvest volume.
class TreeHandler : public PcLifetimeHook {
public:
    using TreeState = TreeControl::TreeState;
    static constexpr int32_t MAX_TREES = 3;
    static constexpr const char* TREES_KEY = "TREES";
    static constexpr const char* PARSING_ERROR = "PARSING ERROR - TREE";
    static constexpr std::array<float, 3> farmTreeFactors = {1.5f, 0.75f, 0.25f};
    // The dynamic bottle-cap price of the next tree.
    static constexpr int64_t MIN_BOTTLE_CAPS = 100;
    static constexpr int64_t MAX_BOTTLE_CAPS = 4000;
    static constexpr int64_t BOTTLE_CAPS_PER_HOUR = 70;

    // The per-slot tables that "TREES" may replace.
    struct TreeTables {
        std::array<int32_t, 3> nextTreeThresholdLevel{0, 25, 25};
        std::array<int32_t, 3> growingTimes{300, 600, 900};
        std::array<int32_t, 3> instantGrowBottleCaps{150, 200, 300};
        std::array<int32_t, 3> treePricesReferenceLevels{1, 28, 60};
        bool operator==(const TreeTables&) const = default;
    };
    // The tables a "TREES" value gives, or nothing (the reason in error) when it is refused as a
    // whole: not a JSON object, an entry that is not an object, a field that is not a whole number
    // or a negative time, bottle-cap price or price reference. An absent entry or field reads 0.
    static std::optional<TreeTables> ParseTreeTables(std::string_view text, std::string* error = nullptr);

    TreeHandler(const std::string& floorKey, StandardFarmHandler& farm);
    ~TreeHandler() override;

    // (base + trees) / 3; floors above the third have no base.
    static float getTreeFactor(int32_t floorNumber, int32_t trees) {
        const float base = floorNumber >= 0 && floorNumber < 3 ? farmTreeFactors[floorNumber] : 0.0f;
        return (base + static_cast<float>(trees)) / 3.0f;
    }
    float GetTreeFactor() const;
    IntNumber& GetTreeNumber() { return treeNumber; }
    int32_t GetTreeCount() const { return treeNumber.Value(); }
    TreeState GetStateOfNextTree() const { return stateOfNextTree.Value(); }
    int32_t GetNextTreeThresholdLevel() const;
    LargeNumber& GetNextTreePrice() { return nextTreePrice; }
    // Null before the floor has loaded.
    GameTickerFromSaveGame* GetGrowingTimeTicker() const { return growingTimeTicker.get(); }
    // 0 beyond the last slot and on a chain's first floor.
    int64_t GetGrowingTime(int32_t slot) const;
    const TreeTables& GetTables() const { return tables; }

    void OpenTreeModal();
    void onBuyNewTreeWithCash();
    void onBuyNewTreeWithBottleCaps();
    void onSkipGrowingTimeByAd();
    // The ad was asked for the tree in that slot.
    void onSkipGrowingAdWatched(bool watched, int32_t slot);
    void onSkipGrowingTimeByBottleCaps();
    void onTreeModalClose();

    std::string baseKey;
    // Clamped into 0 to 3 on reading.
    IntNumberFromSavegame treeNumber;
    EnumFromSavegame<TreeState> stateOfNextTree;
    // The absolute end second of the next tree's growth; bound when the floor loads.
    std::unique_ptr<GameTickerFromSaveGame> growingTimeTicker;
    LargeNumber nextTreePrice{GigaNumber()};
    LongNumber nextTreePriceBottleCaps{0};
    LongNumber instantGrowPriceBottleCaps{0};
    Bool enableNextTreePurchaseBottleCaps{false};
    engine::rx::Subject<bool> onTreeChange;
    engine::rx::Subject<bool> onModify;
    engine::rx::Subject<bool> onTreeModalNextClose;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> startWorker() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> stopWorker() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> hide() override { return engine::Task<void>::CompletedTask(); }

private:
    void handleTrees(TreeState state);
    void modifyNextTree();
    void setTreeCosts();
    void onTreeIsFullyGrown();
    void onBuildModeChange(BuildTypes::BuildMode mode);
    void onModalOpen();
    void handleTreeModalSubscriptions(TreeState state);
    void updateBottleCapsPrice(const GigaNumber& idleIncome);
    void readTreeTables();
    void showWorkers(bool shown);
    void endTreeState();
    void endNextTreeView();
    void endModal();
    std::string ItemText() const;
    FarmControl* View() const;
    TreeControl* SlotView(int32_t slot) const;

    StandardFarmHandler& farm;
    TreeTables tables;
    bool rendering = false;
    // This floor opened the dialog and it has not closed since.
    bool modalOpen = false;
    // Held by the callbacks that may come after this handler is gone (the ad, the dialog's close).
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    // Count the rebuilds, so that a stream whose first value already moved the tree on is dropped.
    int64_t treeChanges = 0;
    int64_t nextTreeViews = 0;
    engine::rx::Subscriptions renderSubscriptions;
    engine::rx::Subscriptions treeStateSubscriptions;
    engine::rx::Subscriptions nextTreeSubscriptions;
    engine::rx::Subscriptions modalSubscriptions;
    engine::rx::Subscriptions modalContentSubscriptions;
};

}  // namespace game
