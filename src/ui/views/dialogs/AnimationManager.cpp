/*
 * Puts info banners, onboarding pointers, milestone pop-ups and the loading overlay on screen.
 * Requests arrive over the streams of InfoBanners, OnboardingPointers and MilestonePopups, so
 * callers need no reference to this object; its own methods for banners and onboarding pointers
 * pass through the same classes. On creation it first draws the banners and pointers already
 * recorded and then subscribes. The pop-ups and the overlay are made only in OnLoaded, and a
 * milestone request that comes before that is logged and dropped.
 */
#include "ui/views/dialogs/AnimationManager.h"

#include "core/state/InfoBanners.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/dialogs/OnboardingPointers.h"
#include "ui/views/dialogs/InfoBanner.h"
#include "ui/views/dialogs/LoadingModal.h"
#include "ui/views/dialogs/MilestoneCollectionModal.h"
#include "ui/views/dialogs/MilestoneModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/Style.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {

namespace {

// Gives null during shutdown without asking for the instance, so each caller tests the result.
LoadedGameObject* Registry() { return LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance(); }

// The scene's template, or the built-in one where the scene has none.
engine::Prefab BannerTemplate() {
    LoadedGameObject* registry = Registry();
    return registry && registry->infoBannerTemplate.build ? registry->infoBannerTemplate : InfoBanner::Template();
}

engine::Prefab PointerTemplate() {
    LoadedGameObject* registry = Registry();
    return registry && registry->pointerTemplate.build ? registry->pointerTemplate : Pointer::Template();
}

std::vector<engine::SpritePtr> SpritesOf(const std::vector<IconTypes::IconId>& ids) {
    LoadedGameObject* registry = Registry();
    Icons* icons = registry ? registry->icons.get() : nullptr;
    std::vector<engine::SpritePtr> sprites;
    // Without an icon registry each id still adds a null sprite, so the list keeps its length and
    // sprite i still belongs to ids[i].
    for (IconTypes::IconId id : ids) sprites.push_back(icons ? icons->GetIcon(id) : nullptr);
    return sprites;
}

}  // namespace

void AnimationManager::onCreated() {
    // What was asked for before the manager existed is drawn from now on.
    for (const InfoBanners::Banner& banner : InfoBanners::ShownBanners()) {
        // A banner gets only the time it has left: one that ends at 12.0 and is drawn at 10.5
        // shows for 1.5 seconds, and DrawBanner skips one whose time is over. Without a main loop
        // the clock counts as 0.
        const double now = engine::MainLoop::CurrentOrNull() ? engine::MainLoop::Current().Time() : 0.0;
        DrawBanner(banner.message, banner.until - now);
    }
    for (const OnboardingPointers::Request& pointer : OnboardingPointers::Shown())
        ApplyPointer(pointer.key, false, pointer.x, pointer.y);
    // The handlers capture this, so the subscriptions are kept in requests and must end before the
    // object goes.
    requests.Add(InfoBanners::Requests().Subscribe([this](const InfoBanners::Banner& banner) {
        const double now = engine::MainLoop::CurrentOrNull() ? engine::MainLoop::Current().Time() : 0.0;
        DrawBanner(banner.message, banner.until - now);
    }));
    requests.Add(OnboardingPointers::Requests().Subscribe([this](const OnboardingPointers::Request& request) {
        ApplyPointer(request.key, request.hide, request.x, request.y);
    }));
    // Milestone requests have no replay above, unlike banners and pointers. The icon ids become
    // sprites only here, when the request arrives.
    requests.Add(MilestonePopups::Requests().Subscribe([this](const MilestonePopups::Request& request) {
        ShowRequested(request.collection, request.headline, request.valueTexts, SpritesOf(request.icons),
                      request.showSeconds);
    }));
}

void AnimationManager::OnDestroy() {
    // Cleared before the base class tears down, so no request can reach a manager that is half
    // destroyed.
    requests.Clear();
    Singleton<AnimationManager>::OnDestroy();
}

