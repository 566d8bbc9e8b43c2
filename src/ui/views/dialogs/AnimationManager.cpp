#include "ui/views/dialogs/AnimationManager.h"

#include <algorithm>

#include "chain/ChainSignals.h"
#include "core/state/ServiceCalls.h"
#include "engine/MainLoop.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {

namespace {
double Now() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    return loop ? loop->Time() : 0.0;
}
}  // namespace

AnimationManager::AnimationManager() {
    if (ChainSignals* signals = ChainSignals::Get()) {
        bannerRequests = signals->infoBanner.Subscribe(
            [this](const ChainSignals::InfoBanner& banner) { ShowInfoBanner(banner.message, banner.seconds); });
    }
}

engine::Task<void> AnimationManager::OnLoaded() {
    ServiceCalls::Record("AnimationManager.OnLoaded");
    if (!LoadedGameObject::IsShuttingDown()) bottleneckPointer = LoadedGameObject::Instance()->bottleneckPointer;
    return engine::Task<void>::CompletedTask();
}

void AnimationManager::ShowInfoBanner(const std::string& message, float duration) {
    const double now = Now();
    banners.erase(std::remove_if(banners.begin(), banners.end(), [now](const Banner& b) { return b.until <= now; }),
                  banners.end());
    banners.push_back({message, now + static_cast<double>(duration)});
}

std::vector<std::string> AnimationManager::ShownInfoBanners() const {
    std::vector<std::string> shown;
    const double now = Now();
    for (const Banner& banner : banners) {
        if (banner.until > now) shown.push_back(banner.message);
    }
    return shown;
}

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
    if (Pointer* pointer = bottleneckPointer.get()) pointer->ShowPointer();
}

}  // namespace game
