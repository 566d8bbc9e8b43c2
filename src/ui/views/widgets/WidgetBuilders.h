#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/events/ButtonType.h"

namespace game {

class CloseButton;
class DynamicContentButton;
class GenericText;
class HeadlinedIconTextButton;
class IconButton;
class IconTextButton;
class PillButton;
class SimpleButton;
class SnackbarControl;
class StandardButton;
class StatusButton;
class TemplateButton;
class TextButton;

// Builders of the toolkit's object trees, as the scenes of the original laid them out; the layout
// numbers live here. Each Build... fills an existing root (normally one that a prefab builds
// inactive, so that creation steps run once everything is wired) and returns the main component.
namespace widgets {

// A child with a rect transform that fills its parent, inset by `inset` on every side.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name, float inset = 0);
// A child of the given size, centred on its anchor point (anchors (ax, ay) of the parent).
engine::GameObject& AddSized(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 anchor = {0.5f, 0.5f});
// A child of the given size, centred at (x, y) from the middle of its parent.
engine::GameObject& AddPlaced(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x,
                              float y);
engine::Image* AddImage(engine::GameObject& object, const std::string& spritePath);
// A screen text with its GenericText, translated once when created (unless ignoreI18N).
GenericText* AddText(engine::GameObject& object, const std::string& text, float fontSize = 36,
                     bool ignoreI18N = false);

// A clickable face: an engine button on `object` with its face image.
engine::Button* AddEngineButton(engine::GameObject& object, const std::string& faceSpritePath);

SimpleButton* BuildSimpleButton(engine::GameObject& root, ButtonType type, bool withStandBy = false);
CloseButton* BuildCloseButton(engine::GameObject& root);
// With its three panels; the builder binds the click handler (the scene did in the original).
StandardButton* BuildStandardButton(engine::GameObject& root);

// What a template button's content is.
enum class TemplateContent { None, IconText, HeadlinedIconText, Icon, Text };
TemplateButton* BuildTemplateButton(engine::GameObject& root,
                                    TemplateContent content = TemplateContent::IconText);
PillButton* BuildPillButton(engine::GameObject& root);
DynamicContentButton* BuildDynamicContentButton(engine::GameObject& root);
StatusButton* BuildStatusButton(engine::GameObject& root, ButtonType type = ButtonType::FarmStatusButton);
SnackbarControl* BuildSnackbar(engine::GameObject& root);

}  // namespace widgets
}  // namespace game

namespace game::widgets {

// Object templates of single widgets (their copies can be copied again with NewInstance).
engine::Prefab SimpleButtonTemplate(ButtonType type, bool withStandBy = false);
engine::Prefab CloseButtonTemplate();
engine::Prefab StandardButtonTemplate();
engine::Prefab TemplateButtonTemplate(TemplateContent content = TemplateContent::IconText);
engine::Prefab PillButtonTemplate();
engine::Prefab DynamicContentButtonTemplate();
engine::Prefab StatusButtonTemplate(ButtonType type = ButtonType::FarmStatusButton);
engine::Prefab SnackbarTemplate();
engine::Prefab CircleTemplate();
engine::Prefab VerticalItemGridTemplate();
// Four digit cells with two unit labels.
engine::Prefab TimerTemplate();

}  // namespace game::widgets
