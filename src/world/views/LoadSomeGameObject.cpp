/*
 * Publishes the game scene's objects and templates to the rest of the game through the
 * LoadedGameObject registry. The values come from public fields that the scene's builder fills
 * before Start runs; Start copies them, creates the pointer and the icons from their prefabs, and
 * marks the registry ready last.
 */
#include "world/views/LoadSomeGameObject.h"

#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "onboarding/views/FocusOverlay.h"
#include "services/player/SoundManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/views/widgets/Icons.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {

void LoadSomeGameObject::Start() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    if (!registry) return;  // the game is shutting down
    registry->modalCollection = modalCollection.get();
    registry->basicElements = basicElements.get();
    // Prefabs are copied even when the scene builder left them unset, so a reader should check the
    // build function before using one, as is done for the pointer below.
    registry->singleBoostIconTemplate2 = singleBoostIconTemplate2;
    registry->infoBannerTemplate = infoBannerTemplate;
    registry->notificationButtonTemplate = notificationButtonTemplate;
    registry->itemCardTemplateNew = itemCardTemplateNew;
    registry->itemCardPremiumTemplate = itemCardPremiumTemplate;
    registry->itemCardOfferTemplate = itemCardOfferTemplate;
    registry->glimberryWorldPcTemplate = glimberryWorldPcTemplate;
    registry->worldContainer = worldContainer.get();
    registry->detailStatisticsElementTemplate = detailStatisticsElementTemplate;

    Pointer* created = nullptr;
    // Without a pointer template no object is created, and both pointer references below become
    // null.
    if (pointerTemplate.build) {
        engine::GameObject* object = engine::GameObject::Instantiate(pointerTemplate, nullptr, engine::Vector3{});
        created = object->GetComponent<Pointer>();
        if (!created) engine::Log::Error("[LoadSomeGameObject] The pointer template carries no Pointer");
    }
    pointer = created;
    registry->pointerTemplate = pointerTemplate;
    registry->bottleneckPointer = created;
    // The image is set on the created pointer only; the template in the registry stays as it was.
    if (created) created->SetImage(engine::Sprites::Load(BOTTLENECK_POINTER_ICON));

    registry->uiOverlay = uiOverlay.get();
    registry->focusOverlay = focusOverlay.get();
    registry->soundManager = soundManager.get();

    Icons* icons = nullptr;
    // With no icon template the registry's icons entry is set to null.
    if (iconsTemplate.build) icons = engine::GameObject::Instantiate(iconsTemplate)->GetComponent<Icons>();
    registry->icons = icons;

    // Must stay last: whoever waits for the ready mark expects the entries above to be filled.
    registry->MarkAsReady();
}

}  // namespace game
