/*
 * Builds the statistics dialog's prefab in code and drives its widgets while the game runs.
 * Template() creates tiles, buttons, toggle and list panel and stores them in the modal's weak
 * references; Awake() then wires the clicks, sets the texts and fills the placement map through
 * which the per-tile setters find their tile. Figures, boost state, bottleneck and selection are
 * pushed in from outside, while toggle changes and area switches go out through subjects. The
 * setters test a widget reference before using it, so a lost widget makes the call a no-op.
 * Resetting the game runs through a confirmation before files are deleted and the scene reloads.
 */
#include "chain/views/StatisticsModal.h"

#include <exception>
#include <memory>
#include <vector>

#include "chain/views/DetailStatisticsElement.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/dialogs/ConfirmationDialogueManager.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

using Placement = StatisticsModal::Placement;

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{800, 1500};
constexpr engine::Vector2 TILE_SIZE{360, 200};
constexpr engine::Vector2 TILE_TEXT_SIZE{240, 50};
constexpr engine::Vector2 TILE_ICON_SIZE{80, 80};
constexpr engine::Vector2 SMALL_ICON_SIZE{50, 50};
constexpr engine::Vector2 INDICATOR_SIZE{360, 12};
constexpr engine::Vector2 ROW_BUTTON_SIZE{240, 100};
constexpr engine::Vector2 TOGGLE_SIZE{140, 70};
// At LIST_Y the panel's top edge lies at -260 + 380 = 120, which leaves 20 below the button row,
// whose lower edge is at 190 - 50 = 140. Changing either height means moving the other.
constexpr engine::Vector2 LIST_SIZE{760, 760};
// The tile centres are 370 apart across and 560 - 350 = 210 apart down, so 360 x 200 tiles keep a
// gap of 10 in both directions. A new TILE_SIZE needs new offsets here.
constexpr float TILE_X = 185;
constexpr float TILE_UPPER_Y = 560;
constexpr float TILE_LOWER_Y = 350;
constexpr float BUTTONS_Y = 190;
constexpr float LIST_Y = -260;

GenericText* Text(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y,
                  float fontSize = 32) {
    // The dialog hands over translated texts.
    return widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", fontSize, true);
}

// Creates one tile complete with its children and fills the references of MetaStatisticsElement.
// The tile starts in its neutral state: normal background, no bottleneck icon, not selected.
MetaStatisticsElement* Tile(engine::GameObject& parent, const std::string& name, float x, float y,
                            const char* icon, const char* currency) {
    engine::GameObject& root = widgets::AddPlaced(parent, name, TILE_SIZE, x, y);
    auto* tile = root.AddComponent<MetaStatisticsElement>();
    // Both backgrounds are loaded up front, so SetIsBoosted() only has to swap a sprite.
    tile->normal = engine::Sprites::Load("Statistics/tile_normal");
    tile->boosted = engine::Sprites::Load("Statistics/tile_boosted");
    tile->background = widgets::AddImage(widgets::AddStretched(root, "Background"), "Statistics/tile_normal");
    tile->mainIcon = widgets::AddImage(widgets::AddPlaced(root, "MainIcon", TILE_ICON_SIZE, -120, 20), icon);
    tile->headerText = Text(root, "HeaderText", TILE_TEXT_SIZE, 40, 50);
    tile->performanceText = Text(root, "PerformanceText", TILE_TEXT_SIZE, 40, -10, 36);
    tile->currency = widgets::AddImage(widgets::AddPlaced(root, "Currency", SMALL_ICON_SIZE, -120, -60), currency);
    engine::GameObject& bottleneck = widgets::AddPlaced(root, "BottleneckIcon", SMALL_ICON_SIZE, 150, 70);
    tile->bottleneckIcon = widgets::AddImage(bottleneck, "Icons/bottleneck_icon");
    tile->bottleneckIcon->SetEnabled(false);
    // The two bars share one spot and SetSelected() shows one or the other. At y -94 and 12 high
    // they reach down to -100, the tile's lower edge.
    engine::GameObject& on = widgets::AddPlaced(root, "IndicatorOn", INDICATOR_SIZE, 0, -94);
    widgets::AddImage(on, "Statistics/indicator_on");
    on.SetActive(false);
    tile->indicatorOn = &on;
    engine::GameObject& off = widgets::AddPlaced(root, "IndicatorOff", INDICATOR_SIZE, 0, -94);
    widgets::AddImage(off, "Statistics/indicator_off");
    tile->indicatorOff = &off;
    return tile;
}

