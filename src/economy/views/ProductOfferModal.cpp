/*
 * Explains a store product that is an entitlement package and sells it. A request passes from
 * ProductOfferRequests to OpenProductOfferModal, which looks for a running discount, maps the
 * product to its package and page, fills in the prices and opens the dialog. The choice stays in
 * selectedPurchaseProduct, selectedOfferModel and vipPackage, which OnBuyOffer reads on the click,
 * so it depends on the last open. Initialize must run first, since it creates the dialog and
 * subscribes to the requests.
 */
#include "economy/views/ProductOfferModal.h"

#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/ProductOfferRequests.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "liveops/offers/IapOfferModel.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using Package = IAPManager::VipPackage;
using Page = ProductOfferModal::OfferPage;

constexpr engine::Vector2 PANEL_SIZE{700, 1000};
constexpr engine::Vector2 HEADLINE_SIZE{600, 80};
constexpr engine::Vector2 SUB_SIZE{600, 60};
constexpr engine::Vector2 BULLETS_SIZE{560, 360};
constexpr engine::Vector2 PRICE_SIZE{340, 60};
constexpr engine::Vector2 BUY_SIZE{340, 110};

struct PageText {
    const char* headline;
    const char* subHeadline;
    const char* bullets;
};

// The page texts, in the order of the pages.
constexpr PageText PAGE_TEXTS[ProductOfferModal::PAGES] = {
    {"VIP Status", "Everything, forever", "no ads forever\n2x income\n2x idle cash\nno waiting times"},
    {"Income Boost", "Twice the income", "2x income forever\n500 bottle caps"},
    {"Idle Cash Boost", "Twice the idle cash", "2x idle cash forever\n250 bottle caps"},
    {"No Barrier Waiting Times", "Never wait again", "pass barriers ad-free\nskip land barriers\nskip water barriers\nless ads"},
};

// There is no default case, so a compiler can point out a package added to the enum but not here.
// A value outside the enum gets the VIP page.
Page PageOf(Package package) {
    switch (package) {
        case Package::PermanentVip: return Page::VipPackage;
        case Package::PermanentIncomeBoost: return Page::IncomeBoostPackage;
        case Package::PermanentIdleCashBoost: return Page::IdleCashBoostPackage;
        case Package::PermanentNoBarrierWaitingTimes: return Page::NoBarrierWaitingTimesPackage;
    }
    return Page::VipPackage;
}

// Null when there is no game state or no offer manager; both callers test for it.
IAPManager* Offers() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->IapManager.get() : nullptr;
}

}  // namespace

void ProductOfferPage::SetHeadlineText(const std::string& text) {
    if (TextControl* t = headline.get()) t->SetText(text);
}

void ProductOfferPage::SetSubHeadlineText(const std::string& text) {
    if (TextControl* t = subHeadline.get()) t->SetText(text);
}

engine::Prefab ProductOfferModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<ProductOfferModal>(
        "productOfferModal", frame, [](ProductOfferModal& modal, ModalFrame& layout) {
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            engine::GameObject& parent = layout.content ? *layout.content : modal.gameObject();
            // The loop index is also the OfferPage value and the row in PAGE_TEXTS: 2 is the idle
            // cash page in all three. SetProductOfferPage relies on this order.
            for (size_t i = 0; i < PAGES; ++i) {
                engine::GameObject& object = widgets::AddStretched(parent, "OfferPage" + std::to_string(i));
                auto* page = object.AddComponent<ProductOfferPage>();
                page->headline = widgets::AddText(widgets::AddPlaced(object, "Headline", HEADLINE_SIZE, 0, 300),
                                                  PAGE_TEXTS[i].headline, 48);
                page->subHeadline = widgets::AddText(widgets::AddPlaced(object, "SubHeadline", SUB_SIZE, 0, 220),
                                                     PAGE_TEXTS[i].subHeadline, 34);
                page->bulletText = widgets::AddText(widgets::AddPlaced(object, "BulletText", BULLETS_SIZE, 0, 0),
                                                    PAGE_TEXTS[i].bullets, 32);
                modal.offerPages[i] = page;
            }
            engine::GameObject& price = widgets::AddPlaced(parent, "NewPrice", PRICE_SIZE, 0, -220);
            modal.newPrice = &price;
            modal.newPriceText = widgets::AddText(widgets::AddStretched(price, "NewPriceText"), "", 36, true);
            engine::GameObject& buy = widgets::AddPlaced(parent, "BuyButton", BUY_SIZE, 0, -330);
            widgets::BuildTemplateButton(buy, widgets::TemplateContent::Text);
            modal.buyButton = buy.GetComponent<TextButton>();
        });
}

// All pages start hidden, page 0 too, although activePage already points to it; a page shows only
// after SetProductOfferPage.
void ProductOfferModal::Awake() {
    OnObjectCreated();
    for (auto& page : offerPages) {
        if (ProductOfferPage* p = page.get()) p->gameObject().SetActive(false);
    }
    activePage = offerPages[0];
}

