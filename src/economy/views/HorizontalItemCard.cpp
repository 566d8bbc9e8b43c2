/*
 * Arranges item cards into pages stacked in a column and reuses the pages from one layout to the
 * next. SetChilds first parks the old cards and pages in a hidden container, then packs the live
 * cards by slot size and passes each group to LayOutDeck, which takes a free page or creates one.
 * Pages still free at the end are destroyed.
 */
#include "economy/views/HorizontalItemCard.h"

#include "economy/items/HorizontalItemLayout.h"
#include "economy/items/ItemCard.h"
#include "economy/views/HorizontalItemPage.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

engine::Prefab HorizontalItemCard::Template() {
    return PrefabSource::Make("HorizontalItemCard", [](engine::GameObject& root) {
        engine::RectTransform::Of(root).SetSizeDelta({HorizontalItemPage::PAGE_WIDTH, HorizontalItemPage::PAGE_HEIGHT});
        auto* horizontal = root.AddComponent<HorizontalItemCard>();
        engine::GameObject& old = widgets::AddStretched(root, "OldItems");
        // Inactive, so whatever is parked under it is hidden without being switched off itself.
        old.SetActive(false);
        horizontal->oldItemsContainer = &old;
        engine::GameObject& content = widgets::AddStretched(root, "Content");
        auto* column = content.AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = PAGE_SPACING;
        column->childAlignment = engine::TextAnchor::UpperCenter;
        horizontal->contentContainer = &content;
        horizontal->horizontalItemPagePrefab = HorizontalItemPage::Template();
    });
}

void HorizontalItemCard::Awake() {
    // Copied into a separate list because SetChilds clears itemCards before it reads its argument.
    std::vector<ItemCard*> cards;
    for (const auto& card : itemCards) {
        if (card) cards.push_back(card.get());
    }
    if (!cards.empty()) SetChilds(cards);
}

void HorizontalItemCard::SetChilds(const std::vector<ItemCard*>& cards) {
    itemCards.clear();
    for (ItemCard* card : cards) itemCards.emplace_back(card);
    engine::GameObject* old = oldItemsContainer.get();
    for (const auto& used : itemPages) {
        HorizontalItemPage* page = used.get();
        if (!page) continue;
        // The cards leave before their page is reused or destroyed, so those missing from the new
        // layout stay parked.
        for (const auto& child : page->childs) {
            if (engine::GameObject* object = child.get(); object && old) object->SetParent(old, false);
        }
        page->childs.clear();
        if (old) page->gameObject().SetParent(old, false);
        freePages.push_back(page);
    }
    itemPages.clear();

    // Both lists grow together, so an index from Pack fits either. With cards A, destroyed, B the
    // lists hold A and B, and index 1 means B.
    std::vector<ItemCard*> alive;
    std::vector<int32_t> slots;
    for (ItemCard* card : cards) {
        if (!card || card->IsDestroyed()) continue;
        alive.push_back(card);
        slots.push_back(card->GetSettings().slotSize);
    }
    for (const HorizontalItemLayout::Page& page : HorizontalItemLayout::Pack(slots)) {
        std::vector<ItemCard*> deck;
        for (size_t index : page.cards) deck.push_back(alive[index]);
        LayOutDeck(deck);
    }
    for (const auto& spare : freePages) {
        if (HorizontalItemPage* page = spare.get()) page->Destroy();
    }
    freePages.clear();
    // The column is rebuilt last, once the new pages are in and the spare ones have been dealt
    // with.
    if (engine::GameObject* content = contentContainer.get()) {
        if (auto* column = content->GetComponent<engine::VerticalLayoutGroup>()) column->Rebuild();
    }
}

void HorizontalItemCard::LayOutDeck(const std::vector<ItemCard*>& deck) {
    HorizontalItemPage* page = nullptr;
    // Takes the oldest free page and skips references whose page no longer exists.
    while (!page && !freePages.empty()) {
        page = freePages.front().get();
        freePages.erase(freePages.begin());
    }
    engine::GameObject* content = contentContainer.get();
    if (!page && horizontalItemPagePrefab.build) {
        page = engine::GameObject::Instantiate(horizontalItemPagePrefab, content)->GetComponent<HorizontalItemPage>();
    }
    // With neither a free page nor a usable prefab, this deck is not laid out.
    if (!page) return;
    std::vector<int32_t> sizes;
    std::vector<engine::GameObject*> objects;
    for (ItemCard* card : deck) {
        sizes.push_back(card->GetSettings().slotSize);
        objects.push_back(&card->gameObject());
    }
    page->SetDisplayMode(HorizontalItemLayout::ModeOf(sizes));
    page->SetChilds(objects);
    // Brings a reused page back from the hidden container into the visible column.
    if (content) page->gameObject().SetParent(content, false);
    page->gameObject().SetActive(true);
    page->transform().localScale = engine::Vector3::One();
    itemPages.emplace_back(page);
}

}  // namespace game
