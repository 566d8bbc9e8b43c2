#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/Backdrop.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

// The generic loading overlay: a dimmed screen with a spinner over everything, which swallows taps
// while it is shown. It is no registered dialog: opening it does not count as an open dialog.
class LoadingModal : public ModalControl {
public:
    static constexpr const char* OPEN_STATE = "open_modal";
    static constexpr const char* CLOSE_STATE = "close_modal";
    // Over the heads-up display and every dialog; info banners stay readable above it.
    static constexpr int SORTING_ORDER = 150;

    engine::WeakRef<engine::Animator> modalAnimator;
    engine::WeakRef<Backdrop> backdrop;
    engine::WeakRef<engine::Canvas> canvas;

    static engine::Prefab Template();

    // Start the open or close animation; neither waits for it.
    void Open() override;
    void Close() override;
    bool IsShown() const;
    // It has no headline, X button or backdrop close.
    void SetHeadline(const std::string&) override {}
    void SetCloseOnBackdropClick(bool) override {}
    void ShowCloseButton(bool) override {}
    ModalControl* NewInstance() override;
};

}  // namespace game
