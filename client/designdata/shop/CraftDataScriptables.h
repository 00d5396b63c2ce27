/*
 * Declares how designers write craft slots, crafting settings and research boxes. Members that
 * refer to other assets or to designer amounts live here, beside the engine record that
 * ScriptableOf supplies. Research boxes reach that record through a mapping step.
 */
#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "engine/data/resources/CraftData.h"
#include "platform/math/Color.h"

namespace Velmor {

class MissionDescriptionScriptable;

/// How a designer gives a craft slot: both costs are required.
struct CraftSlotDefinitionScriptable {
    static void Describe(Type<CraftSlotDefinitionScriptable>& type);

    int m_playerLevelNeeded = 0;
    ResourceAmountScriptable m_normalCost;
    ResourceAmountScriptable m_premiumCost;
};

/// The settings of crafting, and how the qualities look.
class CraftDataScriptable final : public ScriptableOf<CraftData, CraftDataScriptable> {
public:
    static void Describe(Type<CraftDataScriptable>& type);

    /// White below `Uncommon`.
    Color GetQualityColor(ItemQuality quality) const;

    std::vector<CraftSlotDefinitionScriptable> m_craftSlotDefinitionScriptables;
    Ptr<const MissionDescriptionScriptable> m_qualityChanceBlockingMission;
    TemplateReference m_itemQualityOutlinePrefab;
    Color m_uncommonColor;
    Color m_rareColor;
    Color m_epicColor;
};

class ResearchDataScriptable final : public ScriptableOf<ResearchData, ResearchDataScriptable> {
public:
    struct ResearchBoxScriptable {
        static void Describe(Type<ResearchBoxScriptable>& type);

        // Gives a new engine box by value, with both tiers copied as they stand.
        ResearchData::ResearchBox AsBaseData() const;

        int m_minTier = 0;
        int m_maxTier = 0;
        // May be left out in content, in which case the engine box gets a default amount.
        ResourceAmountScriptable m_cost;
    };

    static void Describe(Type<ResearchDataScriptable>& type);

    // Must run after m_researchBoxes is read, since the record's boxes are built from that list
    // alone.
    void MapScriptableReferencesToBaseData() override;

    std::vector<ResearchBoxScriptable> m_researchBoxes;
};

} // namespace Velmor
