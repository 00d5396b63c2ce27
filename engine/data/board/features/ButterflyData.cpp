/*
 * Describes the butterfly settings for loading and tells which spawn lists are open to a player.
 * The two queries differ only in the configured lists they hand to one shared filter, which asks
 * the mission container about the mission of an entry. They return copies, so a result does not
 * follow later progress and has to be asked for again.
 */
#include "engine/data/board/features/ButterflyData.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {
namespace {

std::vector<ButterflySpawnList> OpenAmong(const std::vector<ButterflySpawnList>& lists,
                                          const MissionContainer& missions) {
    return Where(lists, [&](const ButterflySpawnList& list) {
        // The null test has to come first, so that a list without a mission passes without asking
        // the container. Of three lists with no mission, a completed one and an open one, the
        // first two are returned.
        return !list.cloudAreaMission || missions.IsMissionCompleted(list.cloudAreaMission);
    });
}

} // namespace

void ButterflySpawnList::Describe(Type<ButterflySpawnList>& type) {
    type.OptionalField("cloudAreaMission", &ButterflySpawnList::cloudAreaMission)
        .Field("spawnList", &ButterflySpawnList::spawnList);
}

void ButterflyData::Describe(Type<ButterflyData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("butterflySpawnLists", &ButterflyData::butterflySpawnLists)
        .Field("adButterflySpawnLists", &ButterflyData::adButterflySpawnLists)
        .Field("butterflyExpirationMinutes", &ButterflyData::butterflyExpirationMinutes)
        .Field("adButterflyCooldownHours", &ButterflyData::adButterflyCooldownHours)
        .Field("adButterflyRewardAmount", &ButterflyData::adButterflyRewardAmount);
}

std::vector<ButterflySpawnList> ButterflyData::GetCurrentSpawnLists(const MissionContainer& missions) const {
    return OpenAmong(butterflySpawnLists, missions);
}

std::vector<ButterflySpawnList> ButterflyData::GetCurrentAdSpawnLists(const MissionContainer& missions) const {
    return OpenAmong(adButterflySpawnLists, missions);
}

} // namespace Velmor
