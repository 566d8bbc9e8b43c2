#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class TemplateButton;

// The companion of a template button that gives it a text, translated unless ignoreI18N.
class TextButton : public engine::Component {
public:
    // May be absent: the text is then only stored.
    engine::WeakRef<TextControl> textControl;
    std::string text;
    bool ignoreI18N = false;

    void SetText(const std::string& value);
    void IgnoreI18N(bool ignore) { ignoreI18N = ignore; }
    TemplateButton* GetTemplateButton() const;

protected:
    void Start() override { SetText(text); }
};

}  // namespace game
