#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

// The dialog of an in-game message: a picture, the gain line, the body text and the main button.
class MessagingModalControl : public StandardModal {
public:
    engine::WeakRef<engine::Image> mainImage;
    engine::WeakRef<TextControl> gainText;
    engine::WeakRef<TextControl> infoText;
    engine::WeakRef<TextButton> claimButton;

    static engine::Prefab Template();

    // Picture, gain line and body hidden; the button reads "Ok".
    void ResetModal();
    void SetMainImage(engine::SpritePtr sprite);
    void SetGainText(const std::string& text);
    void SetInfoText(const std::string& text);
    TextButton* GetClaimButton() const { return claimButton.get(); }

protected:
    void Awake() override;
};

}  // namespace game