SimpleButton* TileButton(MetaStatisticsElement& tile) {
    engine::GameObject& face = widgets::AddPlaced(tile.gameObject(), "DetailButton", TILE_SIZE, 0, 0);
    SimpleButton* button = widgets::BuildSimpleButton(face, ButtonType::ImageButton);
    // The whole tile is the button; its face stays see-through.
    if (engine::Image* image = button->buttonImage.get()) image->color.a = 0;
    return button;
}

StandardButton* Standard(engine::GameObject& parent, const std::string& name, float x, float y) {
    return widgets::BuildStandardButton(widgets::AddPlaced(parent, name, ROW_BUTTON_SIZE, x, y));
}

}  // namespace

// Takes the untranslated text, such as "Pumps", and looks it up here; callers must not translate
// it beforehand.
void MetaStatisticsElement::SetHeaderText(const std::string& text) {
    if (TextControl* t = headerText.get()) t->SetText(Translator::Instance().T(text));
}

// Shows the text exactly as given, as it is a figure with its unit and not a phrase to translate.
void MetaStatisticsElement::SetPerformanceText(const std::string& text) {
    if (TextControl* t = performanceText.get()) t->SetText(text);
}

void MetaStatisticsElement::SetIsBottleneck(bool isBottleneck) {
    if (engine::Image* icon = bottleneckIcon.get()) icon->SetEnabled(isBottleneck);
}

void MetaStatisticsElement::SetIsBoosted(bool isBoosted) {
    if (engine::Image* image = background.get()) image->sprite = isBoosted ? boosted : normal;
}

// Switches both bars in opposite directions in one call, so the tile never shows the two together.
void MetaStatisticsElement::SetSelected(bool selected) {
    if (engine::GameObject* on = indicatorOn.get()) on->SetActive(selected);
    if (engine::GameObject* off = indicatorOff.get()) off->SetActive(!selected);
}

// Sets up structure only. Button types, texts, click handlers and the placement map follow in
// Awake(), on the living object.
engine::Prefab StatisticsModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<StatisticsModal>(
        "statisticsModal", frame, [](StatisticsModal& modal, ModalFrame& layout) {
            // Without a content area in the frame, the widgets hang directly under the dialog's
            // own object.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.factoryStatisticsElement =
                Tile(*parent, "FactoryStatistics", -TILE_X, TILE_UPPER_Y, "Icons/factory_icon", "Icons/coin_icon");
            modal.transportStatisticsElement = Tile(*parent, "TransportStatistics", TILE_X, TILE_UPPER_Y,
                                                    "Icons/transport_icon", "Icons/glimberry_icon");
            modal.farmStatisticsElement =
                Tile(*parent, "FarmStatistics", -TILE_X, TILE_LOWER_Y, "Icons/farm_icon", "Icons/glimberry_icon");
            modal.pumpStatisticsElement =
                Tile(*parent, "PumpStatistics", TILE_X, TILE_LOWER_Y, "Icons/pump_icon", "Icons/water_icon");
            // These four lines dereference the tile references without a test, so they have to
            // stay below the Tile() calls that fill them.
            modal.factoryDetailButton = TileButton(*modal.factoryStatisticsElement.get());
            modal.transportDetailButton = TileButton(*modal.transportStatisticsElement.get());
            modal.farmDetailButton = TileButton(*modal.farmStatisticsElement.get());
            modal.pumpDetailButton = TileButton(*modal.pumpStatisticsElement.get());

            // Three controls share this row at x -250, 0 and 250. With widths of 240, 140 and 240
            // the gap on either side of the toggle is 60, for example from -130 to -70.
            engine::GameObject& all = widgets::AddPlaced(*parent, "ActivateAllButton", ROW_BUTTON_SIZE, -250, BUTTONS_Y);
            widgets::BuildTemplateButton(all, widgets::TemplateContent::IconText);
            modal.activateAllButton = all.GetComponent<IconTextButton>();

            engine::GameObject& toggleObject = widgets::AddPlaced(*parent, "BottleneckToggle", TOGGLE_SIZE, 0, BUTTONS_Y);
            widgets::AddImage(toggleObject, "Settings/toggle_background");
            auto* check = widgets::AddImage(widgets::AddStretched(toggleObject, "Checkmark", 6), "Settings/toggle_on");
            check->SetEnabled(false);
            auto* toggle = toggleObject.AddComponent<engine::Toggle>();
            toggle->graphic = check;
            modal.bottleneckToggleButton = toggle;

            modal.deleteButton = Standard(*parent, "DeleteButton", 250, BUTTONS_Y);
            engine::GameObject& debug = widgets::AddPlaced(*parent, "DebugPanel", ROW_BUTTON_SIZE, 250, BUTTONS_Y - 110);
            modal.debugPanel = &debug;
            // The button is a child of the debug panel, so it appears and disappears with it.
            modal.miniGameButton = Standard(debug, "MiniGameButton", 0, 0);
            engine::GameObject& list = widgets::AddPlaced(*parent, "ListPanel", LIST_SIZE, 0, LIST_Y);
            // The rows of the listed area stack from the top; hidden rows take no room.
            auto* stack = list.AddComponent<engine::VerticalLayoutGroup>();
            stack->spacing = 10;
            stack->childAlignment = engine::TextAnchor::UpperCenter;
            modal.listPanel = &list;
        });
}

