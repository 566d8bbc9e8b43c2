#pragma once

#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/ProgressbarControl.h"

namespace game {

// The full-screen dialog that covers a chain switch: a progress bar and a loading text.
class LoadingScreenModal : public StandardModal {
public:
    engine::WeakRef<ProgressbarControl> progressbar;
    // Set in the scene; code leaves it as it is.
    engine::WeakRef<TextControl> loadingText;

    ProgressbarControl* GetProgressBar() const { return progressbar.get(); }
    TextControl* GetLoadingText() const { return loadingText.get(); }
    LoadingScreenModal* NewLoadingInstance() { return NewInstanceAs<LoadingScreenModal>(); }

    // The dialog's template (until the dialog collection holds it).
    static engine::Prefab Template();
};

}  // namespace game
