/*
 * Keeps two views of the running offers in step with the offers manager: entries in the
 * notification bar and a dialog that pages through the bundles. OnLoaded must run first, as it
 * creates the dialog and subscribes to the manager. List and bar flag changes rebuild the entries
 * in RefreshEntries; taps and dialog requests lead to OpenOfferModal or to the product dialog.
 * Inside the dialog, paging and list changes go through UpdateModalContent, which settles the page
 * index before HandleOfferDisplay fills the page. The subscription bags differ in lifetime:
 * handler, one bar refresh, one opening, one page.
 */
#include "liveops/views/OfferModalHandler.h"

#include <algorithm>

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "core/values/Calculations.h"
#include "economy/items/ItemEnvironment.h"
#include "engine/Log.h"
#include "engine/RxTime.h"
#include "engine/ui/Text.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/offers/IapOfferModel.h"
#include "liveops/views/OfferModal.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using Category = IAPManager::ProductCategory;

constexpr engine::Vector2 TIMER_SIZE{130, 36};
constexpr float TIMER_Y = -62;
constexpr float TIMER_FONT = 26;

// Shutdown is asked about first, so Instance() is not called then; callers get null instead.
Icons* Catalogue() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

engine::SpritePtr IconOf(IconTypes::IconId id) {
    Icons* icons = Catalogue();
    return icons ? icons->GetIcon(id) : nullptr;
}

UIOverlay* Overlay() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->uiOverlay.get() : nullptr;
}

std::string T(const std::string& key) { return Translator::Instance().T(key); }

// Negative input counts as 0: -5 is formatted as 0, while 600 goes through unchanged.
std::string TimeText(int64_t seconds) {
    return Calculations::ToTimeString(std::max<int64_t>(0, seconds), Calculations::TimeStringFormat::FormatShort, 2,
                                      "00", true);
}

}  // namespace

// The critical flag limits the recolouring to one time: 601 leaves the colour alone, 600 turns the
// label red, and 599 only changes the text.
void OfferNotificationControl::SetOfferTimer(int64_t seconds) {
    TextControl* timer = offerTimer.get();
    if (!timer) return;
    // Nothing sets the colour back: an offer that ran low stays red.
    if (seconds <= CRITICAL_TIME && !critical) {
        // Set before the label is looked up, so a timer that is no GenericText is not tried again
        // on every tick.
        critical = true;
        if (auto* label = dynamic_cast<GenericText*>(timer))
            if (engine::Text* t = label->TextElement()) t->color = engine::Color::Red();
    }
    timer->SetText(TimeText(seconds));
}

// The bar's logic adds or removes the button when there is one; without it only the button's own
// active state is switched.
void OfferNotificationControl::SetActive(bool shown) {
    IconButton* entry = offerButton.get();
    TemplateButton* button = entry ? entry->GetTemplateButton() : nullptr;
    if (!button) return;
    UIOverlay* overlay = Overlay();
    NotificationBarLogic* logic = overlay ? overlay->GetNotificationBarLogic() : nullptr;
    if (!logic) {
        button->SetActive(shown);
    } else if (shown) {
        logic->AddNotificationButton(*button);
    } else {
        logic->RemoveNotificationButton(*button);
    }
}

// Without a dialog nothing is bound at all. Without an offers manager the dialog exists, but
// offers stays null and the methods that need it return early or fall back to position 0.
void OfferModalHandler::OnLoaded() {
    ServiceCalls::Record("OfferModalHandler.OnLoaded");
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    OfferModal* dialog = collection ? collection->Create<OfferModal>(&ModalCollection::offerModal) : nullptr;
    if (!dialog) {
        engine::Log::Warning("[OfferModalHandler] There is no offer dialog");
        return;
    }
    offerModal = dialog;
    // Stands until HandleOfferDisplay puts in the name of the offer shown.
    dialog->SetHeadline(HEADLINE);
    GameState* root = GameState::InstanceIfExists();
    offers = root ? root->IapManager.get() : nullptr;
    if (!offers) return;
    // A second load would otherwise add a second set of handlers, and each request would be
    // handled twice.
    bindings.Clear();
    offers->OfferDialogRequests()
        .Subscribe([this](IapOfferModel* const& offer) {
            if (offer) OpenFor(*offer);
        })
        .AddTo(bindings);
    // The bar follows the active list and every change of an offer's bar flag.
    offers->iapOffersActive.ChangeAsObservable(true).Subscribe([this](const bool&) { RefreshEntries(); }).AddTo(bindings);
    offers->iapOffersNotificationChange.ChangeAsObservable(false)
        .Subscribe([this](const bool&) { RefreshEntries(); })
        .AddTo(bindings);
}

