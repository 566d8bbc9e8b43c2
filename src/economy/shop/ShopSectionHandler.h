#pragma once

#include <cstddef>
#include <vector>

#include "core/values/ObservableType.h"
#include "economy/shop/ShopPageSurface.h"
#include "engine/Rx.h"

namespace game {

class GenericItemControl;

// One section of the shop: its cards on one page, its height in the scrolling content and, for the
// sections whose items come from the store, the offline text while there is no internet.
class ShopSectionHandler {
public:
    using GridCardSize = ShopPageSurface::GridCardSize;
    using Items = std::vector<GenericItemControl*>;

    static constexpr float EMPTY_HEIGHT = 370;
    static constexpr float OFFLINE_HEIGHT = 490;
    static constexpr const char* NO_ITEMS_TEXT = "No items available.";
    static constexpr const char* NO_CONNECTION_TEXT = "Make sure to have a working internet connection.";
    static constexpr const char* RESTART_TEXT =
        "Something went wrong. Please restart the game with a working internet connection.";

    // internetAvailable is the game's flag; a section that does not depend on it ignores it.
    ShopSectionHandler(ShopPageSurface& page, const Items& items, bool dependsOnInternet,
                       const ObservableType<bool>* internetAvailable);
    ShopSectionHandler(ShopPageSurface& page, bool dependsOnInternet, const ObservableType<bool>* internetAvailable);
    ~ShopSectionHandler();
    ShopSectionHandler(const ShopSectionHandler&) = delete;
    ShopSectionHandler& operator=(const ShopSectionHandler&) = delete;

    // The layout height of a section of n cards of that size (n > 0).
    static float HeightFor(GridCardSize size, size_t count);

    void SetGameItems(const Items& items, GridCardSize size);
    void ShowSection();
    void HideSection();
    float GetPageSizeY() const { return page->GetLayoutHeight(); }
    void SetShowItems(bool internetAvailable);

    const FloatNumber& SectionHeight() const { return sectionHeight; }
    const Items& GetItems() const { return itemsArray; }
    bool IsShown() const { return sectionIsShown; }

private:
    void setHeight(float height);
    bool isOnline() const;

    ShopPageSurface* page;
    Items itemsArray;
    bool itemsSet = false;
    GridCardSize cardSize = GridCardSize::Size1;
    bool dependsOnInternet;
    const ObservableType<bool>* internet;
    bool sectionIsShown = false;
    bool internetAvailable = false;
    bool firstInit = true;
    FloatNumber sectionHeight{0.0f};
    engine::rx::Subject<bool> onCancelSubscriptions;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
