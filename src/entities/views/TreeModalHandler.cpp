/*
 * Runs the one tree dialog for whichever floor asks for it. OnLoaded creates the dialog, OpenFor
 * ties it to a floor's trees and opens it, and ShowState fills it once it is completely open and
 * again as the next tree's state changes. Two bags hold the subscriptions: dialog for the time the
 * floor has the dialog, content for the state on display. Taps go back to the tree handler, which
 * is held by plain reference, so callbacks from the scene's widgets test its lifetime token first.
 */
#include "entities/views/TreeModalHandler.h"

#include <string>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericFarm.h"
#include "chain/GenericProductionChain.h"
#include "core/state/ServiceCalls.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/farm/TreeHandler.h"
#include "entities/views/TreeControl.h"
#include "entities/views/TreeModal.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/ModalStateHelper.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using State = TreeControl::TreeState;

std::string WholeText(int64_t v) { return std::to_string(v); }

}  // namespace

TreeModal* TreeModalHandler::GetTreeModal() const { return treeModal.get(); }

void TreeModalHandler::OnLoaded() {
    ServiceCalls::Record("TreeModalHandler.OnLoaded");
    LoadedGameObject* registry = LoadedGameObject::Instance();
    // A missing registry, collection or template all end in the same error below. treeModal then
    // stays empty and OpenFor returns without opening anything.
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    TreeModal* modal = collection ? collection->Create<TreeModal>(&ModalCollection::treeModal) : nullptr;
    if (!modal) {
        engine::Log::Error("[TreeModalHandler] no tree dialog template");
        return;
    }
    treeModal = modal;
    modal->SetHeadline("Plant a new tree");
    // The value is only a placeholder; ShowState sets label and value from the number of trees.
    modal->SetPerformanceIncrease(Translator::Instance().T("Additional yield"), "");
}

void TreeModalHandler::OpenFor(TreeHandler& trees) {
    TreeModal* modal = GetTreeModal();
    if (!modal) return;
    // The floor that had the dialog before lets go of it.
    dialog.Clear();
    // The content bag has to go too: its click handlers still point to the previous floor's trees.
    content.Clear();
    modal->InitTreeSkin(GenericProductionChain::TranslatePcThemeToWorldSkin(trees.GetFarm().pcId.pcTheme));
    // The scene's dialog and buttons may outlive the floor's trees.
    std::weak_ptr<const bool> token = trees.Lifetime();
    // The dialog bag is cleared last because the subscription running this code is itself in that
    // bag.
    trees.onTreeModalNextClose.AsObservable()
        .Subscribe([this](const bool&) {
            content.Clear();
            dialog.Clear();
        })
        .AddTo(dialog);
    // Ends the taps, prices and countdown of the old state; ShowState subscribes anew when it next
    // runs.
    trees.onTreeChange.AsObservable().Subscribe([this](const bool&) { content.Clear(); }).AddTo(dialog);
    if (ModalStateHelper* helper = modal->modalStateHelper.get()) {
        helper->modalState.AsObservable()
            .Where([](const ModalStateHelper::ModalState& s) { return s == ModalStateHelper::ModalState::COMPLETELY_OPEN; })
            .Subscribe([this, &trees, token](const ModalStateHelper::ModalState&) {
                TreeModal* m = GetTreeModal();
                // The order matters: the token is tested first, and the trees are touched only if
                // it has not expired.
                if (token.expired() || !m || !trees.IsRendering()) return;
                // Settles which of the picture's objects show: the tree on, its shape and its own
                // bar off. ShowState later passes false and so keeps this arrangement.
                if (TreeControl* picture = m->GetTree()) picture->SetTreeState(State::Preview, true);
                trees.stateOfNextTree.ChangeAsObservable(true)
                    .Subscribe([this, &trees](const State&) {
                        // The published value is ignored, since ShowState asks the trees for the
                        // state itself.
                        if (TreeModal* shown = GetTreeModal()) ShowState(trees, *shown);
                    })
                    .AddTo(dialog);
                trees.OnTreeModalShown();
            })
            .AddTo(dialog);
    }
    // Opening comes after the subscriptions, so that the change to COMPLETELY_OPEN cannot pass
    // before anyone listens.
    if (ModalHandler* modals = ModalHandler::Instance()) {
        // This callback is in neither bag, so clearing them does not cancel it; the token keeps it
        // from calling trees that are gone.
        modals->OpenModal(modal, {}, [&trees, token](ModalControl::CloseType) {
            if (!token.expired()) trees.onTreeModalClose();
        });
    }
}

