#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class ItemCard;
class TextButton;

// The buy-more prompt's dialog: the info text, one place for the pack card shared by bottle caps and
// chips, one for the entitlement card, and the shop button; the snackbar strip offers the free chips.
// The cards are made by the prompt's logic and taken into their places here.
class BuyItemModal : public StandardModal {
public:
    engine::WeakRef<TextControl> infoText;
    engine::WeakRef<ItemCard> itemCard;
    engine::WeakRef<ItemCard> vipItemCard;
    engine::WeakRef<TextButton> shopButton;
    engine::WeakRef<engine::GameObject> itemCardPlace;
    engine::WeakRef<engine::GameObject> vipItemCardPlace;

    static engine::Prefab Template();

    ItemCard* GetItemCard() const;
    ItemCard* GetVipItemCard() const;
    TextButton* GetShopButton() const;

    // Shown as given (the prompt translates it).
    void SetInfoText(const std::string& text);
    // The two cards move into their places; a null card leaves its place empty.
    void TakeCards(ItemCard* packCard, ItemCard* packageCard);
    // Which of the two places shows its card.
    void ShowCards(bool packShown, bool packageShown);
    // The strip with its text, or none.
    void ShowSnackbar(bool shown, const std::string& text);
};

}  // namespace game
