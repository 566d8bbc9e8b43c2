/*
 * Builds a pump slot whose look depends on its build mode, and passes level and badge values on to
 * its widgets. SetCaveMode asks BuildModeVisibility which of the landscape, basic, barrier and
 * panel parts to show and switches them together. Build creates the parts without choosing among
 * them; Start or a SetCaveMode call does that.
 */
#include "entities/views/QuencholaPumpControl.h"

#include <string>

#include "chain/views/BuildControl.h"

#include "entities/BuildModeVisibility.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using Mode = BuildControl::BuildMode;

// An empty reference is skipped, so a mode can be applied even when some part is gone.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// The status and worker buttons, the level text with its badge and the supervisor figure all hang
// under the basic pump, so they appear and disappear with it and SetCaveMode need not name them.
QuencholaPumpControl* QuencholaPumpControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaPumpControl>();
    view->addPumpObject = engine::GameObject::Create("AddPump", &root);
    engine::GameObject* basic = engine::GameObject::Create("BasicPump", &root);
    view->basicPumpObject = basic;
    view->barrierPumpObject = engine::GameObject::Create("BarrierPump", &root);
    BuildControl* panel = BuildControl::Build(root);
    view->buildControl = panel;
    view->statusButton = widgets::BuildSimpleButton(
        widgets::AddSized(*basic, "StatusButton", {96, 96}, {0.1f, 0.8f}), ButtonType::PumpStatusButton);
    view->workerButton = widgets::BuildSimpleButton(
        widgets::AddSized(*basic, "WorkerButton", {96, 96}, {0.5f, 0.3f}), ButtonType::PumpWorkerButton);
    engine::GameObject& level = widgets::AddSized(*basic, "LevelCounterText", {160, 48}, {0.1f, 0.5f});
    view->levelCounterText = widgets::AddText(level, "0", 32, true);
    view->updateNotification = NotificationControl::Build(level);
    engine::GameObject* figure = engine::GameObject::Instantiate(
        QuencholaSupervisor::Template(ButtonType::PumpManagerStatusButton), basic);
    figure->transform().localPosition = {QuencholaSupervisor::SLOT_FIGURE_X, 0, 0};
    view->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    return view;
}

void QuencholaPumpControl::Start() {
    // Applies the visibility for a slot that is still in this mode. A mode set before Start is
    // kept, because the call is made only when the stored mode is NotExisting.
    if (caveMode == Mode::NotExisting) SetCaveMode(Mode::NotExisting);
}

// Returns null when cloning fails, so the caller has to check before using the copy.
PumpControl* QuencholaPumpControl::NewInstance(const engine::Vector3& position) {
    auto* copy = PrefabSource::Clone<QuencholaPumpControl>(*this, nullptr, position);
    // The copy keeps the template's skin.
    if (copy) copy->InitSkin(skin);
    return copy;
}

void QuencholaPumpControl::SetCaveMode(Mode mode) {
    // Stored even when the lookup below reports no change, so the field names the last mode
    // requested while the visible parts may still be those of an earlier one.
    caveMode = mode;
    const BuildModeVisibility::Parts parts = BuildModeVisibility::For(BuildModeVisibility::Slot::Cave, mode);
    // Without this exit, a mode that asks for no change would still have its part flags applied to
    // the objects.
    if (!parts.changes) return;
    SetActive(addPumpObject, parts.landscape);
    SetActive(basicPumpObject, parts.basic);
    SetActive(barrierPumpObject, parts.barrier);
    // The panel is held as a component, unlike the three parts above, so it is switched through
    // its game object.
    if (BuildControl* p = buildControl.get()) p->gameObject().SetActive(parts.panel);
}

void QuencholaPumpControl::SetLevelCounter(int32_t level) {
    if (auto* t = levelCounterText.get()) t->SetText(std::to_string(level));
}

void QuencholaPumpControl::SetNotificationCounter(int32_t count) {
    if (NotificationControl* badge = updateNotification.get()) badge->SetNotificationCounter(count);
}

// Both getters return whatever the weak reference yields, so a caller has to allow for null once
// the button is gone.
GenericButton* QuencholaPumpControl::GetWorkerButton() const { return workerButton.get(); }
GenericButton* QuencholaPumpControl::GetStatusButton() const { return statusButton.get(); }

}  // namespace game
