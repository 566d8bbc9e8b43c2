/*
 * Keeps the boosts of one ledger and turns them into factors: for an instant, for a time range of
 * income, or as a live overview. Entries are merged on adding, so there is at most one per kind
 * and factor, and the factors of different entries add up. The factors are worked out from each
 * entry's ticker at an explicit timestamp, which lets the same code value a whole range piece by
 * piece. Expired entries can stay in the list until a reading through VisitRunning removes them;
 * the observables made by Ticks do that while someone is subscribed.
 */
#include "economy/boosts/BoostItemGroup.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/values/PlayTimeSingleton.h"
#include "core/values/SaturatingMath.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"

namespace game {

namespace {

// No types means all kinds here; GetBoostsByTypes searches the list itself and finds nothing for
// an empty one.
bool Selected(const BoostItemGroup::Types& types, BoostItem::BoostItemType kind) {
    return types.empty() || std::find(types.begin(), types.end(), kind) != types.end();
}

// At least one whole second must be left, so the end instant itself no longer counts.
bool RunsAt(const BoostItem& item, int64_t t) { return item.ticker.GetValueAt(t) >= 1; }

bool SameBoost(const BoostItem& a, const BoostItem& b) {
    return a.itemType == b.itemType && std::fabs(a.boostFactor - b.boostFactor) < BoostItemGroup::FACTOR_PRECISION;
}

BoostItemGroup::Json InitialNode() {
    return BoostItemGroup::Json{{BoostItemGroup::KEY_BOOST_LIST, BoostItemGroup::Json::array()},
                                {BoostItemGroup::KEY_LAST_COLLECTION, PlayTimeSingleton::GetUTCTime()}};
}

}  // namespace

BoostItemGroup::BoostItemGroup(std::string key) : JsonSaver(std::move(key), InitialNode(), true) { BindToSavegame(); }

BoostItemGroup::~BoostItemGroup() = default;

void BoostItemGroup::AddBoostItem(std::unique_ptr<BoostItem> boostItem) {
    if (!boostItem) return;
    // Still lacks: StatisticsTracking::LogActivateBoost with the chain on screen (its errors are
    // swallowed; the add always completes).
    for (auto& entry : boostList) {
        // Same kind and factor extends the time instead of raising the factor: 3600 s left plus a
        // new 7200 s gives 10800 s. The entry keeps its older activationTime. itemChange sends
        // false for such an extension and true when an entry is added or removed.
        if (!SameBoost(*entry, *boostItem)) continue;
        // Both remaining times as the tickers read them (clamped), so stacking cannot exceed the
        // clamp range.
        entry->ticker.SetValue(SaturatingAdd(entry->ticker.Value(), boostItem->ticker.Value()));
        entry->isInfinite = entry->isInfinite || boostItem->isInfinite;
        itemChange.OnNext(false);
        return;
    }
    boostList.push_back(std::move(boostItem));
    itemChange.OnNext(true);
}

void BoostItemGroup::DeleteBoostItem(const BoostItem& boostItem) {
    // Matched by kind and factor, not by address, so an equal boost will do. A caller may pass the
    // stored entry itself; its reference is dead after the erase.
    auto it = std::find_if(boostList.begin(), boostList.end(),
                           [&](const std::unique_ptr<BoostItem>& entry) { return SameBoost(*entry, boostItem); });
    if (it == boostList.end()) return;
    boostList.erase(it);
    itemChange.OnNext(true);
}

std::vector<BoostItem*> BoostItemGroup::GetBoostsByTypes(const Types& types) const {
    std::vector<BoostItem*> found;
    for (const auto& entry : boostList) {
        if (std::find(types.begin(), types.end(), entry->itemType) != types.end()) found.push_back(entry.get());
    }
    return found;
}

double BoostItemGroup::GetBoostFactorAtTimestamp(int64_t timeStamp, const Types& types) const {
    double sum = 0.0;
    for (const auto& entry : boostList) {
        if (!Selected(types, entry->itemType) || entry->activationTime > timeStamp || !RunsAt(*entry, timeStamp)) continue;
        sum += static_cast<double>(entry->GetStagedBoostFactorAt(timeStamp));
    }
    return sum;
}

std::vector<int64_t> BoostItemGroup::GetBoostFactorChangesInTimeRange(int64_t start, int64_t end,
                                                                      const Types& types) const {
    std::vector<int64_t> points;
    const int64_t span = SaturatingSub(end, start);
    for (const auto& entry : boostList) {
        if (!Selected(types, entry->itemType) || entry->activationTime >= end) continue;
        // With a range of 100 to 200 and a boost activated at 120 with 50 s left, s is 120, d is
        // min(100, 50) = 50 and the points are 120 and 170, plus the stage changes that fall
        // before 200.
        const int64_t s = std::max(entry->activationTime, start);
        const int64_t d = std::min(span, entry->ticker.GetValueAt(s));
        if (d <= 0) continue;
        for (int64_t x : entry->GetNextStageChangesAt(s)) {
            // The saturating sum is tested first, which keeps the plain s + x from overflowing.
            if (SaturatingAdd(s, x) < end) points.push_back(s + x);
        }
        points.push_back(s);
        // d is limited by the whole span, not by end - s, so this point can lie past end;
        // CalculateBoostFactorInTimeRange filters such points out.
        points.push_back(SaturatingAdd(s, d));
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

GigaNumber BoostItemGroup::CalculateBoostFactorInTimeRange(int64_t start, int64_t end, const GigaNumber& singleUnitValue,
                                                           const Types& types) const {
    GigaNumber total;
    if (end <= start) return total;
    std::vector<int64_t> points;
    for (int64_t p : GetBoostFactorChangesInTimeRange(start, end, types)) {
        if (p > start && p < end) points.push_back(p);
    }
    points.push_back(end);
    int64_t cur = start;
    // Between neighbouring points the factor is constant, so sampling it at cur covers the piece.
    // A unit value of 10 over 0 to 100 with a 2x boost ending at 60 gives 10 * 2 * 60 + 10 * 1 *
    // 40 = 1600.
    for (int64_t p : points) {
        if (p <= cur) continue;
        // Income without a boost counts once, hence the floor of 1; a lone 0.5 booster is lifted
        // to 1 as well.
        const double weight = std::max(1.0, GetBoostFactorAtTimestamp(cur, types));
        total += singleUnitValue * GigaNumber(weight * static_cast<double>(p - cur));
        cur = p;
    }
    return total;
}

// The types filter decides just what is visited; expired entries are removed whatever their kind.
template <class Visit>
void BoostItemGroup::VisitRunning(int64_t now, bool removeOutdatedBoosts, const Types& types, Visit visit) {
    for (auto it = boostList.begin(); it != boostList.end();) {
        const BoostItem& entry = **it;
        if (!RunsAt(entry, now)) {
            if (removeOutdatedBoosts) {
                it = boostList.erase(it);
                // Subscribers run in the middle of this loop, so they must not add or remove
                // entries: that would invalidate the iterator.
                itemChange.OnNext(true);
            } else {
                ++it;
            }
            continue;
        }
        if (Selected(types, entry.itemType)) visit(entry);
        ++it;
    }
}

BoostItemGroup::BoostFactorOverview BoostItemGroup::GetCurrentActiveBoostFactorOverview(bool removeOutdatedBoosts,
                                                                                        const Types& types) {
    const int64_t now = PlayTimeSingleton::GetUTCTime();
    BoostFactorOverview overview;
    bool haveSeconds = false;
    VisitRunning(now, removeOutdatedBoosts, types, [&](const BoostItem& entry) {
        overview.BoostFactor += entry.GetStagedBoostFactorAt(now);
        if (!entry.isInfinite) {
            const int64_t remaining = entry.ticker.GetValueAt(now);
            // Seconds is the shortest time left among the finite boosts: 300 s and 7200 s give
            // 300. haveSeconds marks the first one, so that the initial value does not enter the
            // minimum.
            overview.Seconds = haveSeconds ? std::min(overview.Seconds, remaining) : remaining;
            haveSeconds = true;
        } else if (entry.itemType == BoostItemType::IncomeBoost) {
            overview.IsInfiniteIncomeBoostActive = true;
        }
    });
    overview.IsInfiniteIncomeBoostOnlyActive = boostList.size() == 1 && overview.IsInfiniteIncomeBoostActive;
    return overview;
}

std::vector<BoostItemGroup::BoostOverviewListItem> BoostItemGroup::GetCurrentActiveBoostOverviewList(
    bool removeOutdatedBoosts, const Types& types) {
    const int64_t now = PlayTimeSingleton::GetUTCTime();
    std::vector<BoostOverviewListItem> items;
    VisitRunning(now, removeOutdatedBoosts, types, [&](const BoostItem& entry) {
        items.push_back(
            {entry.boostFactor, entry.GetStagedBoostFactorAt(now), entry.ticker.GetValueAt(now), entry.itemType});
    });
    return items;
}

template <class T>
engine::rx::Observable<T> BoostItemGroup::Ticks(int32_t intervalSeconds, std::function<T()> sample) {
    if (intervalSeconds < 1) intervalSeconds = 1;
    // The samplers passed in hold a raw this of the group; the weak token stops the ticks once the
    // group is gone.
    std::weak_ptr<const bool> living = alive;
    return engine::rx::Observable<T>([living, intervalSeconds, sample](engine::rx::Observer<T> down) {
        struct State {
            bool disposed = false;
            engine::MainLoop::Id timer = 0;
        };
        auto state = std::make_shared<State>();
        auto tick = [living, sample, down, state] {
            if (state->disposed || living.expired()) return;
            down.Next(sample());
        };
        engine::MainLoop& loop = engine::MainLoop::Current();
        // Gives the first value on the next frame rather than after a full interval. Its id is not
        // kept, so disposed is what silences it after an early unsubscribe.
        loop.NextFrame(tick);
        state->timer = loop.Every(intervalSeconds, tick, false);
        return engine::rx::Subscription([state] {
            state->disposed = true;
            if (auto* l = engine::MainLoop::CurrentOrNull()) l->Cancel(state->timer);
        });
    });
}

engine::rx::Observable<BoostItemGroup::BoostFactorOverview> BoostItemGroup::CumulatedBoostOverviewAsObservable(
    int32_t updateSecondInterval, Types types) {
    return Ticks<BoostFactorOverview>(updateSecondInterval, [this, types] {
               return GetCurrentActiveBoostFactorOverview(true, types);
           }).DistinctUntilChanged();
}

engine::rx::Observable<std::vector<BoostItemGroup::BoostOverviewListItem>> BoostItemGroup::BoostOverviewListAsObservable(
    int32_t updateSecondInterval, Types types) {
    return Ticks<std::vector<BoostOverviewListItem>>(updateSecondInterval, [this, types] {
        return GetCurrentActiveBoostOverviewList(true, types);
    });
}

BoostItemGroup::Json BoostItemGroup::JsonValue() const {
    Json list = Json::array();
    for (const auto& entry : boostList) list.push_back(entry->JsonValue());
    return Json{{KEY_BOOST_LIST, std::move(list)}, {KEY_LAST_COLLECTION, lastCollectionTimestamp}};
}

void BoostItemGroup::SetJsonValue(const Json& node) {
    boostList.clear();
    const Json* list = node.is_object() && node.contains(KEY_BOOST_LIST) ? &node.at(KEY_BOOST_LIST) : nullptr;
    if (list && list->is_array()) {
        for (const Json& stored : *list) {
            // One damaged entry must not cost the player the others.
            try {
                // Going through AddBoostItem merges stored duplicates and raises itemChange for
                // each entry read.
                AddBoostItem(BoostItem::FromJson(stored));
            } catch (const std::exception& e) {
                engine::Log::Warning("[BoostItemGroup] '" + key + "': a stored boost cannot be read and is left out (" +
                                     e.what() + "): " + stored.dump());
            }
        }
    } else if (list) {
        engine::Log::Warning("[BoostItemGroup] '" + key + "': the stored boost list is not a list; starting empty");
    }
    lastCollectionTimestamp = node.is_object() && node.contains(KEY_LAST_COLLECTION)
                                  ? SavegameNode::ToLong(node.at(KEY_LAST_COLLECTION))
                                  : 0;
}

bool BoostItemGroup::isParsable(const Json& node) const {
    return node.is_object() && node.contains(KEY_BOOST_LIST) && node.contains(KEY_LAST_COLLECTION);
}

}  // namespace game
