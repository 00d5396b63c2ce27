#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "engine/data/resources/CraftData.h"
#include "platform/math/Color.h"

namespace Velmor {

/// The settings of crafting, and how the qualities look.
class CraftDataScriptable final : public ScriptableOf<CraftData, CraftDataScriptable> {
public:
    static void Describe(Type<CraftDataScriptable>& type);

    /// White below `Uncommon`.
    Color GetQualityColor(ItemQuality quality) const;

    TemplateReference m_itemQualityOutlinePrefab;
    Color m_uncommonColor;
    Color m_rareColor;
    Color m_epicColor;
};

class ResearchDataScriptable final : public ScriptableOf<ResearchData, ResearchDataScriptable> {
public:
    struct ResearchBoxScriptable {
        static void Describe(Type<ResearchBoxScriptable>& type);

        ResearchData::ResearchBox AsBaseData() const;

        int m_minTier = 0;
        int m_maxTier = 0;
        ResourceAmountScriptable m_cost;
    };

    static void Describe(Type<ResearchDataScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    std::vector<ResearchBoxScriptable> m_researchBoxes;
};

} // namespace Velmor
