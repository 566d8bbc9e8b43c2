/*
 * Turns engine clicks into typed game clicks and keeps a button's widgets in step with its
 * interactable flag. A live click runs from the engine button through OnButtonClick to both
 * streams, while a tap on the stand-by button runs through OnStandByButtonClick to the shared
 * stream alone. Both handlers read the same flag, which SetButtonInteractable writes. Listeners
 * added by the Wire methods come off in OnDestroy. Ids are drawn from one counter shared by all
 * buttons.
 */
#include "ui/views/widgets/GenericButton.h"

#include "engine/StaticState.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/ButtonClickReporter.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {
namespace {

// Grows for the whole run of a game; a fresh game (a new runtime) starts again at 0.
struct IdCounterState {
    int32_t value = 0;
    bool resetRegistered = false;
};

// The reset replaces the whole state, resetRegistered included, so the first call after a reset
// registers the callback anew.
IdCounterState& Counter() {
    static IdCounterState state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        engine::StaticState::RegisterReset([] { state = IdCounterState{}; });
    }
    return state;
}

// Without a ScrollingHandler instance the world counts as still, so clicks pass.
bool WorldIsScrolling() {
    ScrollingHandler* gate = ScrollingHandler::Instance();
    return gate && gate->IsScrolling();
}

void Raise(GenericButton::ButtonType type, bool interactable) { ButtonClickReporter::Taps().OnNext({type, interactable}); }

}  // namespace

GenericButton::GenericButton() : id(++Counter().value) {}

int32_t GenericButton::IdCounter() {
    return Counter().value;
}

// Without a wrapper this does nothing; unlike GetButtonWorldPosition it does not fall back to the
// component's own object.
void GenericButton::SetActive(bool active) {
    if (engine::GameObject* wrapper = buttonWrapper.get()) wrapper->SetActive(active);
}

void GenericButton::SetButtonInteractable(bool interactable) {
    // In fallback mode the flag and the stand-by button stay untouched, so the button keeps taking
    // clicks. The argument is inverted: SetButtonInteractable(false) calls onFallbackMode(true).
    if (fallbackModeEnabled) {
        onFallbackMode(!interactable);
        return;
    }
    if (engine::Button* b = button.get()) b->interactable = interactable;
    if (engine::Button* standBy = invisibleButton.get()) standBy->gameObject().SetActive(!interactable);
}

void GenericButton::SetButtonImage(engine::SpritePtr sprite) {
    if (engine::Image* image = buttonImage.get()) image->sprite = std::move(sprite);
}

// A wrapper at y 2 with a vertical scale of 0.5 gives y 2.5. The scale is the local one, so a
// scaled parent does not change the offset.
engine::Vector3 GenericButton::GetButtonWorldPosition() const {
    const engine::GameObject* wrapper = buttonWrapper.get();
    if (!wrapper) wrapper = &gameObject();
    engine::Vector3 position = wrapper->transform().Position();
    position.y += wrapper->transform().localScale.y;
    return position;
}

// Not virtual: the static type of the caller decides which NewInstance runs, and SimpleButton and
// CloseButton hide this one with their own.
GenericButton* GenericButton::NewInstance(engine::Vector3 position) const {
    return PrefabSource::Clone<GenericButton>(*this, nullptr, position);
}

std::string SimpleButton::IconPathFor(ButtonType type) {
    switch (type) {
        case ButtonType::FarmStatusButton: return "Icons/farm_icon";
        case ButtonType::PumpStatusButton: return "Icons/pump_icon";
        case ButtonType::ProductionStatusButton: return "Icons/factory_icon";
        case ButtonType::TransportStatusButton: return "Icons/transport_icon";
        case ButtonType::FarmWorkerButton: return "Icons/watering_can_icon";
        case ButtonType::PumpWorkerButton: return "Icons/water_icon";
        case ButtonType::FarmManagerStatusButton:
        case ButtonType::PumpManagerStatusButton:
        case ButtonType::ProductionManagerStatusButton:
        case ButtonType::TransportManagerStatusButton: return "Icons/manager_1";
        case ButtonType::FarmManagerBoostButton:
        case ButtonType::PumpManagerBoostButton:
        case ButtonType::ProductionManagerBoostButton:
        case ButtonType::TransportManagerBoostButton: return "Icons/rocket_icon";
        default: return {};
    }
}

