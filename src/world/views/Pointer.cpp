#include "world/views/Pointer.h"

#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {
constexpr engine::Vector2 POINTER_SIZE{120, 120};
}

engine::Prefab Pointer::Template() {
    return PrefabSource::Make("Pointer", [](engine::GameObject& root) {
        auto* pointer = root.AddComponent<Pointer>();
        engine::GameObject& wrapper = widgets::AddSized(root, "PointerWrapper", POINTER_SIZE);
        pointer->pointerWrapper = &wrapper;
        pointer->image = widgets::AddImage(wrapper, "");
        engine::GameObject& button = widgets::AddStretched(wrapper, "PointerButton");
        pointer->pointerButton = widgets::BuildSimpleButton(button, ButtonType::NotDefined);
    });
}

void Pointer::ShowPointer() {
    if (engine::GameObject* wrapper = pointerWrapper.get()) wrapper->SetActive(true);
}

void Pointer::HidePointer() {
    if (engine::GameObject* wrapper = pointerWrapper.get()) wrapper->SetActive(false);
}

bool Pointer::IsShown() const {
    const engine::GameObject* wrapper = pointerWrapper.get();
    return wrapper && wrapper->activeSelf();
}

void Pointer::SetPosition(float x, float y, float z) {
    if (engine::GameObject* wrapper = pointerWrapper.get()) wrapper->transform().SetPosition({x, y, z});
}

engine::Vector3 Pointer::GetPosition() const {
    const engine::GameObject* wrapper = pointerWrapper.get();
    return wrapper ? wrapper->transform().Position() : engine::Vector3{};
}

}  // namespace game
