/*
 * Connects what a tree handler publishes to the tree slots of one floor view. BindTo puts its
 * subscriptions into the caller's bag, while those of the next tree's slot live in a second,
 * shorter-lived bag that onModify empties and ShowNextTree fills again. The subscriptions reach
 * view objects through weak references but the handler through a plain one, so they have to end
 * before the handler does. Unbind separately takes the handler's countdown out of the slots.
 */
#include "entities/views/TreeBinding.h"

#include <memory>

#include "core/values/Calculations.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "entities/farm/TreeHandler.h"
#include "entities/views/TreeControl.h"
#include "entities/views/TreeModal.h"
#include "entities/views/TreeModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/views/ChainPartViews.h"

namespace game {
namespace {

using State = TreeControl::TreeState;

// The cast is unchecked: the icon button's template button has to be a GenericButton. A null
// button gives null, which the caller tests.
GenericButton* ButtonOf(IconButton* button) {
    return button ? static_cast<GenericButton*>(button->GetTemplateButton()) : nullptr;
}

// The next tree's slot view while the handler shows it there; ended on the handler's onModify.
void ShowNextTree(TreeHandler& trees, TreeControl* view, const TreeHandler::NextTreeShown& next,
                  engine::rx::Subscriptions& bag) {
    if (!view) return;
    const float total = static_cast<float>(next.growingSeconds);
    view->SetTreeBuildTimings(total, trees.GetGrowingTimeTicker());
    // The timings have to be set before the state, because SetTreeState reads them at once to
    // choose between the growing and the preview picture.
    view->SetTreeState(next.state, true);
    if (GenericButton* button = ButtonOf(view->GetTreeButton())) {
        button->ButtonClickAsObservable().Subscribe([&trees](const ButtonType&) { trees.OpenTreeModal(); }).AddTo(bag);
    }
    engine::WeakRef<TreeControl> ref = view;
    if (next.state == State::Growing) {
        if (IconButton* icon = view->GetTreeButton()) icon->SetIcon(engine::Sprites::Load("Icons/watering_can_icon"));
        if (GenericText* price = view->GetPriceTag()) price->gameObject().SetActive(false);
        if (ProgressbarControl* bar = view->GetProgressbarControl()) {
            bar->SetMinValue(0);
            bar->SetMaxValue(total);
            // Shows the present remaining time without waiting for the next countdown event.
            if (const GameTicker* ticker = trees.GetGrowingTimeTicker()) bar->SetValue(static_cast<float>(ticker->Value()));
        }
        trees.onNextTreeCountdown.AsObservable()
            .Subscribe([ref](const int64_t& remaining) {
                TreeControl* v = ref.get();
                if (ProgressbarControl* bar = v ? v->GetProgressbarControl() : nullptr) {
                    bar->SetValue(static_cast<float>(remaining));
                    bar->SetText(Calculations::ToTimeString(remaining));
                }
            })
            .AddTo(bag);
        return;
    }
    if (next.state == State::ReadyToBuy) {
        if (IconButton* icon = view->GetTreeButton()) icon->SetIcon(engine::Sprites::Load("Icons/plus_icon"));
        if (GenericText* price = view->GetPriceTag()) price->gameObject().SetActive(true);
        trees.GetNextTreePrice()
            .ChangeAsObservable(true)
            .Subscribe([ref](const GigaNumber& price) {
                if (TreeControl* v = ref.get()) v->SetPriceText(price.ToString());
            })
            .AddTo(bag);
    }
}

}  // namespace

void TreeBinding::BindTo(TreeHandler& trees, FarmControl& view, engine::rx::Subscriptions& bag) {
    engine::WeakRef<FarmControl> viewRef = &view;
    // With grown = 2, slots 0 and 1 become FullyGrown and all from slot 2 on NotExisting. That
    // also hides a next tree shown in one of those slots, so onNextTreeShown has to follow this
    // event, not precede it.
    trees.onGrownTreesShown.AsObservable()
        .Subscribe([viewRef](const int32_t& grown) {
            FarmControl* v = viewRef.get();
            for (int32_t slot = 0; v && slot < TreeHandler::MAX_TREES; ++slot) {
                if (TreeControl* tree = v->GetTreeControl(slot))
                    tree->SetTreeState(slot < grown ? State::FullyGrown : State::NotExisting, true);
            }
        })
        .AddTo(bag);
    // Shared by the two handlers below, so it outlives this call. ShowNextTree only adds to it;
    // without the Clear on onModify, showing a next tree twice would leave two click handlers on
    // the button.
    auto nextTree = std::make_shared<engine::rx::Subscriptions>();
    trees.onModify.AsObservable().Subscribe([nextTree](const bool&) { nextTree->Clear(); }).AddTo(bag);
    trees.onNextTreeShown.AsObservable()
        .Subscribe([&trees, viewRef, nextTree](const TreeHandler::NextTreeShown& next) {
            FarmControl* v = viewRef.get();
            ShowNextTree(trees, v ? v->GetTreeControl(next.slot) : nullptr, next, *nextTree);
        })
        .AddTo(bag);
    trees.onWorkersShown.AsObservable()
        .Subscribe([viewRef](const bool& shown) {
            FarmControl* v = viewRef.get();
            if (!v) return;
            if (engine::GameObject* workers = v->GetWorkerObject()) workers->SetActive(shown);
            if (GenericButton* status = v->GetStatusButton()) status->gameObject().SetActive(shown);
        })
        .AddTo(bag);
    trees.onOpenTreeModal.AsObservable()
        .Subscribe([&trees](const bool&) {
            TreeModalHandler::Instance()->OpenFor(trees);
        })
        .AddTo(bag);
    trees.onCloseTreeModal.AsObservable()
        .Subscribe([](const bool&) {
            // Unlike opening, closing accepts that there is no handler or no dialog and then does
            // nothing.
            TreeModalHandler* dialogs = TreeModalHandler::InstanceIfExists();
            if (TreeModal* modal = dialogs ? dialogs->GetTreeModal() : nullptr) modal->Close();
        })
        .AddTo(bag);
}

// Reads the handler's ticker, so it has to run while the handler still lives. The comparison
// spares a slot that already follows another handler's countdown. With 0 and null as timings, a
// later Growing state falls back to the preview picture.
void TreeBinding::Unbind(const TreeHandler& trees, FarmControl& view) {
    for (int32_t slot = 0; slot < TreeHandler::MAX_TREES; ++slot) {
        TreeControl* tree = view.GetTreeControl(slot);
        if (tree && tree->treeBuildTicker == trees.GetGrowingTimeTicker()) tree->SetTreeBuildTimings(0, nullptr);
    }
}

}  // namespace game