void ProductOfferModal::SetProductOfferPage(int32_t page) {
    selectedOffer = page;
    if (page < 0 || page >= static_cast<int32_t>(PAGES)) {
        engine::Log::Warning("Offer page does not exist");
        return;
    }
    // The old page goes off before the new one comes on, so the two never show together. Asking
    // for the page already shown turns it off and on again.
    if (ProductOfferPage* active = activePage.get()) active->gameObject().SetActive(false);
    activePage = offerPages[static_cast<size_t>(page)];
    if (ProductOfferPage* active = activePage.get()) active->gameObject().SetActive(true);
}

// The text is written even when the price is hidden, so an empty text with show false also clears
// the last price.
void ProductOfferModal::SetNewPrice(bool show, const std::string& text) {
    if (engine::GameObject* price = newPrice.get()) price->SetActive(show);
    if (TextControl* price = newPriceText.get()) price->SetText(text);
}

void ProductOfferManager::Initialize() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    ProductOfferModal* dialog =
        collection ? collection->Create<ProductOfferModal>(&ModalCollection::productOfferModal) : nullptr;
    if (!dialog) {
        engine::Log::Warning("[ProductOfferManager] There is no product offer dialog");
        return;
    }
    productOfferModal = dialog;
    // A repeated Initialize must drop the former subscription, or one request would be handled
    // twice.
    bindings.Clear();
    ProductOfferRequests::Requests()
        .Subscribe([this](const ProductOfferRequests::Request& r) { OpenProductOfferModal(r.product, r.discountProduct); })
        .AddTo(bindings);
}

void ProductOfferManager::OpenProductOfferModal(const InAppStore::Product& product,
                                                std::optional<InAppStore::Product> discountProduct) {
    // Reset first, so that a product without a running offer is not bought through the offer of an
    // earlier open.
    selectedOfferModel = nullptr;
    IAPManager* offers = Offers();
    if (offers) {
        // The first active VIP discount offer for this product wins, and its discount product
        // replaces the one the caller passed. Without a match the caller's value stays.
        for (IapOfferModel* offer : offers->ActiveOffersInOrder()) {
            if (offer->Category() == IAPManager::ProductCategory::Vip && offer->isDiscount.Value() &&
                offer->iapOffer.id == product.id) {
                discountProduct = offer->iapOfferDiscount;
                selectedOfferModel = offer;
                break;
            }
        }
    }
    selectedPurchaseProduct = product;
    const IAPManager::IapProductConfig* config = offers ? offers->FindConfig(product.id) : nullptr;
    // Two lookups lead from product to package: id to config, then config name to package. A miss
    // in either gives end(), and the test below relies on VipPackagesLookup returning the same
    // container on each call.
    auto package = config ? IAPManager::VipPackagesLookup().find(config->name) : IAPManager::VipPackagesLookup().end();
    ProductOfferModal* dialog = productOfferModal.get();
    ModalHandler* modals = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (package == IAPManager::VipPackagesLookup().end() || !dialog || !modals) return;
    vipPackage = package->second;
    dialog->SetProductOfferPage(static_cast<int32_t>(PageOf(vipPackage)));
    TextButton* buy = dialog->GetBuyButton();
    if (buy) buy->SetText(product.localizedPriceString);
    // The buy button keeps the regular price; the reduced one appears in its own field and becomes
    // the product to buy. With 9.99 and a discount of 4.99, both are shown and the click buys the
    // 4.99 product. A discount with the product's own id counts as none and hides the second
    // price.
    if (discountProduct && discountProduct->id != product.id) {
        dialog->SetNewPrice(true, discountProduct->localizedPriceString);
        selectedPurchaseProduct = discountProduct;
    } else {
        dialog->SetNewPrice(false, "");
    }
    // Ends the click handler of an earlier open; two live handlers would start two purchases for
    // one click.
    modalSubscriptions.Clear();
    TemplateButton* button = buy ? buy->GetTemplateButton() : nullptr;
    const auto untilClosed = dialog->CloseAsObservable();
    modals->OpenModal(
        dialog,
        [this, button, untilClosed] {
            if (!button) return;
            button->ButtonClickAsObservable()
                .TakeUntil(untilClosed.Take(1))
                .Subscribe([this](const GenericButton::ButtonType&) { OnBuyOffer(); })
                .AddTo(modalSubscriptions);
        },
        [this](ModalControl::CloseType) { modalSubscriptions.Clear(); });
}

void ProductOfferManager::OnBuyOffer() {
    // Ownership is checked on the click and not on opening, so a package gained while the dialog
    // is open is noticed. Permanent VIP has its own test; the other packages go through
    // AlreadyPossesses.
    VIPManager* vip = ItemEnvironments::Current().Vip();
    const bool owned = vip && (vipPackage == IAPManager::VipPackage::PermanentVip ? vip->HasPermanentVip()
                                                                                 : vip->AlreadyPossesses(vipPackage));
    if (owned) {
        InfoBanners::Show(Translator::Instance().T(ALREADY_OWNED), BANNER_SECONDS);
        return;
    }
    IAPManager* offers = Offers();
    if (!offers || !selectedPurchaseProduct) return;
    // An offer found on opening is bought through PurchaseOffer, which gets the model along with
    // the product. A discount that only the caller supplied has no model and goes through
    // PurchaseProduct, still as the discount product.
    if (selectedOfferModel) {
        offers->PurchaseOffer(*selectedOfferModel, *selectedPurchaseProduct);
    } else {
        offers->PurchaseProduct(*selectedPurchaseProduct);
    }
}

}  // namespace game