OfferModal* OfferModalHandler::GetOfferModal() const { return offerModal.get(); }

// A VIP offer has no page in the dialog, because RebuildOffers takes bundles only, so it goes to
// the product dialog. Unlike a tap on the bar entry, this path starts no cooldown.
void OfferModalHandler::OpenFor(IapOfferModel& offer) {
    if (offer.Category() == Category::Vip) {
        ItemEnvironments::Current().OpenProductOfferModal(offer.iapOffer);
        return;
    }
    OpenOfferModal(offers ? offers->GetActiveIapOfferIndex(offer) : 0);
}

OfferNotificationControl* OfferModalHandler::GetEntry(const std::string& offerName) {
    auto it = entries.find(offerName);
    return it == entries.end() ? nullptr : &it->second;
}

// Hides every entry and then shows again those whose offer is active and asks for the bar. Entries
// are never erased, so an offer that returns under the same name gets its old button and label
// back.
void OfferModalHandler::RefreshEntries() {
    if (!offers) return;
    // The old countdowns and click handlers hold offer pointers from the previous run and would
    // pile up with each refresh.
    entrySubscriptions.Clear();
    for (auto& [name, entry] : entries) entry.SetActive(false);
    if (!offers->iapOffersActive.Value()) {
        CloseModal();
        return;
    }
    UIOverlay* overlay = Overlay();
    NotificationBar* bar = overlay ? overlay->GetNotificationBar() : nullptr;
    for (IapOfferModel* offer : offers->ActiveOffersInOrder()) {
        if (!offer->iapOfferTinyModel.occurrenceTinyModel.notificationBar) continue;
        const std::string& name = offer->OfferName();
        OfferNotificationControl* entry = GetEntry(name);
        if (!entry) {
            IconButton* button = bar ? bar->NewEntryButton(name) : nullptr;
            if (!button) {
                engine::Log::Warning("[OfferModalHandler] There is no notification bar for the offer " + offer->OfferId());
                continue;
            }
            OfferNotificationControl control;
            control.offerButton = button;
            control.offerTimer = widgets::AddText(
                widgets::AddPlaced(button->gameObject(), "OfferTimer", TIMER_SIZE, 0, TIMER_Y), "", TIMER_FONT, true);
            // Nodes of a std::map stay in place when others are added, so the countdown below can
            // keep this pointer.
            entry = &entries.emplace(name, control).first->second;
        }
        IconButton* button = entry->offerButton.get();
        if (!button) continue;
        button->SetIcon(IconOf(offer->Category() == Category::Vip ? IconTypes::IconId::Vip : IconTypes::IconId::Rocket));
        entry->SetActive(true);
        if (TextControl* timer = entry->offerTimer.get()) {
            // An offer without a countdown keeps its button and only hides the label.
            const bool counted = offer->CountdownSeconds().has_value();
            timer->gameObject().SetActive(counted);
            if (counted) {
                auto update = [entry, offer] {
                    if (auto seconds = offer->CountdownSeconds()) entry->SetOfferTimer(*seconds);
                };
                // The first tick comes a second later; until then the label would be empty or show
                // an old time.
                update();
                engine::rx::Interval(1.0).Subscribe([update](const int64_t&) { update(); }).AddTo(entrySubscriptions);
            }
        }
        if (TemplateButton* face = button->GetTemplateButton()) {
            // The zero timer goes into bindings, not entrySubscriptions: a refresh between the tap
            // and the timer clears the latter and would cancel the opening.
            face->ButtonClickAsObservable()
                .Subscribe([this, offer](const GenericButton::ButtonType&) {
                    // After the click has been delivered: the refresh it causes replaces this subscription.
                    engine::rx::Timer(0.0).Subscribe([this, offer](const int64_t&) { OnEntryClick(*offer); }).AddTo(bindings);
                })
                .AddTo(entrySubscriptions);
        }
    }
}

