/*
 * Describes the two kinds of board area for loading: those under a cloud and those that are
 * bought. What an area makes accessible is held as bare Ids, which have to be looked up when they
 * are used.
 */
#include "engine/data/board/grid/Areas.h"

#include "core/Type.h"
#include "engine/data/buyables/BoardBuyables.h"

namespace Velmor {

void CloudArea::Describe(Type<CloudArea>& type) {
    // LeftToCode applies to the field named just before it, trustCharacterId, so a new field must
    // not be put between the two.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("playerLevel", &CloudArea::playerLevel)
        .Field("trustCharacterId", &CloudArea::trustCharacterId)
        .LeftToCode()
        .Field("trustCharacterLevel", &CloudArea::trustCharacterLevel)
        .Field("startAccessible", &CloudArea::startAccessible)
        .Field("gridTiles", &CloudArea::gridTiles)
        .Field("m_cloudAreaIdToUnlock", &CloudArea::m_cloudAreaIdToUnlock)
        .Field("m_lockedAreaIdsToUnlock", &CloudArea::m_lockedAreaIdsToUnlock);
}

void LockedArea::Describe(Type<LockedArea>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("gridTiles", &LockedArea::gridTiles)
        .Field("buyable", &LockedArea::buyable)
        .Field("m_areaIdsToUnlock", &LockedArea::m_areaIdsToUnlock)
        .Field("unlockedByCloud", &LockedArea::unlockedByCloud);
}

} // namespace Velmor
