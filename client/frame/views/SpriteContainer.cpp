/*
 * Turns an enum value of a game category into its icon, either as a sprite reference or as a rich
 * text tag. The sprite getters match the value against a small table of fields and fall back to
 * one general sprite where no entry fits. The tag getters find a name in the same way, or by the
 * enumerator's number, and wrap it as a sprite tag. The two sides share no table, so a new
 * category needs an entry in both, and any that is left out silently gets the fallback.
 */
#include "client/frame/views/SpriteContainer.h"

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/designdata/shop/ShopSkinScriptables.h"
#include "engine/data/liveops/BuffTypeData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

// Looks a key up in a table written out at the call. Value is deduced from the last argument
// alone, because type_identity_t keeps the table out of deduction; that is what lets a caller
// write plain nested braces.
template <class Key, class Value>
Value Pick(Key key, std::initializer_list<std::pair<Key, std::type_identity_t<Value>>> table, Value otherwise) {
    // The search is linear and stops at the first match, so the earlier of two entries with the
    // same key wins.
    const auto found = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    // The result is returned by value because the table lives only as long as the call.
    return found == table.end() ? otherwise : found->second;
}

/// Empty for a value beyond the list.
template <class Enum>
std::string_view NameByNumber(Enum value, std::initializer_list<std::string_view> names) {
    // A negative enumerator turns into a huge unsigned number here, so the one test below catches
    // both ends.
    const auto index = static_cast<std::size_t>(value);
    // The view points at the caller's characters, so the lists must hold string literals or other
    // text that outlives the call.
    return index < names.size() ? std::data(names)[index] : std::string_view();
}

// Writes the name without quotes. The blank after the tag keeps the icon apart from the text that
// follows.
std::string Tag(std::string_view name) {
    return Format("<sprite name={0}> ", name);
}

// Same as Tag, but with the name in double quotes.
std::string QuotedTag(std::string_view name) {
    return Format("<sprite name=\"{0}\"> ", name);
}

// The one list of names for craft categories, shared by GetCraftingTextSprite and
// GetInventorySubTypeTextSprite, so both change together. The pointer stays valid because it
// refers to a literal.
const char* IconName(Resource::CraftCategory category) {
    using enum Resource::CraftCategory;
    return Pick(category, {{Alchemy, "alchemy"}, {Arcana, "arcana"}, {Jewelry, "jewelry"}}, "all");
}

} // namespace

