/*
 * Builds the chain scene from game objects in code and keeps one shared template of it, plus a
 * parent for live scenes. Template() returns a prefab whose build function creates the parts and
 * stores them in the fields of a QuencholaWorldControl. GetTemplate() and GetWorldContainer() ask
 * the scene registry first, fall back to objects made here, and remember those in weak references.
 * RegisterSceneSource() hands both getters to WorldAssetHandler as functions, so registering
 * builds nothing by itself.
 */
#include "world/views/ChainScene.h"

#include "engine/Log.h"
#include "world/scene/WorldAssetHandler.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/views/QuencholaFactoryControl.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/views/QuencholaFarmControl.h"
#include "entities/views/QuencholaPumpControl.h"
#include "entities/views/QuencholaFarmTransport.h"
#include "engine/ui/WeakRef.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "ui/views/widgets/PrefabSource.h"
#include "world/views/QuencholaWorldControl.h"
#include "ui/views/widgets/WorldUi.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

// Opens the scene's input gate when it starts: the headless scene has no intro animation.
class SceneIntro : public engine::Component {
public:
    // Weak, so Start finds null and does nothing if the control is gone by then.
    engine::WeakRef<StandardPcControl> control;

protected:
    void Start() override {
        if (StandardPcControl* c = control.get()) c->TriggerInteractable();
    }
};

// Holds the shared template between GetTemplate() calls. Being weak, it reads as empty once the
// template is destroyed, and the next call builds a new one.
engine::WeakRef<StandardPcControl>& TemplateRef() {
    static engine::WeakRef<StandardPcControl> ref;
    return ref;
}

// The fallback container, used only while the registry offers none.
engine::WeakRef<engine::GameObject>& ContainerRef() {
    static engine::WeakRef<engine::GameObject> ref;
    return ref;
}

}  // namespace

// The scene's parts are created when the returned prefab is built, so the caller can store it or
// pass it on first, as the game scene's bootstrap does.
engine::Prefab ChainScene::Template() {
    return PrefabSource::Make("QuencholaWorldPc", [](engine::GameObject& root) {
        engine::GameObject* sky = engine::GameObject::Create("Sky", &root);
        sky->transform().localPosition = {0, SKY_START_Y, 0};
        StandardPcControl* control = root.AddComponent<QuencholaWorldControl>();
        control->sky = sky;
        // The background is a child of the sky object, so moving control->sky moves it too.
        control->skyBackground = QuencholaFarmBackground::Build(*engine::GameObject::Create("SkyBackground", sky));
        engine::GameObject* farm = engine::GameObject::Instantiate(
            PrefabSource::Make("FarmTemplate", [](engine::GameObject& o) {
                QuencholaFarmControl::Build(o);
                // Attached in the prefab's own build function, which is why the farm and pump
                // templates are left out of the loop further down that does this for the other
                // parts.
                widgets::world_ui::Attach(o, PART_AREA);
            }), &root);
        farm->SetName("FarmTemplate");
        farm->transform().localPosition = {0, FARM_TEMPLATE_Y, 0};
        control->farmTemplate = farm->GetComponent<QuencholaFarmControl>();
        engine::GameObject* transport = engine::GameObject::Create("FarmTransport", &root);
        // The transport shares the factory's origin; the farm template sits 1.5 units above it and
        // the pump template 1.5 below.
        transport->transform().localPosition = {0, FACTORY_Y, 0};
        control->farmTransport = QuencholaFarmTransport::Build(*transport);
        engine::GameObject* factory = engine::GameObject::Create("Factory", &root);
        factory->transform().localPosition = {0, FACTORY_Y, 0};
        control->factory = QuencholaFactoryControl::Build(*factory);
        engine::GameObject* beach = engine::GameObject::Create("Beach", &root);
        beach->transform().localPosition = {BEACH_X, FACTORY_Y, 0};
        control->beach = QuencholaBeachControl::Build(*beach);
        engine::GameObject* pump = engine::GameObject::Instantiate(
            PrefabSource::Make("PumpTemplate", [](engine::GameObject& o) {
                QuencholaPumpControl::Build(o);
                widgets::world_ui::Attach(o, PART_AREA);
            }), &root);
        pump->SetName("PumpTemplate");
        pump->transform().localPosition = {0, PUMP_TEMPLATE_Y, 0};
        control->pumpTemplate = pump->GetComponent<QuencholaPumpControl>();
        // Starts out empty, next to the templates rather than under one of them.
        control->clones = engine::GameObject::Create("Clones", &root);
        engine::GameObject* person = engine::GameObject::Instantiate(
            PrefabSource::Make("OnboardingPerson",
                               [](engine::GameObject& o) { QuencholaOnboardingPersonControl::Build(o); }),
            &root);
        person->SetName("OnboardingPerson");
        control->onboardingPerson = person->GetComponent<QuencholaOnboardingPersonControl>();
        // The controls of every part on world-space canvases, laid out over the part's area.
        for (engine::GameObject* part : {transport, factory, beach}) {
            // Runs after the Build calls above, so each part already has its controls when they
            // are laid out over 4.5 x 2.3 units.
            widgets::world_ui::Attach(*part, PART_AREA);
        }
        // Added last, when all of the control's parts are in place.
        root.AddComponent<SceneIntro>()->control = control;
    });
}

// Builds on the first call and then returns the same object for as long as it lives, even if the
// registry receives a different prefab later.
StandardPcControl* ChainScene::GetTemplate() {
    auto& ref = TemplateRef();
    if (!ref) {
        engine::GameObject* holder = engine::GameObject::Create("ChainSceneTemplates");
        engine::GameObject::DontDestroyOnLoad(holder);
        // Switched off before anything is built under it, so the template never counts as a live,
        // active scene.
        holder->SetActive(false);
        // The scene registry's template when the bootstrap set one, else the built-in one.
        LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
        // A prefab without a build function counts as not set. The registry is not asked for at
        // all during shutdown, and the built-in template is used then.
        if (registry && registry->glimberryWorldPcTemplate.build) {
            ref = PrefabSource::BuildTemplate<StandardPcControl>(registry->glimberryWorldPcTemplate, holder);
            if (!ref) engine::Log::Error("ChainScene: the registry's chain scene template holds no chain scene");
        }
        // Also reached when the registry's prefab was built but held no StandardPcControl, so a
        // bad prefab logs an error and the game goes on with the built-in scene.
        if (!ref) ref = PrefabSource::BuildTemplate<StandardPcControl>(Template(), holder);
    }
    return ref.get();
}

// The registry's container wins on every call, even after a fallback was created. Unlike the
// template's holder, the fallback is not marked to outlive a scene load; the weak reference lets a
// later call create another.
engine::GameObject* ChainScene::GetWorldContainer() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    if (registry && registry->worldContainer) return registry->worldContainer.get();
    auto& ref = ContainerRef();
    if (!ref) ref = engine::GameObject::Create("WorldContainer");
    return ref.get();
}

void ChainScene::RegisterSceneSource() {
    // Each request runs the getter again, so a container the registry receives after this
    // registration is still picked up. The explicit return type turns the StandardPcControl
    // pointer into the WorldControl pointer the handler expects.
    WorldAssetHandler::SetSceneSource([]() -> WorldControl* { return GetTemplate(); }, [] { return GetWorldContainer(); });
}

}  // namespace game
