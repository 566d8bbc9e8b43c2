#pragma once

#include "core/state/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

class BasicElements;
class FocusOverlay;
class Icons;
class ModalCollection;
class Pointer;
class SoundManager;
class UIOverlay;

// The registry of the game scene's references and object templates, filled by the scene's bootstrap
// (LoadSomeGameObject) and only read afterwards. Every reference is null, and every template empty,
// until then; readers cope with that. A reload of the game scene overwrites every field.
class LoadedGameObject : public Singleton<LoadedGameObject> {
public:
    engine::WeakRef<ModalCollection> modalCollection;
    engine::WeakRef<BasicElements> basicElements;
    // The boost icon of a supervisor figure.
    engine::Prefab singleBoostIconTemplate2;
    // Item cards: permanent entitlements, standard, timed offers.
    engine::Prefab itemCardPremiumTemplate;
    engine::Prefab itemCardTemplateNew;
    engine::Prefab itemCardOfferTemplate;
    engine::Prefab notificationButtonTemplate;
    engine::Prefab infoBannerTemplate;
    // The chain scene: one template serves every chain, instantiated under worldContainer.
    engine::Prefab glimberryWorldPcTemplate;
    engine::WeakRef<engine::GameObject> worldContainer;
    engine::Prefab detailStatisticsElementTemplate;
    engine::WeakRef<Pointer> bottleneckPointer;
    engine::Prefab pointerTemplate;
    engine::WeakRef<UIOverlay> uiOverlay;
    engine::WeakRef<FocusOverlay> focusOverlay;
    engine::WeakRef<SoundManager> soundManager;
    engine::WeakRef<Icons> icons;

    // The registry is filled: the game-state root that exists runs its start-up sequence.
    void MarkAsReady();
    // How often MarkAsReady ran (once per load of the game scene).
    int ReadyCount() const { return readyCount; }
    bool IsReady() const { return readyCount > 0; }

private:
    int readyCount = 0;
};

}  // namespace game
