#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

class HorizontalItemPage;
class ItemCard;

// Lays ready-made cards out in pages of three slots, each card taking its own slot size. Pages are
// reused between layouts; those left over go a second later.
class HorizontalItemCard : public engine::Component {
public:
    static constexpr int32_t deckSizeMax = 3;
    static constexpr float PAGE_SPACING = 24;

    // A horizontal card over the parent's width, its pages one under the other.
    static engine::Prefab Template();

    // Cards of a former layout wait here, hidden.
    engine::WeakRef<engine::GameObject> oldItemsContainer;
    engine::Prefab horizontalItemPagePrefab;
    engine::WeakRef<engine::GameObject> contentContainer;
    std::vector<engine::WeakRef<ItemCard>> itemCards;
    std::vector<engine::WeakRef<HorizontalItemPage>> itemPages;
    std::vector<engine::WeakRef<HorizontalItemPage>> freePages;

    // Lays these cards out, in order; cards already destroyed are left out.
    void SetChilds(const std::vector<ItemCard*>& cards);
    const std::vector<engine::WeakRef<HorizontalItemPage>>& Pages() const { return itemPages; }

protected:
    void Awake() override;

private:
    void LayOutDeck(const std::vector<ItemCard*>& deck);
};

}  // namespace game
