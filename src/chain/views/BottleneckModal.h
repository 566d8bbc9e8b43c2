#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

// The small dialog that names a chain's bottleneck and leads to the statistics screen.
class BottleneckModal : public StandardModal {
public:
    engine::WeakRef<TextControl> bottleneckText;
    engine::WeakRef<engine::Image> bottleneckIcon;
    engine::WeakRef<IconTextButton> statisticsButton;
    engine::WeakRef<TextButton> okButton;
    engine::SpritePtr factoryIcon;
    engine::SpritePtr transportIcon;
    engine::SpritePtr pumpIcon;
    engine::SpritePtr farmIcon;

    static engine::Prefab Template();

    TemplateButton* GetOkButton() const;
    TemplateButton* GetStatisticsButton() const;
    void SetBottleneckIcon(engine::SpritePtr sprite);
    // Shown as given.
    void SetBottleneckText(const std::string& text);
};

}  // namespace game
