#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

// One row of a bullet list: an icon and a text.
class BulletPoint : public engine::Component {
public:
    engine::WeakRef<engine::Image> bulletIcon;
    engine::WeakRef<TextControl> bulletText;

    void SetBulletIcon(engine::SpritePtr sprite);
    // Passed on as it is; the list translates.
    void SetBulletText(const std::string& text);
    // A new row with this one's icon, beside it (under the same parent).
    BulletPoint* NewInstance() const;

    // A row with its icon on the left and a screen text beside it.
    static engine::Prefab Template();
};

}  // namespace game
