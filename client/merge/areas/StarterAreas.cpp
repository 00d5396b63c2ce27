/*
 * Finds the designer's entry for a cloud or locked area by comparing ids in the lists of the first
 * GridDataScriptable.
 */
#include "client/merge/areas/StarterAreas.h"

#include "client/designdata/board/GridDataScriptable.h"
#include "engine/data/board/grid/Areas.h"

namespace Velmor {
namespace {

template <class Starter>
Ptr<const Starter> FindById(const std::vector<Starter>& starters, int areaId) {
    const auto found = std::ranges::find(starters, areaId, &StarterArea::m_areaId);
    // Points into the given vector, not at a copy, so it lasts only while those elements stay in
    // place.
    return found == starters.end() ? nullptr : &*found;
}

} // namespace

Ptr<const StarterCloudArea> StarterOf(const CloudArea& area) {
    return FindById(GridDataScriptable::First()->StarterCloudAreas(), area.Id);
}

Ptr<const StarterLockedArea> StarterOf(const LockedArea& area) {
    return FindById(GridDataScriptable::First()->StarterLockedAreas(), area.Id);
}

} // namespace Velmor
