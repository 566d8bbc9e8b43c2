/*
 * Builds and drives a loading overlay whose visibility follows its animator. Open and Close only
 * start a state; events on those states switch the canvas group, which controls both opacity and
 * taps. The overlay therefore still counts as shown while it is closing. Exit transitions carry
 * each animation into its resting state, opened or closed.
 */
#include "ui/views/dialogs/LoadingModal.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Resting states, entered through the exit transitions and never played directly here.
constexpr const char* CLOSED_STATE = "closed";
constexpr const char* OPENED_STATE = "opened";
constexpr float OPEN_SECONDS = 0.2f;
constexpr float CLOSE_SECONDS = 0.2f;
constexpr float BACKDROP_ALPHA = 0.7f;
// Layout in the game canvas's reference pixels (1080 x 1920).
constexpr engine::Vector2 REFERENCE_SIZE{1080, 1920};
constexpr engine::Vector2 SPINNER_SIZE{200, 200};
constexpr engine::Vector2 LABEL_SIZE{800, 100};
constexpr float LABEL_Y = -170;

// Opacity and raycasts change together: a group at alpha 0 that still blocked raycasts would
// swallow taps unseen.
void SetShown(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

}  // namespace

engine::Prefab LoadingModal::Template() {
    return PrefabSource::Make("loadingModal", [](engine::GameObject& root) {
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->sortingOrder = SORTING_ORDER;
        auto* scaler = root.AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(REFERENCE_SIZE);
        scaler->SetMatchWidthOrHeight(0);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        // Hidden from the start, before any animation has run.
        SetShown(group, false);
        auto* modal = root.AddComponent<LoadingModal>();

        auto* animator = root.AddComponent<engine::Animator>();
        animator->AddState(CLOSED_STATE, 1, 0, true);
        animator->AddState(OPEN_STATE, OPEN_SECONDS);
        animator->AddState(OPENED_STATE, 1, 0, true);
        animator->AddState(CLOSE_STATE, CLOSE_SECONDS);
        animator->AddExitTransition(OPEN_STATE, OPENED_STATE);
        animator->AddExitTransition(CLOSE_STATE, CLOSED_STATE);
        // Held weakly because the group sits on the same object as the animator that stores the
        // events; a shared pointer would form an ownership cycle. Once the group is gone, groupOf
        // gives null and SetShown returns.
        std::weak_ptr<engine::Component> weakGroup = group->weak_from_this();
        auto groupOf = [weakGroup] { return static_cast<engine::CanvasGroup*>(weakGroup.lock().get()); };
        // Shown from the first frame of opening, gone once closing has ended.
        animator->AddEvent(OPEN_STATE, 0, "ShowOverlay", [groupOf] { SetShown(groupOf(), true); });
        // Placed at the end of the close state, so the overlay keeps blocking taps for the 0.2
        // seconds of closing.
        animator->AddEvent(CLOSE_STATE, 1, "HideOverlay", [groupOf] { SetShown(groupOf(), false); });

        engine::GameObject& backdropObject = widgets::AddStretched(root, "Backdrop");
        auto* dim = backdropObject.AddComponent<engine::Image>();
        dim->color = engine::Color::Black().WithAlpha(BACKDROP_ALPHA);
        auto* backdrop = backdropObject.AddComponent<Backdrop>();
        engine::GameObject& spinner = widgets::AddSized(root, "Spinner", SPINNER_SIZE);
        // The spinner takes no raycasts, so a tap on it reaches the backdrop behind.
        widgets::AddImage(spinner, "Icons/loading_icon")->raycastTarget = false;
        engine::GameObject& label = widgets::AddPlaced(root, "LoadingText", LABEL_SIZE, 0, LABEL_Y);
        GenericText* text = widgets::AddText(label, "Loading...", 48);
        if (engine::Text* t = text->TextElement()) t->alignment = engine::Text::Alignment::Center;

        modal->modalAnimator = animator;
        modal->backdrop = backdrop;
        modal->canvas = canvas;
    });
}

// Does not show anything itself; the event at the start of the open state does.
void LoadingModal::Open() {
    if (engine::Animator* animator = modalAnimator.get()) animator->Play(OPEN_STATE);
}

void LoadingModal::Close() {
    if (engine::Animator* animator = modalAnimator.get()) animator->Play(CLOSE_STATE);
}

// Reads the group's alpha and not the animator's state, so it turns false only when the hide event
// has run.
bool LoadingModal::IsShown() const {
    const auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    return group && group->alpha() > 0;
}

// Clones this object as a whole and returns the copy's ModalControl, so the object serves as its
// own template.
ModalControl* LoadingModal::NewInstance() { return PrefabSource::Clone<ModalControl>(*this); }

}  // namespace game
