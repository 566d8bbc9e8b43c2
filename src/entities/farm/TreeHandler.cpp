#include "chain/BuildTypes.h"
#include "core/state/DialogTypes.h"
#include "entities/farm/TreeHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericFarm.h"
#include "chain/GenericProductionChain.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/views/TreeModal.h"
#include "entities/views/TreeModalHandler.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "services/events/GameEvent.h"
#include "supervisors/SupervisorBoostControl.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Mode = BuildTypes::BuildMode;
using State = TreeControl::TreeState;
using EventType = GameEvent::EventType;
using Tables = TreeHandler::TreeTables;

struct TreeField {
    const char* name;
    std::array<int32_t, 3> Tables::*table;
    // A level threshold below 0 only offers the tree at every level; the other fields would make
    // it free money, a credit or an instant tree.
    bool mayBeNegative;
};

constexpr TreeField TREE_FIELDS[] = {
    {"growing_time", &Tables::growingTimes, false},
    {"next_tree_threshold_level", &Tables::nextTreeThresholdLevel, true},
    {"instant_grow_bottle_caps", &Tables::instantGrowBottleCaps, false},
    {"tree_price_reference_level", &Tables::treePricesReferenceLevels, false},
};

std::optional<int32_t> WholeNumber(const Json& v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<int32_t>(u);
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<int32_t>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
            return std::nullopt;
        return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

GenericButton* ButtonOf(IconButton* button) {
    return button ? static_cast<GenericButton*>(button->GetTemplateButton()) : nullptr;
}

std::string WholeText(int64_t v) { return std::to_string(v); }

}  // namespace

std::optional<TreeHandler::TreeTables> TreeHandler::ParseTreeTables(std::string_view text, std::string* error) {
    auto refuse = [error](const std::string& why) -> std::optional<TreeTables> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string parseError;
    std::optional<Json> doc = engine::JsonText::Parse<Json>(text, &parseError);
    if (!doc) return refuse(text.empty() ? "no value" : "not JSON: " + parseError);
    if (!doc->is_object()) return refuse("not a JSON object");
    TreeTables read;
    for (int32_t slot = 0; slot < MAX_TREES; ++slot) {
        const std::string entryName = "tree" + std::to_string(slot + 1);
        const auto entry = doc->find(entryName);
        if (entry != doc->end() && !entry->is_object()) return refuse(entryName + " is not an object");
        for (const TreeField& field : TREE_FIELDS) {
            int32_t value = 0;
            if (entry != doc->end()) {
                if (const auto found = entry->find(field.name); found != entry->end()) {
                    const std::optional<int32_t> number = WholeNumber(*found);
                    const std::string where = entryName + "." + field.name;
                    if (!number) return refuse(where + " is not a whole number");
                    if (*number < 0 && !field.mayBeNegative) return refuse(where + " is negative");
                    value = *number;
                }
            }
            (read.*field.table)[static_cast<size_t>(slot)] = value;
        }
    }
    return read;
}

TreeHandler::TreeHandler(const std::string& floorKey, StandardFarmHandler& farm)
    : baseKey(floorKey + ".treeHandler"),
      treeNumber(baseKey + ".treeNumber", 0, false, 0, MAX_TREES),
      stateOfNextTree(baseKey + ".treeState", State::ReadyToBuy, false),
      farm(farm) {}

TreeHandler::~TreeHandler() = default;

float TreeHandler::GetTreeFactor() const { return getTreeFactor(farm.GetEntityNumber(), treeNumber.Value()); }

int32_t TreeHandler::GetNextTreeThresholdLevel() const {
    const int32_t n = treeNumber.Value();
    return n >= 0 && n < MAX_TREES ? tables.nextTreeThresholdLevel[static_cast<size_t>(n)] : 0;
}

int64_t TreeHandler::GetGrowingTime(int32_t slot) const {
    if (slot < 0 || slot >= MAX_TREES || farm.GetEntityNumber() == 0) return 0;
    return tables.growingTimes[static_cast<size_t>(slot)];
}

void TreeHandler::readTreeTables() {
    FRCHandler* frc = FRCHandler::Instance();
    const std::string text = frc ? frc->GetConfigValue(TREES_KEY).StringValue : std::string();
    std::string why;
    if (std::optional<TreeTables> read = ParseTreeTables(text, &why)) {
        tables = *read;
    } else {
        engine::Log::Error(std::string(PARSING_ERROR) + ": " + why + "; the built-in tables stay");
    }
}

