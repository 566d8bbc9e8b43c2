#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/GenericText.h"

namespace game {

// A row of the settings dialog: a name, a switch and an icon.
class ToggleRow : public engine::Component {
public:
    engine::WeakRef<GenericText> toggleName;
    engine::WeakRef<engine::Toggle> toggle;
    engine::WeakRef<engine::Image> image;

    // The row's object template.
    static engine::Prefab Template();
    ToggleRow* NewInstance() const;
};

}  // namespace game
