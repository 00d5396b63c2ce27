/*
 * Checks the tools that turn design objects into seeds and inspect their classes. A seed names a
 * class and holds objects of it in full, while references inside them shrink to ids that are
 * resolved against the registry on reading. The class tools walk the described types and fields,
 * and the resolver decides which of those fields are written. Most tests compare exact JSON text,
 * so the order of fields matters as much as their values.
 */
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/player/LevelUpReward.h"
#include "engine/data/resources/CraftData.h"
#include "engine/data/tools/BaseDataHashSetConverter.h"
#include "engine/data/tools/BaseDataSeed.h"
#include "engine/data/tools/IgnoreDataContractContractResolver.h"
#include "engine/data/tools/TypeExtensions.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;
using testing::ElementsAre;
using testing::HasSubstr;

class DesignToolsTest : public RulesTest {
protected:
    // The resources and recipes must be registered before a test runs, because ids in the JSON are
    // resolved against them.
    DesignToolsTest() { AddResourceDesign(); }

    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
};

// Gives the names in the order found, so that a failed match prints readable text and not
// addresses.
std::vector<std::string> NamesOf(const std::vector<Ptr<const TypeInfo>>& types) {
    return Select(types, &TypeInfo::Name);
}

TEST_F(DesignToolsTest, ASetOfDesignObjectsIsItsIdsAndRefusesAnUnknownOne) {
    using Converter = BaseDataHashSetConverter<Resource>;
    OrderedSet<Ptr<const Resource>> set;
    Reader reader(settings);
    // The repeated 12 is dropped and the order of first appearance is kept, so the set writes
    // [12,1] and is not sorted.
    Converter::Read(reader, ParseJson("[12,1,12]").Root(), set);

    Writer writer(settings);
    Converter::Write(writer, set);
    EXPECT_EQ(PrintJson(writer.Root()), "[12,1]");
    // An unknown id throws here, so a set never takes in a placeholder for it.
    EXPECT_THROW_WITH(Converter::Read(reader, ParseJson("[99]").Root(), set), KeyNotFoundException,
                      "[99] - '|NoNameSpecified|' was not found in");
}

TEST_F(DesignToolsTest, ASeedHoldsItsObjectsWholeAndOthersByIdAndReadsBack) {
    LevelUpReward& reward = AddDesign<LevelUpReward>(7, "second");
    // Recipe 23 is only referred to by the reward, whereas recipe 24 is a seed object itself. That
    // gives the two forms expected below: {"Id":23} against the full fields of 24.
    reward.UnlockedRecipes = {CraftRecipe::GetInstance(Tome)};
    const BaseDataMigration migration{3,
                                      {{&TypeOf<CraftRecipe>(), {Keep(CraftRecipe::GetInstance(Ring))}},
                                       {&TypeOf<LevelUpReward>(), {Keep(&reward)}}}};

    const std::string json = ToJson(migration, settings);
    EXPECT_THAT(json, HasSubstr(R"("Type":"Velmor.KettlewickEngine.Data.Shop.Craft.CraftRecipe, KettlewickEngine",)"
                                R"("SeedObjects":[{"Id":24,"Name":"ring_recipe","craftsNeededToLevelups":[2,3],)"));
    EXPECT_THAT(json, HasSubstr(R"("craftedResource":{"Id":24})"));
    EXPECT_THAT(json, HasSubstr(R"("UnlockedRecipes":[{"Id":23}])"));

    const auto read = FromJson<BaseDataMigration>(json, settings);
    // Writing the result again must give the same text, which covers the fields that are not
    // checked one by one.
    EXPECT_EQ(ToJson(read, settings), json);
    const BaseDataSeed& recipes = read.baseDataSeeds.at(0);
    // The reference is resolved to the registered resource itself and not to a copy that carries
    // just the id.
    EXPECT_EQ(Cast<CraftRecipe>(recipes.SeedObjects.at(0))->craftedResource, Resource::GetInstance(Ring));
    EXPECT_EQ(recipes.ToString(), "Seed type: Velmor.KettlewickEngine.Data.Shop.Craft.CraftRecipe");
}

