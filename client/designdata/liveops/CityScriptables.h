#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/city/BatchOrdersData.h"
#include "engine/data/city/InvestmentLevels.h"

namespace Velmor {

class CraftRecipeScriptable;

class AllianceBigOrderScriptable final : public ScriptableOf<AllianceBigOrderDefiner, AllianceBigOrderScriptable> {
public:
    static void Describe(Type<AllianceBigOrderScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    /// Takes the place of the kinds of goods and the range of tiers.
    Ptr<const CraftRecipeScriptable> m_specifikRecipe;
};

struct BatchOrdersDataScriptable {
    static void Describe(Type<BatchOrdersDataScriptable>& type);

    BatchOrdersData AsBaseData() const;

    /// Such orders have no quality and no definers.
    bool m_cashOrders = false;
    int m_amountOrdersToCreate = 0;
    int m_tokensPerOrder = 0;
    ItemQuality m_itemQuality = ItemQuality::None;
    int m_cashPerOrder = 0;
    bool m_persistOrders = false;
    std::vector<Ptr<const AllianceBigOrderScriptable>> m_bigOrderDefiners;
};

struct BatchOrderPerLevel {
    static void Describe(Type<BatchOrderPerLevel>& type);

    std::vector<BatchOrdersDataScriptable> m_batchOrderSubGroups;
};

/// A building of the city. Its design object takes Id and name from the building type.
class InvestmentLevelsScriptable final : public ScriptableOf<InvestmentLevels, InvestmentLevelsScriptable> {
public:
    static void Describe(Type<InvestmentLevelsScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    /// The highest level that the city's screens allow during the tutorial.
    int m_tutorialMaxLevelCap = 0;
    SpriteReference m_buildingIconRef;
    /// One for each level but the last.
    std::vector<BatchOrderPerLevel> m_batchOrdersPerLevel;

private:
    void ListDefaults(DefaultValues& defaults) const override;
    void ReportMismatch() const;
};

} // namespace Velmor