void SimpleButton::SetButtonType(ButtonType type) {
    buttonType = type;
    engine::Image* image = icon.get();
    // The type is stored before this check, so a button without a face icon still publishes the
    // right type when clicked.
    if (!image) return;
    const std::string path = IconPathFor(type);
    // A type without an icon clears the old picture and disables the image; the next type with a
    // path enables it again.
    image->sprite = path.empty() ? nullptr : engine::Sprites::Load(path);
    image->SetEnabled(!path.empty());
}

SimpleButton* SimpleButton::NewInstance(engine::Vector3 position) const {
    return PrefabSource::Clone<SimpleButton>(*this, nullptr, position);
}

CloseButton* CloseButton::NewInstance(engine::Vector3 position) const {
    return PrefabSource::Clone<CloseButton>(*this, nullptr, position);
}

void GenericButton::OnPointerClick(engine::PointerEventData& data) {
    engine::Button* b = button.get();
    // An engine button on this same object receives the click itself, and forwarding it as well
    // would count one click twice. Only pointer button 0 is passed on.
    if (!b || &b->gameObject() == &gameObject() || data.button != 0) return;
    b->Click();
}

void GenericButton::OnButtonClick() {
    engine::Button* b = button.get();
    if (!b || !b->interactable || WorldIsScrolling()) return;
    Raise(buttonType, true);
    clickSubject.OnNext(buttonType);
}

// The mirror of OnButtonClick: it acts only while the flag is false, so for a given flag value
// just one of the two handlers can publish.
void GenericButton::OnStandByButtonClick() {
    engine::Button* b = button.get();
    if (!b || b->interactable || WorldIsScrolling()) return;
    Raise(buttonType, false);
}

void GenericButton::Start() {
    // The stand-by button covers the button exactly while the button is disabled, also when it was
    // disabled before its first frame.
    if (engine::Button* standBy = invisibleButton.get()) {
        engine::Button* b = button.get();
        // Stays hidden in fallback mode, where the button remains clickable and must not be
        // covered, and when there is no engine button to stand in for.
        standBy->gameObject().SetActive(!fallbackModeEnabled && b && !b->interactable);
    }
}

void GenericButton::OnDestroy() {
    // The engine buttons may live on other objects and outlive this component.
    if (engine::Button* b = button.get()) b->onClick.RemoveListener(this, &GenericButton::OnButtonClick);
    if (engine::Button* standBy = invisibleButton.get()) {
        standBy->onClick.RemoveListener(this, &GenericButton::OnStandByButtonClick);
    }
}

// The listener and method pair must match the one OnDestroy removes; a handler bound under another
// pair is not taken off there.
void GenericButton::WireClickHandler() {
    if (engine::Button* b = button.get()) b->onClick.AddListener(this, &GenericButton::OnButtonClick);
}

void GenericButton::WireStandByHandler() {
    if (engine::Button* standBy = invisibleButton.get()) {
        standBy->onClick.AddListener(this, &GenericButton::OnStandByButtonClick);
    }
}

engine::Animator* GenericButton::ButtonAnimator() const {
    engine::Button* b = button.get();
    return b ? b->gameObject().GetComponent<engine::Animator>() : nullptr;
}

// The enum's number is what the animator receives, JUMP for instance as 2, so renumbering
// HighlightType changes which animation plays.
void GenericButton::ApplyHighlight(HighlightType highlightType) const {
    if (engine::Animator* animator = ButtonAnimator()) {
        animator->SetInteger(HIGHLIGHT_PARAMETER, static_cast<int>(highlightType));
    }
}

}  // namespace game