void OfferModalHandler::OnEntryClick(IapOfferModel& offer) {
    offer.StartNotificationCooldown();
    if (offer.Category() == Category::Bundle) {
        OpenOfferModal(offers ? offers->GetActiveIapOfferIndex(offer) : 0);
    } else {
        ItemEnvironments::Current().OpenProductOfferModal(offer.iapOffer);
    }
}

// The list borrows the manager's pointers and owns none. It is rebuilt on each opening and on list
// changes while the dialog is open.
void OfferModalHandler::RebuildOffers() {
    offersToDisplay.clear();
    if (!offers) return;
    for (IapOfferModel* offer : offers->ActiveOffersInOrder()) {
        if (offer->Category() == Category::Bundle) offersToDisplay.push_back(offer);
    }
}

void OfferModalHandler::OpenOfferModal(int32_t position) {
    OfferModal* dialog = offerModal.get();
    ModalHandler* modals = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!dialog || !modals || !offers) return;
    RebuildOffers();
    if (offersToDisplay.empty()) {
        CloseModal();
        return;
    }
    // The position counts through the whole active list, while displayedOfferIndex counts bundles
    // only, so the offer is matched by pointer. With a VIP offer, bundle A and bundle B active,
    // position 2 finds B and gives page 1. Position 0 is the VIP offer, which has no page, so page
    // 0 is shown; a position outside the list leaves wanted null and ends there too.
    const int32_t listed = static_cast<int32_t>(offers->ActiveIapOfferModels.size());
    IapOfferModel* wanted = position >= 0 && position < listed ? offers->GetActiveIapOfferAt(position) : nullptr;
    auto found = std::find(offersToDisplay.begin(), offersToDisplay.end(), wanted);
    displayedOfferIndex = found == offersToDisplay.end() ? 0 : static_cast<int32_t>(found - offersToDisplay.begin());
    // An open dialog only changes its page; going on would bind the navigation buttons again.
    if (dialog->IsOpen()) {
        UpdateModalContent();
        return;
    }
    modalSubscriptions.Clear();
    // Shared by the three subscriptions below, so that closing the dialog ends them together.
    const auto untilClosed = dialog->CloseAsObservable();
    modals->OpenModal(
        dialog,
        [this, dialog, untilClosed] {
            if (TextButton* left = dialog->LeftNavigationButton.get())
                if (TemplateButton* button = left->GetTemplateButton())
                    button->ButtonClickAsObservable()
                        .TakeUntil(untilClosed)
                        .Subscribe([this](const GenericButton::ButtonType&) { Navigate(-1); })
                        .AddTo(modalSubscriptions);
            if (TextButton* right = dialog->RightNavigationButton.get())
                if (TemplateButton* button = right->GetTemplateButton())
                    button->ButtonClickAsObservable()
                        .TakeUntil(untilClosed)
                        .Subscribe([this](const GenericButton::ButtonType&) { Navigate(1); })
                        .AddTo(modalSubscriptions);
            // The pages follow the active list while the dialog is open.
            offers->iapOffersActive.ChangeAsObservable(true)
                .TakeUntil(untilClosed)
                .Subscribe([this](const bool&) {
                    // The rebuild comes first because the page index is fitted to the new list's
                    // size. The page number is kept, not the offer: if page 2 is shown and the
                    // list shrinks from three bundles to two, the index wraps to 0.
                    RebuildOffers();
                    UpdateModalContent();
                })
                .AddTo(modalSubscriptions);
        },
        [this](ModalControl::CloseType) {
            // No next page follows a close to end the last one, so its countdown and buy handler
            // are ended here.
            if (OfferModal* open = offerModal.get()) open->TriggerUnsubscriptions();
            offerSubscriptions.Clear();
        });
}

// Only the lower end is wrapped here; UpdateModalContent wraps the upper one. With three pages, a
// step of -1 from page 0 gives 2, and a step of 1 from page 2 gives 3, which becomes 0 there.
void OfferModalHandler::Navigate(int32_t step) {
    const int32_t count = static_cast<int32_t>(offersToDisplay.size());
    displayedOfferIndex += step;
    if (displayedOfferIndex < 0) displayedOfferIndex += count;
    UpdateModalContent();
}

void OfferModalHandler::CloseModal() {
    OfferModal* dialog = offerModal.get();
    if (dialog && dialog->IsOpen()) dialog->Close();
}

