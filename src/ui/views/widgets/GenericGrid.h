#pragma once

#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

// A panel with a grid of items (supervisor and shop lists); its visibility is published.
class GenericGrid : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> wrapperPanel;
    engine::WeakRef<engine::GameObject> contentGrid;
    Bool isActive{false};

    void ShowGrid();
    void HideGrid();
    engine::GameObject* GetGrid() const { return contentGrid.get(); }
    Bool& GetIsActive() { return isActive; }
};

class VerticalItemGrid : public GenericGrid {
public:
    VerticalItemGrid* NewInstance() const;
};

}  // namespace game
