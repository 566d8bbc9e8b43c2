/*
 * Lays out the inventory dialog and opens it on request. OnLoaded creates the modal from the
 * registry's collection, keeps a weak reference to it and installs the hook the heads-up display
 * calls. Open then passes the modal to the inventory, which shows its cards there, and gives it to
 * the modal handler. AddItemCard and SetCardIndex work on the grid that Template builds, so they
 * have no effect on a card once that grid is gone.
 */
#include "economy/views/InventoryModal.h"

#include "core/state/GameState.h"
#include "economy/items/ItemCard.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

// Two columns of full-size cards, scaled so that three rows fit under the headline.
constexpr engine::Vector2 PANEL_SIZE{800, 1400};
constexpr engine::Vector2 CELL_SIZE{320, 500};
constexpr engine::Vector2 CELL_SPACING{20, 20};
// Three rows are 3 * 500 + 2 * 20 = 1540 high, or about 1109 scaled; below PAGE_TOP they end near
// 1329 of the panel's 1400.
constexpr float PAGE_SCALE = 0.72f;
// The counters sit between the headline and the cards.
constexpr float PAGE_TOP = 220;
constexpr float COUNTER_Y = 550;

}  // namespace

void InventoryModal::AddItemCard(ItemCard& card) {
    engine::GameObject* grid = page.get();
    if (!grid) return;
    card.gameObject().SetParent(grid, false);
    card.gameObject().SetActive(true);
}

void InventoryModal::SetCardIndex(ItemCard& card, int32_t index) {
    // A card that sits under another parent keeps its order there.
    if (card.gameObject().Parent() == page.get()) card.gameObject().SetSiblingIndex(index);
}

engine::Prefab InventoryModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.panelSprite = "Modals/fullscreen_background";
    return StandardModalBuilder::Template<InventoryModal>(
        "inventoryModal", frame, [](InventoryModal& modal, ModalFrame& layout) {
            // Over the heads-up display, as the bottom bar that opens it.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            engine::GameObject* parent = layout.panel ? layout.panel : &modal.gameObject();
            const float width = 2 * CELL_SIZE.x + CELL_SPACING.x;
            const float height = 3 * CELL_SIZE.y + 2 * CELL_SPACING.y;
            engine::GameObject& grid = widgets::AddSized(*parent, "Page", {width, height}, {0.5f, 1.0f});
            engine::RectTransform& rect = engine::RectTransform::Of(grid);
            // Scaling shrinks the grid towards its pivot, so with the pivot at the top its upper
            // edge stays PAGE_TOP below the panel's edge.
            rect.SetPivot({0.5f, 1.0f});
            rect.SetAnchoredPosition({0, -PAGE_TOP});
            grid.transform().localScale = engine::Vector3{PAGE_SCALE, PAGE_SCALE, 1};
            auto* cells = grid.AddComponent<engine::GridLayoutGroup>();
            cells->cellSize = CELL_SIZE;
            cells->spacing = CELL_SPACING;
            cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            cells->SetConstraintCount(2);
            modal.page = &grid;
            modal.pages.emplace_back(&grid);
            DarkProductOverviewModal::BuildFrame(modal, *parent, COUNTER_Y, {});
        });
}

void InventoryModal::Start() {
    DarkProductOverviewModal::Start();
    // One flag for the single entry that Template puts in pages, set before resetPages runs.
    enabledPages = {true};
    resetPages();
}

engine::Task<void> InventoryPresenter::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::InstanceIfExists();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    InventoryModal* modal = collection ? collection->Create<InventoryModal>(&ModalCollection::inventoryModal) : nullptr;
    if (!modal) {
        // Without a modal the hook is not installed and inventoryModal stays empty, so Open
        // returns early.
        engine::Log::Error("[InventoryManager] no inventory dialog");
        return engine::Task<void>::CompletedTask();
    }
    inventoryModal = modal;
    modal->SetHeadline(InventoryModal::HEADLINE);
    // The presenter is looked up at each call instead of captured, so the hook does nothing when
    // there is none.
    HudDialogs::Instance().OpenInventoryModal = [] {
        if (InventoryPresenter* presenter = InventoryPresenter::InstanceIfExists()) presenter->Open();
    };
    return engine::Task<void>::CompletedTask();
}

void InventoryPresenter::Open() {
    InventoryModal* modal = inventoryModal.get();
    GameState* root = GameState::InstanceIfExists();
    InventoryManager* inventory = root ? root->InventoryManagement.get() : nullptr;
    ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!modal || !inventory || !handler) return;
    DarkProductOverviewModalUtility::BootstrapTopbarCounter(*modal);
    inventory->ShowCards(*modal, modal->CloseAsObservable().AsUnit().Take(1));
    handler->OpenModal(modal, {}, [this](DialogTypes::CloseType) {
        // Goes through the weak reference, as the modal may be gone by the time the handler calls
        // back.
        if (InventoryModal* shown = inventoryModal.get()) shown->Close();
    });
}

}  // namespace game
