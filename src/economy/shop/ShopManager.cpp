/*
 * Fills the sections of the shop dialog, opens it and scrolls it to a section. The constructor
 * makes built-in instant-cash and chip rows, AttachDialog ties the sections to the dialog's pages
 * and follows the store and boost catalogues, and open connects wallets and tabs for one showing.
 * AttachDialog has to succeed before an opening has any effect. Controls are built over separately
 * owned models and handed to the sections as bare pointers, so a list in use is emptied in the
 * order section, controls, models.
 */
#include "economy/shop/ShopManager.h"

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "core/values/Price.h"
#include "economy/boosts/BoostItemControl.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/items/BottleCapsItemControl.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/CurrencyPackModels.h"
#include "economy/items/InstantCashItemControl.h"
#include "economy/items/InstantCashItemModel.h"
#include "economy/shop/ShopRemoteConfigHandler.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/offers/IapOfferItemControl.h"
#include "liveops/offers/IapOfferModel.h"
#include "services/analytics/StatisticsTracking.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using Size = ItemCardTypes::PackageSize;
using State = GenericItemModel::ItemState;
using Ribbon = ShopPageSurface::RibbonColor;

Price Caps(int64_t amount) { return Price(Price::CurrencyType::BottleCaps, amount); }

// Points at the live flag inside GameState, not at a copy; null when there is no GameState.
const ObservableType<bool>* InternetFlag() {
    GameState* root = GameState::InstanceIfExists();
    return root ? &root->internetAvailable : nullptr;
}

// A missing GameState counts as offline.
bool Online() {
    const ObservableType<bool>* flag = InternetFlag();
    return flag && flag->Value();
}

}  // namespace

ShopManager::ShopManager() {
    ServiceCalls::Record("new ShopManager");
    struct CashRow { const char* name; int64_t price; int64_t seconds; };
    // The prices are in bottle caps and the durations in seconds: 12 hours are 12 * 3600 = 43200
    // and 3 days are 259200. These rows remain in use when AttachDialog finds no connection.
    for (const CashRow& row : {CashRow{"12h Instant Cash", 600, 43200}, CashRow{"1d Instant Cash", 1100, 86400},
                               CashRow{"3d Instant Cash", 2000, 259200}}) {
        instantCashModels.push_back(std::make_unique<InstantCashItemModel>(
            row.name, Caps(row.price), row.seconds, Size::M, GenericWorldTypes::WorldTheme::Quenchola, "",
            State::BuyableWithBottleCaps));
        // The control is built on a reference to the model behind the pointer. A growing vector
        // moves the pointers and not the models, so the reference stays valid.
        instantCashItems.push_back(std::make_unique<InstantCashItemControl>(*instantCashModels.back()));
    }
    struct ChipRow { const char* name; int64_t price; int64_t amount; Size size; const char* highlight; };
    // Built-in chip rows; fillChips replaces them with the remote ones when online and keeps them
    // otherwise.
    for (const ChipRow& row : {ChipRow{"10 Chips", 250, 10, Size::M, ""}, ChipRow{"50 Chips", 1200, 50, Size::M, ""},
                               ChipRow{"200 Chips", 4000, 200, Size::XXL, "Best value"}}) {
        chipModels.push_back(std::make_unique<ChipItemModel>(row.name, Caps(row.price), row.amount, row.size,
                                                             row.highlight, State::BuyableWithBottleCaps));
        chipsItems.push_back(std::make_unique<ChipItemControl>(*chipModels.back()));
    }
}

ShopManager::~ShopManager() {
    // Both groups end before the sections are destroyed, because their callbacks reach into the
    // sections and the dialog.
    openSubscriptions.Clear();
    loadSubscriptions.Clear();
    // The sections end the card subscriptions of the items they show, so they go first.
    homeManager.reset();
    bottleCapsManager.reset();
    instantCashShopManager.reset();
    boostItemShopManager.reset();
    chipShopManager.reset();
}

