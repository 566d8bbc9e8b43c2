#pragma once

#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

// A short announcement: headline, two texts and one button; its owner fills and closes it.
class AnnouncementModal : public StandardModal {
public:
    engine::WeakRef<GenericText> announcementText;
    engine::WeakRef<GenericText> rebalancingText;
    engine::WeakRef<TextButton> button;

    static engine::Prefab Template();

    GenericText* GetAnnouncementText() const { return announcementText.get(); }
    GenericText* GetRebalancingText() const { return rebalancingText.get(); }
    TextButton* GetButton() const { return button.get(); }
};

}  // namespace game
