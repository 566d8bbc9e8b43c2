/*
 * Builds the pointer prefab: the component and its image sit on one root, and the component keeps
 * the image for SetImage.
 */
#include "world/startup/Pointer.h"

#include "ui/widgets/PrefabSource.h"
#include "ui/widgets/WidgetBuilders.h"

namespace game {

engine::Prefab Pointer::Template() {
    return PrefabSource::Make("Pointer", [](engine::GameObject& root) {
        auto* pointer = root.AddComponent<Pointer>();
        pointer->image = widgets::AddImage(root, "");
    });
}

}  // namespace game
