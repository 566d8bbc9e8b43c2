#pragma once

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/EventSystem.h"

namespace game {

// The dimmed area behind a dialog. Only a click that lands on the backdrop itself, not on one of the
// objects above it, counts.
class Backdrop : public engine::Component, public engine::PointerClickHandler {
public:
    engine::rx::Subject<bool> clickSubject;

    engine::rx::Observable<bool> BackdropClickAsObservable() const { return clickSubject.AsObservable(); }

    void OnPointerClick(engine::PointerEventData& data) override {
        if (data.pointerCurrentRaycast.gameObject == &gameObject()) clickSubject.OnNext(true);
    }
};

}  // namespace game
