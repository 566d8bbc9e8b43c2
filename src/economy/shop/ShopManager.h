#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/state/GameEntity.h"
#include "core/values/EnumNames.h"
#include "economy/shop/ShopDialog.h"
#include "economy/shop/ShopSectionHandler.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class BoostItemControl;
class BottleCapsItemControl;
class IapOfferItemControl;
class IapOfferItemModel;
class BottleCapsItemModel;
class ChipItemControl;
class ChipItemModel;
class GenericItemControl;
class IAPManager;
class InstantCashItemControl;
class InstantCashItemModel;

// The shop: one dialog whose scrolling content stacks the offers, bottle caps, instant cash, boosts
// and chips sections; its built-in instant-cash and chip items; opening it at a section.
// Still lacks: the product-offer manager.
class ShopManager : public GameEntity {
public:
    enum class ShopSection : int32_t { Home = 0, BottleCaps = 1, InstantCash = 2, BoostItems = 3, Chips = 4, Inventory = 5 };
    static constexpr size_t SECTION_COUNT = 5;
    // The chips section is scrolled so that its end sits at the bottom of a screen this high.
    static constexpr float CHIPS_SCREEN_HEIGHT = 1280;
    static constexpr float SECTION_GAP = 40;
    static constexpr float CONTENT_PADDING = 200;

    using Heights = std::array<float, SECTION_COUNT>;
    // Opens the dialog through the dialog registry; the stream fires at its first close.
    using Opener = std::function<engine::rx::Observable<engine::rx::Unit>()>;

    ShopManager();
    ~ShopManager() override;

    // Complete when returned.
    engine::Task<void> OnLoaded();

    // Builds the sections over the dialog's pages (at least five); false, logged, with fewer. The
    // store packs come from the game's catalogue.
    bool AttachDialog(ShopDialog& dialog, Opener opener);
    // Fills the bottle-cap section the first time its packs can be bought, and the chips section
    // likewise, with the catalogue's packs that the shop shows.
    void UseStoreCatalogue(IAPManager& catalogue);

    void OpenShop(ShopSection section);
    void OpenShopInstantly(ShopSection section);
    void OpenShopSection(ShopSection section);
    void ShowAllSections();
    void HideAllSections();

    // The scroll position of a section in content of these section heights (home, bottle caps,
    // instant cash, boosts, chips).
    static float CalculatePosition(ShopSection section, const Heights& heights);
    float calculatePosition(ShopSection section) const;

    ShopSectionHandler* Section(ShopSection section) const;
    const std::vector<std::unique_ptr<InstantCashItemControl>>& InstantCashItems() const { return instantCashItems; }
    const std::vector<std::unique_ptr<ChipItemControl>>& ChipsItems() const { return chipsItems; }
    const std::vector<std::unique_ptr<BoostItemControl>>& BoostItems() const { return boostItems; }
    const std::vector<std::unique_ptr<BottleCapsItemControl>>& BottleCapsItems() const { return bottleCapsItems; }

private:
    void open(ShopSection section, bool instantly);
    void onModalClose();
    void fillBottleCaps();
    void fillChips();
    void rebuildBoosts();
    // The cards of the active offers that ask for the shop.
    void rebuildOffers();
    void updateContentHeight();
    template <class T>
    static ShopSectionHandler::Items controlsOf(const std::vector<std::unique_ptr<T>>& list);

    ShopDialog* shopModal = nullptr;
    IAPManager* storeCatalogue = nullptr;
    Opener openModal;
    std::unique_ptr<ShopSectionHandler> homeManager, bottleCapsManager, instantCashShopManager, boostItemShopManager,
        chipShopManager;

    // Copies of the store packs' models, for the shop's own cards.
    std::vector<std::unique_ptr<BottleCapsItemModel>> bottleCapsModels;
    std::vector<std::unique_ptr<BottleCapsItemControl>> bottleCapsItems;
    std::vector<std::unique_ptr<InstantCashItemModel>> instantCashModels;
    std::vector<std::unique_ptr<InstantCashItemControl>> instantCashItems;
    std::vector<std::unique_ptr<ChipItemModel>> chipModels;
    std::vector<std::unique_ptr<ChipItemControl>> chipsItems;
    std::vector<std::unique_ptr<BoostItemControl>> boostItems;
    std::vector<std::unique_ptr<IapOfferItemModel>> offerModels;
    std::vector<std::unique_ptr<IapOfferItemControl>> offerItems;
    bool bottleCapsFilled = false;
    bool chipsFilled = false;
    bool boostsFinal = false;
    engine::rx::Subject<bool> onClosed;
    engine::rx::Subscriptions loadSubscriptions;
    engine::rx::Subscriptions openSubscriptions;
};

template <>
struct EnumNames<ShopManager::ShopSection> {
    using E = ShopManager::ShopSection;
    static constexpr EnumEntry<E> entries[] = {{E::Home, "Home"},           {E::BottleCaps, "BottleCaps"},
                                               {E::InstantCash, "InstantCash"}, {E::BoostItems, "BoostItems"},
                                               {E::Chips, "Chips"},         {E::Inventory, "Inventory"}};
};

}  // namespace game
