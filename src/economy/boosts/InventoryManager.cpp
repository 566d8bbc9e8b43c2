/*
 * Builds the inventory cards at the first opening and, at each opening, binds them to the ledger's
 * boost list, the stored entries and the close signal. Ledger updates and the lists that relocate
 * pushes through refresh reach the cards as one merged stream. The cards share relocateBoostItems:
 * a card publishes there, for example when its boost starts or stops, and the manager answers by
 * rereading the ledger and renumbering the cards. Using a unit takes it from the repository first
 * and then adds the boost to the ledger.
 */
#include "economy/boosts/InventoryManager.h"

#include <algorithm>
#include <cmath>

#include "core/state/ServiceCalls.h"
#include "economy/boosts/BoostEnvironment.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/items/ItemCard.h"
#include "engine/Log.h"

namespace game {
namespace {

using Kind = BoostItem::BoostItemType;
using Entry = InventoryRepository::Entry;

// The result can be null, for an entry without a boost record; Matches and addUnmatchedCards test
// for that.
const BoostItemTinyModel* RecordOf(const StorableItemModel& entry) { return entry.GetBoostItemTinyModel(); }

}  // namespace

// --- CombinedBoostItem ---

InventoryManager::CombinedBoostItem::CombinedBoostItem(InventoryDialog& dialog, BoostItemVisualModel& model,
                                                       engine::rx::Subject<bool>& trigger)
    : visualModel(&model),
      control(std::make_unique<BoostItemControl>(model, true)),
      changeTrigger(trigger),
      inventoryModal(dialog) {}

// ownModel is declared ahead of visualModel and control in the class, so it is already filled when
// their initializers read it. Changing the order of the members would break this.
InventoryManager::CombinedBoostItem::CombinedBoostItem(InventoryDialog& dialog,
                                                       std::unique_ptr<BoostItemVisualModel> own,
                                                       engine::rx::Subject<bool>& trigger)
    : ownModel(std::move(own)),
      visualModel(ownModel.get()),
      control(std::make_unique<BoostItemControl>(*ownModel, true)),
      changeTrigger(trigger),
      inventoryModal(dialog) {}

// The subscriptions go first because their callbacks hold this card and the raw control pointer.
// The control goes before the model it was built on.
InventoryManager::CombinedBoostItem::~CombinedBoostItem() {
    showSubscriptions.Clear();
    control.reset();
}

bool InventoryManager::CombinedBoostItem::Matches(const StorableItemModel& entry) const {
    const BoostItemTinyModel* record = RecordOf(entry);
    return record && record->Equals(&visualModel->tinyModel);
}

// A null entry or one of another card changes nothing. The count is copied at this moment, so a
// later change of the entry reaches the card only through another call.
bool InventoryManager::CombinedBoostItem::TakeEntry(const Entry& entry) {
    if (!entry || !Matches(*entry)) return false;
    storableItemModel = entry;
    SetInventoryCount(entry->count);
    return true;
}

void InventoryManager::CombinedBoostItem::Show(const engine::rx::Observable<BoostList>& boostObservable,
                                               const std::vector<Entry>& inventoryList,
                                               const engine::rx::Observable<engine::rx::Unit>& untilObservable) {
    // Drops what the previous opening left behind; otherwise each opening would add a further set
    // of callbacks for the same click or update.
    showSubscriptions.Clear();
    // The card object is kept between openings, so it is loaded and put on the page only once.
    if (!loaded) {
        control->OnLoaded();
        if (ItemCard* card = control->GetItemCard()) inventoryModal.AddItemCard(*card);
        loaded = true;
    }
    // The price gives the starting state. A stored entry with units overrides it further down, so
    // this has to come before the entries are taken.
    if (visualModel->price) visualModel->SetBuyableStateByPrice(*visualModel->price);
    visualModel->boostDurationSeconds.SetValue(0);

    control->OnItemIsShown();
    BoostItemControl* shown = control.get();
    // Take(1) hides the control once per opening. The raw pointer is good for as long as the
    // subscription lives, because the destructor clears the subscriptions before it frees the
    // control.
    untilObservable.Take(1).Subscribe([shown](const engine::rx::Unit&) { shown->OnItemIsHidden(); }).AddTo(showSubscriptions);

    // The running boost of this card's kind and factor, or none.
    const BoostItemTinyModel record = visualModel->tinyModel;
    // Compares the original factor, not the staged one: a boost of factor 2 that is staged to 3 at
    // the moment still belongs to the card of factor 2. The first match wins, and a list that
    // leaves this card's item unchanged is not passed on.
    auto matching = boostObservable
                        .Select([record](const BoostList& list) -> std::optional<ListItem> {
                            for (const ListItem& item : list) {
                                if (item.BoostType == record.boostItemType &&
                                    std::fabs(item.BoostFactorOriginal - record.boostFactor) < BoostItemGroup::FACTOR_PRECISION)
                                    return item;
                            }
                            return std::nullopt;
                        })
                        .DistinctUntilChanged()
                        .TakeUntil(untilObservable);
    matching
        .Subscribe([this](const std::optional<ListItem>& item) {
            if (item) {
                SetStagedBoostFactor(item->BoostFactorStaged);
                SetActiveSeconds(item->BoostSeconds);
            } else {
                SetActiveSeconds(0);
            }
        })
        .AddTo(showSubscriptions);
    engine::rx::Subject<bool>* trigger = &changeTrigger;
    // Reduced to running or not, so a countdown from 60 to 59 publishes nothing, while 1 to 0
    // publishes once. relocate feeds a list back into this stream; without the second
    // DistinctUntilChanged each changed second could set off another relocate.
    matching.Select([](const std::optional<ListItem>& item) { return item && item->BoostSeconds > 0; })
        .DistinctUntilChanged()
        .Subscribe([trigger](const bool& running) { trigger->OnNext(running); })
        .AddTo(showSubscriptions);

    for (const Entry& entry : inventoryList) {
        // The repository merges equal records into one entry, so the first match is enough.
        if (TakeEntry(entry)) break;
    }

    if (ItemCard* card = control->GetItemCard()) {
        card->MainButtonClicks()
            .TakeUntil(untilObservable)
            .Subscribe([this](const engine::rx::Unit&) {
                // The state is read at the click, not when the click is bound, so a card that
                // became Collected after the opening uses a unit. In any other state the click
                // only publishes a change.
                if (visualModel->itemState.Value() == GenericItemModel::ItemState::Collected) {
                    UseItem();
                } else {
                    changeTrigger.OnNext(true);
                }
            })
            .AddTo(showSubscriptions);
    }
}

void InventoryManager::CombinedBoostItem::SetActiveSeconds(int64_t seconds) {
    visualModel->boostDurationSeconds.SetValue(seconds);
    visualModel->showCountdown.SetValue(true);
}

void InventoryManager::CombinedBoostItem::SetStagedBoostFactor(float boostFactor) {
    visualModel->boostValue.SetValue(boostFactor);
}

// Runs both when an entry is bound and after a use: 3 units make the card Collected, 0 sends it
// back to its price state. A card without a price keeps its state at 0.
void InventoryManager::CombinedBoostItem::SetInventoryCount(int64_t units) {
    count = units;
    if (visualModel->count) visualModel->count->SetValue(units);
    if (units <= 0) {
        if (visualModel->price) visualModel->SetBuyableStateByPrice(*visualModel->price);
    } else {
        visualModel->SetItemState(GenericItemModel::ItemState::Collected);
    }
}

bool InventoryManager::CombinedBoostItem::UseItem() {
    if (!storableItemModel) return false;
    engine::Log::Info("[InventoryManager] Use " + storableItemModel->JsonValue().dump());
    BoostEnvironment& env = BoostEnvironments::Current();
    InventoryRepository* inventory = env.Inventory();
    BoostItemGroup* chainLedger = env.CurrentLedger();
    // A unit taken out without a chain to run on would be lost.
    if (!inventory || !chainLedger) {
        engine::Log::Warning("[InventoryManager] No chain on screen to use the boost on; it stays stored");
        return false;
    }
    const auto [used, entry] = inventory->UseItem(*storableItemModel);
    // The card stays bound to its entry after the last unit is used. The repository then finds no
    // equal entry, and the call ends here without starting a boost.
    if (!used) return false;
    const BoostItemTinyModel record = *RecordOf(*entry);
    changeTrigger.OnNext(true);
    // Needed for the last unit: the repository has already removed the entry, so its change signal
    // finds nothing to bind to this card. The shared pointer still holds the entry with count 0,
    // and that 0 brings the price state back.
    SetInventoryCount(entry->count);
    chainLedger->AddBoostItem(std::make_unique<BoostItem>(record));
    return true;
}

void InventoryManager::CombinedBoostItem::SetVisualIndex(int32_t index) {
    if (ItemCard* card = control->GetItemCard()) inventoryModal.SetCardIndex(*card, index);
}

// An income boost of factor 2.5 gives 1000000 + 10 * 2 = 1000020, another kind with that factor
// 20. The clamp at 999 keeps the factor part below the weight of the kind, so factor 150 counts as
// 999 and not 1500.
int64_t InventoryManager::CombinedBoostItem::GetPriority() const {
    const BoostItemTinyModel& record = visualModel->tinyModel;
    const int64_t kind = record.boostItemType == Kind::IncomeBoost ? 1000000 : 0;
    const double whole = std::trunc(static_cast<double>(record.boostFactor));
    return kind + static_cast<int64_t>(std::clamp(10.0 * whole, 0.0, 999.0));
}

// The higher priority compares as smaller, so an ascending sort would put it first: 1000020
// against 20 gives -1.
int32_t InventoryManager::CombinedBoostItem::CompareTo(const CombinedBoostItem& other) const {
    const int64_t mine = GetPriority();
    const int64_t theirs = other.GetPriority();
    return mine > theirs ? -1 : mine < theirs ? 1 : 0;
}

// --- InventoryManager ---

InventoryManager::InventoryManager(std::string /*key*/, int32_t /*number*/) {
    ServiceCalls::Record("new InventoryManager");
}

// The open subscriptions call into the cards, so they end before the cards are destroyed.
InventoryManager::~InventoryManager() {
    openSubscriptions.Clear();
    combinedBoostItems.clear();
}

engine::Task<void> InventoryManager::OnLoaded() {
    ServiceCalls::Record("InventoryManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

// Catalogue cards only point to their models, which therefore have to outlive them. The order of
// building is also the order on the page, since relocate numbers the cards by their position in
// the list.
void InventoryManager::buildCards(InventoryDialog& dialog) {
    BoostItemManager* catalogue = BoostItemManager::Instance();
    if (catalogue) {
        for (const auto& model : catalogue->GetBoostsForInventory()) {
            combinedBoostItems.push_back(std::make_unique<CombinedBoostItem>(dialog, *model, relocateBoostItems));
        }
    }
    addUnmatchedCards(dialog);
}

// Only adds cards; one whose units are used up stays in the list. A new card is not bound to any
// stream yet, so the caller has to call Show on it.
bool InventoryManager::addUnmatchedCards(InventoryDialog& dialog) {
    InventoryRepository* inventory = BoostEnvironments::Current().Inventory();
    if (!inventory) return false;
    bool added = false;
    for (const Entry& entry : inventory->ListItems(StorableItemModel::StorableItemType::BoostItem)) {
        const BoostItemTinyModel* record = RecordOf(*entry);
        if (!record) continue;
        // Also covers the cards added earlier in this loop.
        const bool shown = std::any_of(combinedBoostItems.begin(), combinedBoostItems.end(),
                                       [&entry](const auto& card) { return card->Matches(*entry); });
        if (shown) continue;
        // The card owns this model. With no units left it falls back to the sold-out price, as the
        // catalogue offers nothing for it.
        auto model = std::make_unique<BoostItemVisualModel>(*record, Price::SoldOutPrice(),
                                                            BoostItemVisualModel::DEFAULT_STRING,
                                                            BoostItemVisualModel::DEFAULT_STRING);
        combinedBoostItems.push_back(std::make_unique<CombinedBoostItem>(dialog, std::move(model), relocateBoostItems));
        added = true;
    }
    return added;
}

void InventoryManager::ShowCards(InventoryDialog& dialog, const engine::rx::Observable<engine::rx::Unit>& closed) {
    openSubscriptions.Clear();
    if (!initialized) {
        buildCards(dialog);
        initialized = true;
    } else {
        // Boosts stored since the last opening (from an offer) that no card shows get theirs now.
        addUnmatchedCards(dialog);
    }
    BoostEnvironment& env = BoostEnvironments::Current();
    ledger = env.CurrentLedger();
    // A new subject for each opening; relocate holds it weakly, so a list that arrives late for an
    // earlier opening goes nowhere.
    refresh = std::make_shared<engine::rx::Subject<BoostList>>();
    closeStream = closed;
    // Never neither publishes nor ends, so without a ledger the cards keep the 0 seconds that Show
    // gave them.
    auto ledgerStream = ledger ? ledger->BoostOverviewListAsObservable(1) : engine::rx::Observable<BoostList>::Never();
    boostStream = ledgerStream.Merge(refresh->AsObservable()).TakeUntil(closed);

    InventoryRepository* inventory = env.Inventory();
    const std::vector<Entry> stored =
        inventory ? inventory->ListItems(StorableItemModel::StorableItemType::BoostItem) : std::vector<Entry>{};
    // The cards are bound before relocate listens below, so changes they publish while binding do
    // not set off a relocate for each card.
    for (const auto& card : combinedBoostItems) card->Show(boostStream, stored, closed);

    relocateBoostItems.AsObservable().TakeUntil(closed).Subscribe([this](const bool&) { relocate(); }).AddTo(openSubscriptions);
    if (inventory) {
        InventoryDialog* page = &dialog;
        inventory->ItemsChanged()
            .TakeUntil(closed)
            .Subscribe([this, page, inventory](const engine::rx::Unit&) {
                // Splits the old cards from the new. With 4 cards and one newly stored boost, card
                // 4 gets a full Show, while cards 0 to 3 are already subscribed and only take
                // their entry's new count.
                const size_t before = combinedBoostItems.size();
                addUnmatchedCards(*page);
                const std::vector<Entry> now = inventory->ListItems(StorableItemModel::StorableItemType::BoostItem);
                for (size_t i = before; i < combinedBoostItems.size(); ++i) {
                    combinedBoostItems[i]->Show(boostStream, now, closeStream);
                }
                for (size_t i = 0; i < before; ++i) {
                    for (const Entry& entry : now) {
                        if (combinedBoostItems[i]->TakeEntry(entry)) break;
                    }
                }
                // Only new cards need places; a mere change of counts leaves the page order alone.
                if (combinedBoostItems.size() != before) relocate();
            })
            .AddTo(openSubscriptions);
    }
}

void InventoryManager::relocate() {
    // Rereads the ledger only while the chain on screen is the one this opening was bound to;
    // otherwise the cards would receive another chain's boosts.
    if (BoostItemGroup* current = BoostEnvironments::Current().CurrentLedger(); current && current == ledger && refresh) {
        std::weak_ptr<engine::rx::Subject<BoostList>> target = refresh;
        // One list is enough, because boostStream already follows the ledger's later updates.
        current->BoostOverviewListAsObservable(1)
            .Take(1)
            .TakeUntil(closeStream)
            .Subscribe([target](const BoostList& list) {
                if (auto subject = target.lock()) subject->OnNext(list);
            })
            .AddTo(openSubscriptions);
    }
    // Runs without a ledger too, so newly added cards get their place in any case.
    for (size_t i = 0; i < combinedBoostItems.size(); ++i) combinedBoostItems[i]->SetVisualIndex(static_cast<int32_t>(i));
}

}  // namespace game
