#pragma once

#include <cstdint>
#include <string>

#include "core/values/GenericWorldTypes.h"
#include "core/values/GigaNumber.h"
#include "core/values/ObservableType.h"
#include "core/values/Price.h"
#include "economy/items/GenericItemModel.h"

namespace game {

// An item that pays at once the cash a world earns while idle over a span.
class InstantCashItemModel : public GenericItemModel {
public:
    using PackageSize = ItemCardTypes::PackageSize;

    // The income per second counted for a world that earns nothing.
    static constexpr int64_t MINIMUM_IDLE_EARNINGS = 10;

    InstantCashItemModel(const std::string& name, const Price& price, int64_t durationSeconds,
                         PackageSize packageSize, GenericWorldTypes::WorldTheme theme, const std::string& highlightText,
                         ItemState itemState);

    // The amount for this idle income per second: income x span, or the minimum income x span.
    void SetInstantCash(const GigaNumber& idleEarnings);
    // The amount a span pays at an idle income: the rule of SetInstantCash.
    static GigaNumber AmountFor(const GigaNumber& idleEarnings, int64_t durationSeconds);

    LongNumber durationSeconds{0};
    GigaNumber instantCash;
    GenericWorldTypes::WorldTheme theme = GenericWorldTypes::WorldTheme::Quenchola;
};

}  // namespace game