engine::Task<void> ShopManager::OnLoaded() {
    ServiceCalls::Record("ShopManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

// Gives out bare pointers in list order while the list keeps ownership. A section must therefore
// be given other items before the list behind its present ones is cleared.
template <class T>
ShopSectionHandler::Items ShopManager::controlsOf(const std::vector<std::unique_ptr<T>>& list) {
    ShopSectionHandler::Items items;
    for (const auto& item : list) items.push_back(item.get());
    return items;
}

// The dialog is not owned: its address is kept for later openings, so it must stay alive for as
// long as the shop may use it. The opener has to show the dialog and return a stream that fires
// when it closes. A dialog with too few pages is refused before anything is changed.
bool ShopManager::AttachDialog(ShopDialog& dialog, Opener opener) {
    if (dialog.PageCount() < SECTION_COUNT) {
        engine::Log::Error("[ShopManager] The shop dialog has " + std::to_string(dialog.PageCount()) +
                           " pages, it needs " + std::to_string(SECTION_COUNT));
        return false;
    }
    // Ends the subscriptions of an earlier attachment, which would otherwise run every rebuild a
    // second time.
    loadSubscriptions.Clear();
    shopModal = &dialog;
    openModal = std::move(opener);
    const ObservableType<bool>* internet = InternetFlag();
    // The page numbers are fixed: home 0, bottle caps 1, instant cash 2, boosters 3, chips 4.
    // CalculatePosition indexes the heights by the same numbers, so both have to change together.
    homeManager = std::make_unique<ShopSectionHandler>(dialog.Page(0), true, internet);
    bottleCapsManager = std::make_unique<ShopSectionHandler>(dialog.Page(1), true, internet);
    chipShopManager = std::make_unique<ShopSectionHandler>(dialog.Page(4), true, internet);

    GameState* root = GameState::InstanceIfExists();
    // Runs after the home, bottle-cap and chip sections exist. The catalogue's subscriptions may
    // fill them straight away, and the fill methods do nothing while their section is missing.
    if (IAPManager* iap = root ? root->IapManager.get() : nullptr) UseStoreCatalogue(*iap);

    boostItemShopManager = std::make_unique<ShopSectionHandler>(dialog.Page(3), controlsOf(boostItems), false, internet);
    if (BoostItemManager* catalogue = BoostItemManager::Instance()) {
        catalogue->GetIsRemotelyInitialized()
            .ChangeAsObservable(true)
            .Subscribe([this](const bool& remote) {
                // While the flag is false the boosts are built from what the catalogue holds. The
                // first true rebuilds them once more and makes the list final; later values are
                // ignored.
                if (boostsFinal) return;
                boostsFinal = remote;
                rebuildBoosts();
            })
            .AddTo(loadSubscriptions);
    }

    if (Online()) {
        auto remote = ShopRemoteConfigHandler::GetRemoteConfigInstantCash();
        // The remote rows replace the built-in ones instead of joining them. Controls go before
        // models, because they refer to them.
        instantCashItems.clear();
        instantCashModels.clear();
        for (auto& item : remote) {
            instantCashModels.push_back(std::move(item.model));
            instantCashItems.push_back(std::move(item.control));
        }
    }
    // Made after the list is settled, because the section receives pointers to the controls;
    // exchanging the list afterwards would leave it with destroyed ones.
    instantCashShopManager =
        std::make_unique<ShopSectionHandler>(dialog.Page(2), controlsOf(instantCashItems), false, internet);

    struct Header { size_t page; const char* text; Ribbon color; };
    for (const Header& h : {Header{2, "Instant Cash", Ribbon::Orange}, Header{3, "Awesome Boosters", Ribbon::Orange},
                            Header{4, "Lucky Chips", Ribbon::Red}, Header{1, "Shiny Bottle Caps", Ribbon::Green},
                            Header{0, "Awesome Offers", Ribbon::Yellow}}) {
        dialog.Page(h.page).SetHeaderText(h.text);
        dialog.Page(h.page).SetHeaderBackgroundColor(h.color);
    }
    return true;
}

void ShopManager::UseStoreCatalogue(IAPManager& catalogue) {
    // Stored before subscribing, because the callbacks read it and may run during the subscription
    // itself.
    storeCatalogue = &catalogue;
    // Where and Take(1) together give one fill, at the first moment the packs can be bought.
    // Bottle caps and chips are not refilled when the flag later goes off and on again.
    catalogue.GetBuyBottleCapsItemsPossible()
        .ChangeAsObservable(true)
        .Where([](const bool& possible) { return possible; })
        .Take(1)
        .Subscribe([this](const bool&) { fillBottleCaps(); })
        .AddTo(loadSubscriptions);
    catalogue.GetBuyChipsItemsPossible()
        .ChangeAsObservable(true)
        .Where([](const bool& possible) { return possible; })
        .Take(1)
        .Subscribe([this](const bool&) { fillChips(); })
        .AddTo(loadSubscriptions);
    // A card shows the discount and price of the moment it was made: rebuilt when either changes.
    catalogue.iapOffersActive.ChangeAsObservable(true).Subscribe([this](const bool&) { rebuildOffers(); }).AddTo(loadSubscriptions);
    catalogue.iapOffersDiscountChange.ChangeAsObservable(false)
        .Subscribe([this](const bool&) { rebuildOffers(); })
        .AddTo(loadSubscriptions);
}

// Discards all offer cards and makes new ones in the catalogue's order. The section is emptied
// first, then the controls go, then the models they refer to. Without an attached dialog or a
// store catalogue it does nothing, so open can call it unconditionally.
void ShopManager::rebuildOffers() {
    if (!homeManager || !storeCatalogue) return;
    homeManager->SetGameItems({}, ShopSectionHandler::GridCardSize::Size3);
    offerItems.clear();
    offerModels.clear();
    for (IapOfferModel* offer : storeCatalogue->ActiveOffersInOrder()) {
        if (!offer->iapOfferTinyModel.occurrenceTinyModel.inShop) continue;
        // A card of an entitlement offer is made from its first entitlement.
        if (offer->Category() == IAPManager::ProductCategory::Vip && offer->iapOfferTinyModel.benefitsTinyModel.vipItems.empty()) {
            continue;
        }
        offerModels.push_back(std::make_unique<IapOfferItemModel>(offer->OfferName(), *offer));
        offerItems.push_back(std::make_unique<IapOfferItemControl>(*offerModels.back()));
    }
    homeManager->SetGameItems(controlsOf(offerItems), ShopSectionHandler::GridCardSize::Size3);
}

void ShopManager::fillBottleCaps() {
    IAPManager* iap = storeCatalogue;
    if (bottleCapsFilled || !bottleCapsManager || !iap) return;
    // Set only after the guard has passed, so a call that comes before the section or the
    // catalogue exists does not use up the single fill.
    bottleCapsFilled = true;
    for (BottleCapsItemModel* pack : iap->BottleCapsPacksInOrder()) {
        if (!pack->productConfig || !pack->productConfig->availableInShop) continue;
        // The shop shows its own copy of the pack, owned here next to its control.
        bottleCapsModels.push_back(pack->GetCopy());
        bottleCapsItems.push_back(std::make_unique<BottleCapsItemControl>(*bottleCapsModels.back()));
    }
    bottleCapsManager->SetGameItems(controlsOf(bottleCapsItems), ShopSectionHandler::GridCardSize::Size1);
}

void ShopManager::fillChips() {
    if (chipsFilled || !chipShopManager) return;
    chipsFilled = true;
    // The connection is judged at the moment of filling, not when the dialog was attached. With 4
    // remote rows and 3 store packs the section gets 7 cards online, and 3 built-in rows plus 3
    // packs, so 6, offline.
    if (Online()) {
        // The cards of the old items go with them: end their subscriptions first.
        for (const auto& item : chipsItems) item->OnItemIsHidden();
        chipShopManager->SetGameItems({}, ShopSectionHandler::GridCardSize::Size1);
        chipsItems.clear();
        chipModels.clear();
        for (auto& item : ShopRemoteConfigHandler::GetRemoteConfigChips()) {
            chipModels.push_back(std::move(item.model));
            chipsItems.push_back(std::move(item.control));
        }
    }
    if (IAPManager* iap = storeCatalogue) {
        // Store packs are appended after the other rows, and list order is the order handed to the
        // section. Packs without a productConfig, or not marked for the shop, are left out.
        for (ChipItemModel* pack : iap->ChipsPacksInOrder()) {
            if (!pack->productConfig || !pack->productConfig->availableInShop) continue;
            chipModels.push_back(pack->GetCopy());
            chipsItems.push_back(std::make_unique<ChipItemControl>(*chipModels.back()));
        }
    }
    chipShopManager->SetGameItems(controlsOf(chipsItems), ShopSectionHandler::GridCardSize::Size1);
}

// Runs for each value of the catalogue's remote flag up to the first true, so it has to replace an
// existing list as well as fill an empty one.
void ShopManager::rebuildBoosts() {
    BoostItemManager* catalogue = BoostItemManager::Instance();
    if (!catalogue || !boostItemShopManager) return;
    // The section lets go of the old controls before they end.
    boostItemShopManager->SetGameItems({}, ShopSectionHandler::GridCardSize::Size1);
    boostItems.clear();
    for (const auto& model : catalogue->GetBoostsForShop()) {
        boostItems.push_back(std::make_unique<BoostItemControl>(*model, false));
    }
    boostItemShopManager->SetGameItems(controlsOf(boostItems), ShopSectionHandler::GridCardSize::Size1);
}

// Null for Inventory, which has no section here, and for every section before AttachDialog has
// succeeded; callers have to test the result.
ShopSectionHandler* ShopManager::Section(ShopSection section) const {
    switch (section) {
        case ShopSection::Home: return homeManager.get();
        case ShopSection::BottleCaps: return bottleCapsManager.get();
        case ShopSection::InstantCash: return instantCashShopManager.get();
        case ShopSection::BoostItems: return boostItemShopManager.get();
        case ShopSection::Chips: return chipShopManager.get();
        case ShopSection::Inventory: break;
    }
    return nullptr;
}

// The sections stack as Home, BottleCaps, InstantCash, BoostItems, Chips, so a section's position
// is the height of all those above it plus one gap for each. With heights 100, 200, 300, 400 and
// 500, InstantCash lies at 300 plus two gaps and BoostItems at 600 plus three.
float ShopManager::CalculatePosition(ShopSection section, const Heights& h) {
    switch (section) {
        case ShopSection::Home: return 0;
        case ShopSection::BottleCaps: return h[0] + SECTION_GAP;
        case ShopSection::InstantCash: return h[0] + h[1] + 2 * SECTION_GAP;
        case ShopSection::BoostItems: return h[0] + h[1] + h[2] + 3 * SECTION_GAP;
        // Unlike the others this is not the top of the section but its end less
        // CHIPS_SCREEN_HEIGHT, so the scroll stops with the end of the last section in view. With
        // the heights above that is 1500 plus four gaps, less the screen height.
        case ShopSection::Chips: return h[0] + h[1] + h[2] + h[3] + 4 * SECTION_GAP + h[4] - CHIPS_SCREEN_HEIGHT;
        case ShopSection::Inventory: break;
    }
    return 0;
}

// Reads the page heights afresh on each call, because they change with the items shown. Without a
// dialog all heights are 0.
float ShopManager::calculatePosition(ShopSection section) const {
    Heights heights{};
    if (shopModal) {
        for (size_t i = 0; i < SECTION_COUNT; ++i) heights[i] = shopModal->Page(i).GetLayoutHeight();
    }
    return CalculatePosition(section, heights);
}

void ShopManager::ShowAllSections() {
    for (ShopSection s : {ShopSection::Home, ShopSection::InstantCash, ShopSection::BottleCaps, ShopSection::BoostItems,
                          ShopSection::Chips}) {
        if (ShopSectionHandler* handler = Section(s)) handler->ShowSection();
    }
}

void ShopManager::HideAllSections() {
    for (ShopSection s : {ShopSection::Home, ShopSection::InstantCash, ShopSection::BottleCaps, ShopSection::BoostItems,
                          ShopSection::Chips}) {
        if (ShopSectionHandler* handler = Section(s)) handler->HideSection();
    }
}

// Adds up the current section heights on top of a fixed padding; a section that does not exist
// contributes nothing.
void ShopManager::updateContentHeight() {
    if (!shopModal) return;
    float total = CONTENT_PADDING;
    for (ShopSection s : {ShopSection::Home, ShopSection::BottleCaps, ShopSection::InstantCash, ShopSection::BoostItems,
                          ShopSection::Chips}) {
        if (ShopSectionHandler* handler = Section(s)) total += handler->SectionHeight().Value();
    }
    shopModal->SetContentHeight(total);
}

void ShopManager::OpenShop(ShopSection section) { open(section, false); }

void ShopManager::OpenShopInstantly(ShopSection section) { open(section, true); }

// Shared path of both public openings. It first connects everything that lives until the dialog
// closes, then brings the chosen section into view, with a jump when instantly is set and a smooth
// scroll otherwise.
void ShopManager::open(ShopSection section, bool instantly) {
    if (!shopModal || !openModal) {
        engine::Log::Warning("[ShopManager] No shop dialog to open");
        return;
    }
    // Ends whatever remains of an earlier opening, so that tabs and wallets are not served twice.
    openSubscriptions.Clear();
    // This call is what opens the dialog. Take(1) lets the first close signal end the opening, and
    // the same stream stops the subscriptions below.
    engine::rx::Observable<engine::rx::Unit> closed = openModal().Take(1);
    closed.Subscribe([this](const engine::rx::Unit&) { onModalClose(); }).AddTo(openSubscriptions);
    shopModal->SectionChangeAsObservable()
        .TakeUntil(closed)
        .Subscribe([this](const int32_t& s) { OpenShopSection(static_cast<ShopSection>(s)); })
        .AddTo(openSubscriptions);
    GameState* root = GameState::InstanceIfExists();
    ShopDialog* dialog = shopModal;
    // The shop's cash is always the first world's, the world its instant cash credits.
    const GenericWorld* firstWorld = nullptr;
    if (root && root->worldsHandler) {
        const auto& worlds = root->worldsHandler->GetAllWorlds();
        auto found = worlds.find(GenericWorldTypes::WorldTheme::Quenchola);
        if (found != worlds.end()) firstWorld = found->second.get();
    }
    if (firstWorld) {
        const GenericWorld& world = *firstWorld;
        // A world without metrics or a money counter is passed over, and the dialog then gets no
        // cash value from here.
        if (world.worldMetrics && world.worldMetrics->moneyCounter) {
            world.worldMetrics->moneyCounter->ChangeAsObservable(true)
                .TakeUntil(closed)
                .Subscribe([dialog](const GigaNumber& cash) { dialog->SetMoneyCounter(cash); })
                .AddTo(openSubscriptions);
        }
    }
    if (root && root->SuperCashCounter) {
        root->SuperCashCounter->ChangeAsObservable(true)
            .TakeUntil(closed)
            .Subscribe([dialog](const int64_t& caps) { dialog->SetSuperCashCounter(caps); })
            .AddTo(openSubscriptions);
    }
    if (root && root->ChipsCounter) {
        root->ChipsCounter->ChangeAsObservable(true)
            .TakeUntil(closed)
            .Subscribe([dialog](const int64_t& chips) { dialog->SetChipsCounter(chips); })
            .AddTo(openSubscriptions);
    }
    for (ShopSection s : {ShopSection::Home, ShopSection::BottleCaps, ShopSection::InstantCash, ShopSection::BoostItems,
                          ShopSection::Chips}) {
        if (ShopSectionHandler* handler = Section(s)) {
            // Sections can be filled or rebuilt while the dialog is open, so each height change
            // recalculates the scrollable total.
            handler->SectionHeight()
                .ChangeAsObservable(true)
                .TakeUntil(closed)
                .Subscribe([this](const float&) { updateContentHeight(); })
                .AddTo(openSubscriptions);
        }
    }
    // Done before the position is calculated, because the height of the home page counts into the
    // position of every section below it.
    rebuildOffers();
    if (instantly) {
        ShowAllSections();
        shopModal->SetPage(static_cast<int32_t>(section));
        if (StatisticsTracking* tracking = StatisticsTracking::Instance()) {
            tracking->LogClickOnObject("OpenShop_" + EnumToString(section));
        }
        // Comes after ShowAllSections and SetPage, so the heights are read with the sections
        // shown.
        shopModal->SetScrollPosition(calculatePosition(section));
    } else {
        OpenShopSection(section);
    }
}

// Serves the smooth opening and every tab change, so a change of tab is logged as an opening too.
// All sections are shown although one is chosen, because they form a single column to scroll
// through.
void ShopManager::OpenShopSection(ShopSection section) {
    if (!shopModal) return;
    ShowAllSections();
    shopModal->SetPage(static_cast<int32_t>(section));
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) {
        tracking->LogClickOnObject("OpenShop_" + EnumToString(section));
    }
    shopModal->LerpToPosition(0, calculatePosition(section));
}

// Hides the sections without destroying them, so their items are still there at the next opening;
// just the offers are made anew then.
void ShopManager::onModalClose() { HideAllSections(); }

}  // namespace game
