#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "services/events/ButtonType.h"

namespace engine {
class Animator;
}

namespace game {

// Base of every button of the game. An accepted click is first published on the taps of all buttons
// (ButtonClickReporter, which tells the event bus) and then on the button's click stream, to which
// the owning screen subscribes. Clicks while the world is being scrolled are dropped, so that a drag
// is never taken for a click. A disabled button may carry a stand-by button whose taps go out on the
// taps of all buttons (interactable false) without publishing anything else.
class GenericButton : public engine::Component, public engine::PointerClickHandler {
public:
    using ButtonType = game::ButtonType;
    // The attention animation, the animator's integer parameter "HighlightType".
    enum class HighlightType : int32_t { NO_HIGHLIGHT = 0, SWIPE_AND_JUMP = 1, JUMP = 2 };

    static constexpr const char* HIGHLIGHT_PARAMETER = "HighlightType";

    GenericButton();

    // What shows and hides the whole button; its position and scale give the button's anchor point.
    engine::WeakRef<engine::GameObject> buttonWrapper;
    // The clickable control; its interactable flag is what click handling tests.
    engine::WeakRef<engine::Button> button;
    // The optional stand-by button over the same area: hidden while the button is interactable.
    engine::WeakRef<engine::Button> invisibleButton;
    engine::WeakRef<engine::Image> buttonImage;
    ButtonType buttonType = ButtonType::NotDefined;
    engine::rx::Subject<ButtonType> clickSubject;
    int32_t id;
    // When set, SetButtonInteractable calls onFallbackMode instead of disabling the button.
    bool fallbackModeEnabled = false;

    // The id the last button created took; the first button gets 1.
    static int32_t IdCounter();

    // Clicks arrive through the engine button; a click on a picture laid over its face (an icon, a
    // badge) reaches the button's root instead and is the engine button's click too.
    void OnPointerClick(engine::PointerEventData& data) override;
    virtual void SetHighlightAnimation(HighlightType /*highlightType*/) {}
    virtual void onFallbackMode(bool /*fallback*/) {}

    engine::rx::Observable<ButtonType> ButtonClickAsObservable() const { return clickSubject.AsObservable(); }
    void SetActive(bool active);
    void SetButtonInteractable(bool interactable);
    void SetButtonInteractable(const Bool& interactable) { SetButtonInteractable(interactable.Value()); }
    void SetButtonImage(engine::SpritePtr sprite);
    void EnableFallbackMode(bool enabled) { fallbackModeEnabled = enabled; }
    int32_t GetId() const { return id; }
    // The point just above the button: the wrapper's world position, y raised by its vertical scale.
    engine::Vector3 GetButtonWorldPosition() const;
    engine::Vector3 GetButtonScreenPosition() const { return GetButtonWorldPosition(); }
    // A copy of this button's template object at the world position.
    GenericButton* NewInstance(engine::Vector3 position) const;

    // The click handler, bound to the engine button's click event.
    void OnButtonClick();
    // The stand-by handler, bound to the stand-by button's click event.
    void OnStandByButtonClick();

protected:
    void Start() override;
    void OnDestroy() override;

    void WireClickHandler();
    void WireStandByHandler();
    // The engine button's animator, if it has one.
    engine::Animator* ButtonAnimator() const;
    void ApplyHighlight(HighlightType highlightType) const;
};

// A button whose type is set at run time.
class SimpleButton : public GenericButton {
public:
    // The picture on the face that tells what the button is for; follows the type.
    engine::WeakRef<engine::Image> icon;

    virtual void SetButtonType(ButtonType type);
    // The face icon of a type, or empty for a type whose face carries no icon.
    static std::string IconPathFor(ButtonType type);
    ButtonType GetButtonType() const { return buttonType; }
    SimpleButton* NewInstance(engine::Vector3 position) const;

protected:
    void Awake() override { WireClickHandler(); }
};

// The close button of a dialog: always of type CloseButton.
class CloseButton : public GenericButton {
public:
    void SetButtonType(ButtonType type) { buttonType = type; }
    ButtonType GetButtonType() const { return buttonType; }
    CloseButton* NewInstance(engine::Vector3 position) const;

protected:
    void Awake() override {
        WireClickHandler();
        buttonType = ButtonType::CloseButton;
    }
};

template <>
struct EnumNames<GenericButton::HighlightType> {
    static constexpr EnumEntry<GenericButton::HighlightType> entries[] = {
        {GenericButton::HighlightType::NO_HIGHLIGHT, "NO_HIGHLIGHT"},
        {GenericButton::HighlightType::SWIPE_AND_JUMP, "SWIPE_AND_JUMP"},
        {GenericButton::HighlightType::JUMP, "JUMP"},
    };
};

}  // namespace game