engine::Task<void> AnimationManager::OnLoaded() {
    ServiceCalls::Record("AnimationManager.OnLoaded");
    LoadedGameObject* registry = Registry();
    if (!registry) return engine::Task<void>::CompletedTask();
    // Taken before the check for dialog templates, so a scene without them still has its
    // bottleneck pointer.
    bottleneckPointer = registry->bottleneckPointer;
    ModalCollection* collection = registry->modalCollection.get();
    if (!collection) {
        engine::Log::Info("[AnimationManager] no dialog templates: no congratulation pop-ups or loading overlay");
        return engine::Task<void>::CompletedTask();
    }
    // A reload of the game scene makes them anew.
    loadingModal = collection->Create<LoadingModal>(&ModalCollection::loadingModal);
    milestoneModal = collection->Create<MilestoneModal>(&ModalCollection::newMilestoneModal);
    milestoneCollectionModal = collection->Create<MilestoneCollectionModal>(&ModalCollection::milestoneCollectionModal);
    return engine::Task<void>::CompletedTask();
}

MilestoneModal* AnimationManager::GetMilestoneModal() const { return milestoneModal.get(); }

MilestoneCollectionModal* AnimationManager::GetMilestoneCollectionModal() const {
    return milestoneCollectionModal.get();
}

LoadingModal* AnimationManager::GetLoadingModal() const { return loadingModal.get(); }

// Nothing is drawn here: the banner goes to InfoBanners, and the subscription from onCreated draws
// what its stream delivers.
void AnimationManager::ShowInfoBanner(const std::string& message, float duration) {
    InfoBanners::Show(message, static_cast<double>(duration));
}

void AnimationManager::DrawBanner(const std::string& message, double seconds) {
    if (seconds <= 0) return;
    // References to destroyed banners are dropped whenever a new one is drawn, otherwise the list
    // would grow with each banner shown.
    std::erase_if(banners, [](const engine::WeakRef<InfoBanner>& b) { return !b; });
    InfoBanner* banner = InfoBanner::NewInstance(BannerTemplate());
    if (!banner) return;
    banner->ShowForSeconds(message, static_cast<float>(seconds), true);
    banners.push_back(banner);
}

// These are the messages as InfoBanners records them; GetInfoBanners gives the banner objects
// drawn here, and the two can differ.
std::vector<std::string> AnimationManager::ShownInfoBanners() const { return InfoBanners::Shown(); }

std::vector<InfoBanner*> AnimationManager::GetInfoBanners() const {
    std::vector<InfoBanner*> shown;
    for (const auto& ref : banners) {
        InfoBanner* banner = ref.get();
        // Pruning happens only in DrawBanner, so the list may still hold banners that are gone or
        // no longer shown.
        if (banner && banner->IsShown()) shown.push_back(banner);
    }
    return shown;
}

void AnimationManager::InitializeAndShowMileStoneModal(const std::string& headline, const std::string& valueText,
                                                       engine::SpritePtr icon, int32_t showDuration) {
    // The caller already has the sprite, so this skips the MilestonePopups stream and its icon
    // lookup. The duration is in seconds.
    ShowRequested(false, headline, {valueText}, {std::move(icon)}, showDuration);
}

void AnimationManager::InitializeAndShowMileStoneModal(const std::string& headline,
                                                       const std::vector<std::string>& valueTexts,
                                                       const std::vector<engine::SpritePtr>& icons,
                                                       int32_t showDuration) {
    ShowRequested(true, headline, valueTexts, icons, showDuration);
}