// Registers every sprite field under its own C++ name. A field added to the class needs a line
// here as well, and a renamed one needs both the string and the member pointer changed.
void SpriteContainer::Describe(Type<SpriteContainer>& type) {
    type.Base<Component>()
        .Field("m_allSprite", &SpriteContainer::m_allSprite)
        .Field("m_energySprite", &SpriteContainer::m_energySprite)
        .Field("m_mansionLevelSprite", &SpriteContainer::m_mansionLevelSprite)
        .Field("m_alchemySprite", &SpriteContainer::m_alchemySprite)
        .Field("m_arcanaSprite", &SpriteContainer::m_arcanaSprite)
        .Field("m_jewelrySprite", &SpriteContainer::m_jewelrySprite)
        .Field("m_potionsSprite", &SpriteContainer::m_potionsSprite)
        .Field("m_drinksSprite", &SpriteContainer::m_drinksSprite)
        .Field("m_medicineSprite", &SpriteContainer::m_medicineSprite)
        .Field("m_tomesSprite", &SpriteContainer::m_tomesSprite)
        .Field("m_spellsSprite", &SpriteContainer::m_spellsSprite)
        .Field("m_trinketsSprite", &SpriteContainer::m_trinketsSprite)
        .Field("m_necklacesSprite", &SpriteContainer::m_necklacesSprite)
        .Field("m_ringsSprite", &SpriteContainer::m_ringsSprite)
        .Field("m_decorationsSprite", &SpriteContainer::m_decorationsSprite)
        .Field("m_workBenchesSprite", &SpriteContainer::m_workBenchesSprite)
        .Field("m_containersSprite", &SpriteContainer::m_containersSprite)
        .Field("m_floorSprite", &SpriteContainer::m_floorSprite)
        .Field("m_outdoorSprite", &SpriteContainer::m_outdoorSprite)
        .Field("m_wallSprite", &SpriteContainer::m_wallSprite)
        .Field("m_carpetSprite", &SpriteContainer::m_carpetSprite)
        .Field("m_itemContainersSprite", &SpriteContainer::m_itemContainersSprite)
        .Field("m_materialContainersSprite", &SpriteContainer::m_materialContainersSprite)
        .Field("m_materialsSprite", &SpriteContainer::m_materialsSprite)
        .Field("m_craftedItemsSprite", &SpriteContainer::m_craftedItemsSprite)
        .Field("m_alchemyItemsSprite", &SpriteContainer::m_alchemyItemsSprite)
        .Field("m_arcanaItemsSprite", &SpriteContainer::m_arcanaItemsSprite)
        .Field("m_jewelryItemsSprite", &SpriteContainer::m_jewelryItemsSprite)
        .Field("m_marketBasesSprite", &SpriteContainer::m_marketBasesSprite)
        .Field("m_marketMaterialSprite", &SpriteContainer::m_marketMaterialSprite)
        .Field("m_marketSpecialSprite", &SpriteContainer::m_marketSpecialSprite)
        .Field("m_missionsSprite", &SpriteContainer::m_missionsSprite)
        .Field("m_dailyMissionsSprite", &SpriteContainer::m_dailyMissionsSprite)
        .Field("m_noSprite", &SpriteContainer::m_noSprite)
        .Field("m_materialCostReductionSprite", &SpriteContainer::m_materialCostReductionSprite)
        .Field("m_reducedCraftTimeSprite", &SpriteContainer::m_reducedCraftTimeSprite)
        .Field("m_sellPriceIncreaseSprite", &SpriteContainer::m_sellPriceIncreaseSprite)
        .Field("m_increaseQualityChanceSprite", &SpriteContainer::m_increaseQualityChanceSprite)
        .Field("m_doubleCraftChanceSprite", &SpriteContainer::m_doubleCraftChanceSprite)
        .Field("m_freeCraftChanceSprite", &SpriteContainer::m_freeCraftChanceSprite)
        .Field("m_unlockRecipeSprite", &SpriteContainer::m_unlockRecipeSprite)
        .Field("m_ExtraButterfly", &SpriteContainer::m_ExtraButterfly)
        .Field("m_ExtraEnergy", &SpriteContainer::m_ExtraEnergy)
        .Field("m_ExtraHaggle", &SpriteContainer::m_ExtraHaggle)
        .Field("m_ExtraInvestment", &SpriteContainer::m_ExtraInvestment)
        .Field("m_ExtraWorker", &SpriteContainer::m_ExtraWorker)
        .Field("m_FastButterfly", &SpriteContainer::m_FastButterfly)
        .Field("m_FastCrafting", &SpriteContainer::m_FastCrafting)
        .Field("m_TrustCharBonus", &SpriteContainer::m_TrustCharBonus)
        .Field("m_WorkerSpeed", &SpriteContainer::m_WorkerSpeed);
}

// Also serves GetInventorySubTypeSprite, so a change to this table shows in both places.
SpriteReference SpriteContainer::GetCraftingSprite(Resource::CraftCategory category) const {
    using enum Resource::CraftCategory;
    // The table is built anew on each call and copies every sprite reference in it, not just the
    // one returned.
    return Pick(category, {{Alchemy, m_alchemySprite}, {Arcana, m_arcanaSprite}, {Jewelry, m_jewelrySprite}},
                m_allSprite);
}

// Only the eight craftable sub types are listed; any other value of the enum takes the general
// sprite.
SpriteReference SpriteContainer::GetCraftingSubTypeSprite(Resource::ResourceSubType type) const {
    using enum Resource::ResourceSubType;
    return Pick(type,
                {{Potion, m_potionsSprite},
                 {Drink, m_drinksSprite},
                 {Medicine, m_medicineSprite},
                 {Tome, m_tomesSprite},
                 {Spell, m_spellsSprite},
                 {Trinket, m_trinketsSprite},
                 {Ring, m_ringsSprite},
                 {Necklace, m_necklacesSprite}},
                m_allSprite);
}

