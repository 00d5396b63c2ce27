/*
 * Registers the resources, the recipes that turn them into goods, the crafting settings and the
 * level tables. Recipes refer to resources by pointer, so the resources are registered first, and
 * other design functions that call Amount depend on them too. Amount turns an Id into a resource
 * amount, and PrintTo makes such amounts readable in test failures.
 */
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/resources/CraftData.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;

void AddResource(int id, std::string name, ResourceType type, int value, ResourceSubType subType = {}) {
    // AddDesign calls the lambda before it returns, so capturing the parameters by reference is
    // fine.
    AddDesign<Resource>(id, std::move(name), [&](Resource& resource) {
        resource.type = type;
        resource.subType = subType;
        resource.value = value;
    });
}

// A recipe shares the Id of the good it makes, so the same constant finds both, and a good can
// have one recipe here.
void AddRecipe(int goodId, int tier, float minutes, std::vector<ResourceAmount> costs) {
    // The good must be registered already, because its name is read on the next line.
    const Ptr<const Resource> good = Resource::GetInstance(goodId);
    AddDesign<CraftRecipe>(goodId, good->Name + "_recipe", [&](CraftRecipe& recipe) {
        recipe.craftedResource = good;
        recipe.recipeTier = tier;
        recipe.completionTimeMinutes = minutes;
        recipe.craftRecipeCosts = std::move(costs);
        recipe.craftsNeededToLevelups = {2, 3};
    });
}

void AddResources() {
    AddResource(Silver, "silver", ResourceType::Currency, 1);
    AddResource(Gem, "gem", ResourceType::Currency, 1);
    AddResource(Experience, "experience", ResourceType::Currency, 1);
    AddResource(ExpansionOrb, "expansionorb", ResourceType::Currency, 1);
    AddResource(Blueprint, "blueprint", ResourceType::Currency, 1);
    AddResource(FloorTile, "floortile", ResourceType::Currency, 1);
    AddResource(AlchemyHerbs, "alchemyherbs", ResourceType::Material, 5);
    AddResource(Iron, "iron", ResourceType::Material, 10);
    AddResource(MagePaper, "magepaper", ResourceType::Material, 20);
    AddResource(Potion, "potion", ResourceType::CraftedItem, 30, ResourceSubType::Potion);
    AddResource(Elixir, "elixir", ResourceType::CraftedItem, 90, ResourceSubType::Medicine);
    AddResource(Tome, "tome", ResourceType::CraftedItem, 60, ResourceSubType::Tome);
    AddResource(Ring, "ring", ResourceType::CraftedItem, 45, ResourceSubType::Ring);
}

// By the resource values above, the ingredients of a potion are worth 4 * 5 = 20, of an elixir 30
// + 2 * 10 = 50, of a tome 2 * 20 = 40 and of a ring 3 * 10 = 30. Tests elsewhere expect rewards
// that follow from these sums, so a changed cost or value shifts them. The elixir is the one
// recipe that takes another crafted good.
void AddCrafting() {
    AddRecipe(Potion, 1, 10, {Amount(AlchemyHerbs, 4)});
    AddRecipe(Elixir, 2, 30, {Amount(Potion, 1), Amount(Iron, 2)});
    AddRecipe(Tome, 1, 20, {Amount(MagePaper, 2)});
    AddRecipe(Ring, 1, 15, {Amount(Iron, 3)});

    CraftData& craft = AddDesign<CraftData>(1, "craft");
    craft.qualityConverts = {
        {ItemQuality::Common, 1}, {ItemQuality::Uncommon, 1.25F}, {ItemQuality::Rare, 2}, {ItemQuality::Epic, 5}};
    craft.craftSlotDefinitions = {{}, {0, Amount(Silver, 0)}, {2, Amount(Silver, 500), Amount(Gem, 20)}};
    craft.workbenchChargeRefreshTimeMinutes = 30;
}

} // namespace

void AddResourceDesign() {
    AddResources();
    AddCrafting();
    // The six entries add up to 1100. The first four are equal, which keeps sums over several
    // levels simple.
    AddDesign<PlayerLevelData>(1, "levels").levels = {{100}, {100}, {100}, {100}, {200}, {500}};
    AddDesign<PrestigeLevelData>(1, "prestige").nextLevelExperiences = {10, 20, 30};
}

ResourceAmount Amount(int resourceId, int amount, ItemQuality quality) {
    return ResourceExtensions::AsResourceCost(Resource::GetInstance(resourceId), amount, quality);
}

// GoogleTest finds this function through the namespace of its argument, so it has to stay in this
// one. An amount without a resource prints as "nothing" instead of calling ToString.
void PrintTo(const ResourceAmount& amount, std::ostream* out) {
    *out << (amount.resource ? amount.ToString() : "nothing") << " of kind " << static_cast<int>(amount.kind);
}

} // namespace Velmor
