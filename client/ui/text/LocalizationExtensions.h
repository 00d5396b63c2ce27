/*
 * Offers the localised texts of design data as overloaded free functions, so that callers pass the
 * object or enumeration value and needn't know its sheet or entry id. Finished strings are
 * returned by value and don't follow a later change of language, so a caller that stays on screen
 * has to ask again. The mission functions are the exception in shape, as a title may still need
 * its target's name.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/data/resources/Resource.h"

namespace Velmor {

// These are used only by reference here, so a declaration is enough. A caller that has to create
// one or reach into it includes its own header.
class ChallengePassData;
class CraftRecipe;
class FloorSkinData;
class GridItemData;
class InvestmentLevels;
class MissionDescription;
class RoomModule;
class ShopObjectData;
class ShopSkinData;
class TrustCharacterData;
class WallpaperData;
struct CraftBoost;
// Declared without an underlying type, these are int, and their full definitions must agree.
enum class CraftSortOption;
enum class FurnitureShopCategories;
enum class FurnitureShopSubCategories;
enum class InfoCategory;

/// The names and descriptions of design objects and of their kinds, in the current language.
namespace LocalizationExtensions {

// Appended to an object's name to form an entry id. When both are used, the generic suffix comes
// first.
inline constexpr const char* GENERIC_SUFFIX = "_generic";
inline constexpr const char* DESCRIPTION_SUFFIX = "_desc";

std::string GetLocalizedName(const Resource& resource);
std::string GetLocalizedName(const CraftRecipe& recipe);
std::string GetLocalizedName(const GridItemData& item);
/// The name of the item's chain.
std::string GetLocalizedMergeType(const GridItemData& item);
std::string GetLocalizedName(const TrustCharacterData& character);
std::string GetLocalizedName(const ChallengePassData& pass);

// Shop objects, room modules and skins all read the same sheet, so their names must not clash.
std::string GetLocalizedShopObject(const ShopObjectData& object);
std::string GetLocalizedShopObjectDescription(const ShopObjectData& object);
std::string GetLocalizedModule(const RoomModule& module);
std::string GetLocalizedName(const ShopSkinData& skin);
std::string GenericUnlockDescription(const FloorSkinData& skin);
std::string GenericUnlockDescription(const WallpaperData& wallpaper);
std::string GetLocalized(FurnitureShopCategories category);
std::string GetLocalized(FurnitureShopSubCategories category);

std::string GetLocalizedName(const Buyable& buyable);
std::string GetLocalizedDescription(const Buyable& buyable);
std::string GetGenericDescription(const Buyable& buyable);
std::string GetLocalized(MergeMarketBuyable::Category category);

std::string GetLocalized(InvestmentBuildingType building);
std::string GetLocalizedBuildingName(const InvestmentLevels& levels);
std::string GetLocalizedBuildingDescription(const InvestmentLevels& levels);
// What the building's three benefits are called.
std::string GetFirstIdentifier(InvestmentBuildingType building);
std::string GetSecondIdentifier(InvestmentBuildingType building);
std::string GetThirdIdentifier(InvestmentBuildingType building);
std::string GetUnlocksAtLevel(InvestmentBuildingType building, int level);

std::string GetLocalized(ItemQuality quality);
std::string GetLocalized(CraftCategory category);
// A category without furniture gives a fixed string, not an empty one.
std::string GetWorkbenchName(CraftCategory category);
std::string GetContainerName(CraftCategory category);
std::string GetLocalized(ResourceSubType subType);
std::string GetFilterString(ResourceType type);
// Empty for a boost type that has no text.
std::string GetCraftBoostLocalization(const CraftBoost& boost);
std::string GetLocalized(CraftSortOption option);
std::string GetLocalized(InfoCategory category);

/// The title, still to be formatted, and the name of the mission's target.
std::pair<std::string, std::string> GetLocalizedMissionDescription(const MissionDescription& description);
/// Empty if the mission has no particular target, or that has no name.
std::string GetTargetSpecifierName(const MissionDescription& description);

} // namespace LocalizationExtensions
} // namespace Velmor
