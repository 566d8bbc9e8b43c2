/*
 * Builds the upgrade dialog and gives callers one narrow interface to it. Template assembles the
 * progress bar, reward bubble, parameter rows, step slider and buttons and stores references to
 * them; the later calls forward to these parts and do nothing when a part is gone. Rows are cloned
 * on demand from an inactive template and kept for reuse. A swipe plays its own animator state,
 * which raises the same events as opening and ends in the opened state. The chain id must be set
 * before Open, which reads it to show or hide the side buttons.
 */
#include "chain/views/QuencholaUpgradeModal.h"

#include <algorithm>
#include <array>

#include "chain/EntityEnvironment.h"
#include "chain/views/QuencholaHorizontalItem.h"
#include "chain/views/StepSlider.h"
#include "engine/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconBubble.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using State = ModalStateHelper::ModalState;

// Layout of the dialog's content, in the dialog's reference pixels (the content area is 640 x 1100,
// its lowest 100 under the snackbar).
constexpr Vector2 PANEL_SIZE{720, 1280};
// Heights are offsets from the content's centre, so the area runs from 550 down to -550 and the
// snackbar covers what lies below -450. The bubble takes 445 to 345, the rows 335 to -85, the
// slider -110 to -210 and the upgrade button -265 to -405; a taller part must be checked against
// its neighbours.
constexpr float BAR_Y = 500;
constexpr Vector2 BUBBLE_SIZE{640, 100};
constexpr float BUBBLE_Y = 395;
// Title and list share the bubble's 640: 10 of margin, 190 for the title, 430 for the list and 10
// of margin again.
constexpr Vector2 BUBBLE_TITLE_SIZE{190, 80};
// Room for three rewards side by side.
constexpr Vector2 BUBBLE_LIST_SIZE{430, 90};
constexpr Vector2 BUBBLE_ICON_SIZE{140, 80};
constexpr Vector2 BUBBLE_ICON_TEXT_SIZE{96, 60};
constexpr Vector2 BUBBLE_ICON_IMAGE_SIZE{44, 44};
constexpr Vector2 ROWS_SIZE{640, 420};
constexpr float ROWS_Y = 125;
constexpr Vector2 SLIDER_SIZE{450, 100};
constexpr float SLIDER_Y = -160;
// The slider takes taps a little beyond its outer steps, so their whole labels can be tapped.
constexpr float SLIDER_REACH = 70;
constexpr Vector2 STEP_LABEL_SIZE{120, 46};
constexpr float STEP_LABEL_Y = 24;
constexpr Vector2 TRACK_SIZE{450, 14};
constexpr float TRACK_Y = -22;
constexpr Vector2 KNOB_SIZE{44, 44};
constexpr float BUTTON_Y = -335;
constexpr Vector2 SIDE_BUTTON_SIZE{110, 110};
// The side buttons cover 200 to 310 on either side, clear of the upgrade button, which ends at
// 160.
constexpr float SIDE_BUTTON_X = 255;

// What the open animation does at its start and end; a swipe opens the moved dialog the same way.
void AddOpeningEvents(engine::Animator& animator, const std::string& state, GameObject& root,
                      ModalStateHelper* helper) {
    // The event holds the group weakly, so it doesn't keep the dialog's component alive; the
    // pointer is of the base type, hence the cast on use.
    std::weak_ptr<engine::Component> weakGroup;
    if (auto* group = root.GetComponent<engine::CanvasGroup>()) weakGroup = group->weak_from_this();
    // Fires at the start of the state: the dialog becomes opaque and takes input before IS_VISIBLE
    // is reported, which happens even without a canvas group.
    animator.AddEvent(state, 0, StandardModalBuilder::STATE_EVENT, [weakGroup, helper] {
        if (auto group = std::static_pointer_cast<engine::CanvasGroup>(weakGroup.lock())) {
            group->SetAlpha(1);
            group->blocksRaycasts = true;
        }
        if (helper) helper->TriggerModalState(State::IS_VISIBLE);
    });
    animator.AddEvent(state, 1, StandardModalBuilder::STATE_EVENT, [helper] {
        if (helper) helper->TriggerModalState(State::COMPLETELY_OPEN);
    });
}

