/*
 * Checks how a folder of design JSON becomes registered objects: what a valid sample gives, where
 * a mistake is reported, what stays registered after a failure and what unloading clears. Most
 * tests put their own text into own.json through the fixture, then either collect the problems as
 * strings or load and look at the static collections. The last test goes through a whole world and
 * its asynchronous start-up task instead.
 */
#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/ProducerScriptables.h"
#include "client/designdata/board/SpecialItemScriptables.h"
#include "client/designdata/format/AssetReader.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/trust/StoryChainData.h"
#include "platform/scene/Task.h"
#include "tests/client/designdata/DesignDataTest.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using DesignLoading = DesignDataTest;

TEST_F(DesignLoading, TheSampleIsCleanAndShowsEveryKindOfAsset) {
    EXPECT_THAT(ProblemsOf(""), IsEmpty());
    EXPECT_THAT(logged, IsEmpty());

    // Check leaves its assets in the collection, which is why they can be listed here without a
    // Load.
    const auto& assets = BaseDataScriptableCollection::Instance()->m_baseDataScriptables;
    int kinds = 0;
    for (const TypeInfo* kind : TypeInfo::All()) {
        if (IsKindOfAsset(*kind)) {
            ++kinds;
            // Compares the exact type, so an asset of a derived class does not count as an example
            // of its base.
            EXPECT_TRUE(Any(assets, [&](const auto& asset) { return &asset->GetType() == kind; })) << kind->Name();
        }
    }
    // A new kind of asset needs a higher number here as well as an example in the sample.
    EXPECT_EQ(kinds, 90);
}

TEST_F(DesignLoading, EachMistakeIsReportedOnceOnItsOwnLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n\"Chest\" 3", "2: Malformed JSON"},
        {"\n\"Teapot pot\": {}", "2: There is no kind of asset called \"Teapot\""},
        {"\n\"Producer pot\": {}", "2: There is no kind of asset called \"Producer\""},
        {"\n\"House gold_1\": {}", "2: The name \"gold_1\" is taken at content/design/items.json:"},
        {"\"House hut\": {\"id\": 9,\n\"rnak\": 1}", "2: House has no field \"rnak\". It has: id, "},
        {"\"House hut\": {\"id\": 9,\n\"id\": 8}", "2: \"id\" is given twice"},
        {"\"House hut\": {\"id\": 9,\n\"rank\": \"high\"}", "2: "},
        {"\n\"shared\": {\"rnak\": 1}, \"House hut\": {\"id\": 9}", "2: No asset below has the shared field \"rnak\""},
        {"\n\"House hut\": {}", "2: BaseData Id 0 not allowed"},
        {"\n\"Chest box\": {\"id\": 9}", "2: There is no DynamicSpawnList named \"box\""},
        {"\"GridCollectable c\": {\"id\": 9,\n\"reward\": \"slver 5\"}", "2: There is no Resource named \"slver\""},
        {"\"GridCollectable c\": {\"id\": 9,\n\"reward\": \"silver\"}", "2: An amount is written as"},
        {"\"AvatarPartBuyable b\": {\"id\": 99,\n\"targetId\": 243}", "2: AvatarPartBuyable has no field"},
        {"\"ProductionFarm f\": {\"id\": 9, \"spawnList\": \"scraps\",\n\"onDepleteSpawn\": \"nowhere\"}",
         "2: There is no GridItem named \"nowhere\""},
        {"\"ProductionFarm f\": {\"id\": 9, \"spawnList\": \"scraps\",\n\"onDepleteSpawn\": 104}",
         "2: Expected a string"},
        {"\"MissionDescription m\": {\"id\": 9, \"after\": [\"first_merge\",\n\"frist_merge\"]}",
         "2: There is no MissionDescription named \"frist_merge\""},
        {"\"MergeMarketContainer c\": {\"id\": 9,\n\"subContainers\": \"first_stall, \"}",
         "2: A list of assets has an empty entry"},
        {"\"MissionDescription m\": {\"id\": 9, \"items\": [\"gold_1\",\n\"rug\"]}", "2: There is no GridItem named"},
        {"\"MissionDescription m\": {\"id\": 9,\n\"target\": \"fog\", \"missionType\": \"MergeUnlockArea\"}",
         "2: There is no locked area named \"fog\""},
        {"\"DynamicSpawnList s\": {\"id\": 9, \"charges\": [\n\"3-1: gold_1\"]}",
         "2: The range \"3-1\" runs backwards"},
        {"\"DailyBuffData b\": {\"id\": 9,\n\"start\": \"2025-02-31T08:00:00\"}", "2: "},
        {"\n\"TrustOrder t\": {\"id\": 9}", "2: TrustOrder needs its \"trustCharacter\""},
        {"\"ChallengePassRewardTable t\": {\"id\": 9, \"rows\": [\n{\"free\": \"gem 1\"}]}",
         "2: ChallengePassRewardRow needs its \"premium\""},
        {"\n\"RelicPackData r\": {\"id\": 9, \"items\": [null]}", "2: A list of assets has an empty entry"},
        {"\n\"AvatarPartBuyable b\": {\"id\": 99, \"hairStyle\": \"bob\"}", "2: b does not name the Swatch"},
        {"\n\"Foundation f\": {\"id\": 9}", "2: foundation missing builtMansionf"},
        {"\n\"CraftRecipe iron\": {\"id\": 9}",
         "2: Missing BaseDataScriptable in CraftRecipeScriptable - iron - m_craftRecipeCosts"},
        {"\n\"HaggleData second\": {}", "2: Duplicate data exists for id: 1."},
        {"\"CraftData c\": {\"slots\": [\n{\"playerLevelNeeded\": 1, \"normalCost\": \"silver 5\"}]}",
         "2: CraftSlotDefinition needs its \"premiumCost\""},
        {"\n\"MergeEnergyBuyable e\": {\"id\": 3}",
         "2: Duplicate data exists for id: 3. Filenames: [NEW] filename: e [OLD] filename: <missing custom"},
    };
    for (const auto& [assets, problem] : cases) {
        // A single matcher in ElementsAre also fails when a mistake is reported twice or brings a
        // second problem with it.
        EXPECT_THAT(ProblemsOf(assets), ElementsAre(StartsWith("content/design/test/own.json:" + problem))) << assets;
    }
}