// Both the stream and the direct calls end here, and the flag picks the pop-up. A request without
// its modal is not queued for later.
void AnimationManager::ShowRequested(bool collection, const std::string& headline,
                                     const std::vector<std::string>& valueTexts,
                                     const std::vector<engine::SpritePtr>& icons, int32_t showSeconds) {
    if (collection) {
        MilestoneCollectionModal* modal = milestoneCollectionModal.get();
        if (!modal) {
            engine::Log::Info("[AnimationManager] no collection pop-up for \"" + headline + "\"");
            return;
        }
        modal->ShowRewards(headline, valueTexts, icons, showSeconds);
        return;
    }
    MilestoneModal* modal = milestoneModal.get();
    if (!modal) {
        engine::Log::Info("[AnimationManager] no congratulation pop-up for \"" + headline + "\"");
        return;
    }
    modal->SetBannerText(headline);
    // The single pop-up shows only the first text and the first icon. Empty lists set an empty
    // text and a null icon, so nothing is carried over from the previous pop-up.
    modal->SetValueText(valueTexts.empty() ? std::string() : valueTexts.front());
    modal->SetIcon(icons.empty() ? nullptr : icons.front());
    modal->ShowModalForSeconds(showSeconds);
}

void AnimationManager::ShowPointer(float x, float y, float z, const std::string& stepName, int32_t idx) {
    // Of a request, ApplyPointer uses only x and y for the place; the depth it draws at is
    // POINTER_Z.
    OnboardingPointers::Show(x, y, z, stepName, idx);
}

void AnimationManager::HidePointer(const std::string& stepName, int32_t idx) { OnboardingPointers::Hide(stepName, idx); }

// Null when nothing is stored for the step and index, and also when the stored pointer has been
// destroyed since.
Pointer* AnimationManager::GetPointer(const std::string& stepName, int32_t idx) const {
    auto it = pointersDict.find(OnboardingPointers::Key(stepName, idx));
    return it == pointersDict.end() ? nullptr : it->second.get();
}

// Keeps at most one pointer per key. Hiding and showing both start by removing the old one, so a
// second request for the same step and index replaces its pointer and doesn't add another.
void AnimationManager::ApplyPointer(const std::string& key, bool hide, float x, float y) {
    auto it = pointersDict.find(key);
    if (it != pointersDict.end()) {
        if (Pointer* old = it->second.get()) {
            old->HidePointer();
            old->DestroyPointer();
        }
        // The entry goes even if its pointer was already destroyed, so no dead reference stays
        // behind after a hide.
        pointersDict.erase(it);
    }
    if (hide) return;
    // The pointer is raised by POINTER_LIFT above the requested y. If none can be made, the key
    // stays without an entry.
    Pointer* pointer = Pointer::NewInstance(PointerTemplate(), x, y + POINTER_LIFT, POINTER_Z);
    if (!pointer) return;
    pointer->SetImage(engine::Sprites::Load(Style::IconPaths::standardPointerIcon));
    // Nobody listens to its button: a tap goes through to what it points at.
    pointer->SetClickable(false);
    pointersDict[key] = pointer;
    pointer->ShowPointer();
}

// This pointer comes from the scene and is moved, not rebuilt. It takes the position as given,
// without the lift or fixed depth of the onboarding pointers, and setting it also makes the
// pointer visible.
void AnimationManager::SetBottleneckPointerPosition(float x, float y, float z) {
    Pointer* pointer = bottleneckPointer.get();
    if (!pointer) return;
    pointer->SetPosition(x, y, z);
    pointer->ShowPointer();
}

Pointer* AnimationManager::GetBottleneckPointer() const { return bottleneckPointer.get(); }

void AnimationManager::HideBottleneckPointer() {
    if (Pointer* pointer = bottleneckPointer.get()) pointer->HidePointer();
}

void AnimationManager::ShowBottleneckPointer() {
    // Shows it without moving it; the position is set through SetBottleneckPointerPosition.
    if (Pointer* pointer = bottleneckPointer.get()) pointer->ShowPointer();
}

// The returned task is already complete, so awaiting it doesn't wait for the overlay. Before
// OnLoaded has made the modal, the call does nothing.
engine::Task<void> AnimationManager::ShowLoadingModal() {
    if (LoadingModal* modal = loadingModal.get()) modal->Open();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> AnimationManager::HideLoadingModal() {
    if (LoadingModal* modal = loadingModal.get()) modal->Close();
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
