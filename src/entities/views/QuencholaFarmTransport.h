#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "world/views/ChainPartViews.h"

namespace game {

class GenericText;
class NotificationControl;
class PrincipalSkinner;
class QuencholaGateAnimationControl;
class SimpleButton;

// The drink world's elevator: a wagon pushed up and down past the floors by the wheelbarrow figure,
// its load text, the status and wagon buttons, the supervisor figure, the worker bar and the factory
// gate. A move is requested with its seconds; the wagon then glides on the engine clock frame by
// frame, and stands still (doing nothing per frame) between moves.
class QuencholaFarmTransport : public FarmTransportControl {
public:
    static constexpr float scaleFactor = 0.36f;
    static constexpr float yDelta = 2.3f;
    static constexpr float yStartDelta = 2.3f;
    // The figure's states: the prefix says which way it faces.
    static constexpr const char* FRONT_PREFIX = "front_";
    static constexpr const char* BACK_PREFIX = "back_";
    static constexpr const char* FRONT_WALK = "front_walk";
    static constexpr const char* FRONT_IDLE = "front_idle";
    static constexpr const char* BACK_WALK = "back_walk";
    static constexpr const char* BACK_IDLE = "back_idle";
    // Shorter moves are jumps: the figure does not walk them.
    static constexpr float MIN_WALK_SECONDS = 0.001f;
    // A move counts as done from this share of its time on.
    static constexpr double MOVE_DONE_AT = 0.999;

    static QuencholaFarmTransport* Build(engine::GameObject& root);

    engine::WeakRef<engine::GameObject> wagon;
    engine::WeakRef<GenericText> wagonText;
    engine::WeakRef<engine::GameObject> iconText;
    engine::WeakRef<SimpleButton> wagonButton;
    engine::WeakRef<engine::Animator> wheelbarrowGuyAnimator;
    engine::WeakRef<ProgressbarControl> workerProgress;
    engine::WeakRef<QuencholaGateAnimationControl> gateAnimationControl;
    engine::WeakRef<SimpleButton> statusButton;
    engine::WeakRef<GenericText> levelCountText;
    engine::WeakRef<NotificationControl> updateNotification;
    engine::WeakRef<SupervisorPersonControl> supervisorPerson;
    engine::WeakRef<engine::GameObject> carriage;
    engine::WeakRef<PrincipalSkinner> wheelbarrowGuySkinner;
    engine::WeakRef<PrincipalSkinner> carriageCountSkinner;
    // FRONT_PREFIX or BACK_PREFIX: the way the figure faces on the current move.
    const char* animationDirectionPrefix = FRONT_PREFIX;
    bool moved = false;
    double startTime = 0;
    double animationDuration = 0;
    int32_t currentFarmNumber = 0;
    engine::Vector3 originPosition{};
    engine::Vector3 startPosition{};
    engine::Vector3 endPosition{};
    bool positiveLoad = false;

    void InitSkin(WorldControlTypes::Skin newSkin) override;
    void Hide() override;
    void Show() override;
    SupervisorPersonControl* GetSupervisorPerson() const override { return supervisorPerson.get(); }
    void SetFarmNumber(int32_t number) override { currentFarmNumber = number; }
    int32_t GetFarmNumber() const { return currentFarmNumber; }
    void DoMoveUpAnimation(float seconds) override;
    void DoMoveDownAnimation(float seconds) override;
    bool IsMoving() const { return !moved; }
    void SetLoadText(const GigaNumber& load) override;
    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override;
    GenericButton* GetWorkerButton() const override;
    GenericButton* GetStatusButton() const override;
    // Where the bottleneck pointer points.
    engine::Vector3 GetTransportPosition() const;

    // The wagon's local position at farm number k (0: at the factory).
    engine::Vector3 calculateWagonPosition(int32_t farmNumber) const;

protected:
    void Start() override;
    void Update() override;

private:
    void move(int32_t direction, float seconds);
};

}  // namespace game