// Covers the top level of the furniture shop; GetFurnitureSubTypeSprite covers the level below
// with icons of its own.
SpriteReference SpriteContainer::GetFurnitureSprite(FurnitureShopCategories category) const {
    using enum FurnitureShopCategories;
    return Pick(
        category,
        {{Decorations, m_decorationsSprite}, {WorkBenches, m_workBenchesSprite}, {Containers, m_containersSprite}},
        m_allSprite);
}

// Item and material containers have separate sprites here, whereas GetFurnitureSubTypeTextSprite
// gives both the same tag.
SpriteReference SpriteContainer::GetFurnitureSubTypeSprite(FurnitureShopSubCategories category) const {
    using enum FurnitureShopSubCategories;
    return Pick(category,
                {{Floor, m_floorSprite},
                 {Outdoor, m_outdoorSprite},
                 {Wall, m_wallSprite},
                 {Carpet, m_carpetSprite},
                 {ItemContainer, m_itemContainersSprite},
                 {MaterialContainer, m_materialContainersSprite}},
                m_allSprite);
}

// Borrows the floor and wall sprites of the furniture sub categories, so replacing either one
// changes both displays.
SpriteReference SpriteContainer::GetShopSkinSprite(SkinType type) const {
    using enum SkinType;
    // Floor is an enumerator of SkinType here and of FurnitureShopSubCategories above. Keeping
    // each using enum inside its function stops the two from clashing.
    return Pick(type, {{Floor, m_floorSprite}, {Wallpaper, m_wallSprite}}, m_allSprite);
}

// Material and CraftedItem have their own sprites; other resource types take the general one.
SpriteReference SpriteContainer::GetInventorySprite(Resource::ResourceType type) const {
    using enum Resource::ResourceType;
    return Pick(type, {{Material, m_materialsSprite}, {CraftedItem, m_craftedItemsSprite}}, m_allSprite);
}

// Material here belongs to the market's own Category enum, not to ResourceType, and has a
// different sprite from the one in GetInventorySprite.
SpriteReference SpriteContainer::GetMarketSprite(MergeMarketBuyable::Category category) const {
    using enum MergeMarketBuyable::Category;
    return Pick(category,
                {{Material, m_marketMaterialSprite}, {Base, m_marketBasesSprite}, {Special, m_marketSpecialSprite}},
                m_allSprite);
}

// Chooses by boostType alone; the other values of the boost have no effect on the icon. The
// general quality boost and those for uncommon, rare and epic share one sprite, so IncreaseRare
// and IncreaseEpic both give m_increaseQualityChanceSprite. An unlisted type gives m_noSprite
// rather than m_allSprite.
SpriteReference SpriteContainer::GetCraftingRewardSprite(const CraftBoost& boost) const {
    using enum CraftBoost::CraftBoostType;
    return Pick(boost.boostType,
                {{DecreaseCost, m_materialCostReductionSprite},
                 {DecreaseCompletionTime, m_reducedCraftTimeSprite},
                 {IncreaseSellValue, m_sellPriceIncreaseSprite},
                 {IncreaseQualityChance, m_increaseQualityChanceSprite},
                 {IncreaseUncommon, m_increaseQualityChanceSprite},
                 {IncreaseRare, m_increaseQualityChanceSprite},
                 {IncreaseEpic, m_increaseQualityChanceSprite},
                 {DoubleCraftChance, m_doubleCraftChanceSprite},
                 {FreeCraftChance, m_freeCraftChanceSprite},
                 {UnlockRecipe, m_unlockRecipeSprite}},
                m_noSprite);
}

// Falls back to m_noSprite, as GetCraftingRewardSprite does, since the general category icon would
// say nothing about a buff. Field names are shorter than the enumerators: ExtraInvestmentTokens,
// for instance, maps to m_ExtraInvestment.
SpriteReference SpriteContainer::GetDailyLiveOpsSpriteRef(BuffType type) const {
    using enum BuffType;
    return Pick(type,
                {{TrustCharBonus, m_TrustCharBonus},
                 {ExtraHaggleEnergyPerMinute, m_ExtraHaggle},
                 {ExtraEnergyPerMinute, m_ExtraEnergy},
                 {FastCrafting, m_FastCrafting},
                 {WorkerSpeed, m_WorkerSpeed},
                 {ExtraWorkers, m_ExtraWorker},
                 {ExtraButterflyAmount, m_ExtraButterfly},
                 {FastButterflyPercentageCooldown, m_FastButterfly},
                 {ExtraInvestmentTokens, m_ExtraInvestment}},
                m_noSprite);
}