TEST_F(DesignLoading, WhatCannotBeReadStopsTheStartWithEveryProblemAndRegistersNothing) {
    try {
        // Neither x nor y is a field of House. Two problems show that reading goes on to the
        // second asset after the first has failed.
        Load(R"("House a": {"id": 8, "x": 1}, "House b": {"id": 9, "y": 1})");
        FAIL();
    } catch (const ContentException& error) {
        EXPECT_EQ(error.Problems().size(), 2U);
    }
    // The sample's own resources read without problems, yet they are not registered either: one
    // unreadable file holds back the whole folder.
    EXPECT_EQ(Resource::instances.Count(), 0);
    EXPECT_THROW(BaseDataScriptableCollection::Load(scratch / "nowhere"), IOException);
}

TEST_F(DesignLoading, AFailingAssetKeepsThoseBeforeItAndStopsThoseAfter) {
    // All three houses can be read, but b has no id and fails with Id 0 when its turn to be
    // registered comes. By then a is in with id 8, and c with id 9 is never reached.
    EXPECT_THROW_WITH(Load(R"("House a": {"id": 8}, "House b": {}, "House c": {"id": 9})"), InvalidOperationException,
                      "BaseData Id 0 not allowed");
    EXPECT_TRUE(GridItemData::GetInstanceOrDefault(8));
    EXPECT_FALSE(GridItemData::GetInstanceOrDefault(9));
    EXPECT_THAT(logged, ElementsAre(StartsWith("content/design/test/own.json:1: BaseData Id 0")));
}

TEST_F(DesignLoading, TheLaterOfTwoAssetsWithOneIdWinsAndInitialisingAgainChangesNothing) {
    // The sample's gold_1 already has id 111, so registering nugget replaces it and logs one
    // warning.
    Load(R"("GridItemComponent nugget": {"id": 111})");
    // The last asset is nugget, the one from own.json. Were it registered a second time, another
    // message would join the single one expected below.
    BaseDataScriptableCollection::Instance()->m_baseDataScriptables.back()->Initialize();

    EXPECT_THAT(logged, ElementsAre(HasSubstr("id: 111. Filenames: [NEW] filename: nugget [OLD] filename: gold_1")));
    EXPECT_EQ(GridItemData::GetInstance(111)->Name, "nugget");
    EXPECT_EQ(GridItemScriptable::Instances[111]->Name(), "nugget");
}

