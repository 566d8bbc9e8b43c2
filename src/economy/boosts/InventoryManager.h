#pragma once

#include <cstdint>
#include <string>

#include "engine/Task.h"

namespace game {

// The inventory screen's logic.
// Still lacks: the inventory dialog and OpenInventoryModal.
class InventoryManager {
public:
    InventoryManager(std::string key, int32_t number);

    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