void TreeModalHandler::ShowState(TreeHandler& trees, TreeModal& modal) {
    // The same two buttons serve every state. Without this, a right button last used for buying
    // would still buy when tapped to speed up the growth.
    content.Clear();
    engine::rx::Subscriptions& bag = content;
    std::weak_ptr<const bool> token = trees.Lifetime();
    const State state = trees.GetStateOfNextTree();
    StandardFarmHandler& farm = trees.GetFarm();
    Translator& translator = Translator::Instance();
    const int32_t count = trees.GetTreeCount();
    // One more tree beside count equal ones adds 1/count of the present yield: 100% for one tree,
    // 50% for two, about 33% for three. Zero trees have to take the other branch because count is
    // the divisor.
    if (count > 0) {
        modal.SetPerformanceIncrease(translator.T("Additional yield"),
                                     "+ " + Calculations::ToLimitedString(100.0f / static_cast<float>(count), 0) + "%");
    } else {
        GigaNumber performance;
        // Without balancing or an entity model the default-constructed number is shown.
        if (const BalancingHandler* balancing = BalancingHandler::Instance(); balancing && farm.entityModel)
            performance = balancing->GetPerformance(*farm.entityModel) / GigaNumber(3.0);
        modal.SetPerformanceIncrease(translator.T("Estimated Performance"), performance.ToString() + "/s");
    }
    IconTextButton* right = modal.GetRightButton();
    IconTextButton* left = modal.GetLeftButton();
    TemplateButton* rightButton = right ? right->GetTemplateButton() : nullptr;
    TemplateButton* leftButton = left ? left->GetTemplateButton() : nullptr;
    TreeControl* picture = modal.GetTree();
    ProgressbarControl* bar = modal.GetProgressBar();
    // The subscriptions below may fire after a widget is gone, so they keep weak references
    // instead of these pointers.
    engine::WeakRef<IconTextButton> rightRef = right, leftRef = left;
    engine::WeakRef<ProgressbarControl> barRef = bar;
    auto showLeft = [leftRef](bool shown) {
        if (IconTextButton* b = leftRef.get()) b->gameObject().SetActive(shown);
    };
    // A tap reaches the trees only while they live.
    auto tap = [&trees, token](void (TreeHandler::*operation)()) {
        // The token and the member pointer are copied, so the returned click handler still works
        // after ShowState has ended. Only the trees are held by reference, hence the test before
        // the call.
        return [&trees, token, operation](const ButtonType&) {
            if (!token.expired()) (trees.*operation)();
        };
    };
    switch (state) {
        case State::ReadyToBuy: {
            modal.SetHeadline("Plant a new tree");
            if (picture) {
                picture->gameObject().SetActive(true);
                // False keeps the shape hidden, which a ReadyToBuy slot on the floor would show.
                picture->SetTreeState(State::ReadyToBuy, false);
            }
            // Counts the tree about to be planted: with one tree there, the text names number 2.
            modal.SetInfoText(translator.T("Plant tree") + " " + std::to_string(count + 1) + "/" +
                              std::to_string(TreeHandler::MAX_TREES));
            modal.ShowWaterinCan(false);
            // The bar may still be showing from a growing tree.
            if (bar) bar->gameObject().SetActive(false);
            if (right) right->SetIcon(modal.cashIcon);
            if (rightButton) {
                rightButton->SetButtonType(ButtonType::BuyWithCash);
                rightButton->ButtonClickAsObservable().Subscribe(tap(&TreeHandler::onBuyNewTreeWithCash)).AddTo(bag);
            }
            trees.GetNextTreePrice()
                .ChangeAsObservable(true)
                .Subscribe([rightRef](const GigaNumber& price) {
                    if (IconTextButton* b = rightRef.get()) b->SetText(price.ToString());
                })
                .AddTo(bag);
            if (MoneyCounter* cash = EntityEnvironments::Current().WorldCash(farm.pcId)) {
                engine::WeakRef<TemplateButton> buttonRef = rightButton;
                cash->ChangeAsObservable(true)
                    .Subscribe([&trees, token, buttonRef](const GigaNumber& balance) {
                        TemplateButton* b = buttonRef.get();
                        // At a price of 500, a balance of 499 disables the button and 500 enables
                        // it. The price is read afresh at each change of the balance.
                        if (b && !token.expired()) b->SetButtonInteractable(balance >= trees.GetNextTreePrice().Value());
                    })
                    .AddTo(bag);
            }
            if (left) left->SetIcon(modal.bottleCapsIcon);
            trees.nextTreePriceBottleCaps.ChangeAsObservable(true)
                .Subscribe([leftRef](const int64_t& price) {
                    if (IconTextButton* b = leftRef.get()) b->SetText(WholeText(price));
                })
                .AddTo(bag);
            // The left button is visible only while this purchase is enabled, so its visibility
            // follows the value and is not set once.
            trees.enableNextTreePurchaseBottleCaps.ChangeAsObservable(true)
                .Subscribe([showLeft](const bool& shown) { showLeft(shown); })
                .AddTo(bag);
            if (leftButton)
                leftButton->ButtonClickAsObservable().Subscribe(tap(&TreeHandler::onBuyNewTreeWithBottleCaps)).AddTo(bag);
            break;
        }
        case State::Growing: {
            modal.SetHeadline("Grow your tree");
            // The count also serves as the zero-based index of the growing tree: 0 stands for the
            // first one.
            const int64_t total = trees.GetGrowingTime(count);
            GameTickerFromSaveGame* ticker = trees.GetGrowingTimeTicker();
            if (picture) {
                picture->gameObject().SetActive(true);
                // Has to precede SetTreeState, which works out the growing clip's speed and offset
                // from these timings.
                picture->SetTreeBuildTimings(static_cast<float>(total), ticker);
                picture->SetTreeState(State::Growing, false);
            }
            modal.SetInfoText(translator.T("Do you want to fertilize to speed up the growth?"));
            modal.ShowWaterinCan(true);
            if (bar) {
                bar->gameObject().SetActive(true);
                // The bar runs from the total down to 0, as it shows the time remaining. With 150
                // of 600 seconds left its value is 150, while the picture starts at 0.75 of its
                // growth.
                bar->SetMinValue(0);
                bar->SetMaxValue(static_cast<float>(total));
            }
            if (ticker) {
                ticker->ValueAsObservable(1)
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
                // The buying state may have left the button disabled for lack of cash.
                rightButton->SetButtonInteractable(true);
            }
            const Bool* vip = BuildSlotEnvironments::Current().PermanentVip();
            // Read once per ShowState: the choice between skipping as VIP and by ad holds until
            // the content is built again.
            if (vip && vip->Value()) {
                if (right) {
                    right->SetIcon(modal.vipIcon);
                    right->SetText(translator.T("Unlock"));
                }
                if (rightButton)
                    rightButton->ButtonClickAsObservable().Subscribe(tap(&TreeHandler::onSkipGrowingTimeByVip)).AddTo(bag);
            } else {
                if (right) {
                    right->SetIcon(modal.adIcon);
                    right->SetText(translator.T("Watch Ad"));
                }
                using Context = AdManager::AdContext;
                // Counts 0 and 1 have their own contexts; 2 and anything above share the third.
                const Context context = count == 0   ? Context::AdBoostTreeGrow_1
                                        : count == 1 ? Context::AdBoostTreeGrow_2
                                                     : Context::AdBoostTreeGrow_3;
                // When no information exists for the context, the button stays enabled as set
                // above. Otherwise it is enabled only in the AdCanShow state.
                if (auto info = BuildSlotEnvironments::Current().AdInfo(context)) {
                    engine::WeakRef<TemplateButton> buttonRef = rightButton;
                    info->Subscribe([buttonRef](const AdLimitHandler::AdInformation& i) {
                            if (TemplateButton* b = buttonRef.get())
                                b->SetButtonInteractable(i.adState == AdLimitHandler::AdState::AdCanShow);
                        })
                        .AddTo(bag);
                }
                if (rightButton)
                    rightButton->ButtonClickAsObservable().Subscribe(tap(&TreeHandler::onSkipGrowingTimeByAd)).AddTo(bag);
            }
            if (left) left->SetIcon(modal.bottleCapsIcon);
            // The buying state may have hidden the button.
            showLeft(true);
            trees.instantGrowPriceBottleCaps.ChangeAsObservable(true)
                .Subscribe([leftRef](const int64_t& price) {
                    if (IconTextButton* b = leftRef.get()) b->SetText(WholeText(price));
                })
                .AddTo(bag);
            if (leftButton)
                leftButton->ButtonClickAsObservable().Subscribe(tap(&TreeHandler::onSkipGrowingTimeByBottleCaps)).AddTo(bag);
            break;
        }
        // Takes each state other than ReadyToBuy and Growing, and presents it as fully grown.
        default: {
            // Even with false, SetTreeState shows the tree object for FullyGrown.
            if (picture) picture->SetTreeState(State::FullyGrown, false);
            modal.SetInfoText(translator.T("Tree is fully grown"));
            modal.ShowWaterinCan(false);
            if (right) right->SetIcon(modal.checkIcon);
            if (rightButton) {
                rightButton->SetButtonInteractable(true);
                // The right button now only confirms: it calls the same handler method as closing
                // the dialog does.
                rightButton->ButtonClickAsObservable().Subscribe(tap(&TreeHandler::onTreeModalClose)).AddTo(bag);
            }
            showLeft(false);
            break;
        }
    }
}

}  // namespace game
