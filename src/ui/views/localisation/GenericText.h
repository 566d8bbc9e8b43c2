#pragma once

#include <string>

#include "engine/Rx.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

namespace detail {

// A text element that translates the text it was built with once, when it is created, and shows
// every later text as it is given (callers translate first).
class TranslatedOnceText : public TextControl {
public:
    // The shown text; the object's own text element when not set.
    engine::WeakRef<engine::Text> text;
    // Set while building: the text is shown in English as written.
    bool ignoreI18N = false;
    engine::rx::Subject<std::string> onTextChange;

    void SetType(TextControlType /*type*/) override {}
    // Shows text unchanged and publishes it.
    void SetText(const std::string& value) override;
    // A red outline, visible or not.
    void SetHighlight(bool highlight) override;
    // Only matters before creation: the translation at creation is the only one.
    void IgnoreI18N(bool ignore) override { ignoreI18N = ignore; }

    engine::Text* TextElement() const { return text.get(); }

protected:
    void Awake() override;
};

}  // namespace detail

// A screen text.
class GenericText : public detail::TranslatedOnceText {
public:
    void SetColor(engine::Color32 color);
};

// A world text (a text mesh in the chain scene).
class GenericSpriteText : public detail::TranslatedOnceText {};

}  // namespace game
