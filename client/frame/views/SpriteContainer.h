/*
 * Declares the single asset that holds the icons and the functions that choose among them. The
 * sprite getters read the fields and so need the loaded instance; the tag getters are static,
 * build their text from fixed names and work without it. Nothing ties a sprite to its tag but the
 * matching enum value, so the two sets have to be kept in step by hand.
 */
#pragma once

#include "client/designdata/BaseDataScriptable.h"
#include "client/frame/Singleton.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/resources/Resource.h"

namespace Velmor {

// Scoped enums have int as their underlying type unless told otherwise, so they can be passed by
// value from this declaration alone. The source file includes the full definitions, since it names
// the enumerators. A definition that chose another underlying type would need the same one here.
enum class BuffType;
enum class CraftSortOption;
enum class FurnitureShopCategories;
enum class FurnitureShopSubCategories;
enum class InfoCategory;
enum class SkinType;
// Enough for GetCraftingRewardSprite, which takes it by reference.
struct CraftBoost;

/// The icons of the game's categories: as sprites, and as tags that put them into a text.
class SpriteContainer final : public SingletonAsset<SpriteContainer> {
public:
    static void Describe(Type<SpriteContainer>& type);

    // The sprite getters return a reference by value and always yield some field, with m_allSprite
    // for an unlisted value unless noted otherwise.
    SpriteReference GetCraftingSprite(Resource::CraftCategory category) const;
    SpriteReference GetCraftingSubTypeSprite(Resource::ResourceSubType type) const;
    SpriteReference GetFurnitureSprite(FurnitureShopCategories category) const;
    SpriteReference GetFurnitureSubTypeSprite(FurnitureShopSubCategories category) const;
    SpriteReference GetShopSkinSprite(SkinType type) const;
    SpriteReference GetInventorySprite(Resource::ResourceType type) const;
    SpriteReference GetMarketSprite(MergeMarketBuyable::Category category) const;
    // This getter and GetDailyLiveOpsSpriteRef fall back to m_noSprite.
    SpriteReference GetCraftingRewardSprite(const CraftBoost& boost) const;
    SpriteReference GetDailyLiveOpsSpriteRef(BuffType type) const;
    // Inventory sub types are the craft categories, hence the same table and the same fallback.
    SpriteReference GetInventorySubTypeSprite(Resource::CraftCategory category) const {
        return GetCraftingSprite(category);
    }

    // Each tag ends with a blank.
    static std::string GetCraftingTextSprite(Resource::CraftCategory category);
    // The name stands without quotes here, as in the other tags, apart from those for crafting
    // categories, crafting sub types and sort options.
    static std::string GetInventorySubTypeTextSprite(Resource::CraftCategory category);
    static std::string GetInfoCategoryTextSprite(InfoCategory category);
    static std::string GetCraftingSubTypeTextSprite(Resource::ResourceSubType type);
    static std::string GetFurnitureTextSprite(FurnitureShopCategories category);
    static std::string GetFurnitureSubTypeTextSprite(FurnitureShopSubCategories category);
    static std::string GetShopSkinTextSprite(SkinType type);
    static std::string GetInventoryTextSprite(Resource::ResourceType type);
    static std::string GetMarketTextSprite(MergeMarketBuyable::Category category);
    /// Empty for an option without an icon.
    static std::string GetCraftingSortTextSprite(CraftSortOption option);

    // Fallback of the category getters, so it should suit any kind of list and must not be left
    // unset.
    SpriteReference m_allSprite;
    SpriteReference m_energySprite;
    SpriteReference m_mansionLevelSprite;
    SpriteReference m_alchemySprite;
    SpriteReference m_arcanaSprite;
    SpriteReference m_jewelrySprite;
    SpriteReference m_potionsSprite;
    SpriteReference m_drinksSprite;
    SpriteReference m_medicineSprite;
    SpriteReference m_tomesSprite;
    SpriteReference m_spellsSprite;
    SpriteReference m_trinketsSprite;
    SpriteReference m_necklacesSprite;
    SpriteReference m_ringsSprite;
    SpriteReference m_decorationsSprite;
    SpriteReference m_workBenchesSprite;
    SpriteReference m_containersSprite;
    // Used for the Floor furniture sub category and for the Floor skin.
    SpriteReference m_floorSprite;
    SpriteReference m_outdoorSprite;
    // Used for the Wall furniture sub category and for the Wallpaper skin.
    SpriteReference m_wallSprite;
    SpriteReference m_carpetSprite;
    SpriteReference m_itemContainersSprite;
    SpriteReference m_materialContainersSprite;
    SpriteReference m_materialsSprite;
    SpriteReference m_craftedItemsSprite;
    SpriteReference m_alchemyItemsSprite;
    SpriteReference m_arcanaItemsSprite;
    SpriteReference m_jewelryItemsSprite;
    SpriteReference m_marketBasesSprite;
    SpriteReference m_marketMaterialSprite;
    SpriteReference m_marketSpecialSprite;
    SpriteReference m_missionsSprite;
    SpriteReference m_dailyMissionsSprite;
    // Fallback for boosts and buffs that have no icon.
    SpriteReference m_noSprite;
    SpriteReference m_materialCostReductionSprite;
    SpriteReference m_reducedCraftTimeSprite;
    SpriteReference m_sellPriceIncreaseSprite;
    // Shared by four boost types: the general quality chance, uncommon, rare and epic.
    SpriteReference m_increaseQualityChanceSprite;
    SpriteReference m_doubleCraftChanceSprite;
    SpriteReference m_freeCraftChanceSprite;
    SpriteReference m_unlockRecipeSprite;
    SpriteReference m_ExtraButterfly;
    SpriteReference m_ExtraEnergy;
    SpriteReference m_ExtraHaggle;
    SpriteReference m_ExtraInvestment;
    SpriteReference m_ExtraWorker;
    SpriteReference m_FastButterfly;
    SpriteReference m_FastCrafting;
    SpriteReference m_TrustCharBonus;
    SpriteReference m_WorkerSpeed;
};

} // namespace Velmor
