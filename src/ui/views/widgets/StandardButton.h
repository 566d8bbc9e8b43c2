#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "engine/ui/Image.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// A button with three alternative content panels (text only, icon and text, icon only) whose look
// follows from its type: SetButtonType picks face, icon, style and highlight from the look table.
class StandardButton : public SimpleButton {
public:
    enum class ButtonStyle : int32_t { TextOnly = 0, IconText = 1, IconOnly = 2 };

    engine::WeakRef<engine::GameObject> buttonTextOnlyPanel;
    engine::WeakRef<TextControl> buttonTextOnly;
    engine::WeakRef<engine::GameObject> buttonIconTextPanel;
    engine::WeakRef<engine::Image> buttonIcon;
    engine::WeakRef<TextControl> buttonIconText;
    engine::WeakRef<engine::GameObject> buttonIconOnlyPanel;
    engine::WeakRef<engine::Image> buttonIconOnly;
    engine::WeakRef<engine::Image> buttonImageTop;
    engine::WeakRef<engine::Image> buttonImageBottom;
    ButtonStyle buttonStyle = ButtonStyle::TextOnly;
    HighlightType buttonHighlightType = HighlightType::NO_HIGHLIGHT;

    // A new type changes the look; the current type changes nothing.
    void SetButtonType(ButtonType type) override;
    void SetButtonStyle(ButtonStyle style) { buttonStyle = style; }
    ButtonStyle GetButtonStyle() const { return buttonStyle; }
    // Shows the panel of the style; the text goes to its element as it is (icon-only shows no text).
    void SetButtonText(const std::string& text);
    void SetHighlightAnimation(HighlightType highlightType) override;
    // Only a bottle-cap purchase button reacts: it stops its attention animation while it cannot be
    // afforded and stays clickable.
    void onFallbackMode(bool fallback) override;
    // Hides all three panels.
    void ResetButton();
    StandardButton* NewInstance(engine::Vector3 position) const;

    // The face from a path: the sprites at path + "_top" and path + "_bottom".
    void SetButtonImageFromPath(const std::string& path);
    // The icon from a path, into the panel of the style.
    void SetButtonIconFromPath(const std::string& path);

protected:
    // Not the handler wiring of SimpleButton: the builder binds the click handler.
    void Awake() override { ApplyHighlight(buttonHighlightType); }
    void OnEnable() override { ApplyHighlight(buttonHighlightType); }

private:
    void InitializeLook();
    void ShowPanel(const engine::WeakRef<engine::GameObject>& panel);
};

template <>
struct EnumNames<StandardButton::ButtonStyle> {
    static constexpr EnumEntry<StandardButton::ButtonStyle> entries[] = {
        {StandardButton::ButtonStyle::TextOnly, "TextOnly"},
        {StandardButton::ButtonStyle::IconText, "IconText"},
        {StandardButton::ButtonStyle::IconOnly, "IconOnly"},
    };
};

}  // namespace game