void AddSwipeStates(QuencholaUpgradeModal& modal) {
    engine::Animator* animator = modal.modalAnimator.get();
    if (!animator) return;
    for (const char* state : {QuencholaUpgradeModal::SWIPE_LEFT_STATE, QuencholaUpgradeModal::SWIPE_RIGHT_STATE}) {
        animator->AddState(state, QuencholaUpgradeModal::SWIPE_SECONDS);
        // Without this transition the dialog would stay in the swipe state instead of returning to
        // the opened one.
        animator->AddExitTransition(state, StandardModalBuilder::OPENED_STATE);
        AddOpeningEvents(*animator, state, modal.gameObject(), modal.modalStateHelper.get());
    }
}

engine::Prefab IconPrefab(const std::string& name, const std::string& sprite) {
    // The sprite name is captured by copy, so the builder doesn't depend on the caller's string.
    return PrefabSource::Make(name, [sprite](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta(BUBBLE_ICON_IMAGE_SIZE);
        widgets::AddImage(root, sprite)->raycastTarget = false;
    });
}

// One reward: its icon on the left, its text beside it.
engine::Prefab BubbleIconPrefab() {
    return PrefabSource::Make("BubbleIcon", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta(BUBBLE_ICON_SIZE);
        auto* icon = root.AddComponent<BubbleIcon>();
        GameObject& container =
            widgets::AddPlaced(root, "IconContainer", BUBBLE_ICON_IMAGE_SIZE, -BUBBLE_ICON_SIZE.x / 2 + 24, 0);
        icon->iconContainer = &container;
        icon->iconText = widgets::AddText(
            widgets::AddPlaced(root, "IconText", BUBBLE_ICON_TEXT_SIZE, BUBBLE_ICON_SIZE.x / 2 - BUBBLE_ICON_TEXT_SIZE.x / 2, 0),
            "", 24, true);
        icon->boostIcon = IconPrefab("BoostIcon", "Icons/rocket_icon");
        icon->cashIcon = IconPrefab("CashIcon", "Icons/cash_icon");
        icon->chipsIcon = IconPrefab("ChipsIcon", "Icons/chips_icon");
        icon->supercashIcon = IconPrefab("SupercashIcon", "Icons/Icon_Diamond2");
    });
}

// The rewards of the next boost level: one frame per item count, each with its title, and the items
// in a row beside the title.
IconBubble* BuildIconBubble(GameObject& parent) {
    GameObject& root = widgets::AddPlaced(parent, "IconBubble", BUBBLE_SIZE, 0, BUBBLE_Y);
    auto* bubble = root.AddComponent<IconBubble>();
    // Arrays of pointers to the numbered fields let one loop fill them. The order matters, as
    // index 0 stands for bubble1 and text1.
    std::array<engine::WeakRef<GameObject>*, IconBubble::FRAME_COUNT> frames{
        &bubble->bubble1, &bubble->bubble2, &bubble->bubble3, &bubble->bubble4, &bubble->bubble5};
    std::array<engine::WeakRef<TextControl>*, IconBubble::FRAME_COUNT> titles{
        &bubble->text1, &bubble->text2, &bubble->text3, &bubble->text4, &bubble->text5};
    for (size_t i = 0; i < IconBubble::FRAME_COUNT; ++i) {
        GameObject& frame = widgets::AddStretched(root, "Bubble" + std::to_string(i + 1));
        widgets::AddImage(frame, "UpgradeModal/bubble_" + std::to_string(i + 1))->raycastTarget = false;
        GameObject& title = widgets::AddSized(frame, "Text", BUBBLE_TITLE_SIZE, {0, 0.5f});
        RectTransform::Of(title).SetAnchoredPosition({BUBBLE_TITLE_SIZE.x / 2 + 10, 0});
        *titles[i] = widgets::AddText(title, "", 26, true);
        frame.SetActive(false);
        *frames[i] = &frame;
    }
    GameObject& list = widgets::AddSized(root, "IconList", BUBBLE_LIST_SIZE, {1, 0.5f});
    // Hung from the right edge: -215 - 10 = -225, so the list ends 10 inside the frame and begins
    // where the title ends.
    RectTransform::Of(list).SetAnchoredPosition({-BUBBLE_LIST_SIZE.x / 2 - 10, 0});
    auto* row = list.AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    bubble->iconList = &list;
    bubble->icon = BubbleIconPrefab();
    return bubble;
}

