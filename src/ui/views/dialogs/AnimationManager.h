#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"

namespace game {

class InfoBanner;
class LoadingModal;
class MilestoneCollectionModal;
class MilestoneModal;
class Pointer;

// Short-lived overlays any part may show: info banners, congratulation pop-ups, onboarding pointers,
// the bottleneck pointer and the loading overlay. The logic asks for banners, pop-ups and pointers
// through InfoBanners, MilestonePopups and OnboardingPointers; this draws them.
class AnimationManager : public Singleton<AnimationManager> {
public:
    // Where an onboarding pointer sits above the point it is shown for, in world units.
    static constexpr float POINTER_LIFT = 0.8f;
    static constexpr float POINTER_Z = -2.0f;

    // Takes the bottleneck pointer from the scene registry and makes the pop-ups and the loading
    // overlay from the dialog templates; what the scene lacks is logged and left out.
    engine::Task<void> OnLoaded();

    // Shows the message as given (callers translate) for that many seconds; every call is its own
    // banner.
    void ShowInfoBanner(const std::string& message, float duration);
    // The messages of the banners still shown, oldest first.
    std::vector<std::string> ShownInfoBanners() const;
    // The banner objects on screen, oldest first.
    std::vector<InfoBanner*> GetInfoBanners() const;

    // The single pop-up: headline and value as given, the icon at the template's height, closed after
    // showDuration seconds.
    void InitializeAndShowMileStoneModal(const std::string& headline, const std::string& valueText,
                                         engine::SpritePtr icon, int32_t showDuration);
    // The pop-up with one reward per value text, arranged on a circle.
    void InitializeAndShowMileStoneModal(const std::string& headline, const std::vector<std::string>& valueTexts,
                                         const std::vector<engine::SpritePtr>& icons, int32_t showDuration);
    MilestoneModal* GetMilestoneModal() const;
    MilestoneCollectionModal* GetMilestoneCollectionModal() const;

    // An onboarding pointer for that step and index, a little above the world point (z is not used);
    // one shown before under the same key goes.
    void ShowPointer(float x, float y, float z, const std::string& stepName, int32_t idx);
    // Hides and destroys the pointer of that step and index; nothing when there is none.
    void HidePointer(const std::string& stepName, int32_t idx);
    // Null when none is shown under that key.
    Pointer* GetPointer(const std::string& stepName, int32_t idx) const;

    // Moves the one bottleneck pointer to that world position and shows it.
    void SetBottleneckPointerPosition(float x, float y, float z);
    void HideBottleneckPointer();
    void ShowBottleneckPointer();
    // Null before OnLoaded or in a scene without one.
    Pointer* GetBottleneckPointer() const;

    // Start the overlay's open or close animation and complete at once. It is no registered dialog.
    engine::Task<void> ShowLoadingModal();
    engine::Task<void> HideLoadingModal();
    LoadingModal* GetLoadingModal() const;

    void onCreated() override;

protected:
    void OnDestroy() override;

private:
    void DrawBanner(const std::string& message, double seconds);
    void ApplyPointer(const std::string& key, bool hide, float x, float y);
    void ShowRequested(bool collection, const std::string& headline, const std::vector<std::string>& valueTexts,
                       const std::vector<engine::SpritePtr>& icons, int32_t showSeconds);

    engine::WeakRef<Pointer> bottleneckPointer;
    engine::WeakRef<LoadingModal> loadingModal;
    engine::WeakRef<MilestoneModal> milestoneModal;
    engine::WeakRef<MilestoneCollectionModal> milestoneCollectionModal;
    std::map<std::string, engine::WeakRef<Pointer>> pointersDict;
    std::vector<engine::WeakRef<InfoBanner>> banners;
    engine::rx::Subscriptions requests;
};

}  // namespace game
