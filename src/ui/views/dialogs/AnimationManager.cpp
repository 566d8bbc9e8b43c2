#include "ui/views/dialogs/AnimationManager.h"

#include "core/state/ServiceCalls.h"
#include "ui/dialogs/InfoBanners.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {

engine::Task<void> AnimationManager::OnLoaded() {
    ServiceCalls::Record("AnimationManager.OnLoaded");
    if (!LoadedGameObject::IsShuttingDown()) bottleneckPointer = LoadedGameObject::Instance()->bottleneckPointer;
    return engine::Task<void>::CompletedTask();
}

void AnimationManager::ShowInfoBanner(const std::string& message, float duration) {
    InfoBanners::Show(message, static_cast<double>(duration));
}

std::vector<std::string> AnimationManager::ShownInfoBanners() const { return InfoBanners::Shown(); }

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
