#pragma once

#include "engine/ui/Image.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// A button whose content is a free scene object; its type does not change its look.
class DynamicContentButton : public SimpleButton {
public:
    engine::WeakRef<engine::GameObject> buttonContent;
    engine::WeakRef<engine::Image> buttonImageTop;
    engine::WeakRef<engine::Image> buttonImageBottom;
    HighlightType buttonHighlightType = HighlightType::NO_HIGHLIGHT;

    void SetButtonType(ButtonType type) override {
        if (type != buttonType) buttonType = type;
    }
    void SetHighlightAnimation(HighlightType highlightType) override {
        buttonHighlightType = highlightType;
        ApplyHighlight(highlightType);
    }
    engine::GameObject* GetContent() const { return buttonContent.get(); }
    DynamicContentButton* NewInstance(engine::Vector3 position) const;

protected:
    // Not the handler wiring of SimpleButton: the builder binds the click handler.
    void Awake() override { ApplyHighlight(buttonHighlightType); }
    void OnEnable() override { ApplyHighlight(buttonHighlightType); }
};

}  // namespace game