TEST_F(DesignToolsTest, EveryDesignClassSeedsUnderItsFullName) {
    int seeded = 0;
    for (const TypeInfo* type : TypeInfo::All()) {
        // Test classes live in unnamed namespaces, which the mangled names of GCC and Clang mark
        // with this text. They are left out because they may be registered in the same program but
        // are not part of the real design.
        const bool ofATest = std::string_view(type->CppType().name()).find("_GLOBAL__N_") != std::string_view::npos;
        // A class that cannot be created has no object to seed, and one outside BaseData has no
        // registry.
        if (ofATest || !type->CanCreate() || !type->IsA(TypeOf<BaseData<>>())) {
            continue;
        }
        // Names the class in a failure message, which the loop would otherwise hide.
        SCOPED_TRACE(type->Name());
        const std::string json = ToJson(BaseDataSeed{type, {Cast<BaseData<>>(type->Create())}}, settings);
        EXPECT_THAT(json, HasSubstr(R"("Type":"Velmor.)"));
        EXPECT_EQ(ToJson(FromJson<BaseDataSeed>(json, settings), settings), json);
        ++seeded;
    }
    // Guards the loop itself: if the filter skipped too much, the checks above would pass without
    // testing anything.
    EXPECT_GT(seeded, 90);
}

TEST_F(DesignToolsTest, ASeedMustNameADesignClass) {
    EXPECT_THROW_WITH(FromJson<BaseDataSeed>(R"({"SeedObjects":[]})"), JsonException, "Object serialization failed.");
    // CraftBoost is refused although the name is well formed, because the class is not design
    // data. The same holds below when it is given as the class to read into.
    EXPECT_THROW_WITH(FromJson<BaseDataSeed>(R"({"Type":"CraftBoost, KettlewickEngine"})"), JsonException,
                      "no design class");
    Reader reader(settings);
    EXPECT_THROW_WITH(BaseDataSeedJsonConverter::ReadAs(reader, ParseJson("{}").Root(), typeid(CraftBoost)),
                      JsonException, "Tried to deserialize incompatible class CraftBoost.");

    // These are checked when the test is compiled. Buyable, the head of its family, qualifies, but
    // ResourceBuyable beneath it does not.
    static_assert(BaseDataSeedJsonConverter::IsBaseData<Buyable>());
    static_assert(!BaseDataSeedJsonConverter::IsBaseData<ResourceBuyable>());
    static_assert(!BaseDataSeedJsonConverter::IsBaseData<CraftData>());
}

TEST_F(DesignToolsTest, ClassesAreWalkedUpTheirBasesAndDownTheirFields) {
    // The walk starts with the class itself and ends at the common root.
    EXPECT_THAT(TypeExtensions::BaseTypesAndSelf(TypeOf<ResourceBuyable>()),
                ElementsAre(&TypeOf<ResourceBuyable>(), &TypeOf<Buyable>(), &TypeOf<BaseData<>>()));
    // The resource is reached through the mission's reward, before the slots' costs.
    EXPECT_THAT(NamesOf(TypeDeepReference::FindTypeFieldReferences(TypeOf<CraftData>(), TypeOf<BaseData<>>())),
                ElementsAre("MissionDescription", "Resource", "GridItemData", "CraftRecipe"));
}

TEST_F(DesignToolsTest, TheResolverIgnoresADataContractButNotAnExplicitMode) {
    // Both classes mark some members, but only the second states a mode outright.
    const IgnoreDataContractContractResolver resolver({
        {&TypeOf<Buyable>(), {.dataContract = true, .markedMembers = {"baseCost"}}},
        {&TypeOf<TrustPackBuyable>(), {.jsonObject = MemberSerialization::OptIn, .markedMembers = {"rewards"}}},
    });
    // The data contract has no effect: the fields count in full, not just the marked baseCost.
    EXPECT_EQ(resolver.ResolveContract(TypeOf<ResourceBuyable>()).properties.size(),
              TypeOf<ResourceBuyable>().Fields().size());
    // OptIn keeps marked members only. That includes baseCost, which is marked on the base class
    // and comes before the class's own rewards.
    EXPECT_THAT(Select(resolver.ResolveContract(TypeOf<TrustPackBuyable>()).properties, &FieldInfo::name),
                ElementsAre("baseCost", "rewards"));
}

} // namespace
} // namespace Velmor
