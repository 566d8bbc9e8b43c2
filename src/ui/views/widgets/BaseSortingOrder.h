#pragma once

#include "engine/GameObject.h"

namespace game {

// Shifts the sorting orders of a layered world figure (farmer, supervisor) as a whole, keeping the
// relative order of its parts.
class BaseSortingOrder : public engine::Component {
public:
    int baseSortingOrder = 0;
    int oldBaseSortingOrder = 0;
    bool executed = true;

    // Raises every sprite renderer below by newOrder - the previous base (inactive ones too).
    void SetOrder(int newOrder);
    // The one-time step of the scene settings: applies a base set in the scene once.
    void setSortingOrder();
    // The scene settings were edited.
    void OnValidate() { setSortingOrder(); }
};

}  // namespace game
