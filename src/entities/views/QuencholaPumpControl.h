#pragma once

#include <cstdint>

#include "engine/ui/WeakRef.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "world/views/ChainPartViews.h"

namespace game {

class GenericText;
class NotificationControl;
class SimpleButton;

// The drink world's pump cave view: the build panel with its removal progress bar, the status and
// worker buttons, the supervisor figure and the level text, with one object per cave look. It holds
// no game state; the cave handler and its build slot push into it.
class QuencholaPumpControl : public PumpControl {
public:
    // Fills the view's object with its children; called once by the scene's builder.
    static QuencholaPumpControl* Build(engine::GameObject& root);

    engine::WeakRef<engine::GameObject> addPumpObject;
    engine::WeakRef<engine::GameObject> basicPumpObject;
    engine::WeakRef<engine::GameObject> barrierPumpObject;
    engine::WeakRef<BuildControl> buildControl;
    engine::WeakRef<SimpleButton> statusButton;
    engine::WeakRef<SimpleButton> workerButton;
    engine::WeakRef<SupervisorPersonControl> supervisorPerson;
    engine::WeakRef<GenericText> levelCounterText;
    engine::WeakRef<NotificationControl> updateNotification;
    BuildControl::BuildMode caveMode = BuildControl::BuildMode::NotExisting;

    void SetCaveMode(BuildControl::BuildMode mode) override;
    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override;
    BuildControl* GetBuildControl() const override { return buildControl.get(); }
    SupervisorPersonControl* GetSupervisorPerson() const override { return supervisorPerson.get(); }
    PumpControl* NewInstance(const engine::Vector3& position) override;
    GenericButton* GetWorkerButton() const override;
    GenericButton* GetStatusButton() const override;

protected:
    void Start() override;
};

}  // namespace game