// Differs from GetInventorySubTypeTextSprite only in the quotes around the name.
std::string SpriteContainer::GetCraftingTextSprite(Resource::CraftCategory category) {
    return QuotedTag(IconName(category));
}

// Takes a craft category, as its sprite counterpart does, and never a ResourceSubType.
std::string SpriteContainer::GetInventorySubTypeTextSprite(Resource::CraftCategory category) {
    return Tag(IconName(category));
}

// Goes by position: number 0 gives "merge", 3 gives "investment" and 6 gives "misc". The list must
// therefore follow the order of InfoCategory, and an enumerator inserted in the middle needs its
// name inserted at the same place.
std::string SpriteContainer::GetInfoCategoryTextSprite(InfoCategory category) {
    return Tag(NameByNumber(category, {"merge", "orders", "crafting", "investment", "shopBuilding", "avatar", "misc"}));
}

// Goes by position as well, so the names must keep the order of CraftSortOption: 0 gives "all" and
// 4 gives "alphabetSort".
std::string SpriteContainer::GetCraftingSortTextSprite(CraftSortOption option) {
    const std::string_view name = NameByNumber(option, {"all", "recent", "level", "currency", "alphabetSort"});
    // Without this test an option past the end would still yield a tag, with nothing between its
    // quotes.
    return name.empty() ? std::string() : QuotedTag(name);
}

// The strings are keys that must match the sprite names of the text's sprite asset letter for
// letter, so they are not free to be reworded.
std::string SpriteContainer::GetCraftingSubTypeTextSprite(Resource::ResourceSubType type) {
    using enum Resource::ResourceSubType;
    return QuotedTag(Pick(type,
                          {{Potion, "potion"},
                           {Drink, "drink"},
                           {Medicine, "medicin"},
                           {Tome, "tome"},
                           {Spell, "spell"},
                           {Trinket, "trinket"},
                           {Ring, "ring"},
                           {Necklace, "necklace"}},
                          "all"));
}

// The names are singular while the enumerators are plural: WorkBenches gives "workbench".
std::string SpriteContainer::GetFurnitureTextSprite(FurnitureShopCategories category) {
    using enum FurnitureShopCategories;
    return Tag(
        Pick(category, {{Decorations, "decoration"}, {WorkBenches, "workbench"}, {Containers, "container"}}, "all"));
}

// Both kinds of container give "container", the same name that GetFurnitureTextSprite uses for the
// whole category.
std::string SpriteContainer::GetFurnitureSubTypeTextSprite(FurnitureShopSubCategories category) {
    using enum FurnitureShopSubCategories;
    return Tag(Pick(category,
                    {{Floor, "floor"},
                     {Outdoor, "outdoor"},
                     {Wall, "wall"},
                     {Carpet, "carpet"},
                     {ItemContainer, "container"},
                     {MaterialContainer, "container"}},
                    "all"));
}

// Has names of its own, "flooring" and "wallpaper", although the sprites are shared with the
// furniture sub categories.
std::string SpriteContainer::GetShopSkinTextSprite(SkinType type) {
    using enum SkinType;
    return Tag(Pick(type, {{Floor, "flooring"}, {Wallpaper, "wallpaper"}}, "all"));
}

// Crafted items borrow the "potion" name that GetCraftingSubTypeTextSprite uses for potions, so
// that icon stands for both.
std::string SpriteContainer::GetInventoryTextSprite(Resource::ResourceType type) {
    using enum Resource::ResourceType;
    return Tag(Pick(type, {{Material, "material"}, {CraftedItem, "potion"}}, "all"));
}

// Material and Base have names of their own; every other category, Special included, takes "all".
std::string SpriteContainer::GetMarketTextSprite(MergeMarketBuyable::Category category) {
    using enum MergeMarketBuyable::Category;
    return Tag(Pick(category, {{Material, "material"}, {Base, "base"}}, "all"));
}

} // namespace Velmor