// Four steps on a track, with a knob at the chosen one; the slider's value-changed event is wired to
// the step slider as the scene did.
StepSlider* BuildStepSlider(GameObject& parent) {
    GameObject& root = widgets::AddPlaced(parent, "StepSlider", SLIDER_SIZE, 0, SLIDER_Y);
    // The part that takes taps: reaching beyond the outer steps, clear, so nothing is drawn.
    GameObject& area = widgets::AddStretched(root, "TouchArea");
    // Together with the next line this widens the touch area from 450 to 590, 70 beyond each end.
    RectTransform::Of(area).SetOffsetMin({-SLIDER_REACH, 0});
    RectTransform::Of(area).SetOffsetMax({SLIDER_REACH, 0});
    // Track and knob turn their raycast target off and this image doesn't, so taps land here, on
    // the slider's target graphic.
    engine::Image* touch = widgets::AddImage(area, "");
    touch->color = engine::Color::Clear();
    GameObject& track = widgets::AddPlaced(root, "Track", TRACK_SIZE, 0, TRACK_Y);
    widgets::AddImage(track, "UpgradeModal/slider_track")->raycastTarget = false;
    const std::array<const char*, 4> labels{"x1", "x10", "x50", "MAX"};
    for (size_t i = 0; i < labels.size(); ++i) {
        // Spreads the labels evenly from edge to edge: 0, 1/3, 2/3 and 1, which on a width of 450
        // is 0, 150, 300 and 450. Dividing by the count less one needs at least two labels.
        const float at = static_cast<float>(i) / static_cast<float>(labels.size() - 1);
        GameObject& label = widgets::AddSized(root, std::string("Step_") + labels[i], STEP_LABEL_SIZE, {at, 0.5f});
        RectTransform::Of(label).SetAnchoredPosition({0, STEP_LABEL_Y});
        widgets::AddText(label, labels[i], 30, i + 1 < labels.size());
    }
    GameObject& knob = widgets::AddSized(root, "Handle", KNOB_SIZE, {0, 0.5f});
    RectTransform::Of(knob).SetAnchoredPosition({0, TRACK_Y});
    widgets::AddImage(knob, "UpgradeModal/slider_handle")->raycastTarget = false;

    auto* slider = root.AddComponent<engine::Slider>();
    slider->targetGraphic = touch;
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    // With whole numbers the slider yields 0 to 3, the indexes of the labels above, so the range
    // follows the label count.
    slider->SetMaxValue(static_cast<float>(labels.size() - 1));
    auto* steps = root.AddComponent<StepSlider>();
    steps->slider = slider;
    steps->handle = &knob;
    // Attached after the range is set, so the setup above doesn't reach OnSlide. The listener
    // holds a plain pointer; slider and step slider sit on the same object.
    slider->onValueChanged.AddListener([steps](float) { steps->OnSlide(); });
    return steps;
}

SimpleButton* BuildSideButton(GameObject& parent, const std::string& name, ButtonType type, float x,
                              const std::string& sprite) {
    GameObject& root = widgets::AddPlaced(parent, name, SIDE_BUTTON_SIZE, x, BUTTON_Y);
    SimpleButton* button = widgets::BuildSimpleButton(root, type);
    // Set after BuildSimpleButton, so this size stands whatever the builder gave the object.
    RectTransform::Of(root).SetSizeDelta(SIDE_BUTTON_SIZE);
    if (engine::Image* face = button->buttonImage.get()) face->sprite = engine::Sprites::Load(sprite);
    return button;
}

}  // namespace

