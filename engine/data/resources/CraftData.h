#pragma once

#include <optional>
#include <vector>

#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class MissionDescription;

/// The factor by which a quality raises a good's worth.
struct QualityConvert {
    static void Describe(Type<QualityConvert>& type);

    ItemQuality quality = ItemQuality::None;
    float value = 0;
};

/// What a craft slot costs, in the ordinary and in the premium currency.
struct CraftSlotDefinition {
    static void Describe(Type<CraftSlotDefinition>& type);

    int playerLevelNeeded = 0;
    std::optional<ResourceAmount> normalCost;
    std::optional<ResourceAmount> premiumCost;
};

/// The settings of crafting.
class CraftData final : public SingletonBaseData<CraftData> {
public:
    static constexpr int AmountOfRecentlyCrafted = 3;
    static constexpr float CompletionTimeDriftTreshold = 5;

    static void Describe(Type<CraftData>& type);

    float GetQualityModifier(ItemQuality quality) const;

    // The exponents in a recipe's value.
    float AmountConstant = 0.1F;
    float TierConstant = 0.1F;
    float TimeConstant = 0.1F;
    /// Until it is completed, every craft is common.
    Ptr<const MissionDescription> qualityChanceBlockingMission;
    std::vector<QualityConvert> qualityConverts;
    std::vector<CraftSlotDefinition> craftSlotDefinitions;
    int maxWorkbenchCharges = 5;
    float workbenchChargeRefreshTimeMinutes = 0;
};

/// The boxes in which recipes are found.
class ResearchData final : public SingletonBaseData<ResearchData> {
public:
    struct ResearchBox {
        static void Describe(Type<ResearchBox>& type);

        int minTier = 0;
        int maxTier = 0;
        ResourceAmount cost;
    };

    static void Describe(Type<ResearchData>& type);

    const ResearchBox& GetResearchBox(int boxIndex) const;

    std::vector<ResearchBox> researchBoxes;
};

} // namespace Velmor
