#pragma once

#include <functional>
#include <map>

#include "core/state/Singleton.h"
#include "engine/Task.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "core/values/PcIdCore.h"

namespace game {

class WorldControl;

// The per-world and per-chain assets (scene template, chain and currency icons) and the live scene
// of the shown chain. Only the Quenchola world has assets.
class WorldAssetHandler : public Singleton<WorldAssetHandler> {
public:
    struct PcAssetsCollection {
        engine::WeakRef<WorldControl> pcControlTemplate;
        engine::WeakRef<WorldControl> pcControlInstance;
        engine::SpritePtr mainIcon;
        engine::SpritePtr landIcon;
    };
    struct WorldAssetsCollection {
        std::map<GenericProductionChainTypes::PcTheme, PcAssetsCollection> pcAssets;
        engine::SpritePtr cashIcon;
        engine::SpritePtr idleIncomeIcon;
    };

    std::map<GenericWorldTypes::WorldTheme, WorldAssetsCollection> worldAssets;
    bool isPopulated = false;

    // Where the chain scenes come from: the template every chain's scene is cloned from, and the
    // object the live scenes hang under. The views set them once (ChainScene).
    static void SetSceneSource(std::function<WorldControl*()> sceneTemplate, std::function<engine::GameObject*()> container);

    // Makes sure the chain has a live scene; a world without assets fails the task.
    engine::Task<void> LoadAssets(const PcId& pcId);
    // Destroys the chain's live scene, if any.
    engine::Task<void> UnloadAssets(const PcId& pcId);
    // Null when the world has no assets or the chain no live scene.
    WorldControl* GetWorldControl(const PcId& pcId);
    WorldAssetsCollection* GetWorldAssetsCollection(const PcId& pcId);
    WorldAssetsCollection* GetWorldAssetsCollection(GenericWorldTypes::WorldTheme theme);
    // Throws std::out_of_range for a world without assets.
    PcAssetsCollection& GetPcAssetsCollection(const PcId& pcId);

private:
    void Populate();
};

}  // namespace game
