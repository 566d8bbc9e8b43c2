#pragma once

#include "core/state/DialogTypes.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class SettingsModal;
class TextButton;

// The settings dialog: made once the settings are loaded, opened by the heads-up display's settings
// button, wired anew at each opening until its first close; its switches and buttons go to the
// settings, the links, the voucher dialog and the testing tools.
class SettingsPresenter : public Singleton<SettingsPresenter> {
public:
    // Makes the dialog and binds it to the settings; complete when returned.
    engine::Task<void> OnLoaded();

    SettingsModal* GetModal() const;

private:
    void Open();
    void HandleModalSubscriptions();
    void OnModalIsClosed(DialogTypes::CloseType closeType);
    void Wire(TextButton* button, void (*action)());

    engine::WeakRef<SettingsModal> settingsModal;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
