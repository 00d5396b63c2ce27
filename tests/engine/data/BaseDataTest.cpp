/*
 * Checks how design objects are registered, looked up and written to JSON. Each family has one
 * registry, found by id or by name, which its subclasses share; a settings block has a single
 * instance instead. The small types below stand for the kinds of data that the registry tells
 * apart, and LampRow refers to two of them so that the JSON settings can be compared.
 */
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/base/BaseData.h"
#include "engine/data/base/LiveData.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

struct Fuel : BaseData<Fuel> {
    static void Describe(Type<Fuel>& type) { type.Base<BaseData<>>(); }
};

// A Tallow is registered among the Fuel objects and has no registry of its own.
struct Tallow : Fuel {
    static void Describe(Type<Tallow>& type) { type.Base<Fuel>(); }
};

struct LampRules : SingletonBaseData<LampRules> {};

struct Festival : LiveData<Festival> {
    static void Describe(Type<Festival>& type) { type.Base<BaseData<>>().Field("Version", &Festival::Version); }
};

struct LampRow {
    static void Describe(Type<LampRow>& type) {
        type.Field("fuel", &LampRow::fuel).Field("festival", &LampRow::festival);
    }

    // The fuel is a plain pointer into the registry. The festival is a counted reference, since a
    // message may bring a copy that no registry holds.
    Ptr<const Fuel> fuel;
    Ref<const Festival> festival;
};

using BaseDataTest = RulesTest;

TEST_F(BaseDataTest, ALaterObjectTakesOverTheIdItsPlaceAndItsNames) {
    AddDesign<Fuel>(5, "x");
    const Fuel& other = AddDesign<Fuel>(6, "x");
    const auto later = MakeRef<Tallow>();
    later->Id = 5;
    later->Name = "y";
    int reports = 0;
    // Taking over an id that is in use calls the callback, here once.
    later->AddToBaseData([&] { ++reports; });

    EXPECT_EQ(reports, 1);
    EXPECT_THAT(Fuel::instances.Values(), testing::ElementsAre(later, &other));
    // The replaced object's name now leads to its successor, beside the successor's own. Where an
    // identifier carries an id, the id decides: 7 is unknown, and the name "x" does not rescue it.
    EXPECT_EQ(Fuel::instances["x"], later);
    EXPECT_EQ(Fuel::instances["y"], later);
    EXPECT_FALSE(Fuel::instances.ContainsKey(Identifier(7, "x")));
    EXPECT_EQ(later->ToString(), "Fuel[Tallow][5] - y");

    later->RemoveInstance();
    EXPECT_EQ(Fuel::instances[6], &other);
    // Removal takes both names along. Object 6 is also called "x" but does not inherit the name.
    EXPECT_FALSE(Fuel::instances.ContainsKey("x"));
}

TEST_F(BaseDataTest, AMissingObjectIsAnErrorNoneOrAPlaceholder) {
    AddDesign<Tallow>(3, "tallow");
    EXPECT_THROW_WITH(Fuel::GetInstance(42), ArgumentNullException, "Could not find baseData of type:Fuel id:42");
    EXPECT_THROW_WITH(Fuel::instances[42], KeyNotFoundException,
                      "Fuel[42] - '|NoNameSpecified|' was not found in BaseData");
    EXPECT_THROW_WITH(AddDesign<Fuel>(0, "none"), InvalidOperationException,
                      "BaseData Id 0 not allowed BaseData - Fuel[0]");
    EXPECT_FALSE(Fuel::GetInstanceOrDefault(42));

    // Unknown ids yield a placeholder so that the list keeps its length and order. Both 99s share
    // one placeholder, which stays out of the registry, as the count of 1 shows.
    const auto found = Fuel::GetInstances({3, 99, 99});
    EXPECT_EQ(found.at(1)->ToString(), "Fuel[99] - NOTFOUND");
    EXPECT_EQ(found.at(1), found.at(2));
    EXPECT_EQ(Fuel::instances.Count(), 1);

    EXPECT_EQ(BaseData<>::GetReflectedInstance(TypeOf<Fuel>(), 3), found.at(0));
    // Object 3 is a Tallow, but a lookup under Tallow misses it because the registry belongs to
    // Fuel. GetUnderlyingBaseDataType gives the class to search under; the common root has none
    // and throws.
    EXPECT_EQ(BaseData<>::GetReflectedInstance(TypeOf<Tallow>(), 3)->Name, "NOTFOUND");
    EXPECT_EQ(&BaseData<>::GetUnderlyingBaseDataType(TypeOf<Tallow>()), &TypeOf<Fuel>());
    EXPECT_THROW(BaseData<>::GetUnderlyingBaseDataType(TypeOf<BaseData<>>()), ArgumentOutOfRangeException);
}

TEST_F(BaseDataTest, ASettingsBlockYieldsOnlyToItsOwnId) {
    AddDesign<LampRules>(1, "first");
    AddDesign<LampRules>(1, "second");
    // The same id replaces the block, while another id is refused and leaves the second block in
    // force.
    EXPECT_THROW_WITH(AddDesign<LampRules>(2, "third"), InvalidOperationException,
                      "[old] LampRules[singleton] - second - [new] LampRules[singleton] - third");
    EXPECT_EQ(LampRules::instance->Name, "second");
}

TEST_F(BaseDataTest, SavesHoldIdsAndMessagesHoldLiveDataWhole) {
    const auto save = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
    const auto message = JsonDefaultSettings::GetDefaultSettings();
    const LampRow row{&AddDesign<Tallow>(7, "tallow"), Keep(&AddDesign<Festival>(12, "lights"))};

    EXPECT_EQ(ToJson(row, save), R"({"fuel":7,"festival":12})");
    EXPECT_EQ(ToJson(row, message), R"({"fuel":7,"festival":{"Id":12,"Name":"lights","Version":1}})");
    // Read back from ids, both fields point at the registered objects again. A message carries the
    // festival whole, so its copy is a separate object.
    EXPECT_EQ(DeepCopy(row, save).fuel, row.fuel);
    EXPECT_EQ(DeepCopy(row, save).festival, row.festival);
    EXPECT_NE(DeepCopy(row, message).festival, row.festival);

    // The two unknown ids part ways: fuel 8 keeps its id and is written again, while festival 13
    // is read as null and left out.
    EXPECT_EQ(ToJson(FromJson<LampRow>(R"({"fuel":8,"festival":13})", save), save), R"({"fuel":8})");
}

} // namespace
} // namespace Velmor
