#pragma once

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

// The game scene's bootstrap: in its start step it fills the scene registry (LoadedGameObject) with
// the scene's references and templates, creates the bottleneck pointer and the icon catalogue, and
// marks the registry ready, which starts the game-state root's start-up.
class LoadSomeGameObject : public engine::Component {
public:
    static constexpr const char* BOTTLENECK_POINTER_ICON = "Icons/bottleneck_2";

    engine::WeakRef<ModalCollection> modalCollection;
    engine::WeakRef<BasicElements> basicElements;
    engine::Prefab singleBoostIconTemplate2;
    engine::Prefab itemCardTemplateNew;
    engine::Prefab itemCardPremiumTemplate;
    engine::Prefab itemCardOfferTemplate;
    engine::Prefab infoBannerTemplate;
    engine::Prefab glimberryWorldPcTemplate;
    engine::WeakRef<engine::GameObject> worldContainer;
    engine::Prefab notificationButtonTemplate;
    engine::Prefab detailStatisticsElementTemplate;
    // A template whose root carries a Pointer.
    engine::Prefab pointerTemplate;
    engine::WeakRef<UIOverlay> uiOverlay;
    engine::WeakRef<FocusOverlay> focusOverlay;
    engine::WeakRef<SoundManager> soundManager;
    engine::Prefab iconsTemplate;
    // The bottleneck pointer it created.
    engine::WeakRef<Pointer> pointer;

protected:
    void Start() override;
};

}  // namespace game
