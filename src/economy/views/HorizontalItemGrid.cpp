/*
 * Clones the grid through PrefabSource, typed as the class itself.
 */
#include "economy/views/HorizontalItemGrid.h"

#include "ui/views/widgets/PrefabSource.h"

namespace game {

HorizontalItemGrid* HorizontalItemGrid::NewInstance() const { return PrefabSource::Clone<HorizontalItemGrid>(*this); }

}  // namespace game