// Does nothing if the list panel or its layout group is gone. Switching on also rebuilds at once,
// so that changes made to the rows while the group was disabled show immediately.
void StatisticsModal::SetListLayoutActive(bool active) {
    engine::GameObject* list = listPanel.get();
    auto* layout = list ? list->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!layout) return;
    layout->SetEnabled(active);
    if (active) layout->Rebuild();
}

void StatisticsModal::OnOpenModal() {
    // The layout is switched on before the base class does its opening work, so the list is
    // already arranged by then.
    SetListLayoutActive(true);
    StandardModal::OnOpenModal();
}

void StatisticsModal::OnCloseModal() {
    SetListLayoutActive(false);
    StandardModal::OnCloseModal();
}

void StatisticsModal::Awake() {
    StandardModal::Awake();
    // Matches the layout to the state the dialog wakes in: one that wakes closed lays out nothing
    // until OnOpenModal().
    SetListLayoutActive(IsOpen());
    ShowCloseButton(true);
    Translator& t = Translator::Instance();
    if (StandardButton* button = deleteButton.get()) {
        button->SetButtonType(ButtonType::DeleteSavegame);
        button->SetButtonText(t.T("Reset game"));
        // The callback captures this without a guard, so the subscription must be kept in
        // objectSubscriptions, which lives exactly as long as the dialog object.
        objectSubscriptions.Add(
            button->ButtonClickAsObservable().Subscribe([this](const ButtonType&) { GetDeleteConfirmation(); }));
    }
    if (StandardButton* button = miniGameButton.get()) {
        button->SetButtonType(ButtonType::OpenMiniGame);
        button->SetButtonText("?");
        objectSubscriptions.Add(
            button->ButtonClickAsObservable().Subscribe([this](const ButtonType&) { OpenMiniGame(); }));
    }
    SetActiveDebugPanel();
    if (MetaStatisticsElement* tile = factoryStatisticsElement.get()) tile->SetHeaderText("Factory");
    if (MetaStatisticsElement* tile = farmStatisticsElement.get()) tile->SetHeaderText("Farms");
    if (MetaStatisticsElement* tile = transportStatisticsElement.get()) tile->SetHeaderText("Transport");
    if (MetaStatisticsElement* tile = pumpStatisticsElement.get()) tile->SetHeaderText("Pumps");
    if (IconTextButton* button = activateAllButton.get()) button->SetText("Activate all managers");
    // Until this map is filled GetElement() returns null and the per-tile setters do nothing. The
    // pairing has to agree with the positions in Template() and with the type-to-placement table
    // in StatisticsModalHandler; otherwise figures would land on the wrong tile.
    placementElements = {{Placement::UpperLeft, factoryStatisticsElement},
                         {Placement::UpperRight, transportStatisticsElement},
                         {Placement::LowerLeft, farmStatisticsElement},
                         {Placement::LowerRight, pumpStatisticsElement}};
    if (engine::Toggle* toggle = bottleneckToggleButton.get())
        toggle->onValueChanged.AddListener(this, &StatisticsModal::OnBottleneckToggle);
    if (ModalStateHelper* helper = modalStateHelper.get()) {
        // The state stream reports other states too; the reload waits for the completely open one.
        objectSubscriptions.Add(helper->modalState.AsObservable().Subscribe([this](const ModalStateHelper::ModalState& s) {
            if (s != ModalStateHelper::ModalState::COMPLETELY_OPEN) return;
            // The cards were filled while the dialog opened; their figures draw anew.
            std::vector<StatisticsSupervisorItemCard*> cards;
            gameObject().GetComponentsInChildren(cards, true);
            for (StatisticsSupervisorItemCard* card : cards) {
                if (QuencholaSupervisor* figure = card->supervisorPerson.get()) figure->Reload();
            }
        }));
    }
}

void StatisticsModal::SetStatistics(Placement placement, const GigaNumber& value) {
    if (MetaStatisticsElement* tile = GetElement(placement)) tile->SetPerformanceText(value.ToString() + "/s");
}

