/*
 * Picks menu pictures for two kinds of board item whose final piece depends on the current
 * player's progress. Each lookup passes saved missions, and for houses the saved grid items too,
 * to the item's base data, then finds the picture of the resulting piece through the shared table
 * of item assets. Gold of the same rank stands in when nothing is on offer. Save data and item
 * assets must both be in place before a call.
 */
#include "client/designdata/board/DynamicItemScriptables.h"

#include "core/Lists.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "platform/scene/Log.h"

namespace Velmor {

template const TypeInfo& TypeOf<DynamicHouseScriptable>();
template const TypeInfo& TypeOf<DynamicTrustCharacterComponentScriptable>();

namespace {

const MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

SpriteReference UISpriteOf(Ptr<const GridItemData> item) {
    return GridItemScriptable::Instances[item->Id]->GetUIAssetReferenceSprite();
}

SpriteReference GoldSprite(int rank) {
    return UISpriteOf(GridItemData::GetGridItemData(rank, GridItemData::GoldMergeType));
}

} // namespace

SpriteReference DynamicHouseScriptable::GetUIAssetReferenceSprite() const {
    const Ptr<const GridItemData> piece =
        m_baseData->GetCurrentHouseComponentSpawned(Missions(), GridSaveData::Instance().gridTileItems);
    return piece ? UISpriteOf(piece) : GoldSprite(m_baseData->rank);
}

std::vector<SpriteReference> DynamicHouseScriptable::GetUIAssetReferenceSprites() const {
    std::vector<SpriteReference> sprites;
    for (const auto& candidate : m_baseData->CalculateSpawnList(Missions(), GridSaveData::Instance().gridTileItems)) {
        // A candidate with zero tickets gets no picture. If that leaves none, the result is one
        // gold sprite, so the returned list is never empty.
        if (candidate.tickets > 0) {
            sprites.push_back(UISpriteOf(candidate.piece));
        }
    }
    return sprites.empty() ? std::vector{GoldSprite(m_baseData->rank)} : sprites;
}

SpriteReference DynamicTrustCharacterComponentScriptable::GetUIAssetReferenceSprite() const {
    const Ptr<const TrustCharacterData> character = TrustCharacterData::GetNextUnlockableTrustCharacter(Missions());
    // No character left to unlock is a normal state and shows gold. A character without a piece of
    // this rank is treated as a data error below: it is logged, and an empty sprite reference is
    // returned instead of gold.
    if (!character) {
        return GoldSprite(m_baseData->rank);
    }
    if (const Ptr<const GridItemData> keepsake = m_baseData->GetCurrentTrustCharacterSpawned(Missions())) {
        return UISpriteOf(keepsake);
    }
    const auto found = Select(TrustCharacterComponentData::TrustCharacterComponentInstances.GetOr(m_baseData->rank),
                              [](const auto& component) { return component->ToString() + " "; });
    Log::Error(
        Format("Tried to spawn TrustCharacterComponent for {0} - but found only {1}", character, Join(found, ",")));
    return {};
}

} // namespace Velmor
