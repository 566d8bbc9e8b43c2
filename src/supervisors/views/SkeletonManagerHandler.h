#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/views/SupervisorPersonControl.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Dresses a skeleton-animated supervisor figure placed in a scene from the values set there: its
// skin by gender and rank, and its mirroring. It dresses once it has started, each time it comes into
// view and whenever it is configured, and never after it was destroyed.
class SkeletonManagerHandler : public engine::Component, public engine::VisibilityListener {
public:
    using Gender = SupervisorPersonControl::Gender;
    using SupervisorRank = SupervisorPersonControl::SupervisorRank;

    // Drawn as a user-interface graphic (skeletonGraphic), else as a world object (skeletonAnimation).
    bool isInUIMode = false;
    Gender gender = Gender::Male;
    SupervisorRank rank = SupervisorRank::JuniorManager;
    bool destroyed = false;
    bool isConfigured = false;
    bool isStarted = false;
    bool flipX = false;
    bool flipY = false;
    engine::WeakRef<engine::SkeletonAnimation> skeletonGraphic;
    engine::WeakRef<engine::SkeletonAnimation> skeletonAnimation;

    // "female_" or "male_", then 1 for a JuniorManager, 2 for a SeniorManager, 3 for the higher ranks.
    static std::string SkinName(Gender gender, SupervisorRank rank);

    // A copy of the template object, configured and dressed; null when it has no handler.
    static SkeletonManagerHandler* NewInstance(const engine::Prefab& templ, Gender gender,
                                               SupervisorRank rank, bool flipX, bool flipY,
                                               engine::GameObject* parent = nullptr);
    void setConfig(Gender newGender, SupervisorRank newRank, bool newFlipX, bool newFlipY);

    engine::SkeletonAnimation* GetSkeleton() const;

    void OnBecameVisible() override { Dress(); }

protected:
    void Start() override;
    void OnDestroy() override { destroyed = true; }

private:
    void Dress();
};

}  // namespace game