engine::Prefab QuencholaUpgradeModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<QuencholaUpgradeModal>(
        "upgradeModal", frame, [](QuencholaUpgradeModal& modal, ModalFrame& layout) {
            // Falls back to the dialog's own object when the frame has no content area.
            GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            AddSwipeStates(modal);

            GameObject* bar = GameObject::Instantiate(ProgressbarController::Template(), parent);
            RectTransform::Of(*bar).SetAnchoredPosition({0, BAR_Y});
            modal.progressbar = bar->GetComponent<ProgressbarControl>();
            modal.iconBubble = BuildIconBubble(*parent);

            GameObject& rows = widgets::AddPlaced(*parent, "HorizontalItems", ROWS_SIZE, 0, ROWS_Y);
            auto* column = rows.AddComponent<engine::VerticalLayoutGroup>();
            column->childAlignment = engine::TextAnchor::UpperCenter;
            modal.horizontalItems = &rows;
            // The row template waits under an inactive holder, so it never shows or starts itself.
            GameObject& holder = widgets::AddStretched(modal.gameObject(), "Templates");
            holder.SetActive(false);
            modal.horizontalItemPrefab =
                PrefabSource::BuildTemplate<QuencholaHorizontalItem>(QuencholaHorizontalItem::Template(), &holder);

            modal.stepSlider = BuildStepSlider(*parent);
            modal.upgradeButton =
                widgets::BuildPillButton(widgets::AddPlaced(*parent, "UpgradeButton", {320, 140}, 0, BUTTON_Y));
            modal.leftButton = BuildSideButton(*parent, "LeftButton", ButtonType::SwipingButtonLeft, -SIDE_BUTTON_X,
                                               "Buttons/arrow_left");
            modal.rightButton = BuildSideButton(*parent, "RightButton", ButtonType::SwipingButtonRight,
                                                SIDE_BUTTON_X, "Buttons/arrow_right");
        });
}

void QuencholaUpgradeModal::Awake() {
    StandardModal::Awake();
    if (PillButton* button = upgradeButton.get()) button->buttonType = ButtonType::UpgradeWithCash;
}

void QuencholaUpgradeModal::Open() {
    // Asked at each opening, since pcId may name another chain by then, and before the base Open,
    // so the buttons are right when the dialog appears.
    const bool withCaves =
        EntityEnvironments::Current().IsRevealed(pcId, EntityEnvironment::RevealFlag::withCaves);
    if (SimpleButton* left = leftButton.get()) left->SetActive(withCaves);
    if (SimpleButton* right = rightButton.get()) right->SetActive(withCaves);
    StandardModal::Open();
}

ProgressbarControl* QuencholaUpgradeModal::GetProgressbar() { return progressbar.get(); }
PillButton* QuencholaUpgradeModal::GetUpgradeButton() { return upgradeButton.get(); }
SimpleButton* QuencholaUpgradeModal::GetLeftButton() { return leftButton.get(); }
SimpleButton* QuencholaUpgradeModal::GetRightButton() { return rightButton.get(); }

void QuencholaUpgradeModal::SetUpgradeFactor(UpgradeFactor factor) {
    if (StepSlider* steps = stepSlider.get()) steps->SetStepFactor(factor);
}

QuencholaUpgradeModal::ListenerId QuencholaUpgradeModal::SubscribeUpgradeFactor(UpgradeFactorEvent listener) {
    StepSlider* steps = stepSlider.get();
    // Returns 0 as the id when there is no slider.
    return steps ? steps->Subscribe(std::move(listener), false) : 0;
}

void QuencholaUpgradeModal::UnsubscribeUpgradeFactor(ListenerId listener) {
    if (StepSlider* steps = stepSlider.get()) steps->Unsubscribe(listener);
}

