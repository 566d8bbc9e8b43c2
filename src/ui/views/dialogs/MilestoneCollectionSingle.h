#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/GenericText.h"

namespace game {

// One reward of the collection pop-up: its picture and its value.
class MilestoneCollectionSingle : public engine::Component {
public:
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<GenericText> valueText;

    static engine::Prefab Template();

    void SetMilestoneIcon(engine::SpritePtr sprite) {
        if (engine::Image* i = icon.get()) i->sprite = std::move(sprite);
    }
    // Shown as given.
    void SetMilestoneValueText(const std::string& text) {
        if (GenericText* t = valueText.get()) t->SetText(text);
    }
    engine::Image* GetMilestoneIcon() const { return icon.get(); }
};

}  // namespace game
