/*
 * Declares the assets of several board features, each tied through ScriptableOf to the design
 * object it fills. References to other assets and values in written form live in the asset's
 * fields, and MapScriptableReferencesToBaseData converts them where a class overrides it. Small
 * nested records, such as a spawn list or a time period, have no design object of their own and
 * instead return a converted value that the owning asset stores.
 */
#pragma once

#include "client/characters/UDateTime.h"
#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/features/ButterflyData.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/board/features/WorkManagerData.h"

namespace Velmor {

class DynamicSpawnListScriptable;
class MissionDescriptionScriptable;

class DiscoveryBookDataScriptable final : public ScriptableOf<DiscoveryBookData, DiscoveryBookDataScriptable> {
public:
    static void Describe(Type<DiscoveryBookDataScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    // Becomes the book's discoverReward as a currency amount; it may be left without a resource.
    ResourceAmountScriptable m_redeemReward;
    std::vector<Dispensable<IGridItemScriptable>> m_gridItemBlacklist;
    // As written, so it may hold duplicates; the mapping removes them for the design object.
    std::vector<std::string> m_mergeTypeBlacklist;
};

enum class ButterflyColor { Green, Yellow, Purple, White, Red, Pink };
// Boost.Describe knows just the names listed here, so a new colour has to be added to both lines.
BOOST_DESCRIBE_ENUM(ButterflyColor, Green, Yellow, Purple, White, Red, Pink)

struct ButterflySpawnListScriptable {
    static void Describe(Type<ButterflySpawnListScriptable>& type);

    ButterflySpawnList AsBaseData() const;

    Ptr<const MissionDescriptionScriptable> m_cloudAreaMission;
    Ptr<const DynamicSpawnListScriptable> m_spawnList;
    // Kept on the asset alone, since AsBaseData leaves it out.
    ButterflyColor m_butterflyColor = ButterflyColor::Green;
};

/// Its lists are in the order of the design object's.
class ButterflyDataScriptable final : public ScriptableOf<ButterflyData, ButterflyDataScriptable> {
public:
    static void Describe(Type<ButterflyDataScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    std::vector<ButterflySpawnListScriptable> m_butterflySpawnLists;
    std::vector<ButterflySpawnListScriptable> m_adButterflySpawnLists;
};

// Adds no fields, so the Describe inherited from ScriptableOf serves it.
class FreeEnergyScratchDataScriptable final
    : public ScriptableOf<FreeEnergyScratchData, FreeEnergyScratchDataScriptable> {};

class FreeEnergyScratchScheduleDataScriptable final
    : public ScriptableOf<FreeEnergyScratchScheduleData, FreeEnergyScratchScheduleDataScriptable> {
public:
    // One stretch of time as content writes it, converted to date-times when the schedule is
    // mapped.
    struct TimePeriod {
        static void Describe(Type<TimePeriod>& type);

        FreeEnergyScratchScheduleData::TimeInterval ConvertToBaseData() const;

        UDateTime m_startTime;
        UDateTime m_endTime;
    };

    static void Describe(Type<FreeEnergyScratchScheduleDataScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    // Copied unchanged into the design object's field of the same name.
    int daysFromStart = 0;
    std::vector<TimePeriod> m_times;
};

class WorkManagerDataScriptable final : public ScriptableOf<WorkManagerData, WorkManagerDataScriptable> {
public:
    static void Describe(Type<WorkManagerDataScriptable>& type);

    Ptr<const MissionDescriptionScriptable> m_firstFreeEnergyMissionRequirementScriptable;
    Ptr<const FreeEnergyScratchDataScriptable> m_firstFreeEnergyScratchDataScriptable;
};
;

} // namespace Velmor
