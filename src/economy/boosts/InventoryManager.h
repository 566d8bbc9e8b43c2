#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/boosts/BoostItemControl.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/InventoryRepository.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class ItemCard;

// Where the inventory's cards are shown: the dialog's one page. The dialog view implements it.
class InventoryDialog {
public:
    virtual ~InventoryDialog() = default;
    virtual void AddItemCard(ItemCard& card) = 0;
    // The card's place on the page.
    virtual void SetCardIndex(ItemCard& card, int32_t index) = 0;
};

// The inventory dialog's logic: one card per inventory card of the boost catalogue, then one per
// stored boost that matches none (also for boosts stored while the game runs), each showing its
// stored units and the running boost of its kind on the chain shown; "use" starts a stored boost on
// the chain on screen.
class InventoryManager {
public:
    using ListItem = BoostItemGroup::BoostOverviewListItem;
    using BoostList = std::vector<ListItem>;

    // One card of the dialog.
    class CombinedBoostItem {
    public:
        CombinedBoostItem(InventoryDialog& inventoryModal, BoostItemVisualModel& visualModel,
                          engine::rx::Subject<bool>& changeTrigger);
        // A card of its own for a stored boost that no catalogue card sells.
        CombinedBoostItem(InventoryDialog& inventoryModal, std::unique_ptr<BoostItemVisualModel> ownModel,
                          engine::rx::Subject<bool>& changeTrigger);
        ~CombinedBoostItem();

        void Show(const engine::rx::Observable<BoostList>& boostObservable,
                  const std::vector<InventoryRepository::Entry>& inventoryList,
                  const engine::rx::Observable<engine::rx::Unit>& untilObservable);
        void SetActiveSeconds(int64_t seconds);
        void SetStagedBoostFactor(float boostFactor);
        // The stored units: none gives the card its price again, some make it "use".
        void SetInventoryCount(int64_t count);
        // Starts one stored unit on the chain on screen; false when none is stored or no chain is shown.
        bool UseItem();
        void SetVisualIndex(int32_t index);
        // Income boosts first, then by factor; the list is not sorted by it.
        int64_t GetPriority() const;
        int32_t CompareTo(const CombinedBoostItem& other) const;
        // Whether the stored entry is this card's (record equality).
        bool Matches(const StorableItemModel& entry) const;
        // Binds the entry (when it is this card's) and applies its count.
        bool TakeEntry(const InventoryRepository::Entry& entry);

        BoostItemVisualModel& Model() const { return *visualModel; }
        BoostItemControl& Control() const { return *control; }
        int64_t Count() const { return count; }

    private:
        std::unique_ptr<BoostItemVisualModel> ownModel;
        BoostItemVisualModel* visualModel;
        std::unique_ptr<BoostItemControl> control;
        InventoryRepository::Entry storableItemModel;
        int64_t count = 0;
        engine::rx::Subject<bool>& changeTrigger;
        InventoryDialog& inventoryModal;
        bool loaded = false;
        engine::rx::Subscriptions showSubscriptions;
    };

    InventoryManager(std::string key, int32_t number = 0);
    ~InventoryManager();

    // Complete when returned: the dialog view is made by the view layer, which then calls ShowCards.
    engine::Task<void> OnLoaded();

    // What the dialog shows at each opening: the cards (built at the first), bound to the ledger of
    // the chain on screen until `closed` publishes.
    void ShowCards(InventoryDialog& dialog, const engine::rx::Observable<engine::rx::Unit>& closed);

    const std::vector<std::unique_ptr<CombinedBoostItem>>& Cards() const { return combinedBoostItems; }

private:
    void buildCards(InventoryDialog& dialog);
    // Cards for stored boosts that no card shows yet; true when it added any.
    bool addUnmatchedCards(InventoryDialog& dialog);
    void relocate();

    engine::rx::Subject<bool> relocateBoostItems;
    std::vector<std::unique_ptr<CombinedBoostItem>> combinedBoostItems;
    bool initialized = false;
    engine::rx::Subscriptions openSubscriptions;
    std::shared_ptr<engine::rx::Subject<BoostList>> refresh;
    engine::rx::Observable<BoostList> boostStream;
    engine::rx::Observable<engine::rx::Unit> closeStream;
    BoostItemGroup* ledger = nullptr;
};

}  // namespace game
