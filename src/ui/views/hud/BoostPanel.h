#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

class TemplateButton;
class TextButton;

// The small panel that shows the chain's current boost factor; its button opens the inventory.
class BoostPanel : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> boostContainer;
    engine::WeakRef<TextButton> textButton;
    engine::WeakRef<TemplateButton> templateButton;

    void Show(bool show);
    bool IsShown() const;
    // Translated by the button.
    void SetText(const std::string& text);
    std::string GetText() const;
    TemplateButton* GetButton() const { return templateButton.get(); }

    static BoostPanel* Build(engine::GameObject& parent);
};

}  // namespace game
