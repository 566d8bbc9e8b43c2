#pragma once

#include <cstdint>

#include "economy/boosts/InventoryManager.h"
#include "core/state/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "economy/views/DarkProductOverviewModal.h"

namespace game {

// The inventory dialog: one page on which the inventory's boost cards sit in a grid, under the
// wallet counters.
class InventoryModal : public DarkProductOverviewModal, public InventoryDialog {
public:
    static constexpr const char* HEADLINE = "Inventory";

    engine::WeakRef<engine::GameObject> page;

    void AddItemCard(ItemCard& card) override;
    void SetCardIndex(ItemCard& card, int32_t index) override;

    static engine::Prefab Template();

protected:
    void Start() override;
};

// Opens the inventory dialog from the bottom bar: made once from its template, its cards shown by the
// inventory at each opening until its first close.
class InventoryPresenter : public Singleton<InventoryPresenter> {
public:
    engine::Task<void> OnLoaded();
    void Open();
    InventoryModal* GetModal() const { return inventoryModal.get(); }

private:
    engine::WeakRef<InventoryModal> inventoryModal;
};

}  // namespace game
