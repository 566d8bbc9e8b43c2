#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {

// The frame every standard dialog is built in: its canvas (scaled for dialogs), the animator with the
// open and close animations that drive the state helper and the dialog's visibility, the backdrop,
// the panel with headline and X button, a content area and, optionally, the snackbar strip.
struct ModalFrame {
    engine::Vector2 panelSize{720, 1000};
    bool withSnackbar = false;
    int sortingOrder = 10;
    std::string panelSprite = "Modals/panel";

    // Where a dialog's own content goes (filled by the builder).
    engine::GameObject* content = nullptr;
    engine::GameObject* panel = nullptr;
};

class StandardModalBuilder {
public:
    static constexpr float OPEN_SECONDS = 0.3f;
    static constexpr float CLOSE_SECONDS = 0.25f;
    static constexpr const char* CLOSED_STATE = "closed";
    static constexpr const char* OPENED_STATE = "opened";
    static constexpr const char* STATE_EVENT = "TriggerModalState";

    // Builds the frame on `root` around an already added dialog component and wires its fields.
    static void Build(engine::GameObject& root, StandardModal& modal, ModalFrame& frame);

    // A template that adds a T and builds its frame; extra fills the dialog's own content afterwards.
    template <class T>
    static engine::Prefab Template(const std::string& name, ModalFrame frame = {},
                                   std::function<void(T&, ModalFrame&)> extra = {});
};

}  // namespace game

namespace game {

template <class T>
engine::Prefab StandardModalBuilder::Template(const std::string& name, ModalFrame frame,
                                              std::function<void(T&, ModalFrame&)> extra) {
    return PrefabSource::Make(name, [frame, extra](engine::GameObject& root) {
        ModalFrame layout = frame;
        T* modal = root.AddComponent<T>();
        Build(root, *modal, layout);
        if (extra) extra(*modal, layout);
    });
}

}  // namespace game
