#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/views/RewardContainer.h"
#include "economy/views/RewardModalProgressbar.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

class RewardSet;

// The daily reward dialog: the week of the calendar being shown, the progress bar over the 28 days
// and the claim buttons (one "Collect", or "Collect" beside "Collect x2").
class RewardModal : public StandardModal {
public:
    using RewardSprites = std::vector<std::vector<engine::SpritePtr>>;

    std::shared_ptr<RewardSet> rewardSet;
    RewardSprites rewardSprites;
    engine::WeakRef<engine::Image> highlight;
    engine::WeakRef<TextButton> claimButton;
    engine::WeakRef<IconTextButton> adButton;
    engine::WeakRef<TextButton> claimSingleButton;
    engine::WeakRef<RewardModalProgressbar> progressbar;
    engine::WeakRef<RewardGridControl> rewardGridControl;

    // Shows the week of that calendar day.
    void UpdateRenderer(int32_t currentday);

    void SetRewards(std::shared_ptr<RewardSet> set) { rewardSet = std::move(set); }
    void SetRewardSprites(RewardSprites sprites) { rewardSprites = std::move(sprites); }
    RewardModalProgressbar* GetProgressBar() const { return progressbar.get(); }
    TextButton* GetClaimButton() const { return claimButton.get(); }
    IconTextButton* GetClaimAdButton() const { return adButton.get(); }
    TextButton* GetClaimSingleButton() const { return claimSingleButton.get(); }
    RewardGridControl* GetGrid() const { return rewardGridControl.get(); }

    static engine::Prefab Template();
};

}  // namespace game
