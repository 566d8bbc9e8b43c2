/*
 * Builds the buy-more dialog's content in code and gives its caller a few setters to fill it. The
 * template puts an info text, two empty card places and a shop button on the panel and stores weak
 * references to them in the dialog. The cards come from outside, so TakeCards has to run before
 * ShowCards can affect them. The text and card setters check their reference first and do nothing
 * when the widget is gone.
 */
#include "economy/views/BuyItemModal.h"

#include "economy/items/ItemCard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr Vector2 PANEL_SIZE{760, 1120};
constexpr Vector2 INFO_SIZE{660, 120};
constexpr float INFO_Y = 330;
constexpr float INFO_FONT = 36;
// The pack card is drawn a little larger than in the shop; the entitlement card, three slots wide,
// is drawn smaller so it fits the panel.
constexpr Vector2 PACK_PLACE_SIZE{320, 500};
constexpr float PACK_SCALE = 1.1f;
constexpr Vector2 PACKAGE_PLACE_SIZE{960, 500};
// At 0.7 the 960 by 500 place is drawn 672 by 350, which fits the panel's width of 760; size and
// scale have to be changed together.
constexpr float PACKAGE_SCALE = 0.7f;
constexpr float CARD_Y = -20;
constexpr Vector2 SHOP_BUTTON_SIZE{360, 110};
constexpr float SHOP_BUTTON_Y = -410;

// The scale sits on the place and not on the card, so a card seated here is drawn at that size
// without its own scale being changed.
GameObject& AddPlace(GameObject& parent, const char* name, Vector2 size, float scale) {
    GameObject& place = widgets::AddPlaced(parent, name, size, 0, CARD_Y);
    place.transform().localScale = engine::Vector3{scale, scale, 1};
    return place;
}

// Centres the card in its place: both anchors go to the middle and the offset to zero, whatever
// position the card had before.
void Seat(ItemCard* card, GameObject* place) {
    if (!card || !place) return;
    GameObject& object = card->gameObject();
    object.SetParent(place, false);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace

engine::Prefab BuyItemModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<BuyItemModal>(
        "buyItemModal", frame, [](BuyItemModal& modal, ModalFrame& layout) {
            // The prompt opens over other dialogs and the heads-up display alike.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            // A layout without a content object still gets its widgets, placed directly on the
            // dialog.
            GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            GenericText* info = widgets::AddText(widgets::AddPlaced(*parent, "InfoText", INFO_SIZE, 0, INFO_Y), "",
                                                 INFO_FONT, true);
            if (engine::Text* t = info->TextElement()) t->alignment = engine::Text::Alignment::Center;
            modal.infoText = info;
            modal.itemCardPlace = &AddPlace(*parent, "ItemCard", PACK_PLACE_SIZE, PACK_SCALE);
            modal.vipItemCardPlace = &AddPlace(*parent, "VipItemCard", PACKAGE_PLACE_SIZE, PACKAGE_SCALE);
            GameObject& shop = widgets::AddPlaced(*parent, "ShopButton", SHOP_BUTTON_SIZE, 0, SHOP_BUTTON_Y);
            widgets::BuildTemplateButton(shop, widgets::TemplateContent::Text);
            modal.shopButton = shop.GetComponent<TextButton>();
            if (TextButton* button = modal.shopButton.get()) button->text = "Shop";
            // The free-chips offer; hidden until a chips prompt shows it.
            modal.enableSnackbar = false;
            modal.SnackbarText = "";
            modal.SnackbarIcon = engine::Sprites::Load("Icons/chips_icon");
            modal.SnackbarButtonIcon = engine::Sprites::Load("Icons/tv_icon");
        });
}

ItemCard* BuyItemModal::GetItemCard() const { return itemCard.get(); }
ItemCard* BuyItemModal::GetVipItemCard() const { return vipItemCard.get(); }
TextButton* BuyItemModal::GetShopButton() const { return shopButton.get(); }

void BuyItemModal::SetInfoText(const std::string& text) {
    if (TextControl* t = infoText.get()) t->SetText(text);
}

void BuyItemModal::TakeCards(ItemCard* packCard, ItemCard* packageCard) {
    Seat(packCard, itemCardPlace.get());
    Seat(packageCard, vipItemCardPlace.get());
    // These references are what ShowCards and the getters use. A null card clears its reference,
    // so ShowCards then skips it.
    itemCard = packCard;
    vipItemCard = packageCard;
}

void BuyItemModal::ShowCards(bool packShown, bool packageShown) {
    // The card itself is switched, not its place, so the place stays active and ready for another
    // card.
    if (ItemCard* card = itemCard.get()) card->gameObject().SetActive(packShown);
    if (ItemCard* card = vipItemCard.get()) card->gameObject().SetActive(packageShown);
}

void BuyItemModal::ShowSnackbar(bool shown, const std::string& text) {
    // ApplySnackbar takes no arguments, so both fields have to be set before it is called.
    enableSnackbar = shown;
    SnackbarText = text;
    ApplySnackbar();
}

}  // namespace game
