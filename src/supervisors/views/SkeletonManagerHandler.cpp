#include "supervisors/views/SkeletonManagerHandler.h"

#include "engine/ui/SkeletonAnimation.h"

namespace game {

std::string SkeletonManagerHandler::SkinName(Gender gender, SupervisorRank rank) {
    std::string name = gender == Gender::Female ? "female_" : "male_";
    switch (rank) {
        case SupervisorRank::JuniorManager:
            return name + "1";
        case SupervisorRank::SeniorManager:
            return name + "2";
        case SupervisorRank::ExecutiveDirector:
        case SupervisorRank::CEO:
            return name + "3";
    }
    return name + "1";
}

SkeletonManagerHandler* SkeletonManagerHandler::NewInstance(const engine::Prefab& templ, Gender gender,
                                                            SupervisorRank rank, bool flipX, bool flipY,
                                                            engine::GameObject* parent) {
    engine::GameObject* copy = engine::GameObject::Instantiate(templ, parent);
    auto* handler = copy->GetComponentInChildren<SkeletonManagerHandler>(true);
    if (handler) handler->setConfig(gender, rank, flipX, flipY);
    return handler;
}

void SkeletonManagerHandler::setConfig(Gender newGender, SupervisorRank newRank, bool newFlipX,
                                       bool newFlipY) {
    gender = newGender;
    rank = newRank;
    flipX = newFlipX;
    flipY = newFlipY;
    isConfigured = true;
    Dress();
}

engine::SkeletonAnimation* SkeletonManagerHandler::GetSkeleton() const {
    return isInUIMode ? skeletonGraphic.get() : skeletonAnimation.get();
}

void SkeletonManagerHandler::Start() {
    isStarted = true;
    Dress();
}

void SkeletonManagerHandler::Dress() {
    if (!isStarted || !isConfigured || destroyed) return;
    engine::SkeletonAnimation* skeleton = GetSkeleton();
    if (!skeleton) return;
    skeleton->scaleX = flipX ? -1.0f : 1.0f;
    skeleton->scaleY = flipY ? -1.0f : 1.0f;
    skeleton->SetSkin(SkinName(gender, rank));
    skeleton->SetSlotsToSetupPose();
    skeleton->ForceUpdate();
}

}  // namespace game
