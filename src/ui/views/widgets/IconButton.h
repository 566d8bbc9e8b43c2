#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"

namespace game {

class TemplateButton;

// The companion of a template button that gives it an icon.
class IconButton : public engine::Component {
public:
    engine::WeakRef<engine::Image> contentImage;
    engine::SpritePtr image;

    void SetIcon(engine::SpritePtr sprite) {
        image = std::move(sprite);
        Show();
    }
    TemplateButton* GetTemplateButton() const;

protected:
    void Awake() override { Show(); }

private:
    void Show() {
        if (engine::Image* icon = contentImage.get()) icon->sprite = image;
    }
};

}  // namespace game
