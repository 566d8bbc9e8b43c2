#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

// What an entity's logic asks of its scene view: to bind (follow what the handler publishes and send
// its taps into it) and to let go. The views implement it; the logic never reaches into them.
template <class Handler>
class EntityViewPort {
public:
    virtual void BindTo(Handler& handler) = 0;
    virtual void Unbind() = 0;

protected:
    ~EntityViewPort() = default;
};

// The handler's side of a binding: the view that bound itself, kept only while its scene object lives,
// so the handler can point at it and end the binding.
template <class Handler, class View>
class BoundView {
public:
    // Called by the view as it binds; a view bound before lets go.
    void Set(EntityViewPort<Handler>& newPort, View& newView, engine::GameObject& newObject) {
        if (port != &newPort) Release();
        port = &newPort;
        view = &newView;
        object = &newObject;
    }
    View* Get() const { return object.get() ? view : nullptr; }
    engine::GameObject* Object() const { return object.get(); }
    // Ends the binding of a view that still lives.
    void Release() {
        if (object.get() && port) port->Unbind();
        port = nullptr;
        view = nullptr;
        object = nullptr;
    }

private:
    EntityViewPort<Handler>* port = nullptr;
    View* view = nullptr;
    engine::WeakRef<engine::GameObject> object;
};

}  // namespace game
