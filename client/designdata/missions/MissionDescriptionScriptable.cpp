/*
 * Describes missions and fills in what their design objects cannot read directly: the rewards and
 * the number of the target. A target is written as a name, and what that name means depends on the
 * mission type, so it is kept as a Mention while the files are read. OnAllRead then turns it into
 * a number, when the type and the other assets are there to be asked. The rewards follow in the
 * mapping step.
 */
#include "client/designdata/missions/MissionDescriptionScriptable.h"

#include "client/designdata/Link.h"
#include "client/designdata/board/CloudLockedBlockedScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/buyables/MergeMarketScriptables.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "engine/data/city/InvestmentBuildingType.h"

namespace Velmor {
namespace {

// Takes the Id from the design object, so the named asset must already have its Id when this is
// called.
template <class Asset>
int IdOf(std::string_view name) {
    return GetAsset<Asset>(name)->GetBaseData()->Id;
}

// For targets that are enum values and not assets; the number is the value of the enum itself.
template <class Enum>
int NumberOf(std::string_view name) {
    return static_cast<int>(Codec<Enum>::FromKey(name));
}

// Area names are looked up in this one asset, which is found by its fixed name.
const CloudLockedBlockedScriptable& Areas() {
    return *GetAsset<CloudLockedBlockedScriptable>("CloudLockedBlocked");
}

/// The number under which the rules report progress that concerns the named thing.
int TargetSpecifierOf(MissionType type, std::string_view name) {
    using enum MissionType;
    // The cases are grouped by the kind of thing that is named. A new mission type with a target
    // needs a case here, or its target is refused by the default.
    switch (type) {
        case MergeItem:
        case MergeBonus:
        case MergeCreateItem:
        case MergeCreateItemType:
        case MergeOpenChest:
        case MergeMansionMaxLevel:
        case MergeCompleteBuild:
        case MergeHarvestableRemove:
        case MergeHarvest:
        case MergeItemType:
        case RedeemDiscoveredItem:
        case FoundationAddedHouses: return IdOf<IGridItemScriptable>(name);
        case MergeAssignWorkers:
            // Workers can be assigned to a city building or to a grid item. The building type is
            // tried first, so a name that fits both means the building.
            return TryParseEnum<InvestmentBuildingType>(name) ? NumberOf<InvestmentBuildingType>(name)
                                                              : IdOf<IGridItemScriptable>(name);
        case MergeLiftClouds: return Areas().CloudAreaId(name);
        case MergeUnlockArea: return Areas().LockedAreaId(name);
        case MergeCollectMaterial:
        case CraftItem:
        case CraftUsingMaterial:
        case UnlockAnyRecipeThatContainsMaterial:
        case OrderComplete:
        case SpendResource:
        case EarnResource: return IdOf<ResourceScriptable>(name);
        // A craft category is an enum value, unlike the resources above, which are assets with
        // Ids.
        case CraftCategory: return NumberOf<Resource::CraftCategory>(name);
        case TrustOrderComplete:
        case TrustLevelReached:
        case TrustCharacterUnlock:
        case TrustStartStoryOrder: return IdOf<TrustCharacterDataScriptable>(name);
        case MergeMarketPurchase: return IdOf<MergeMarketBuyableScriptable>(name);
        case ShopPurchaseFurniture:
        case ShopUpgradeContainer:
        case ShopUpgradeWorkbench: return IdOf<IShopObjectDataScriptable>(name);
        case CityReachInvestmentLevel:
        case EarnInvestTokens: return NumberOf<InvestmentBuildingType>(name);
        // Only reached when a target was given, because missions without one never call this. The
        // caller's Resolve adds the line of the design file to the error.
        default: throw FormatException(Format("A mission of the type {0} has no target", type));
    }
}

} // namespace

void MissionDescriptionScriptable::Describe(Type<MissionDescriptionScriptable>& type) {
    using Mission = MissionDescriptionScriptable;
    // "after" and "skipAfter" are declared with Refers, so the mapping below has no code for them.
    type.Base<BaseDataScriptable>()
        .Refers("after", &Mission::m_missionUnlockRequirements)
        .Refers("skipAfter", &Mission::m_autoSkipMissionRequirements)
        .OptionalField("target", &Mission::m_target)
        .Field("rewards", &Mission::m_rewards)
        .Field("items", &Mission::m_gridItemRewards)
        .Field("recipes", &Mission::m_recipeRewards)
        .Field("extraEnergy", &Mission::m_extraEnergyReward)
        .OptionalField("iconBack", &Mission::m_missionIconBack)
        .OptionalField("iconFront", &Mission::m_missionIconFront)
        .OptionalField("startCutscene", &Mission::m_startCutscene)
        .OptionalField("finishCutscene", &Mission::m_finishCutscene)
        .OptionalField("description", &Mission::m_description)
        .Field("onlyShowNewMissionScreenManually", &Mission::m_onlyShowNewMissionScreenManually)
        .Field("shownAfterFirstTimeGuide", &Mission::m_shownAfterFirstTimeGuide);
}

void MissionDescriptionScriptable::MapScriptableReferencesToBaseData() {
    // A reference and not a copy, so the lines below change the design object itself. MissionId is
    // left alone, as OnAllRead sets it.
    MissionReward& reward = m_baseData->MissionReward;
    reward.ResourceRewards = CreateCosts(m_rewards);
    Link(reward.GridItemRewards, m_gridItemRewards);
    Link(reward.UnlockedRecipes, m_recipeRewards);
    reward.ExtraEnergy = m_extraEnergyReward;
}

// The target is settled here, before any conversion, because a neighbour that this mission unlocks has the last word.
void MissionDescriptionScriptable::OnAllRead() {
    // The reward repeats the Id of its mission, which is copied here because Ids are settled only
    // once every asset has been read.
    m_baseData->MissionReward.MissionId = m_baseData->Id;
    // Without a target the TargetSpecifier keeps the value it already has.
    if (m_target) {
        // The type is looked up when this runs, so "target" may stand before the mission type in
        // the file. Whatever the lookup throws as a std::exception comes out as a JsonException
        // with the line of the target.
        m_baseData->TargetSpecifier = m_target.Resolve(
            [this](std::string_view name) { return TargetSpecifierOf(m_baseData->MissionType, name); });
    }
}

} // namespace Velmor
