#pragma once

#include <cstdint>
#include <string>

#include "chain/BuildTypes.h"
#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"

namespace game {

class GenericButton;
class IconTextButton;
class ProgressbarControl;
class TemplateButton;

// The panel of a farm floor or pump cave slot that is not built yet: up to three icon-text buttons
// and a progress bar. It holds no game logic; the slot's owner sets the mode, the texts and the
// interactable states and listens to the clicks.
class BuildControl : public engine::Component, public BuildTypes {
public:
    using BuildMode = BuildTypes::BuildMode;

    // Where the panel's buttons sit across the slot, left to right, and the progress bar above them.
    static constexpr float BUTTON_ANCHORS_X[3] = {0.25f, 0.5f, 0.75f};
    static constexpr float BUTTON_ANCHOR_Y = 0.45f;
    static constexpr float PROGRESS_ANCHOR_Y = 0.7f;

    // The panel as a slot shows it (inactive until the slot sets a mode), its controls side by side.
    static BuildControl* Build(engine::GameObject& slot);

    engine::WeakRef<engine::GameObject> wrapperCanvas;
    engine::WeakRef<ProgressbarControl> progressbar;
    engine::WeakRef<IconTextButton> leftButton;
    engine::WeakRef<IconTextButton> middleButton;
    engine::WeakRef<IconTextButton> rightButton;
    engine::SpritePtr cashIcon;
    engine::SpritePtr supercashIcon;
    engine::SpritePtr playIcon;
    engine::SpritePtr checkIcon;

    void SetBuildMode(BuildMode mode);

    void SetLeftButtonActive(bool active);
    void SetMiddleButtonActive(bool active);
    void SetRightButtonActive(bool active);
    void SetLeftButtonText(const std::string& text);
    void SetLeftButtonText(const GigaNumber& value);
    void SetLeftButtonText(int64_t value);
    void SetMiddleButtonText(const std::string& text);
    void SetMiddleButtonText(const GigaNumber& value);
    void SetMiddleButtonText(int64_t value);
    void SetRightButtonText(const std::string& text);
    void SetRightButtonText(const GigaNumber& value);
    void SetRightButtonText(int64_t value);
    void SetLeftButtonInteractable(bool interactable);
    void SetMiddleButtonInteractable(bool interactable);
    void SetRightButtonInteractable(bool interactable);
    void SetTimeProgressSlider(float progress);
    void SetDurationText(const std::string& text);

    GenericButton* GetLeftButton() const;
    GenericButton* GetMiddleButton() const;
    GenericButton* GetRightButton() const;

protected:
    void Start() override;
};

}  // namespace game