// The bar works in levels, not fractions: with a range of 25 to 50, SetLevel(30) passes 30 as it
// is.
void QuencholaUpgradeModal::SetBoostLevelRange(int32_t minLevel, int32_t boostLevel) {
    if (ProgressbarControl* bar = progressbar.get()) {
        bar->SetMinValue(static_cast<float>(minLevel));
        bar->SetMaxValue(static_cast<float>(boostLevel));
    }
}

void QuencholaUpgradeModal::SetGhostLevel(int32_t level) {
    if (ProgressbarControl* bar = progressbar.get()) bar->SetGhostValue(static_cast<float>(level));
}

void QuencholaUpgradeModal::SetLevel(int32_t level) {
    if (ProgressbarControl* bar = progressbar.get()) bar->SetValue(static_cast<float>(level));
}

void QuencholaUpgradeModal::TriggerTargetReachedAnimation() {
    if (ProgressbarControl* bar = progressbar.get()) {
        // The animation is a task that isn't waited for; Forget takes it with a label naming its
        // origin.
        engine::Forget(bar->TriggerTargetReachedAnimation(), "QuencholaUpgradeModal target reached");
    }
}

void QuencholaUpgradeModal::AddBoostLevelItem(const std::string& text, BoostLevelItem kind) {
    if (IconBubble* bubble = iconBubble.get()) bubble->AddItem(text, kind);
}

void QuencholaUpgradeModal::ClearBoostLevelItems() {
    if (IconBubble* bubble = iconBubble.get()) bubble->ClearContent();
}

// Grows the pool of rows but doesn't shrink it. With 4 rows, a count of 6 clones 2 and shows all
// 6; a later count of 3 hides the rows at index 3 to 5 and keeps them for the next call. A
// negative count is taken as 0 and hides every row.
void QuencholaUpgradeModal::SetHorizontalItemCount(int32_t number) {
    GameObject* container = horizontalItems.get();
    QuencholaHorizontalItem* prefab = horizontalItemPrefab.get();
    if (!container) return;
    const size_t wanted = static_cast<size_t>(std::max(number, 0));
    // Taken before cloning: new rows all lie below wanted, so the hiding loop has just the older
    // ones to go through.
    const size_t before = container->ChildCount();
    while (prefab && container->ChildCount() < wanted) {
        HorizontalItemControl* row = prefab->NewInstance();
        // Without this the loop would not end, as a failed clone leaves the child count unchanged.
        if (!row) break;
        row->gameObject().SetParent(container, false);
    }
    for (size_t i = wanted; i < before; ++i) container->GetChild(i)->SetActive(false);
    // The second bound matters when cloning stopped early or there is no template, and fewer rows
    // exist than were asked for.
    for (size_t i = 0; i < wanted && i < container->ChildCount(); ++i) container->GetChild(i)->SetActive(true);
    // Placed at once, so a row is where it is drawn before the next frame.
    if (auto* column = container->GetComponent<engine::VerticalLayoutGroup>()) column->Rebuild();
}

HorizontalItemControl* QuencholaUpgradeModal::GetHorizontalItem(int32_t index) {
    GameObject* container = horizontalItems.get();
    // The sign is tested before the cast, which would turn -1 into a huge index. Hidden rows count
    // too, so an index past the last requested count can still return a row.
    if (!container || index < 0 || static_cast<size_t>(index) >= container->ChildCount()) return nullptr;
    return container->GetChild(static_cast<size_t>(index))->GetComponent<HorizontalItemControl>();
}

void QuencholaUpgradeModal::SetHighlightCosts(bool highlight) {
    if (PillButton* button = upgradeButton.get()) button->ShowHighlight(highlight);
}

// Plays the state added by AddSwipeStates, so the visible and completely open events are raised
// again for the dialog.
void QuencholaUpgradeModal::SwipeLeft() {
    if (engine::Animator* animator = modalAnimator.get()) animator->Play(SWIPE_LEFT_STATE);
}

void QuencholaUpgradeModal::SwipeRight() {
    if (engine::Animator* animator = modalAnimator.get()) animator->Play(SWIPE_RIGHT_STATE);
}

}  // namespace game
