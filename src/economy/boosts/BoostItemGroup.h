#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/savegame/JsonSaver.h"
#include "core/values/GigaNumber.h"
#include "economy/boosts/BoostItem.h"
#include "engine/Rx.h"

namespace game {

// A chain's saved ledger of boosts: how strongly the chain is boosted now, at an instant, and summed
// over a span (its idle income), with pruning of run-out boosts and streams for the displays. Equal
// boosts (same kind, base factors within FACTOR_PRECISION) merge into one entry whose remaining times
// add up. Saved as {"list": [boosts], "last": second} under "<chain key>.boosts", soft-persistent so
// that it survives a prestige reset.
//
// An entry runs at an instant while at least 1 second of it remains there. An empty list of kinds
// selects every kind (except in GetBoostsByTypes, where it selects none).
class BoostItemGroup : public JsonSaver<BoostItemGroup> {
public:
    using BoostItemType = BoostItem::BoostItemType;
    using Types = std::vector<BoostItemType>;

    static constexpr float FACTOR_PRECISION = 1e-5f;
    static constexpr const char* KEY_BOOST_LIST = "list";
    static constexpr const char* KEY_LAST_COLLECTION = "last";

    struct BoostFactorOverview {
        // The summed staged factors of the running entries of the asked kinds.
        float BoostFactor = 0.0f;
        // The shortest remaining time among those entries that are not infinite; 0 for none.
        int64_t Seconds = 0;
        // The ledger holds this one entry only, a running infinite income boost.
        bool IsInfiniteIncomeBoostOnlyActive = false;
        bool IsInfiniteIncomeBoostActive = false;
        bool operator==(const BoostFactorOverview&) const = default;
    };

    struct BoostOverviewListItem {
        float BoostFactorOriginal = 0.0f;
        float BoostFactorStaged = 0.0f;
        int64_t BoostSeconds = 0;
        BoostItemType BoostType = BoostItemType::FreeItem;
        bool operator==(const BoostOverviewListItem&) const = default;
    };

    // Reads the key (a new ledger starts empty, "last" now), saves at every before-save event.
    explicit BoostItemGroup(std::string key);
    ~BoostItemGroup() override;

    // Appends the boost (true on itemChange), or merges it into the first equal entry (false).
    void AddBoostItem(std::unique_ptr<BoostItem> boostItem);
    // Removes the first entry of the same kind and base factor (true on itemChange); none: nothing.
    void DeleteBoostItem(const BoostItem& boostItem);

    // The entries of these kinds in ledger order, running or not; no kinds select none.
    std::vector<BoostItem*> GetBoostsByTypes(const Types& types) const;
    // The summed staged factors at t of the entries activated by t that still run at t; 0 for none.
    double GetBoostFactorAtTimestamp(int64_t timeStamp, const Types& types = {}) const;
    // The instants at which the summed factor may change (sorted, distinct; some may lie at or after
    // the end, and not every one changes the sum).
    std::vector<int64_t> GetBoostFactorChangesInTimeRange(int64_t startTimestamp, int64_t endTimestamp,
                                                          const Types& types = {}) const;
    // The boost-weighted value of [start, end): each second counts singleUnitValue times max(1, the
    // summed factor); with no boost singleUnitValue x (end - start), and 0 for end <= start.
    GigaNumber CalculateBoostFactorInTimeRange(int64_t startTimestamp, int64_t endTimestamp,
                                               const GigaNumber& singleUnitValue, const Types& types = {}) const;

    // Entries that no longer run are removed on the way (true on itemChange for each) when asked.
    BoostFactorOverview GetCurrentActiveBoostFactorOverview(bool removeOutdatedBoosts = true, const Types& types = {});
    std::vector<BoostOverviewListItem> GetCurrentActiveBoostOverviewList(bool removeOutdatedBoosts = true,
                                                                         const Types& types = {});

    // The overview on a main-thread timer, the first on the next frame, then every interval; only
    // overviews that differ from the previous one pass. The stream stops with the ledger.
    engine::rx::Observable<BoostFactorOverview> CumulatedBoostOverviewAsObservable(int32_t updateSecondInterval = 1,
                                                                                   Types types = {});
    // The same timer; every tick passes a new list.
    engine::rx::Observable<std::vector<BoostOverviewListItem>> BoostOverviewListAsObservable(
        int32_t updateSecondInterval = 1, Types types = {});

    Json JsonValue() const override;
    // Replaces the entries with the stored ones, merged as they are added; an entry that cannot be
    // read is left out with a log line.
    void SetJsonValue(const Json& node) override;
    bool isParsable(const Json& node) const override;

    const std::vector<std::unique_ptr<BoostItem>>& Entries() const { return boostList; }

    int64_t lastCollectionTimestamp = 0;
    // True when an entry is appended, deleted or pruned; false when an add merged.
    engine::rx::BehaviorSubject<bool> itemChange{false};

private:
    // Calls visit for every entry running at now and of a selected type; entries that ran out are
    // pruned when asked.
    template <class Visit>
    void VisitRunning(int64_t now, bool removeOutdatedBoosts, const Types& types, Visit visit);

    template <class T>
    engine::rx::Observable<T> Ticks(int32_t intervalSeconds, std::function<T()> sample);

    std::vector<std::unique_ptr<BoostItem>> boostList;
    // Expires with the ledger, so that a stream outliving it stops instead of reading a dead object.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace game
