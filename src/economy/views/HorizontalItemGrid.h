#pragma once

#include "ui/views/widgets/GenericGrid.h"

namespace game {

// The grid panel of a shop section that holds horizontal cards.
class HorizontalItemGrid : public GenericGrid {
public:
    HorizontalItemGrid* NewInstance() const;
};

}  // namespace game
