/*
 * Names a dialog by its object's name and its most derived class.
 */
#include "ui/views/dialogs/ModalControl.h"

#include <typeinfo>

#include "engine/TypeName.h"

namespace game {

std::string ModalControl::ToString() const {
    return gameObject().name() + " (" + engine::DemangledName(typeid(*this)) + ")";
}

}  // namespace game
