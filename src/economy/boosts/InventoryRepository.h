#pragma once

#include "core/savegame/JsonSaver.h"

namespace game {

// The saved inventory of boost items, at "general.inventory" (soft-persistent: a prestige reset keeps
// it), {"items": []} in a new game.
// Still lacks: the item records: for now it keeps the stored node as it is.
class InventoryRepository : public JsonSaver<InventoryRepository> {
public:
    static constexpr const char* KEY = "general.inventory";

    InventoryRepository();

    bool isParsable(const Json& node) const override;
    Json JsonValue() const override { return node; }
    void SetJsonValue(const Json& value) override;

private:
    Json node;
};

}  // namespace game
