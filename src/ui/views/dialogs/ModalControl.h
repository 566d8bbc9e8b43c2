#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "chain/DialogCloseTypes.h"
#include "core/values/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"

namespace game {

// The abstract dialog: everything that closes it, or reports its closing, publishes on its close
// stream. Owners open it through ModalHandler and decide in their close callback what a close means.
class ModalControl : public engine::Component {
public:
    // How a dialog was closed, as its close callbacks are told.
    using CloseType = DialogCloseTypes::CloseType;
    using CloseEvent = std::function<void(CloseType)>;

    ModalControl() = default;
    ~ModalControl() override { EndCloseStream(); }

    engine::rx::Subject<CloseType> closeSubject;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void SetHeadline(const std::string& text) = 0;
    virtual void SetCloseOnBackdropClick(bool allowed) = 0;
    virtual void ShowCloseButton(bool shown) = 0;
    // A copy of this dialog template.
    virtual ModalControl* NewInstance() = 0;

    // The close events; the stream completes when the dialog object is destroyed (or handed to
    // DestroyInstance), which is how the dialog registry learns that it can never close any more.
    engine::rx::Observable<CloseType> CloseAsObservable() const { return closeSubject.AsObservable(); }

    // "Name (Type)", as dialogs are named in log lines.
    std::string ToString() const;

protected:
    // Subclasses that override OnDestroy call this first.
    void OnDestroy() override { EndCloseStream(); }
    void EndCloseStream() {
        if (!closeSubject.IsCompleted()) closeSubject.OnCompleted();
    }
};

}  // namespace game
