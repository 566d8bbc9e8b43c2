/*
 * Fills one page of the shop dialog with item cards and sets its height, info text and visibility.
 * SetGameItems replaces the items, ShowSection and HideSection notify them and switch the page,
 * and SetShowItems reacts to the connection. The items are raw pointers that are called again on
 * later shows, hides and replacements, so they must stay alive until replaced.
 */
#include "economy/shop/ShopSectionHandler.h"

#include "economy/items/GenericItemControl.h"
#include "economy/items/ItemCard.h"

namespace game {
namespace {

constexpr float CARDS_ROW_HEIGHT = 490;  // header and the first row of cards
constexpr float MORE_ROW_HEIGHT = 340;
constexpr float WIDE_HEADER_HEIGHT = 140;
constexpr float WIDE_ROW_HEIGHT = 350;
constexpr size_t SMALL_CARDS_PER_ROW = 3;

}  // namespace

ShopSectionHandler::ShopSectionHandler(ShopPageSurface& shopPage, const Items& items, bool dependent,
                                       const ObservableType<bool>* internetFlag)
    : ShopSectionHandler(shopPage, dependent, internetFlag) {
    // The delegated constructor has already set the page and any connection watch, which
    // SetGameItems relies on.
    SetGameItems(items, GridCardSize::Size1);
}

ShopSectionHandler::ShopSectionHandler(ShopPageSurface& shopPage, bool dependent,
                                       const ObservableType<bool>* internetFlag)
    : page(&shopPage), dependsOnInternet(dependent), internet(internetFlag) {
    // Without a flag to watch, a dependent section gets no connection updates. The signal sent by
    // HideSection ends the watch.
    if (dependsOnInternet && internet) {
        internet->ChangeAsObservable(true)
            .TakeUntil(onCancelSubscriptions.AsObservable())
            .Subscribe([this](const bool& online) { SetShowItems(online); })
            .AddTo(subscriptions);
    }
}

// The connection callback captures this, so it must be cut off before the object goes.
ShopSectionHandler::~ShopSectionHandler() { subscriptions.Clear(); }

float ShopSectionHandler::HeightFor(GridCardSize size, size_t count) {
    switch (size) {
        case GridCardSize::Size3: return WIDE_HEADER_HEIGHT + WIDE_ROW_HEIGHT * static_cast<float>(count);
        case GridCardSize::Size2: return CARDS_ROW_HEIGHT;
        case GridCardSize::Size1: break;
    }
    // Rows beyond the first, rounded up: 3 cards give 0 and a height of 490, 4 give 1 and 830, 7
    // give 2 and 1170. Zero is handled apart because count - 1 would wrap around in size_t.
    const size_t moreRows = count == 0 ? 0 : (count - 1) / SMALL_CARDS_PER_ROW;
    return CARDS_ROW_HEIGHT + MORE_ROW_HEIGHT * static_cast<float>(moreRows);
}

// A missing flag counts as offline, so an empty section then shows RESTART_TEXT.
bool ShopSectionHandler::isOnline() const { return internet && internet->Value(); }

// Height changes go through here so that the page and sectionHeight get the same value.
void ShopSectionHandler::setHeight(float height) {
    page->SetLayoutHeight(height);
    sectionHeight.SetValue(height);
}

void ShopSectionHandler::SetGameItems(const Items& items, GridCardSize size) {
    // The outgoing items are told they are hidden while itemsArray still holds them.
    for (GenericItemControl* item : itemsArray) {
        if (item) item->OnItemIsHidden();
    }
    itemsArray = items;
    itemsSet = true;
    cardSize = size;
    page->ShowItems(true);
    if (items.empty()) {
        page->SetInfoText(isOnline() ? NO_ITEMS_TEXT : RESTART_TEXT);
        page->ShowItems(false);
        setHeight(EMPTY_HEIGHT);
        return;
    }
    page->ClearItems();
    for (GenericItemControl* item : itemsArray) {
        if (!item) continue;
        item->OnLoaded();
        if (ItemCard* card = item->GetItemCard()) page->AddItemCard(*card);
    }
    setHeight(HeightFor(size, items.size()));
}

void ShopSectionHandler::ShowSection() {
    sectionIsShown = true;
    if (itemsSet) {
        size_t present = 0;
        for (GenericItemControl* item : itemsArray) {
            if (!item) continue;
            // Hiding first ends an earlier showing, since SetShowItems can call this for a section
            // already on screen.
            item->OnItemIsHidden();
            item->OnItemIsShown();
            ++present;
        }
        // Null entries do not count: seven Size1 entries with one null give six cards, two rows
        // and 830.
        setHeight(present == 0 ? EMPTY_HEIGHT : HeightFor(cardSize, present));
    }
    page->SetVisible(true);
}

void ShopSectionHandler::HideSection() {
    onCancelSubscriptions.OnNext(true);
    sectionIsShown = false;
    for (GenericItemControl* item : itemsArray) {
        if (item) item->OnItemIsHidden();
    }
    page->SetVisible(false);
}

void ShopSectionHandler::SetShowItems(bool online) {
    // Repeated values change nothing, except that firstInit lets the first one through.
    if (online == internetAvailable && !firstInit) return;
    firstInit = false;
    internetAvailable = online;
    if (!online || itemsArray.empty()) {
        setHeight(OFFLINE_HEIGHT);
        page->SetInfoText(std::string(NO_ITEMS_TEXT) + "\n" + NO_CONNECTION_TEXT);
        page->ShowItems(false);
        return;
    }
    page->ShowItems(true);
    // ShowSection replaces OFFLINE_HEIGHT with the height of the cards; a hidden section gets that
    // when it is next shown.
    if (sectionIsShown) ShowSection();
}

}  // namespace game