TEST_F(DesignLoading, SharedFieldsYieldToOwnOnesAndEndAtTheNextBlock) {
    // The first shared block gives a its rank and reward, while b keeps its own rank of 5. The
    // empty block then replaces the first one, so c gets no rank and stays at 0.
    Load(R"("shared": {"rank": 4, "reward": "gem 3"},
            "GridCollectable a": {"id": 7}, "GridItemComponent b": {"id": 8, "rank": 5, "sprite": null},
            "shared": {}, "GridItemComponent c": {"id": 9})");

    EXPECT_EQ(Design<GridCollectableScriptable>("a").rank, 4);
    // The amount written as "gem 3" is kept with a number in place of the name, followed by the 3.
    EXPECT_EQ(Design<GridCollectableScriptable>("a").collectReward.ToString(), "2,3");
    EXPECT_EQ(GridItemData::GetInstance(8)->rank, 5);
    // An asset that leaves its sprite out gets its own name as the key, as the start-up test shows
    // with silver. An explicit null is the way to have no sprite at all.
    EXPECT_FALSE(GridItemScriptable::Instances[8]->GetAssetReferenceSprite().IsValid());
    EXPECT_EQ(GridItemData::GetInstance(9)->rank, 0);
}

TEST_F(DesignLoading, TheCallbackHearsOfEachAssetBeforeItIsRegistered) {
    // The file b.json is written first, yet its asset is heard last, so files are taken by name.
    // Within a.json, b comes before a, so assets keep the order in which they are written.
    scratch.Write("few/b.json", R"({"Resource c": {"id": 3}})");
    scratch.Write("few/a.json", R"({"Resource b": {"id": 2}, "Resource a": {"id": 1}})");
    std::vector<std::string> heard;
    BaseDataScriptableCollection::LoadAndInitialize(scratch / "few", [&](const std::string& text) {
        // The count is taken inside the callback: 0, 1 and 2 for the three assets mean that the
        // one being announced is not in yet.
        heard.push_back(Format("{0} after {1}", text, Resource::instances.Count()));
    });
    EXPECT_THAT(heard, ElementsAre("b (1/3) after 0", "a (2/3) after 1", "c (3/3) after 2"));
}

TEST_F(DesignLoading, UnloadingLeavesNothingBehind) {
    Load();
    BaseDataScriptableCollection::Unload();
    // One sum is enough, as counts cannot be negative and so cannot cancel each other out.
    EXPECT_EQ(GridItemScriptable::Instances.Count() + ChestScriptable::Instances.Count() + Resource::instances.Count() +
                  StoryChainData::instances.Count() + CloudArea::instances.Count(),
              0);
    EXPECT_FALSE(GridTile::GetLandOrWaterTile({9, 1}));
    EXPECT_FALSE(FindAsset<ResourceScriptable>("silver"));
}

using DesignStartUp = WorldTest;

TEST_F(DesignStartUp, TheDesignDataOfTheContentFolderLastsForTheRun) {
    const ScratchFolder content;
    content.Write("design/money.json", R"({"Resource silver": {"id": 1}})");
    // Builds the fixture's world anew on the scratch folder, whose design subfolder is what the
    // start-up task then reads.
    world.emplace(WorldSetup{host, files, audio, content.Path()});

    const Task<> loading = BaseDataScriptable::RuntimeLoadAndInitializeAllBaseData();
    RunFrames(2);
    ASSERT_TRUE(loading.IsSucceeded());
    EXPECT_EQ(ResourceScriptable::Of(Resource::GetInstance(1))->GetAssetReferenceSprite().Key(), "silver");

    // There is no call to Unload here: ending the world has to clear the design data by itself.
    world.reset();
    EXPECT_EQ(Resource::instances.Count(), 0);
}

} // namespace
} // namespace Velmor