void StatisticsModal::SetPerformanceIsBoosted(Placement placement, bool boosted) {
    if (MetaStatisticsElement* tile = GetElement(placement)) tile->SetIsBoosted(boosted);
}

// Clears the icon on each tile first, so the former bottleneck need not be remembered. A placement
// without a tile leaves none marked.
void StatisticsModal::SetBottleneck(Placement placement) {
    for (auto& [at, tile] : placementElements) {
        if (MetaStatisticsElement* t = tile.get()) t->SetIsBottleneck(false);
    }
    if (MetaStatisticsElement* tile = GetElement(placement)) tile->SetIsBottleneck(true);
}

// Works like SetBottleneck(): all off, then one on. Selecting the current tile again ends in the
// same state.
void StatisticsModal::SelectElement(Placement placement) {
    for (auto& [at, tile] : placementElements) {
        if (MetaStatisticsElement* t = tile.get()) t->SetSelected(false);
    }
    if (MetaStatisticsElement* tile = GetElement(placement)) tile->SetSelected(true);
}

void StatisticsModal::SetBottleneckToggleStatus(bool isOn) {
    // A notifying setter would come back through OnBottleneckToggle() and make the handler store
    // and apply the value it has just read.
    if (engine::Toggle* toggle = bottleneckToggleButton.get()) toggle->SetIsOnWithoutNotify(isOn);
}

// Takes no argument and switches the panel off on each call, whatever state it was in.
void StatisticsModal::SetActiveDebugPanel() {
    if (engine::GameObject* panel = debugPanel.get()) panel->SetActive(false);
}

// Returns before the player has answered; the answer arrives later in the callback. Without a game
// state or confirmation service it logs an error and deletes nothing.
void StatisticsModal::GetDeleteConfirmation() {
    GameState* root = GameState::InstanceIfExists();
    ConfirmationDialogueManager* confirmation = root ? root->ConfirmationDialogueManagement.get() : nullptr;
    if (!confirmation) {
        engine::Log::Error("[StatisticsModal] no confirmation service: the game is not reset");
        return;
    }
    // The dialog may be destroyed while the question is still on screen. The weak reference then
    // yields null and the answer is dropped.
    engine::WeakRef<StatisticsModal> self = this;
    confirmation->RequestUserConfirmation(ConfirmationDialogueManager::ConfirmationContext::DeleteSavegame,
                                          [self](bool confirmed) {
                                              if (StatisticsModal* modal = self.get()) modal->OnDeleteSavegame(confirmed);
                                          });
}

void StatisticsModal::OnDeleteSavegame(bool confirmed) {
    if (!confirmed) return;
    engine::Log::Info("[StatisticsModal] the player resets the game");
    // Both deletions come before the reload, so the restarted scene finds neither file. If there
    // is no scene manager, the deletion stands and the current scene simply runs on.
    PersistentSavegame::Instance()->DeleteSavegame();
    GameState::DeleteSavegame();
    engine::SceneManager* scenes = engine::SceneManager::CurrentOrNull();
    if (!scenes) return;
    // A failed reload is logged here and does not escape into the confirmation service that called
    // back. The files are already gone at this point.
    try {
        scenes->ReloadActiveScene();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[StatisticsModal] the scene could not start again: ") + e.what());
    }
}

void StatisticsModal::OpenMiniGame() {
    // Nobody awaits the scene load, so the task is handed to Forget() under a name that identifies
    // it.
    engine::Forget(LoadAsynchronously(MINI_GAME_SCENE_INDEX), "StatisticsModal.OpenMiniGame");
}

engine::Task<void> StatisticsModal::LoadAsynchronously(int sceneIndex) {
    engine::SceneManager* scenes = engine::SceneManager::CurrentOrNull();
    if (!scenes) co_return;
    // The local shared pointer lives in the coroutine's frame and so keeps the operation alive
    // until its completion has been awaited.
    std::shared_ptr<engine::AsyncOperation> load = scenes->LoadSceneAsync(sceneIndex);
    co_await load->completed;
}

// Unwraps the inner button, whose click stream the handler subscribes to. Callers must expect null
// when the widget is gone.
TemplateButton* StatisticsModal::GetActivateAllButton() const {
    IconTextButton* button = activateAllButton.get();
    return button ? button->GetTemplateButton() : nullptr;
}

// Null has two causes: the placement is not in the map, as before Awake(), or its tile has been
// destroyed.
MetaStatisticsElement* StatisticsModal::GetElement(Placement placement) const {
    auto found = placementElements.find(placement);
    return found == placementElements.end() ? nullptr : found->second.get();
}

}  // namespace game
