#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "chain/ProductiveEntityControl.h"

namespace game {

// The producing entities of the shown chain in four lists from the bottom of the scene to the top
// (caves deepest first, the factory, the transport, floors lowest first), and the walks between the
// ones the upgrade dialog can show.
class ProducingEntityHandler {
public:
    using EntityList = std::vector<ProductiveEntityControl*>;

    explicit ProducingEntityHandler(std::vector<EntityList> lists);

    // The nearest qualifying entity above, wrapping from the top floor to the deepest cave.
    ProductiveEntityControl* GetNextEntity(ProductiveEntityControl* entity);
    // The nearest qualifying entity below, wrapping from the deepest cave to the top floor.
    ProductiveEntityControl* GetPreviousEntity(ProductiveEntityControl* entity);
    // The cave container calls this after it added a cave.
    void UpdatePumpList(EntityList list);
    void UpdateList(ProductiveEntityModel::ProductiveType type, const EntityList& list);

    const std::vector<EntityList>& Lists() const { return productiveEntites; }

    std::vector<EntityList> productiveEntites;
    // The cursor of the last walk; nothing reads it between walks.
    std::pair<int32_t, int32_t> currentEntityIndex{0, 0};

private:
    static bool qualifies(const ProductiveEntityControl& entity);
    std::optional<std::pair<int32_t, int32_t>> getEntityIndex(const ProductiveEntityControl& entity) const;
    ProductiveEntityControl* entryAt(int32_t x, int32_t y) const;
    int32_t nextList(int32_t x) const;
    int32_t previousList(int32_t x) const;
    // Bounds a walk over lists where nothing qualifies, which would otherwise go round for ever.
    size_t walkLimit() const;
};

}  // namespace game
