/*
 * Holds one income boost: works out how much it counts at a given second and converts it to and
 * from its savegame node. The ticker supplies the seconds left, BoostStageLookupSingleton supplies
 * the stages for the kind and base factor, and the two together give the staged factor.
 * BoostItemFactory builds the boosts a chain grants by itself.
 */
#include "economy/boosts/BoostItem.h"

#include <algorithm>

#include "core/values/PlayTimeSingleton.h"
#include "economy/boosts/BoostItemTinyModel.h"
#include "economy/boosts/BoostStageLookupSingleton.h"
#include "economy/items/GenericTinyModel.h"

namespace game {

BoostItem::BoostItem(float boostFactor, int64_t seconds, BoostItemType itemType)
    : activationTime(PlayTimeSingleton::GetUTCTime()), ticker(seconds), boostFactor(boostFactor), itemType(itemType) {}

BoostItem::BoostItem(float boostFactor, bool isInfinite, BoostItemType itemType)
    : activationTime(PlayTimeSingleton::GetUTCTime()),
      ticker(InfiniteSeconds),
      isInfinite(isInfinite),
      boostFactor(boostFactor),
      itemType(itemType) {}

BoostItem::BoostItem(const BoostItemTinyModel& record)
    : activationTime(PlayTimeSingleton::GetUTCTime()),
      ticker(record.isInfinite ? InfiniteSeconds : record.boostSeconds),
      isInfinite(record.isInfinite),
      boostFactor(record.boostFactor),
      itemType(record.boostItemType) {}

std::unique_ptr<BoostItem> BoostItem::FromJson(const Json& node) {
    auto item = std::make_unique<BoostItem>(0.0f, int64_t{0});
    item->SetJsonValue(node);
    return item;
}

float BoostItem::GetStagedBoostFactor() const { return GetStagedBoostFactorAt(PlayTimeSingleton::GetUTCTime()); }

float BoostItem::GetStagedBoostFactorAt(int64_t timeStamp) const {
    if (isInfinite) return boostFactor;
    BoostStageLookupSingleton* lookup = BoostStageLookupSingleton::Instance();
    const BoostStageList* stages = lookup ? lookup->FindBoostStageList(itemType, boostFactor) : nullptr;
    if (!stages) return boostFactor;
    // The stage is picked by the seconds left at timeStamp and can only raise the boost: with a
    // base of 2, a stage of 3 counts as 3 and a stage of 1.5 still counts as 2.
    return std::max(stages->GetStagedBoostFactor(ticker.GetValueAt(timeStamp)), boostFactor);
}

std::vector<int64_t> BoostItem::GetNextStageChangesAt(int64_t timeStamp) const {
    BoostStageLookupSingleton* lookup = BoostStageLookupSingleton::Instance();
    const BoostStageList* stages = lookup ? lookup->FindBoostStageList(itemType, boostFactor) : nullptr;
    if (!stages) return {};
    return stages->GetNextStageChanges(ticker.GetValueAt(timeStamp));
}

bool BoostItem::IsBoostItem(const Json& node) {
    return node.is_object() && node.contains("ticker") && node.contains("factor");
}

BoostItem::Json BoostItem::JsonValue() const {
    Json node = Json::object();
    node["ticker"] = ticker.StoredInstant();
    node["factor"] = static_cast<double>(boostFactor);
    node["type"] = EnumToString(itemType);
    node["infinite"] = isInfinite;
    return node;
}

void BoostItem::SetJsonValue(const Json& node) {
    // All values are read before a member is assigned, so a read that throws, such as one for an
    // unknown kind, leaves the item as it was.
    const float factor = tiny::ReadFloat(node, "factor");
    const int64_t end = tiny::ReadLong(node, "ticker");
    const BoostItemType kind = tiny::ReadEnum<BoostItemType>(node, "type");
    const bool infinite = tiny::ReadBool(node, "infinite");
    boostFactor = factor;
    // The node holds the end instant, so the base class setter is named to store it unchanged; the
    // ticker's own SetValue, used below, takes the seconds still to run.
    ticker.TickerObservableType::SetValue(end);
    itemType = kind;
    isInfinite = infinite;
    // An infinite boost never runs out while the game runs: its end is renewed at every reading.
    if (isInfinite) ticker.SetValue(InfiniteSeconds);
    activationTime = PlayTimeSingleton::GetUTCTime();
}

bool BoostItem::isParsable(const Json& node) const {
    return node.is_object() && node.contains("ticker") && node.contains("factor") && node.contains("type");
}

std::unique_ptr<BoostItem> BoostItemFactory::NewAdBoostItem() {
    return std::make_unique<BoostItem>(BoostItem::AdBoostFactor, BoostItem::DefaultBoostDurationStep,
                                       BoostItem::BoostItemType::IncomeBoost);
}

// Shares kind and factor with the ad boost, so BoostItemGroup merges the two into one entry, which
// is then infinite.
std::unique_ptr<BoostItem> BoostItemFactory::NewInfiniteIncomeBoostItem() {
    return std::make_unique<BoostItem>(BoostItem::AdBoostFactor, true, BoostItem::BoostItemType::IncomeBoost);
}

// Its own kind keeps it a separate entry beside the infinite boost, and their factors add up: 2 +
// 0.5 = 2.5 as long as no stage raises the second.
std::unique_ptr<BoostItem> BoostItemFactory::NewAdditionalPermanentBoostItem() {
    return std::make_unique<BoostItem>(BoostItem::AdditionalPermanentBooster, BoostItem::DefaultBoostDurationStep,
                                       BoostItem::BoostItemType::PermanentBooster);
}

}  // namespace game
