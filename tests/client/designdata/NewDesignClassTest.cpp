/*
 * Follows a design class from its declaration to its use: a data class and its asset class each
 * describe their fields once, and one JSON object fills both. The tests read a valid lantern from
 * the sample, then misspell or leave out its references one at a time. The last one checks that a
 * number named as an Id is refused unless its description says what it identifies. The names in
 * the descriptions are those that the JSON has to use, so changing one there changes what the
 * files must contain.
 */
#include <gmock/gmock.h>

#include "client/designdata/ScriptableOf.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/format/Fields.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/missions/MissionDescription.h"
#include "tests/client/designdata/DesignDataTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// The design class of docs/adding.md, written as that page says: a lantern that a mission lights, and what it gives.
// The sample has one, in lantern.json.

class LanternData final : public BaseData<LanternData> {
public:
    static void Describe(Type<LanternData>& type);

    Ptr<const GridItemData> standsOn;
    // The same item may stand here more than once, as gold_1 does in the sample's lantern.
    std::vector<Ptr<const GridItemData>> gifts;
    int lightingMissionId = 0;
    // A file may leave this out and keep the 3: the cases below do so, and only their intended
    // mistake is reported.
    int glow = 3;
};

// IdsOf says that the number is the Id of a MissionDescription, so a file gives the mission's name
// and the field receives its Id. AuthoredAs changes the name used in the file to litAfter, which
// is also the name that problems quote.
void LanternData::Describe(Type<LanternData>& type) {
    type.Base<BaseData<>>()
        .Field("standsOn", &LanternData::standsOn)
        .Field("gifts", &LanternData::gifts)
        .IdsOf<MissionDescription>("lightingMissionId", &LanternData::lightingMissionId)
        .AuthoredAs("litAfter")
        .Field("glow", &LanternData::glow);
}

class LanternDataScriptable final : public ScriptableOf<LanternData, LanternDataScriptable> {
public:
    static void Describe(Type<LanternDataScriptable>& type);

    SpriteReference m_sprite;
    /// The screen finds the signpost's picture through its asset.
    Ptr<const IGridItemScriptable> m_standsOn;
};

// The entry standsOn is described here as well as in the data class, so one name in the file sets
// both the item that the rules use and the asset that the screen uses.
void LanternDataScriptable::Describe(Type<LanternDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("sprite", &LanternDataScriptable::m_sprite)
        .Refers("standsOn", &LanternDataScriptable::m_standsOn);
}

// The same lantern, with its mission's Id declared as a plain number: a designer could not give it.
class UnnamedLanternData final : public BaseData<UnnamedLanternData> {
public:
    static void Describe(Type<UnnamedLanternData>& type);

    int lightingMissionId = 0;
};

void UnnamedLanternData::Describe(Type<UnnamedLanternData>& type) {
    type.Base<BaseData<>>().Field("lightingMissionId", &UnnamedLanternData::lightingMissionId);
}

using NewDesignClass = DesignDataTest;

TEST_F(NewDesignClass, IsReadFromItsOneDescribeByName) {
    Load();

    const LanternData& lamp = *LanternData::GetInstance(1);
    EXPECT_EQ(lamp.standsOn->Name, "signpost");
    EXPECT_EQ(Names(lamp.gifts), "gold_1 gold_1 worldchest_1");
    EXPECT_EQ(lamp.lightingMissionId, MissionDescription::instances["first_merge"]->Id);
    EXPECT_EQ(lamp.glow, 5);
    // Looked up by the data object itself, which is the way from what the rules hold back to its
    // asset.
    const LanternDataScriptable& asset = *LanternDataScriptable::Instances[lamp];
    EXPECT_EQ(asset.m_sprite.Key(), "lamp");
    ASSERT_NE(asset.m_standsOn, nullptr);
    // Both pointers come from the same entry, so they have to lead to the same item.
    EXPECT_EQ(asset.m_standsOn->GetBaseData(), lamp.standsOn);
}

TEST_F(NewDesignClass, AMisspeltOrMissingReferenceIsAnErrorOnItsLine) {
    // The lanterns use id 2 because the sample's has id 1, and a duplicate would add a problem of
    // its own. A wrong value is reported on the line of its field, but a missing field has no
    // line, so the one where the asset starts is given; in those two cases the newline therefore
    // comes before the whole asset. An empty string or null counts as a field that is present but
    // names nothing, which has a message of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"\"LanternData lantern\": {\"id\": 2, \"gifts\": [], \"litAfter\": \"first_merge\",\n\"standsOn\": "
         "\"sginpost\"}",
         "2: There is no GridItem named \"sginpost\""},
        {"\"LanternData lantern\": {\"id\": 2, \"standsOn\": \"signpost\", \"litAfter\": \"first_merge\",\n\"gifts\": "
         "\"gold_1, gold_9\"}",
         "2: There is no GridItem named \"gold_9\""},
        {"\"LanternData lantern\": {\"id\": 2, \"standsOn\": \"signpost\", \"gifts\": [],\n\"litAfter\": \"gold_1\"}",
         "2: There is no MissionDescription named \"gold_1\""},
        {"\n\"LanternData lantern\": {\"id\": 2, \"gifts\": [], \"litAfter\": \"first_merge\"}",
         "2: LanternData needs its \"standsOn\""},
        {"\n\"LanternData lantern\": {\"id\": 2, \"gifts\": [], \"standsOn\": \"signpost\"}",
         "2: LanternData needs its \"litAfter\""},
        {"\"LanternData lantern\": {\"id\": 2, \"gifts\": [], \"standsOn\": \"signpost\",\n\"litAfter\": \"\"}",
         "2: \"litAfter\" names no asset, and must"},
        {"\"LanternData lantern\": {\"id\": 2, \"gifts\": [], \"standsOn\": \"signpost\",\n\"litAfter\": null}",
         "2: \"litAfter\" names no asset, and must"},
    };
    for (const auto& [assets, problem] : cases) {
        // The conversion to std::string is needed because both sides are C strings here, which +
        // cannot join.
        EXPECT_THAT(ProblemsOf(assets), ElementsAre(StartsWith("content/design/test/own.json:" + std::string(problem))))
            << assets;
    }
}

TEST_F(NewDesignClass, AnIdThatSaysNeitherOfWhatNorThatCodeFillsItIsRefused) {
    // The check is called directly on the type, as this class has no asset class through which a
    // file could reach it.
    EXPECT_THAT([] { RequireIdsDeclared(TypeOf<UnnamedLanternData>()); },
                ThrowsMessage<NotSupportedException>(StartsWith(
                    "UnnamedLanternData.lightingMissionId is named as an Id, which a designer cannot give")));
    // The member has the same name in this class and passes only because IdsOf says what it refers
    // to.
    EXPECT_NO_THROW(RequireIdsDeclared(TypeOf<LanternData>()));
}

} // namespace
} // namespace Velmor
