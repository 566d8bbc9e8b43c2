#pragma once

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class IconTextButton;
class Loading;
class ProgressbarControl;
class TextButton;
class TextControl;

// The loading scene's page: the consent page with its two buttons, the loading page with the tip
// (or the error) and the progress bar, and the version line. It shows what the loading rules publish
// and forwards the consent taps to them.
class LoadingView : public engine::Component {
public:
    engine::WeakRef<TextControl> loadingTextMessage;
    engine::WeakRef<ProgressbarControl> progressbar;
    engine::WeakRef<engine::GameObject> loadingContainer;
    engine::WeakRef<engine::GameObject> privacyContainer;
    engine::WeakRef<TextButton> readPrivacyButton;
    engine::WeakRef<IconTextButton> acceptPrivacyButton;
    engine::WeakRef<TextControl> versionText;

    // Once the widgets are set and before the scene starts.
    void Bind(Loading& loading);

    // The view-side loaders the loading rules wait for (the style sheet).
    static void RegisterDataLoaders();

private:
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
