#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"

namespace Velmor {

class MissionDescriptionScriptable;

/// The table that a producer draws its items from.
class DynamicSpawnListScriptable final : public ScriptableOf<DynamicSpawnList, DynamicSpawnListScriptable> {
public:
    // `list` is the asset that a mistake is logged for.

    struct SpawnItemChanceScriptable {
        /// None, and an error in the log, unless the entry names a board item.
        std::optional<SpawnItemChance> AsBaseData(const BaseDataScriptable& list) const;

        float m_chance = 0;
        Ptr<const BaseDataScriptable> m_gridItem;
    };

    struct InspectorSpawnGroup {
        static void Describe(Type<InspectorSpawnGroup>& type);

        /// "2-3 25%: herb 4, fern 1" is two items and a third at that chance, four herbs to each fern.
        std::string SpawnText() const;
        void SetSpawnText(std::string_view text);
        SpawnGroup AsBaseData(const BaseDataScriptable& list) const;

        SpawnItemAmount m_spawnItemAmount;
        std::vector<SpawnItemChanceScriptable> m_spawnList;
        Ptr<const MissionDescriptionScriptable> m_disablingMission;
    };

    struct InspectorSpawnCharge {
        static void Describe(Type<InspectorSpawnCharge>& type);

        SpawnCharge AsBaseData(const BaseDataScriptable& list) const;

        std::vector<InspectorSpawnGroup> m_spawnGroups;
        /// How many charges in a row this stands for.
        int m_repeat = 1;
    };

    struct InspectorDynamicSpawnTier {
        static void Describe(Type<InspectorDynamicSpawnTier>& type);

        DynamicSpawnTier AsBaseData(const BaseDataScriptable& list) const;

        Ptr<const MissionDescriptionScriptable> m_requiredMission;
        std::vector<InspectorSpawnCharge> m_spawnCharges;
    };

    static void Describe(Type<DynamicSpawnListScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    std::vector<InspectorDynamicSpawnTier> m_dynamicSpawnTiers;

private:
    void OnAllRead() override;

    /// The short way to write a first tier that needs no mission.
    std::vector<InspectorSpawnCharge> m_firstCharges;
};

} // namespace Velmor
