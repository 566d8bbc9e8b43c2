/*
 * Holds the per-chain scene assets and makes or destroys the live scene of a chain. The views
 * first hand over a source through SetSceneSource; the first LoadAssets then fills the asset maps
 * from it, clones the template and records the clone. GetWorldControl hands out that clone until
 * UnloadAssets forgets and destroys it.
 */
#include "world/scene/WorldAssetHandler.h"

#include <stdexcept>
#include <utility>

#include "chain/GenericProductionChain.h"
#include "engine/Log.h"
#include "world/scene/WorldControl.h"

namespace game {

namespace {

// Functions rather than pointers, so the template and the container are looked up when needed, not
// when the source is set.
struct SceneSource {
    std::function<WorldControl*()> sceneTemplate;
    std::function<engine::GameObject*()> container;
};

// A function-local static is built on first use, so SetSceneSource does not depend on the order of
// static initialisation.
SceneSource& Source() {
    static SceneSource source;
    return source;
}

}  // namespace

void WorldAssetHandler::SetSceneSource(std::function<WorldControl*()> sceneTemplate,
                                       std::function<engine::GameObject*()> container) {
    Source() = {std::move(sceneTemplate), std::move(container)};
}

void WorldAssetHandler::Populate() {
    using T = GenericProductionChainTypes::PcTheme;
    // The collection is filled locally and moved into the map at the end, so an exception on the
    // way leaves no half-filled world behind.
    WorldAssetsCollection world;
    WorldControl* templ = Source().sceneTemplate ? Source().sceneTemplate() : nullptr;
    for (T theme : {T::GlimberryQuenchola, T::CherryQuenchola, T::RaspberryQuenchola, T::OrangeQuenchola,
                    T::DragonfruitQuenchola}) {
        // The subscript creates the chain's entry. All five themes get the same template, null
        // when no source is set, which LoadAssets then reports as gone.
        world.pcAssets[theme].pcControlTemplate = templ;
    }
    worldAssets[GenericWorldTypes::WorldTheme::Quenchola] = std::move(world);
}

WorldAssetHandler::WorldAssetsCollection* WorldAssetHandler::GetWorldAssetsCollection(GenericWorldTypes::WorldTheme theme) {
    auto found = worldAssets.find(theme);
    return found == worldAssets.end() ? nullptr : &found->second;
}

WorldAssetHandler::WorldAssetsCollection* WorldAssetHandler::GetWorldAssetsCollection(const PcId& pcId) {
    return GetWorldAssetsCollection(pcId.worldTheme);
}

WorldAssetHandler::PcAssetsCollection& WorldAssetHandler::GetPcAssetsCollection(const PcId& pcId) {
    WorldAssetsCollection* world = GetWorldAssetsCollection(pcId);
    if (!world) throw std::out_of_range("no assets for world " + EnumToString(pcId.worldTheme));
    // A known world without this chain throws as well, so the returned reference is to an existing
    // entry.
    auto found = world->pcAssets.find(pcId.pcTheme);
    if (found == world->pcAssets.end()) throw std::out_of_range("no assets for chain " + pcId.GetShortId());
    return found->second;
}

WorldControl* WorldAssetHandler::GetWorldControl(const PcId& pcId) {
    WorldAssetsCollection* world = GetWorldAssetsCollection(pcId);
    if (!world) return nullptr;
    auto found = world->pcAssets.find(pcId.pcTheme);
    return found == world->pcAssets.end() ? nullptr : found->second.pcControlInstance.get();
}

engine::Task<void> WorldAssetHandler::LoadAssets(const PcId& pcId) {
    if (!isPopulated) {
        Populate();
        // Set after Populate, so a call that throws is tried again by the next load.
        isPopulated = true;
    }
    PcAssetsCollection& assets = GetPcAssetsCollection(pcId);
    // Loading a chain twice keeps its live scene instead of making a second one.
    if (assets.pcControlInstance) co_return;
    WorldControl* templ = assets.pcControlTemplate.get();
    if (!templ) throw std::runtime_error("the chain scene template of " + pcId.GetShortId() + " is gone");
    WorldControl* instance = templ->NewInstance(GenericProductionChain::TranslatePcThemeToWorldSkin(pcId.pcTheme));
    if (!instance) throw std::runtime_error("the chain scene of " + pcId.GetShortId() + " could not be made");
    engine::GameObject& object = instance->gameObject();
    object.transform().SetPosition(templ->transform().Position());
    object.SetParent(Source().container ? Source().container() : nullptr, true);
    object.SetActive(true);
    assets.pcControlInstance = instance;
    engine::Log::Info("PC: DONE WITH LOADING");
}

engine::Task<void> WorldAssetHandler::UnloadAssets(const PcId& pcId) {
    PcAssetsCollection& assets = GetPcAssetsCollection(pcId);
    WorldControl* instance = assets.pcControlInstance.get();
    // Cleared before the scene is destroyed, so GetWorldControl no longer returns it while it goes
    // away.
    assets.pcControlInstance = nullptr;
    if (instance) instance->DestroyInstance();
    co_return;
}

}  // namespace game
