/*
 * Builds, clones and controls a pointer that sits on a world-space canvas of its own. Template
 * nests the canvas, wrapper, image, counter and button and stores them in the component's
 * references, through which the show, move and click methods work. Showing and hiding switch
 * canvas and wrapper together, while moving affects the wrapper alone. References are checked
 * before use, so a missing part only skips its own step.
 */
#include "world/views/Pointer.h"

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {
// World units: a little smaller than the chain's status buttons.
constexpr engine::Vector2 POINTER_SIZE{0.9f, 0.9f};
constexpr engine::Vector2 STEPS_SIZE{0.5f, 0.3f};
constexpr float STEPS_FONT = 0.25f;
}  // namespace

engine::Prefab Pointer::Template() {
    return PrefabSource::Make("Pointer", [](engine::GameObject& root) {
        auto* pointer = root.AddComponent<Pointer>();
        engine::GameObject* canvasObject = engine::GameObject::Create("PointerCanvas", &root);
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->sortingOrder = SORTING_ORDER;
        engine::RectTransform::Of(*canvasObject).SetSizeDelta(POINTER_SIZE);
        pointer->pointerCanvas = canvasObject;
        engine::GameObject& wrapper = widgets::AddSized(*canvasObject, "PointerWrapper", POINTER_SIZE);
        pointer->pointerWrapper = &wrapper;
        pointer->pointerImage = widgets::AddImage(wrapper, "");
        engine::GameObject& steps = widgets::AddSized(wrapper, "PointerSteps", STEPS_SIZE, {0.5f, 1});
        pointer->pointerSteps = widgets::AddText(steps, "", STEPS_FONT, true);
        engine::GameObject& button = widgets::AddStretched(wrapper, "PointerButton");
        SimpleButton* simple = widgets::BuildSimpleButton(button, ButtonType::NotDefined);
        // The button takes the taps on the picture: over all of it, with no face of its own.
        auto& rect = engine::RectTransform::Of(button);
        // Anchors on opposite corners with zero offsets make the button exactly as large as the
        // wrapper, 0.9 by 0.9, and keep it so if the wrapper changes size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        // The face is made transparent but stays in place as a graphic, because SetClickable works
        // through the raycastTarget of graphics.
        if (engine::Image* face = simple->buttonImage.get()) face->color = engine::Color::Clear();
        pointer->pointerButton = simple;
    });
}

Pointer* Pointer::NewInstance(const engine::Prefab& templ, float x, float y, float z) {
    if (!templ.build) return nullptr;
    engine::GameObject* object = engine::GameObject::Instantiate(templ, nullptr, engine::Vector3{x, y, z});
    auto* pointer = object->GetComponent<Pointer>();
    if (!pointer) {
        engine::Log::Error("[Pointer] The pointer template carries no Pointer");
        // The object is of no use without the component; destroying it keeps a stray one out of
        // the scene, and the caller gets null.
        engine::GameObject::Destroy(object);
    }
    return pointer;
}

void Pointer::Awake() {
    // The counter is hidden on its own, apart from the wrapper, so ShowPointer does not bring it
    // back; whoever wants it must activate it.
    if (GenericText* steps = pointerSteps.get()) steps->gameObject().SetActive(false);
    HidePointer();
}

void Pointer::ShowPointer() {
    if (engine::GameObject* c = pointerCanvas.get()) c->SetActive(true);
    if (engine::GameObject* wrapper = pointerWrapper.get()) wrapper->SetActive(true);
}

void Pointer::HidePointer() {
    if (engine::GameObject* c = pointerCanvas.get()) c->SetActive(false);
    if (engine::GameObject* wrapper = pointerWrapper.get()) wrapper->SetActive(false);
}

bool Pointer::IsShown() const {
    const engine::GameObject* wrapper = pointerWrapper.get();
    // Asks for the state in the hierarchy, so an inactive canvas or parent also counts as hidden
    // even when the wrapper itself is active.
    return wrapper && wrapper->activeInHierarchy();
}

void Pointer::SetPosition(float x, float y, float z) {
    // The component's own object and the canvas stay where they were created. GetPosition reads
    // the wrapper too, so it returns what was set here.
    if (engine::GameObject* wrapper = pointerWrapper.get()) wrapper->transform().SetPosition({x, y, z});
}

engine::Vector3 Pointer::GetPosition() const {
    const engine::GameObject* wrapper = pointerWrapper.get();
    return wrapper ? wrapper->transform().Position() : engine::Vector3{};
}

void Pointer::SetClickable(bool clickable) {
    engine::GameObject* wrapper = pointerWrapper.get();
    if (!wrapper) return;
    std::vector<engine::Graphic*> graphics;
    wrapper->GetComponentsInChildren(graphics, true);
    // Applies to the graphics found under the wrapper, not just the button's face, since one left
    // as a target would still stop taps.
    for (engine::Graphic* g : graphics) g->raycastTarget = clickable;
}

void Pointer::DestroyPointer() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace game
