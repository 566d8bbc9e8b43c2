#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/savegame/JsonSaver.h"
#include "core/values/EnumNames.h"
#include "core/values/TickerObservableType.h"

namespace game {

class BoostItemTinyModel;

// One boost of a chain's income: a base factor, a countdown to its end (stored as the end instant,
// so it runs on while the game is closed) and its kind. The longer a staged kind still has to run,
// the higher it counts. Savegame form {"ticker": end second, "factor", "type": kind name, "infinite"}.
class BoostItem : public JsonSerializer {
public:
    enum class BoostItemType : int32_t {
        IncomeBoost = 0,
        FreeItem = 1,
        InventoryItem = 2,
        InstantItem = 3,
        PermanentBooster = 4,
    };

    static constexpr float AdBoostFactor = 2.0f;
    static constexpr float AdditionalPermanentBooster = 0.5f;
    static constexpr int64_t DefaultBoostDurationStep = 7200;
    // Fifteen years of 365 days: an infinite boost's countdown, renewed whenever it is read.
    static constexpr int64_t InfiniteSeconds = 473040000;

    BoostItem(float boostFactor, int64_t seconds, BoostItemType itemType = BoostItemType::FreeItem);
    BoostItem(float boostFactor, int32_t seconds, BoostItemType itemType = BoostItemType::FreeItem)
        : BoostItem(boostFactor, static_cast<int64_t>(seconds), itemType) {}
    BoostItem(float boostFactor, bool isInfinite, BoostItemType itemType = BoostItemType::FreeItem);
    explicit BoostItem(const BoostItemTinyModel& boostItemTinyModel);
    // Read from the savegame form: a record (0, 0 s, FreeItem) that then reads the node; a missing or
    // unknown kind throws std::invalid_argument.
    static std::unique_ptr<BoostItem> FromJson(const Json& node);

    float GetStagedBoostFactor() const;
    float GetStagedBoostFactorAt(int64_t timeStamp) const;
    // Offsets from timeStamp at which a stage stops applying, in stage-list order.
    std::vector<int64_t> GetNextStageChangesAt(int64_t timeStamp) const;

    static bool IsBoostItem(const Json& node);

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;
    bool isParsable(const Json& node) const override;

    // UTC second of the construction or of the reading from the savegame; not stored.
    int64_t activationTime = 0;
    GameTicker ticker{0};
    bool isInfinite = false;
    float boostFactor = 0.0f;
    BoostItemType itemType = BoostItemType::FreeItem;
};

template <>
struct EnumNames<BoostItem::BoostItemType> {
    using E = BoostItem::BoostItemType;
    static constexpr EnumEntry<E> entries[] = {
        {E::IncomeBoost, "IncomeBoost"},   {E::FreeItem, "FreeItem"},
        {E::InventoryItem, "InventoryItem"}, {E::InstantItem, "InstantItem"},
        {E::PermanentBooster, "PermanentBooster"},
    };
};

// The three boosts a chain grants by itself.
struct BoostItemFactory {
    // 2x for two hours: the watched income-boost ad.
    static std::unique_ptr<BoostItem> NewAdBoostItem();
    // 2x for ever: the permanent entitlements.
    static std::unique_ptr<BoostItem> NewInfiniteIncomeBoostItem();
    // 0.5x more for two hours: the ad of a player who owns an entitlement.
    static std::unique_ptr<BoostItem> NewAdditionalPermanentBoostItem();
};

}  // namespace game
