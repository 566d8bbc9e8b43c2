/*
 * Assembles the object tree of a standard dialog and connects it to the StandardModal component.
 * The root gets the canvas, the visibility group, the state helper and the animator, while the
 * backdrop and the panel become its children. Animation events then do the showing and hiding and
 * report each step to the helper, so StandardModal only has to play a state. At the end the
 * widgets are stored in the dialog's fields and the panel and content in the frame.
 */
#include "ui/views/dialogs/StandardModalBuilder.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/ModalCanvasScaler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using State = ModalStateHelper::ModalState;

constexpr float BACKDROP_ALPHA = 0.6f;
constexpr engine::Vector2 HEADLINE_SIZE{560, 90};
constexpr float HEADLINE_TOP = 70;
constexpr float CLOSE_INSET = 20;
constexpr float CONTENT_INSET = 40;
constexpr float CONTENT_TOP = 140;

// What the animation clips do to the dialog: shown from the first frame of opening, hidden and
// click-through once closing has ended. Its controls stay interactable, so code may press them.
void SetShown(engine::CanvasGroup* group, bool shown) {
    // The group can be null here, as the animation events look it up through a weak pointer.
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

}  // namespace

void StandardModalBuilder::Build(GameObject& root, StandardModal& modal, ModalFrame& frame) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->sortingOrder = frame.sortingOrder;
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<ModalCanvasScaler>();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // Starts hidden, in line with the helper's initial COMPLETELY_CLOSED.
    SetShown(group, false);
    auto* helper = root.AddComponent<ModalStateHelper>();

    auto* animator = root.AddComponent<engine::Animator>();
    // Open and Close play the two timed states by the names shared with StandardModal. The exit
    // transitions then move on to the resting states, open_modal to opened and close_modal to
    // closed.
    animator->AddState(CLOSED_STATE, 1, 0, true);
    animator->AddState(StandardModal::OPEN_STATE, OPEN_SECONDS);
    animator->AddState(OPENED_STATE, 1, 0, true);
    animator->AddState(StandardModal::CLOSE_STATE, CLOSE_SECONDS);
    animator->AddExitTransition(StandardModal::OPEN_STATE, OPENED_STATE);
    animator->AddExitTransition(StandardModal::CLOSE_STATE, CLOSED_STATE);
    // The events hold the group weakly and lock it each time they fire. The cast is valid because
    // the pointer was taken from a CanvasGroup.
    std::weak_ptr<engine::Component> weakGroup = group->weak_from_this();
    auto groupOf = [weakGroup] { return static_cast<engine::CanvasGroup*>(weakGroup.lock().get()); };
    // The group is switched before the state is published, so a subscriber to IS_VISIBLE finds the
    // dialog already shown. The close event below keeps the same order for COMPLETELY_CLOSED.
    animator->AddEvent(StandardModal::OPEN_STATE, 0, STATE_EVENT, [helper, groupOf] {
        SetShown(groupOf(), true);
        helper->TriggerModalState(State::IS_VISIBLE);
    });
    animator->AddEvent(StandardModal::OPEN_STATE, 1, STATE_EVENT,
                       [helper] { helper->TriggerModalState(State::COMPLETELY_OPEN); });
    animator->AddEvent(StandardModal::CLOSE_STATE, 1, STATE_EVENT, [helper, groupOf] {
        SetShown(groupOf(), false);
        helper->TriggerModalState(State::COMPLETELY_CLOSED);
    });

    // Created before the panel, so that the panel as the later sibling lies over it.
    GameObject& backdropObject = widgets::AddStretched(root, "Backdrop");
    auto* dim = backdropObject.AddComponent<engine::Image>();
    dim->color = engine::Color::Black().WithAlpha(BACKDROP_ALPHA);
    auto* backdrop = backdropObject.AddComponent<Backdrop>();

    GameObject& panel = widgets::AddSized(root, "Panel", frame.panelSize);
    widgets::AddImage(panel, frame.panelSprite);
    // The headline keeps clear of the X button on its right, and as far from the left edge.
    constexpr float CLOSE_SIZE = 90;
    constexpr float CLOSE_GAP = 10;
    // The space for the X button is taken off on both sides to keep the headline centred. The
    // default panel gives 720 - 2 * (90 + 20 + 10) = 480, below the 560 limit, which applies from
    // a panel width of 800. The panel must be wider than 240 for a positive width.
    const engine::Vector2 headlineSize{
        std::min(HEADLINE_SIZE.x, frame.panelSize.x - 2 * (CLOSE_SIZE + CLOSE_INSET + CLOSE_GAP)), HEADLINE_SIZE.y};
    GameObject& headline = widgets::AddSized(panel, "Headline", headlineSize, {0.5f, 1});
    RectTransform::Of(headline).SetAnchoredPosition({0, -HEADLINE_TOP});
    GenericText* headlineText = widgets::AddText(headline, "", 48, true);
    GameObject* closeObject = GameObject::Create("CloseButton", &panel);
    SimpleButton* close = widgets::BuildSimpleButton(*closeObject, ButtonType::CloseButton);
    auto& closeRect = RectTransform::Of(*closeObject);
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetSizeDelta({CLOSE_SIZE, CLOSE_SIZE});
    // The position is that of the button's centre: 45 + 20 = 65 in from the top and right edges,
    // which leaves a margin of 20.
    closeRect.SetAnchoredPosition({-CLOSE_SIZE / 2 - CLOSE_INSET, -CLOSE_SIZE / 2 - CLOSE_INSET});
    if (engine::Image* face = close->buttonImage.get())
        face->sprite = engine::Sprites::Load("Buttons/close_button");
    GameObject& content = widgets::AddStretched(panel, "Content", CONTENT_INSET);
    // Replaces the top inset with the larger one that clears the headline and the X button. In the
    // default 720 x 1000 panel the content area is 640 x 820.
    RectTransform::Of(content).SetOffsetMax({-CONTENT_INSET, -CONTENT_TOP});

    // StandardModal::OnObjectCreated subscribes to these widgets, so they must be wired before it
    // runs.
    modal.modalAnimator = animator;
    modal.backdrop = backdrop;
    modal.headlineText = headlineText;
    modal.closeButton = close;
    modal.canvas = canvas;
    modal.modalStateHelper = helper;
    // Without the strip the Snackbar reference stays empty and the snackbar code of StandardModal
    // returns early.
    if (frame.withSnackbar) {
        GameObject* strip = GameObject::Create("Snackbar", &panel);
        modal.Snackbar = widgets::BuildSnackbar(*strip);
        modal.enableSnackbar = true;
    }
    // Handed back through the frame; Template passes it on to extra, which adds the dialog's own
    // content.
    frame.panel = &panel;
    frame.content = &content;
}

}  // namespace game