// --- lifecycle ---

engine::Task<void> TreeHandler::load() {
    readTreeTables();
    const int64_t growingTime = GetGrowingTime(treeNumber.Value());
    if (growingTimeTicker) {
        // A second load reads what the first one left, not an older save.
        growingTimeTicker->OnSave();
        growingTimeTicker.reset();
    }
    growingTimeTicker = std::make_unique<GameTickerFromSaveGame>(baseKey + ".growingTime", growingTime, false);
    // A shorter growing time from the remote tables also shortens a growth that already runs.
    if (stateOfNextTree.Value() == State::Growing)
        growingTimeTicker->SetValue(std::min(growingTimeTicker->Value(), growingTime));
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> TreeHandler::startRendering(WorldControl*) {
    rendering = true;
    renderSubscriptions.Clear();
    farm.GetBuildModeEnumType()
        .ChangeAsObservable(true)
        .Subscribe([this](const Mode& mode) { onBuildModeChange(mode); })
        .AddTo(renderSubscriptions);
    if (treeNumber.Value() > 0) {
        if (SupervisorBoostControl* boost = farm.GetSupervisorBoostControl()) boost->ShowSupervisor(true);
    } else {
        showWorkers(false);
    }
    setTreeCosts();
    handleTrees(stateOfNextTree.Value());
    if (stateOfNextTree.Value() == State::Growing && growingTimeTicker && growingTimeTicker->Value() <= 0)
        onTreeIsFullyGrown();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> TreeHandler::stopRendering() {
    rendering = false;
    onStopRendering.OnNext(true);
    endModal();
    endTreeState();
    renderSubscriptions.Clear();
    // The views may outlive this handler: they forget its countdown.
    for (int32_t slot = 0; slot < MAX_TREES; ++slot) {
        TreeControl* view = SlotView(slot);
        if (view && view->treeBuildTicker == growingTimeTicker.get()) view->SetTreeBuildTimings(0, nullptr);
    }
    return engine::Task<void>::CompletedTask();
}

void TreeHandler::endTreeState() {
    onTreeChange.OnNext(true);
    ++treeChanges;
    treeStateSubscriptions.Clear();
    modalContentSubscriptions.Clear();
    endNextTreeView();
}

void TreeHandler::endNextTreeView() {
    onModify.OnNext(true);
    ++nextTreeViews;
    nextTreeSubscriptions.Clear();
}

void TreeHandler::endModal() {
    onTreeModalNextClose.OnNext(true);
    modalSubscriptions.Clear();
    modalContentSubscriptions.Clear();
}

// --- the views ---

FarmControl* TreeHandler::View() const { return farm.GetFarmControl(); }

TreeControl* TreeHandler::SlotView(int32_t slot) const {
    FarmControl* view = View();
    return view ? view->GetTreeControl(slot) : nullptr;
}

void TreeHandler::showWorkers(bool shown) {
    if (FarmControl* view = View()) {
        SetActive(view->GetWorkerObject(), shown);
        if (GenericButton* status = view->GetStatusButton()) status->gameObject().SetActive(shown);
    }
    if (SupervisorBoostControl* boost = farm.GetSupervisorBoostControl()) boost->ShowSupervisor(shown);
}

void TreeHandler::onBuildModeChange(Mode mode) {
    if (treeNumber.Value() != 0) return;
    if (mode == Mode::BuildupBasic) {
        // The first tree of a built floor is planted without payment.
        if (stateOfNextTree.Value() == State::Growing) return;
        if (growingTimeTicker) growingTimeTicker->SetValue(GetGrowingTime(0));
        handleTrees(State::Growing);
    } else {
        handleTrees(State::ReadyToBuy);
    }
}

void TreeHandler::handleTrees(State state) {
    endTreeState();
    const int64_t call = treeChanges;
    stateOfNextTree.SetValue(state);
    const int32_t trees = treeNumber.Value();
    for (int32_t slot = 0; slot < MAX_TREES; ++slot) {
        if (TreeControl* view = SlotView(slot))
            view->SetTreeState(slot < trees ? State::FullyGrown : State::NotExisting, true);
    }
    if (trees >= MAX_TREES || !farm.entityModel) return;
    const int32_t threshold = GetNextTreeThresholdLevel();
    engine::rx::Subscription watch = farm.GetEntityLevel()
                                         .ChangeAsObservable(true)
                                         .Where([threshold](const int32_t& level) { return level >= threshold; })
                                         .First()
                                         .Subscribe([this](const int32_t&) { modifyNextTree(); });
    if (call == treeChanges) watch.AddTo(treeStateSubscriptions);
}

void TreeHandler::modifyNextTree() {
    const int32_t slot = treeNumber.Value();
    if (slot >= MAX_TREES || !farm.entityModel || farm.GetEntityLevel().Value() < GetNextTreeThresholdLevel()) return;
    endNextTreeView();
    const int64_t call = nextTreeViews;
    const int64_t changes = treeChanges;
    auto current = [this, call, changes] { return call == nextTreeViews && changes == treeChanges; };
    TreeControl* view = SlotView(slot);
    const int64_t total = GetGrowingTime(slot);
    if (view) {
        view->SetTreeBuildTimings(static_cast<float>(total), growingTimeTicker.get());
        view->SetTreeState(stateOfNextTree.Value(), true);
        if (GenericButton* button = ButtonOf(view->GetTreeButton())) {
            button->ButtonClickAsObservable()
                .Subscribe([this](const ButtonType&) { OpenTreeModal(); })
                .AddTo(nextTreeSubscriptions);
        }
    }
    if (stateOfNextTree.Value() == State::Growing) {
        engine::WeakRef<TreeControl> ref = view;
        if (view) {
            if (IconButton* icon = view->GetTreeButton()) icon->SetIcon(engine::Sprites::Load("Icons/watering_can_icon"));
            if (GenericText* price = view->GetPriceTag()) price->gameObject().SetActive(false);
            if (ProgressbarControl* bar = view->GetProgressbarControl()) {
                bar->SetMinValue(0);
                bar->SetMaxValue(static_cast<float>(total));
                if (growingTimeTicker) bar->SetValue(static_cast<float>(growingTimeTicker->Value()));
            }
        }
        if (!growingTimeTicker) return;
        auto done = std::make_shared<bool>(false);
        engine::rx::Subscription countdown =
            growingTimeTicker->ValueAsObservable(1).Subscribe([this, ref, done](const int64_t& remaining) {
                if (*done) return;
                if (TreeControl* v = ref.get()) {
                    if (ProgressbarControl* bar = v->GetProgressbarControl()) {
                        bar->SetValue(static_cast<float>(remaining));
                        bar->SetText(Calculations::ToTimeString(remaining));
                    }
                }
                if (remaining <= 0) {
                    *done = true;
                    onTreeIsFullyGrown();
                }
            });
        if (current()) countdown.AddTo(nextTreeSubscriptions);
        return;
    }
    if (stateOfNextTree.Value() == State::ReadyToBuy && view) {
        if (IconButton* icon = view->GetTreeButton()) icon->SetIcon(engine::Sprites::Load("Icons/plus_icon"));
        if (GenericText* price = view->GetPriceTag()) price->gameObject().SetActive(true);
        engine::WeakRef<TreeControl> ref = view;
        nextTreePrice.ChangeAsObservable(true)
            .Subscribe([ref](const GigaNumber& price) {
                if (TreeControl* v = ref.get()) v->SetPriceText(price.ToString());
            })
            .AddTo(nextTreeSubscriptions);
    }
}

// --- prices ---

void TreeHandler::setTreeCosts() {
    const int32_t slot = treeNumber.Value();
    if (slot >= MAX_TREES || slot < 0) return;
    instantGrowPriceBottleCaps.SetValue(tables.instantGrowBottleCaps[static_cast<size_t>(slot)]);
    const BalancingHandler* balancing = BalancingHandler::Instance();
    if (!balancing) return;
    nextTreePrice.SetValue(balancing->GetUpgradeCosts(ProductiveEntityModel::ProductiveType::StandardFarm,
                                                      farm.GetEntityNumber(), 1,
                                                      tables.treePricesReferenceLevels[static_cast<size_t>(slot)]));
}

void TreeHandler::updateBottleCapsPrice(const GigaNumber& idleIncome) {
    const Calculations::DynamicPrice price = Calculations::CalculateDynamicBottleCapsPrice(
        nextTreePrice.Value(), idleIncome, MIN_BOTTLE_CAPS, MAX_BOTTLE_CAPS, BOTTLE_CAPS_PER_HOUR);
    enableNextTreePurchaseBottleCaps.SetValue(price.purchasableWithBottleCaps);
    nextTreePriceBottleCaps.SetValue(price.price);
}

std::string TreeHandler::ItemText() const {
    return "Farm" + std::to_string(farm.GetEntityNumber()) + "_Tree" + std::to_string(treeNumber.Value() + 1);
}

// --- planting and growing ---

void TreeHandler::onBuyNewTreeWithCash() {
    if (treeNumber.Value() >= MAX_TREES) return;
    MoneyCounter* cash = EntityEnvironments::Current().WorldCash(farm.pcId);
    if (!cash || !cash->SpendMoney(EventType::MoneySpendingNewTree, nextTreePrice.Value(), ItemText(), farm.pcId))
        return;
    if (growingTimeTicker) growingTimeTicker->SetValue(GetGrowingTime(treeNumber.Value()));
    handleTrees(State::Growing);
}

void TreeHandler::onBuyNewTreeWithBottleCaps() {
    if (treeNumber.Value() >= MAX_TREES) return;
    SupercashCounter* caps = EntityEnvironments::Current().Supercash();
    if (!caps || !caps->SpendSupercash(EventType::SupercashSpendingNewTree, nextTreePriceBottleCaps, ItemText()))
        return;
    if (growingTimeTicker) growingTimeTicker->SetValue(GetGrowingTime(treeNumber.Value()));
    handleTrees(State::Growing);
}

void TreeHandler::onSkipGrowingTimeByAd() {
    using Context = AdManager::AdContext;
    const int32_t slot = treeNumber.Value();
    const Context context = slot == 0   ? Context::AdBoostTreeGrow_1
                            : slot == 1 ? Context::AdBoostTreeGrow_2
                                        : Context::AdBoostTreeGrow_3;
    std::weak_ptr<const bool> token = alive;
    BuildSlotEnvironments::Current().WatchAd(
        [this, token, slot](bool watched) {
            if (token.expired()) return;
            onSkipGrowingAdWatched(watched, slot);
        },
        context);
}

void TreeHandler::onSkipGrowingAdWatched(bool watched, int32_t slot) {
    // The countdown may have completed this tree while the ad played, or the floor may no longer be
    // shown: only the tree the ad was watched for, still growing on a shown floor, is finished.
    if (!watched || !rendering || stateOfNextTree.Value() != State::Growing || treeNumber.Value() != slot) return;
    onTreeIsFullyGrown();
}

void TreeHandler::onSkipGrowingTimeByBottleCaps() {
    SupercashCounter* caps = EntityEnvironments::Current().Supercash();
    if (!caps || !caps->SpendSupercash(EventType::SupercashSpendingTreeGrowth, instantGrowPriceBottleCaps, ItemText()))
        return;
    onTreeIsFullyGrown();
}

void TreeHandler::onTreeIsFullyGrown() {
    showWorkers(true);
    endTreeState();
    if (growingTimeTicker) growingTimeTicker->SetValue(0);
    onTreeModalClose();
    if (treeNumber.Value() + 1 > MAX_TREES) return;
    treeNumber.SetValue(treeNumber.Value() + 1);
    if (farm.entityModel) farm.UpdateParameters(false);
    handleTrees(State::ReadyToBuy);
    setTreeCosts();
}

// --- the dialog ---

void TreeHandler::OpenTreeModal() {
    TreeModalHandler* handler = TreeModalHandler::Instance();
    TreeModal* modal = handler ? handler->GetTreeModal() : nullptr;
    if (!modal) return;
    endModal();
    modal->InitTreeSkin(GenericProductionChain::TranslatePcThemeToWorldSkin(farm.pcId.pcTheme));
    if (ModalStateHelper* helper = modal->modalStateHelper.get()) {
        helper->modalState.AsObservable()
            .Where([](const ModalStateHelper::ModalState& s) { return s == ModalStateHelper::ModalState::COMPLETELY_OPEN; })
            .Subscribe([this](const ModalStateHelper::ModalState&) { onModalOpen(); })
            .AddTo(modalSubscriptions);
    }
    std::weak_ptr<const bool> token = alive;
    modalOpen = true;
    if (ModalHandler* modals = ModalHandler::Instance()) {
        modals->OpenModal(modal, {}, [this, token](DialogTypes::CloseType) {
            if (!token.expired()) onTreeModalClose();
        });
    }
}

void TreeHandler::onTreeModalClose() {
    const bool opened = modalOpen;
    modalOpen = false;
    endModal();
    // Only the dialog this floor opened: another floor's tree does not close it.
    if (!opened) return;
    TreeModalHandler* handler = TreeModalHandler::InstanceIfExists();
    if (TreeModal* modal = handler ? handler->GetTreeModal() : nullptr) modal->Close();
}

void TreeHandler::onModalOpen() {
    TreeModalHandler* handler = TreeModalHandler::InstanceIfExists();
    TreeModal* modal = handler ? handler->GetTreeModal() : nullptr;
    if (!modal || !rendering) return;
    if (TreeControl* picture = modal->GetTree()) picture->SetTreeState(State::Preview, true);
    stateOfNextTree.ChangeAsObservable(true)
        .Subscribe([this](const State& state) { handleTreeModalSubscriptions(state); })
        .AddTo(modalSubscriptions);
}

void TreeHandler::handleTreeModalSubscriptions(State state) {
    TreeModalHandler* handler = TreeModalHandler::InstanceIfExists();
    TreeModal* modal = handler ? handler->GetTreeModal() : nullptr;
    if (!modal) return;
    modalContentSubscriptions.Clear();
    engine::rx::Subscriptions& bag = modalContentSubscriptions;
    Translator& translator = Translator::Instance();
    const int32_t trees = treeNumber.Value();
    if (trees > 0) {
        modal->SetPerformanceIncrease(translator.T("Additional yield"),
                                      "+ " + Calculations::ToLimitedString(100.0f / static_cast<float>(trees), 0) + "%");
    } else {
        GigaNumber performance;
        if (const BalancingHandler* balancing = BalancingHandler::Instance(); balancing && farm.entityModel)
            performance = balancing->GetPerformance(*farm.entityModel) / GigaNumber(3.0);
        modal->SetPerformanceIncrease(translator.T("Estimated Performance"), performance.ToString() + "/s");
    }
    IconTextButton* right = modal->GetRightButton();
    IconTextButton* left = modal->GetLeftButton();
    TemplateButton* rightButton = right ? right->GetTemplateButton() : nullptr;
    TemplateButton* leftButton = left ? left->GetTemplateButton() : nullptr;
    TreeControl* picture = modal->GetTree();
    ProgressbarControl* bar = modal->GetProgressBar();
    engine::WeakRef<IconTextButton> rightRef = right, leftRef = left;
    engine::WeakRef<ProgressbarControl> barRef = bar;
    auto showLeft = [leftRef](bool shown) {
        if (IconTextButton* b = leftRef.get()) b->gameObject().SetActive(shown);
    };
    switch (state) {
        case State::ReadyToBuy: {
            modal->SetHeadline("Plant a new tree");
            if (picture) {
                picture->gameObject().SetActive(true);
                picture->SetTreeState(State::ReadyToBuy, false);
            }
            modal->SetInfoText(translator.T("Plant tree") + " " + std::to_string(trees + 1) + "/" +
                               std::to_string(MAX_TREES));
            modal->ShowWaterinCan(false);
            if (bar) bar->gameObject().SetActive(false);
            if (right) right->SetIcon(modal->cashIcon);
            if (rightButton) {
                rightButton->SetButtonType(ButtonType::BuyWithCash);
                rightButton->ButtonClickAsObservable()
                    .Subscribe([this](const ButtonType&) { onBuyNewTreeWithCash(); })
                    .AddTo(bag);
            }
            nextTreePrice.ChangeAsObservable(true)
                .Subscribe([rightRef](const GigaNumber& price) {
                    if (IconTextButton* b = rightRef.get()) b->SetText(price.ToString());
                })
                .AddTo(bag);
            if (MoneyCounter* cash = EntityEnvironments::Current().WorldCash(farm.pcId)) {
                engine::WeakRef<TemplateButton> buttonRef = rightButton;
                cash->ChangeAsObservable(true)
                    .Subscribe([this, buttonRef](const GigaNumber& balance) {
                        if (TemplateButton* b = buttonRef.get()) b->SetButtonInteractable(balance >= nextTreePrice.Value());
                    })
                    .AddTo(bag);
            }
            if (left) left->SetIcon(modal->bottleCapsIcon);
            if (LargeNumber* income = BuildSlotEnvironments::Current().WorldIdleIncome(farm.pcId)) {
                income->ChangeAsObservable(true)
                    .Subscribe([this](const GigaNumber& v) { updateBottleCapsPrice(v); })
                    .AddTo(bag);
            } else {
                updateBottleCapsPrice(GigaNumber());
            }
            nextTreePriceBottleCaps.ChangeAsObservable(true)
                .Subscribe([leftRef](const int64_t& price) {
                    if (IconTextButton* b = leftRef.get()) b->SetText(WholeText(price));
                })
                .AddTo(bag);
            enableNextTreePurchaseBottleCaps.ChangeAsObservable(true)
                .Subscribe([showLeft](const bool& shown) { showLeft(shown); })
                .AddTo(bag);
            if (leftButton) {
                leftButton->ButtonClickAsObservable()
                    .Subscribe([this](const ButtonType&) { onBuyNewTreeWithBottleCaps(); })
                    .AddTo(bag);
            }
            break;
        }
        case State::Growing: {
            modal->SetHeadline("Grow your tree");
            const int64_t total = GetGrowingTime(trees);
            if (picture) {
                picture->gameObject().SetActive(true);
                picture->SetTreeBuildTimings(static_cast<float>(total), growingTimeTicker.get());
                picture->SetTreeState(State::Growing, false);
            }
            modal->SetInfoText(translator.T("Do you want to fertilize to speed up the growth?"));
            modal->ShowWaterinCan(true);
            if (bar) {
                bar->gameObject().SetActive(true);
                bar->SetMinValue(0);
                bar->SetMaxValue(static_cast<float>(total));
            }
            if (growingTimeTicker) {
                growingTimeTicker->ValueAsObservable(1)
                    .Subscribe([barRef](const int64_t& remaining) {
                        if (ProgressbarControl* b = barRef.get()) {
                            b->SetValue(static_cast<float>(remaining));
                            b->SetText(Calculations::ToTimeString(remaining));
                        }
                    })
                    .AddTo(bag);
            }
            if (rightButton) {
                rightButton->SetButtonType(ButtonType::TreeGrowthAd);
                rightButton->SetButtonInteractable(true);
            }
            const Bool* vip = BuildSlotEnvironments::Current().PermanentVip();
            if (vip && vip->Value()) {
                if (right) {
                    right->SetIcon(modal->vipIcon);
                    right->SetText(translator.T("Unlock"));
                }
                if (rightButton) {
                    rightButton->ButtonClickAsObservable()
                        .Subscribe([this](const ButtonType&) { onTreeIsFullyGrown(); })
                        .AddTo(bag);
                }
            } else {
                if (right) {
                    right->SetIcon(modal->adIcon);
                    right->SetText(translator.T("Watch Ad"));
                }
                using Context = AdManager::AdContext;
                const Context context = trees == 0   ? Context::AdBoostTreeGrow_1
                                        : trees == 1 ? Context::AdBoostTreeGrow_2
                                                     : Context::AdBoostTreeGrow_3;
                if (auto info = BuildSlotEnvironments::Current().AdInfo(context)) {
                    engine::WeakRef<TemplateButton> buttonRef = rightButton;
                    info->Subscribe([buttonRef](const AdLimitHandler::AdInformation& i) {
                            if (TemplateButton* b = buttonRef.get())
                                b->SetButtonInteractable(i.adState == AdLimitHandler::AdState::AdCanShow);
                        })
                        .AddTo(bag);
                }
                if (rightButton) {
                    rightButton->ButtonClickAsObservable()
                        .Subscribe([this](const ButtonType&) { onSkipGrowingTimeByAd(); })
                        .AddTo(bag);
                }
            }
            if (left) left->SetIcon(modal->bottleCapsIcon);
            showLeft(true);
            instantGrowPriceBottleCaps.ChangeAsObservable(true)
                .Subscribe([leftRef](const int64_t& price) {
                    if (IconTextButton* b = leftRef.get()) b->SetText(WholeText(price));
                })
                .AddTo(bag);
            if (leftButton) {
                leftButton->ButtonClickAsObservable()
                    .Subscribe([this](const ButtonType&) { onSkipGrowingTimeByBottleCaps(); })
                    .AddTo(bag);
            }
            break;
        }
        default: {
            if (picture) picture->SetTreeState(State::FullyGrown, false);
            modal->SetInfoText(translator.T("Tree is fully grown"));
            modal->ShowWaterinCan(false);
            if (right) right->SetIcon(modal->checkIcon);
            if (rightButton) {
                rightButton->SetButtonInteractable(true);
                rightButton->ButtonClickAsObservable()
                    .Subscribe([this](const ButtonType&) { onTreeModalClose(); })
                    .AddTo(bag);
            }
            showLeft(false);
            break;
        }
    }
}

}  // namespace game
