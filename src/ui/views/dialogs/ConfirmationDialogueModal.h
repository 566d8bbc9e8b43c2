#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

class TemplateButton;

// The one yes/no dialog: a question, a confirm button with an icon and a dismiss button. Its owner
// translates every text before it hands it over.
class ConfirmationDialogueModal : public StandardModal {
public:
    engine::WeakRef<TextControl> confirmationText;
    engine::WeakRef<IconTextButton> confirmationButton;
    engine::WeakRef<TextButton> dismissButton;
    engine::SpritePtr checkIcon;
    engine::SpritePtr adIcon;

    static engine::Prefab Template();

    void SetConfirmationText(const std::string& text);
    void SetConfirmationButtonText(const std::string& text);
    void SetDismissButtonText(const std::string& text);
    TemplateButton* GetConfirmationTemplateButton() const;
    TemplateButton* GetDismissTemplateButton() const;

protected:
    void Awake() override;
};

}  // namespace game
