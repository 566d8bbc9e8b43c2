#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconButton.h"

namespace game {

// The strip at the bottom of a dialog (an offer hint with an icon, a text and a button). Standard
// dialogs hide it for VIP players unless the dialog shows it even then. Missing parts are skipped.
class SnackbarControl : public engine::Component {
public:
    enum class SnackbarBackgroundColor : int32_t { SHADOW_LIGHT = 0, SHADOW_DARK = 1 };

    engine::SpritePtr SnackbarBackgroundLight;
    engine::SpritePtr SnackbarBackgroundDark;
    engine::WeakRef<engine::Image> SnackbarBackground;
    engine::WeakRef<engine::Image> SnackbarIcon;
    engine::WeakRef<TextControl> SnackbarText;
    engine::WeakRef<IconButton> SnackbarButton;
    bool isVisible = false;

    // Visible when showEvenWithVip, or when enabled and vipOverride (the player has no VIP).
    void ShowSnackbar(bool enable, bool vipOverride, bool showEvenWithVip) {
        ShowSnackbar(showEvenWithVip || (enable && vipOverride));
    }
    void ShowSnackbar(bool visible) {
        isVisible = visible;
        gameObject().SetActive(visible);
    }
    bool IsSnackbarVisible() const { return isVisible; }
    void SetSnackbarBackground(SnackbarBackgroundColor c);
    void SetSnackbarIcon(engine::SpritePtr sprite);
    // Shown translated.
    void SetSnackbarText(const std::string& text);
    void SetSnackbarButtonIcon(engine::SpritePtr sprite);
    IconButton* GetSnackbarButton() const { return SnackbarButton.get(); }
};

template <>
struct EnumNames<SnackbarControl::SnackbarBackgroundColor> {
    static constexpr EnumEntry<SnackbarControl::SnackbarBackgroundColor> entries[] = {
        {SnackbarControl::SnackbarBackgroundColor::SHADOW_LIGHT, "SHADOW_LIGHT"},
        {SnackbarControl::SnackbarBackgroundColor::SHADOW_DARK, "SHADOW_DARK"},
    };
};

}  // namespace game