void OfferModalHandler::UpdateModalContent() {
    OfferModal* dialog = offerModal.get();
    if (!dialog) return;
    // Must come before the new page is drawn: the old offer's countdown would go on writing to the
    // same label, and a tap on the buy button would still buy the old offer as well.
    dialog->TriggerUnsubscriptions();
    offerSubscriptions.Clear();
    const int32_t count = static_cast<int32_t>(offersToDisplay.size());
    // The remainder in C++ takes the sign of the dividend, so count is added before the second
    // one: -1 with three pages stays -1, becomes 2 and remains 2. A count of 0 is handled apart,
    // as it cannot divide.
    displayedOfferIndex = count == 0 ? 0 : ((displayedOfferIndex % count) + count) % count;
    // Follows the page, not the offer: pages 0, 1, 2 and 3 play "all_shine", "pattern_1",
    // "pattern_2" and "pattern_1".
    dialog->PlayLightAnimation(displayedOfferIndex == 0 ? "all_shine"
                                                        : displayedOfferIndex == 2 ? "pattern_2" : "pattern_1");
    if (count == 0) {
        CloseModal();
        return;
    }
    dialog->ShowNavigationButtons(count > 1);
    HandleOfferDisplay();
}

// Relies on UpdateModalContent having found the dialog, a non-empty list and an index within it;
// none of this is checked again.
void OfferModalHandler::HandleOfferDisplay() {
    OfferModal* dialog = offerModal.get();
    IapOfferModel* offer = offersToDisplay[static_cast<size_t>(displayedOfferIndex)];
    dialog->SetHeadline(offer->OfferName());
    struct Row {
        std::string text;
        IconTypes::IconId icon;
    };
    // The order of the kinds decides what is shown when there are more than ROWS items: two VIP
    // items, one cash item and two chips items make five rows, and the last chips item is left
    // out.
    std::vector<Row> rows;
    const auto& benefits = offer->iapOfferTinyModel.benefitsTinyModel;
    for (const auto& item : benefits.vipItems) rows.push_back({item.ToString(), item.GetIcon()});
    for (const auto& item : benefits.instantCashItems) rows.push_back({item.ToString(), item.GetIcon()});
    for (const auto& item : benefits.bottleCapsItems) rows.push_back({item.ToString(false), IconTypes::IconId::BottleCaps});
    for (const auto& item : benefits.chipsItems) rows.push_back({item.ToString(false), IconTypes::IconId::Chips});
    for (const auto& item : benefits.boostItems) {
        rows.push_back({std::to_string(item.quantity) + "x  " + Calculations::ToGeneralString(item.boostFactor) + "x " +
                            T("boost"),
                        item.GetIcon()});
    }
    for (size_t i = 0; i < OfferModal::ROWS; ++i) {
        BundleItemControl* row = dialog->GetBundleItem(i);
        if (!row) continue;
        // Rows past the contents are hidden, since the page before may have filled them.
        row->gameObject().SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        row->SetText(rows[i].text);
        row->SetIcon(IconOf(rows[i].icon));
    }
    const bool timed = offer->Criterion() != IapOfferModel::TerminationCriterion::Permanent;
    dialog->ShowTimer(timed);
    const auto untilSwitch = dialog->onSwitchAreaSubject.AsObservable();
    if (timed) {
        // Shown at once, because the interval first ticks after a second.
        dialog->SetTimeLeft(offer->timeLeft->Value());
        engine::rx::Interval(1.0)
            .TakeUntil(untilSwitch)
            .Subscribe([dialog, offer](const int64_t&) { dialog->SetTimeLeft(std::max<int64_t>(0, offer->timeLeft->Value())); })
            .AddTo(offerSubscriptions);
    }
    dialog->SetBundlePrice(offer->iapOffer.localizedPriceString);
    TextButton* buy = dialog->BuyButton.get();
    TemplateButton* button = buy ? buy->GetTemplateButton() : nullptr;
    if (!button) return;
    button->SetHighlightAnimation(GenericButton::HighlightType::SWIPE_AND_JUMP);
    // The handler holds the offer of this page, so it must end with the page, by the switch signal
    // or by clearing the bag.
    button->ButtonClickAsObservable()
        .TakeUntil(untilSwitch)
        .Subscribe([this, offer](const GenericButton::ButtonType&) {
            if (offers) offers->PurchaseOffer(*offer, offer->iapOffer);
        })
        .AddTo(offerSubscriptions);
}

}  // namespace game
