/*
 * Turns design objects and enumeration values into the texts shown for them. Most functions build
 * an entry id from the object's name or the enumerator's name, often with a prefix or suffix, and
 * pass it with a sheet name to Localization::GetString. Enumerations whose ids don't follow from
 * their names go through small tables searched by FindIn, and each caller picks its own fall-back.
 * Mission descriptions build on the other functions: the target's name is found first, and whether
 * it is empty decides which title is used.
 */
#include "client/ui/text/LocalizationExtensions.h"

#include "client/designdata/liveops/ChallengePassScriptables.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/InfoCategory.h"
#include "client/ui/text/Localization.h"
#include "core/ScopedValue.h"
#include "core/Text.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/data/trust/TrustCharacterData.h"

namespace Velmor::LocalizationExtensions {
namespace {

/// The text of one value of an enumeration.
template <class Enum>
struct TextOf {
    // The text is kept as a CatalogueText and not as a finished string, so a row names its entry
    // and the string is only asked for when the row is called.
    Enum value;
    CatalogueText<> text;
};

// Searches the table from the front and calls the text of the first row with that value. A value
// without a row gives nullopt and not an empty string, so the caller can tell the two apart and
// supply its own fall-back through value_or.
template <class Enum, size_t Count>
std::optional<std::string> FindIn(const TextOf<Enum> (&table)[Count], Enum value) {
    const auto row = std::ranges::find(table, value, &TextOf<Enum>::value);
    return row != std::end(table) ? std::optional(row->text()) : std::nullopt;
}

// Shown as it stands, with no lookup, for a value that has no row in its table.
constexpr const char* NotImplemented = "NOT IMPLEMENTED";

// Doubles as the fall-back for a craft category or a kind of goods without a row of its own.
const CatalogueText<> AllGoods{"Resources", "crafting_all"};
const CatalogueText<> FloorSkinUnlock{"Buyables", "floorskindata_unlock_generic"};
const CatalogueText<> WallpaperUnlock{"Buyables", "wallpaper_unlock_generic"};

const TextOf<CraftCategory> CraftCategories[] = {
    {CraftCategory::Alchemy, {"Resources", "crafting_alchemy"}},
    {CraftCategory::Arcana, {"Resources", "crafting_arcana"}},
    {CraftCategory::Jewelry, {"Resources", "crafting_jewelry"}},
};

// Workbenches and containers borrow entries of the ShopObjects sheet, the one that
// GetLocalizedShopObject reads by object name. Renaming such an entry there means changing it here
// too.
const TextOf<CraftCategory> Workbenches[] = {
    {CraftCategory::Alchemy, {"ShopObjects", "SO_Cauldron_U1"}},
    {CraftCategory::Arcana, {"ShopObjects", "SO_MageDesk_U1"}},
    {CraftCategory::Jewelry, {"ShopObjects", "SO_TinkerTable_U1"}},
};

const TextOf<CraftCategory> Containers[] = {
    {CraftCategory::Alchemy, {"ShopObjects", "SO_PotionRack_U1"}},
    {CraftCategory::Arcana, {"ShopObjects", "SO_Bookshelf_U1"}},
    {CraftCategory::Jewelry, {"ShopObjects", "SO_DisplayCase_U1"}},
};

const TextOf<ResourceSubType> KindsOfGoods[] = {
    {ResourceSubType::Potion, {"Resources", "crafting_potions"}},
    {ResourceSubType::Drink, {"Resources", "crafting_drinks"}},
    {ResourceSubType::Medicine, {"Resources", "crafting_medicine"}},
    {ResourceSubType::Tome, {"Resources", "crafting_tomes"}},
    {ResourceSubType::Spell, {"Resources", "crafting_spells"}},
    {ResourceSubType::Trinket, {"Resources", "crafting_trinkets"}},
    {ResourceSubType::Ring, {"Resources", "crafting_rings"}},
    {ResourceSubType::Necklace, {"Resources", "crafting_necklaces"}},
};

// Unknown stands for no filter here, and reads the same entry as AllGoods.
const TextOf<ResourceType> InventoryFilters[] = {
    {ResourceType::Unknown, {"Resources", "crafting_all"}},
    {ResourceType::Material, {"Resources", "inventory_materials"}},
    {ResourceType::CraftedItem, {"Resources", "inventory_items"}},
};

// None and WorkBenches have no row because GetLocalized answers them before it searches.
const TextOf<FurnitureShopCategories> FurnitureCategories[] = {
    {FurnitureShopCategories::Decorations, {"Shop", "shop_decorations"}},
    {FurnitureShopCategories::Containers, {"Shop", "shop_containers"}},
};

const TextOf<FurnitureShopSubCategories> FurnitureSubCategories[] = {
    {FurnitureShopSubCategories::Floor, {"Shop", "shop_floorObjects"}},
    {FurnitureShopSubCategories::Carpet, {"Shop", "shop_carpetObjects"}},
    {FurnitureShopSubCategories::ItemContainer, {"Shop", "shop_itemContainers"}},
    {FurnitureShopSubCategories::MaterialContainer, {"Shop", "shop_materialContainers"}},
};

// The float is the boost's value, which fills the placeholder in the text. RecipeUnlocked takes
// none.
const CatalogueText<float> DecreaseCost{"Resources", "craftBoost_DecreaseCost"};
const CatalogueText<float> DecreaseCompletionTime{"Resources", "craftBoost_DecreaseCompletionTime"};
const CatalogueText<float> IncreaseSellValue{"Resources", "craftBoost_IncreaseSellValue"};
const CatalogueText<float> IncreaseQualityChance{"Resources", "craftBoost_IncreaseQualityChance"};
const CatalogueText<float> DoubleCraftChance{"Resources", "craftBoost_DoubleCraftChance"};
const CatalogueText<float> FreeCraftChance{"Resources", "craftBoost_FreeCraftChance"};
const CatalogueText<> RecipeUnlocked{"Resources", "main_recipeUnlocked"};

// Entry ids made from this follow the enumerator's spelling: Arcana becomes "arcana". Renaming an
// enumerator therefore changes the id that is looked up, and the catalogue has to change with it.
template <class Enum>
std::string LowerCaseName(Enum value) {
    return ToLower(EnumName(value));
}

// Joins the lower-case building name and the number: a building called Foo with number 2 reads the
// entry "foo_identifier2" of the City sheet.
std::string Identifier(InvestmentBuildingType building, int number) {
    return Localization::GetString(Localization::CITY_SHEET,
                                   Format("{0}_identifier{1}", LowerCaseName(building), number));
}

// The fall-back for a category without a workbench or container row. NONE is told apart from a
// category that merely lacks a row. Neither string is looked up.
std::string NoFurniture(CraftCategory category) {
    return category == CraftCategory::NONE ? "NONE" : "Not implemented";
}

} // namespace

std::string GetLocalizedName(const Resource& resource) {
    return Localization::GetString(Localization::RESOURCENAMES_SHEET, resource.Name);
}

// A recipe has no text of its own and goes by the name of what it makes, so craftedResource must
// be set.
std::string GetLocalizedName(const CraftRecipe& recipe) {
    return GetLocalizedName(*recipe.craftedResource);
}

std::string GetLocalizedName(const GridItemData& item) {
    return Localization::GetString(Localization::GRIDITEM_SHEET, item.Name);
}

// Chain names share the GridItems sheet with item names, and the "type_" prefix keeps the two
// apart: the merge type "Foo" reads "type_Foo".
std::string GetLocalizedMergeType(const GridItemData& item) {
    return Localization::GetString(Localization::GRIDITEM_SHEET, "type_" + item.mergeType);
}

std::string GetLocalizedName(const TrustCharacterData& character) {
    return Localization::GetString(Localization::TRUSTCHARACTER_SHEET, character.Name);
}

// The name is not derived from the pass but authored on its scriptable, so the pass must have one
// registered in Instances.
std::string GetLocalizedName(const ChallengePassData& pass) {
    return ChallengePassDataScriptable::Instances[pass]->m_nameLocalization.GetLocalizedString();
}

std::string GetLocalizedShopObject(const ShopObjectData& object) {
    return Localization::GetString(Localization::SHOPOBJECTS_SHEET, object.Name);
}

std::string GetLocalizedShopObjectDescription(const ShopObjectData& object) {
    return Localization::GetString(Localization::SHOPOBJECTS_SHEET, object.Name + DESCRIPTION_SUFFIX);
}

std::string GetLocalizedModule(const RoomModule& module) {
    return Localization::GetString(Localization::SHOPOBJECTS_SHEET, module.Name);
}

std::string GetLocalizedName(const ShopSkinData& skin) {
    return Localization::GetString(Localization::SHOPOBJECTS_SHEET, skin.Name);
}

std::string GenericUnlockDescription(const FloorSkinData&) {
    return FloorSkinUnlock();
}

std::string GenericUnlockDescription(const WallpaperData&) {
    return WallpaperUnlock();
}

// The two categories without a row are dealt with first, otherwise they would read as
// NotImplemented. Any other category missing from the table does read so.
std::string GetLocalized(FurnitureShopCategories category) {
    switch (category) {
        case FurnitureShopCategories::None: return "";
        case FurnitureShopCategories::WorkBenches: return "Workbenches";
        default: return FindIn(FurnitureCategories, category).value_or(NotImplemented);
    }
}

std::string GetLocalized(FurnitureShopSubCategories category) {
    return category == FurnitureShopSubCategories::None
               ? ""
               : FindIn(FurnitureSubCategories, category).value_or(NotImplemented);
}

std::string GetLocalizedName(const Buyable& buyable) {
    return Localization::GetString(Localization::BUYABLES_SHEET, buyable.Name);
}

std::string GetLocalizedDescription(const Buyable& buyable) {
    return Localization::GetString(Localization::BUYABLES_SHEET, buyable.Name + DESCRIPTION_SUFFIX);
}

// The order of the suffixes matters: a buyable named "Foo" reads "Foo_generic_desc", while its own
// description is "Foo_desc".
std::string GetGenericDescription(const Buyable& buyable) {
    return Localization::GetString(Localization::BUYABLES_SHEET, buyable.Name + GENERIC_SUFFIX + DESCRIPTION_SUFFIX);
}

std::string GetLocalized(MergeMarketBuyable::Category category) {
    return Localization::GetString(Localization::MERGEMAP_SHEET, "market_" + LowerCaseName(category));
}

// Uses the enumerator's name with its capitals kept, whereas Identifier lower-cases it for the
// same sheet. The two kinds of entry must be spelled accordingly.
std::string GetLocalized(InvestmentBuildingType building) {
    return Localization::GetString(Localization::CITY_SHEET, EnumName(building));
}

std::string GetLocalizedBuildingName(const InvestmentLevels& levels) {
    return GetLocalized(levels.BuildingType);
}

// Keyed by the name of the levels object and not by the building type, which is what
// GetLocalizedBuildingName uses.
std::string GetLocalizedBuildingDescription(const InvestmentLevels& levels) {
    return Localization::GetString(Localization::CITY_SHEET, levels.Name + DESCRIPTION_SUFFIX);
}

std::string GetFirstIdentifier(InvestmentBuildingType building) {
    return Identifier(building, 1);
}

std::string GetSecondIdentifier(InvestmentBuildingType building) {
    return Identifier(building, 2);
}

std::string GetThirdIdentifier(InvestmentBuildingType building) {
    return Identifier(building, 3);
}

std::string GetUnlocksAtLevel(InvestmentBuildingType building, int level) {
    return GeneralLocalizations::UnlocksAtGenericLevel(GetLocalized(building), level);
}

std::string GetLocalized(ItemQuality quality) {
    return Localization::GetString(Localization::RESOURCES_SHEET, "crafting_" + LowerCaseName(quality));
}

// The argument of value_or is evaluated in either case, so the text for all goods is looked up
// even when the category has a row.
std::string GetLocalized(CraftCategory category) {
    return FindIn(CraftCategories, category).value_or(AllGoods());
}

std::string GetWorkbenchName(CraftCategory category) {
    return FindIn(Workbenches, category).value_or(NoFurniture(category));
}

std::string GetContainerName(CraftCategory category) {
    return FindIn(Containers, category).value_or(NoFurniture(category));
}

std::string GetLocalized(ResourceSubType subType) {
    return FindIn(KindsOfGoods, subType).value_or(AllGoods());
}

std::string GetFilterString(ResourceType type) {
    return FindIn(InventoryFilters, type).value_or(NotImplemented);
}

// The quality boosts, general or for one rarity, share a single text and differ only in the value
// put into it. Unlocking a recipe shows no value. A boost type not listed gives an empty string.
std::string GetCraftBoostLocalization(const CraftBoost& boost) {
    switch (boost.boostType) {
        case CraftBoostType::DecreaseCost: return DecreaseCost(boost.boostValue);
        case CraftBoostType::DecreaseCompletionTime: return DecreaseCompletionTime(boost.boostValue);
        case CraftBoostType::IncreaseSellValue: return IncreaseSellValue(boost.boostValue);
        case CraftBoostType::IncreaseQualityChance:
        case CraftBoostType::IncreaseUncommon:
        case CraftBoostType::IncreaseRare:
        case CraftBoostType::IncreaseEpic: return IncreaseQualityChance(boost.boostValue);
        case CraftBoostType::DoubleCraftChance: return DoubleCraftChance(boost.boostValue);
        case CraftBoostType::FreeCraftChance: return FreeCraftChance(boost.boostValue);
        case CraftBoostType::UnlockRecipe: return RecipeUnlocked();
        default: return "";
    }
}

std::string GetLocalized(CraftSortOption) {
    return NotImplemented;
}

std::string GetLocalized(InfoCategory category) {
    return Localization::GetString(Localization::INFO_SETTING_SHEET, "infoCategory_" + LowerCaseName(category));
}

// A description authored on the mission's scriptable takes precedence, and then the second string
// is empty because no target has to be filled in. Otherwise the title comes from the MissionTypes
// sheet. The scriptable must exist for either path, as it is dereferenced at once.
std::pair<std::string, std::string> GetLocalizedMissionDescription(const MissionDescription& description) {
    const LocalizationString& ownText = MissionDescriptionScriptable::Instances[description]->m_description;
    if (ownText.HasValue()) {
        return {ownText.GetLocalizedString(), ""};
    }
    // The target comes first because its name selects the entry. With a TargetSpecifier of 0 the
    // name is empty, so the entry is the mission type followed by "_generic". With a named target
    // it is the mission type alone, and the name is handed back for the caller to format in.
    const std::string target = GetTargetSpecifierName(description);
    const std::string entry = Format("{0}{1}", description.MissionType, target.empty() ? GENERIC_SUFFIX : "");
    return {Localization::GetString(Localization::MISSIONTYPES_SHEET, entry), target};
}

// The mission type decides what the number refers to: a grid item, a resource, a trust character,
// an investment level or a craft category. The same number thus means different things for
// different missions, and a new mission type with a target needs a case here or it gets the
// generic title.
std::string GetTargetSpecifierName(const MissionDescription& description) {
    const int target = description.TargetSpecifier;
    // Zero and below mean no particular target, and must not reach the instance lookups.
    if (target <= 0) {
        return "";
    }
    // A missing name would normally read as its entry id, which is not empty, and
    // GetLocalizedMissionDescription would then choose the title for a named target. The setting
    // is shared by all lookups, so it is held only for this scope. The returned string is built
    // before the scope ends.
    const ScopedValue namelessIsEmpty(Localization::ReturnEmptyIfStringCouldNotBeFound(), true);
    switch (description.MissionType) {
        case MissionType::MergeBonus:
        case MissionType::MergeCreateItem:
        case MissionType::MergeHarvestableRemove: return GetLocalizedName(*GridItemData::instances[target]);
        case MissionType::MergeCollectMaterial:
        case MissionType::CraftItem:
        case MissionType::CraftUsingMaterial:
        case MissionType::SpendResource:
        case MissionType::EarnResource: return GetLocalizedName(*Resource::instances[target]);
        case MissionType::MergeCreateItemType:
        // The target is an item, but it stands for its whole chain, so the chain's name is
        // returned.
        case MissionType::MergeItemType: return GetLocalizedMergeType(*GridItemData::instances[target]);
        case MissionType::CraftCategory: return GetLocalized(static_cast<CraftCategory>(target));
        case MissionType::TrustOrderComplete:
        case MissionType::TrustLevelReached:
        case MissionType::TrustCharacterUnlock: return GetLocalizedName(*TrustCharacterData::instances[target]);
        case MissionType::CityReachInvestmentLevel:
        case MissionType::EarnInvestTokens: return GetLocalizedBuildingName(*InvestmentLevels::instances[target]);
        default: return "";
    }
}

} // namespace Velmor::LocalizationExtensions
