#pragma once

#include <cstddef>
#include <cstdint>

#include "core/values/GigaNumber.h"
#include "economy/shop/ShopPageSurface.h"
#include "engine/Rx.h"

namespace game {

// What the shop's logic asks of the shop dialog; the dialog view implements it.
class ShopDialog {
public:
    virtual ~ShopDialog() = default;
    virtual size_t PageCount() const = 0;
    virtual ShopPageSurface& Page(size_t index) = 0;
    // Selects a tab by section index.
    virtual void SetPage(int32_t section) = 0;
    // Scrolls the content smoothly to the position y.
    virtual void LerpToPosition(float x, float y) = 0;
    virtual void SetScrollPosition(float y) = 0;
    virtual void SetContentHeight(float height) = 0;
    virtual void SetChipsCounter(int64_t value) = 0;
    virtual void SetSuperCashCounter(int64_t value) = 0;
    virtual void SetMoneyCounter(const GigaNumber& value) = 0;
    // The section chosen by a tab.
    virtual engine::rx::Observable<int32_t> SectionChangeAsObservable() const = 0;
};

}  // namespace game
