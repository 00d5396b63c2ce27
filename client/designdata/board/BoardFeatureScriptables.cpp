/*
 * Describes the assets behind several board features, namely the discovery book, the butterflies,
 * the free energy schedule and the work manager, and copies what content wrote into their design
 * objects. The mapping methods rebuild the target lists from the asset's lists, so mapping again
 * replaces the earlier result instead of adding to it. Values that the design object has no use
 * for stay on the asset.
 */
#include "client/designdata/board/BoardFeatureScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/board/DynamicSpawnListScriptable.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"

namespace Velmor {

// The class has no member functions of its own to define here, so this explicit instantiation is
// what makes the compiler generate its TypeOf in this source file.
template const TypeInfo& TypeOf<FreeEnergyScratchDataScriptable>();

void DiscoveryBookDataScriptable::Describe(Type<DiscoveryBookDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("discoverReward", &DiscoveryBookDataScriptable::m_redeemReward)
        .Field("gridItemBlacklist", &DiscoveryBookDataScriptable::m_gridItemBlacklist)
        .Field("mergeTypeBlacklist", &DiscoveryBookDataScriptable::m_mergeTypeBlacklist);
}

void DiscoveryBookDataScriptable::MapScriptableReferencesToBaseData() {
    // A book without a reward resource gets a default CurrencyAmount instead of an error.
    m_baseData->discoverReward = m_redeemReward.CreateCurrencyCost().value_or(CurrencyAmount());
    Link(m_baseData->gridItemBlacklist, m_gridItemBlacklist);
    // The set drops repeated names: a merge type written twice ends up in the design object once.
    // The order is the set's, and the asset's own list keeps its duplicates.
    const OrderedSet<std::string> distinct(m_mergeTypeBlacklist.begin(), m_mergeTypeBlacklist.end());
    m_baseData->mergeTypeBlacklist.assign(distinct.begin(), distinct.end());
}

void ButterflySpawnListScriptable::Describe(Type<ButterflySpawnListScriptable>& type) {
    type.OptionalField("spawnList", &ButterflySpawnListScriptable::m_spawnList)
        .OptionalField("after", &ButterflySpawnListScriptable::m_cloudAreaMission)
        .Field("color", &ButterflySpawnListScriptable::m_butterflyColor);
}

// The butterfly colour is not carried over. Whoever needs it has to go back to the asset's entry
// at the same index.
ButterflySpawnList ButterflySpawnListScriptable::AsBaseData() const {
    ButterflySpawnList list;
    Link(list.spawnList, m_spawnList);
    Link(list.cloudAreaMission, m_cloudAreaMission);
    return list;
}

void ButterflyDataScriptable::Describe(Type<ButterflyDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("butterflySpawnLists", &ButterflyDataScriptable::m_butterflySpawnLists)
        .Field("adButterflySpawnLists", &ButterflyDataScriptable::m_adButterflySpawnLists);
}

void ButterflyDataScriptable::MapScriptableReferencesToBaseData() {
    // Select gives one entry for each input entry, in the same order. Filtering or sorting here
    // would break the match by index between design object and asset.
    m_baseData->butterflySpawnLists = Select(m_butterflySpawnLists, &ButterflySpawnListScriptable::AsBaseData);
    m_baseData->adButterflySpawnLists = Select(m_adButterflySpawnLists, &ButterflySpawnListScriptable::AsBaseData);
}

void FreeEnergyScratchScheduleDataScriptable::TimePeriod::Describe(Type<TimePeriod>& type) {
    type.Field("start", &TimePeriod::m_startTime).Field("end", &TimePeriod::m_endTime);
}

FreeEnergyScratchScheduleData::TimeInterval FreeEnergyScratchScheduleDataScriptable::TimePeriod::ConvertToBaseData()
    const {
    // The values are passed by position, so TimeInterval has to keep its start before its end.
    return {m_startTime.ToDateTime(), m_endTime.ToDateTime()};
}

void FreeEnergyScratchScheduleDataScriptable::Describe(Type<FreeEnergyScratchScheduleDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("daysFromStart", &FreeEnergyScratchScheduleDataScriptable::daysFromStart)
        .Field("timeIntervals", &FreeEnergyScratchScheduleDataScriptable::m_times);
}

void FreeEnergyScratchScheduleDataScriptable::MapScriptableReferencesToBaseData() {
    m_baseData->daysFromStart = daysFromStart;
    m_baseData->timeIntervals = Select(m_times, &TimePeriod::ConvertToBaseData);
}

void WorkManagerDataScriptable::Describe(Type<WorkManagerDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Refers("firstFreeEnergyMissionRequirement",
                &WorkManagerDataScriptable::m_firstFreeEnergyMissionRequirementScriptable)
        .Refers("firstFreeEnergyData", &WorkManagerDataScriptable::m_firstFreeEnergyScratchDataScriptable);
}

} // namespace Velmor
