#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/MilestoneCollectionSingle.h"
#include "ui/views/dialogs/MilestoneModal.h"

namespace game {

// The congratulation pop-up for several rewards at once, arranged on a circle around its origin.
class MilestoneCollectionModal : public MilestoneModal {
public:
    // How far the rewards sit from the origin, in the dialog's reference pixels.
    static constexpr float RADIUS = 185;

    // At least the reward placed in the template.
    std::vector<engine::WeakRef<MilestoneCollectionSingle>> milestoneCollection;
    engine::WeakRef<engine::GameObject> originPositionTransform;

    static engine::Prefab Template();

    // Where reward idx sits, relative to the origin.
    void SetMilestonePositionAtIndex(size_t idx, float x, float y, float z);
    void RemoveMilestoneItemAtIndex(size_t idx);
    std::vector<MilestoneCollectionSingle*> GetMilestoneCollection() const;
    engine::GameObject* GetCollectionOriginTransform() const { return originPositionTransform.get(); }

    // Fills one reward per value text, laid out around the origin, and shows the pop-up for that many
    // seconds. False (with a log line, nothing shown) when there are fewer icons than texts or no
    // reward to copy.
    bool ShowRewards(const std::string& headline, const std::vector<std::string>& valueTexts,
                     const std::vector<engine::SpritePtr>& icons, int32_t showSeconds);

    // The offset of reward k of n from the origin: whole-degree steps of 360 / n, the first at one
    // step, on the circle of RADIUS; none for a single reward.
    static engine::Vector2 OffsetOf(size_t k, size_t n);

protected:
    void Awake() override;
};

}  // namespace game
