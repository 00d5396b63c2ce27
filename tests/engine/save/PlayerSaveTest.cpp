
/*
 * Checks that a save comes back unchanged from JSON and BSON, and that a damaged one is refused
 * with an exception. Tests alter the text of a save and pass it to Load, which reads it and hands
 * the result to Install. Install makes that save the current one for the whole process, so the old
 * one has to be unloaded before Init runs. Further tests cover what loading puts in order, such as
 * ids, slots and links to design data, and how the alliance reaches the other sections.
 */
#include "core/Files.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

/// The file WellPlayedSave.json pins the form of a save: it fills every section, and has every kind of item. Stored
/// saves and the server rely on that form, so a change that needs the file changed breaks them.
class PlayerSaveTest : public SaveTest {
protected:
    // The stored save names its designs by id, so these entries must exist before it is read.
    // Without mission 2 the read fails, while without pass 31 the progress is loaded with no pass.
    PlayerSaveTest() {
        AddDesign<TrustCharacterComponentData>(161, "keepsake");
        AddDesign<FinalTrustCharacterComponentData>(162, "heirloom");
        AddDesign<InfoGridItemData>(163, "signpost");
        AddDesign<MissionDescription>(2, "merge").MissionType = MissionType::MergeItem;
        AddDesign<MissionDescription>(3, "daily").DailyMission = true;
        AddDesign<ChallengePass>(31, "spring");
        AddDesign<DailyBuffLiveData>(41, "monday");
    }

    static std::string WellPlayed() {
        // Trimming drops the line end of the file, which would otherwise spoil the exact
        // comparisons with written text.
        return std::string(Trim(ReadWholeFile(KETTLEWICK_SOURCE_DIR "/tests/engine/save/WellPlayedSave.json")));
    }

    /// The well-played save with one piece of its text replaced.
    static std::string Altered(std::string_view from, std::string_view to) {
        // Printing the parsed text again removes the spaces after the colons, so patterns are
        // written as "playerLevel":3. The first match is replaced. A pattern that does not occur
        // makes replace throw std::out_of_range, so an outdated one cannot pass unnoticed.
        std::string text = PrintJson(ParseJson(WellPlayed()).Root());
        return text.replace(text.find(from), from.size(), to);
    }

    void Load(const std::string& json) { Install(FromJson<Ref<PlayerSave>>(json, settings)); }

    void Install(const Ref<PlayerSave>& read) {
        // The first save stays current until it is unloaded, so Init would not make the new one
        // current without this call.
        PlayerSave::UnloadInstances();
        read->Init();
        // Setting the alliance that was just read passes it on to the sections that keep their own
        // link to it.
        read->allianceData->SetAlliance(read->allianceData->alliance);
        save = read;
    }

    void ExpectBothEncodingsToRoundTrip() {
        // Both forms are written before Load, because Load replaces save. The BSON is then read
        // from the original bytes and not from the copy that came through JSON.
        const std::string json = ToJson(save, settings);
        const std::string bson = ToBson(save, settings);
        Load(json);
        EXPECT_EQ(ToJson(save, settings), json);
        Install(FromBson<Ref<PlayerSave>>(bson, settings));
        EXPECT_EQ(ToJson(save, settings), json);
        EXPECT_TRUE(ToBson(save, settings) == bson);
    }

    const SerializerSettings settings = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
};

TEST_F(PlayerSaveTest, AStarterSaveWritesTheSameBytesAfterReadingAndSoDoesAChangedOne) {
    ExpectBothEncodingsToRoundTrip();

    // An uneven number of ticks shows whether times keep their last digits, as 0.1F below does for
    // fractions and MaxValue for the largest time.
    clock.Advance(TimeSpan::FromTicks(1'234'567));
    Give(TestResource::Silver, 250);
    Give(TestResource::Tome, 2, ItemQuality::Rare);
    work().UseEnergy(0.1F);
    work().UseWorker(InvestmentBuildingType::Bank, TimeWrapper::MaxValue, missions(), claim());
    player().AddExperience(130);
    ExpectBothEncodingsToRoundTrip();
    // The tomes were given as Rare, yet a cost that names no quality can be paid with them.
    EXPECT_TRUE(inventory().CanRemoveResource({Amount(TestResource::Silver, 250), Amount(TestResource::Tome, 2)}));
    EXPECT_EQ(work().lastEnergyCalculation, TimeWrapper::UtcNow());
    EXPECT_EQ(work().IdleWorkers(), 1);
}

TEST_F(PlayerSaveTest, TheWellPlayedSaveIsWrittenExactlyAsItWasRead) {
    Load(WellPlayed());
    // The written text has to match the file in its layout too, not just in its values.
    EXPECT_EQ(Trim(JsonOf(save)), WellPlayed());
    ExpectBothEncodingsToRoundTrip();

    const Ref<Mansion> manor = OfType<Mansion>(grid().DistinctGridItems()).at(0);
    // The mansion covers four tiles, and after reading they must share one object; four equal
    // copies would fail this comparison.
    EXPECT_EQ(CountIf(grid().gridTileItems.Values(), [&](const auto& item) { return item == manor; }), 4);
    EXPECT_TRUE(work().HasWorkerAssigned(manor));
    EXPECT_EQ(Held(TestResource::Potion), 6);
    EXPECT_EQ(save->challengePassSaveData->challengePassProgress->challengePass, ChallengePass::GetInstance(31));
}

TEST_F(PlayerSaveTest, TheWellPlayedSaveHasEveryKindOfItem) {
    Load(WellPlayed());
    const auto kinds = Select(grid().DistinctGridItems(), &Object::ClassName);
    for (const TypeInfo* type : TypeInfo::All()) {
        // A new kind of GridItem that can be created fails here until the stored save holds one.
        if (type->IsA(TypeOf<GridItem>()) && type->CanCreate()) {
            EXPECT_THAT(kinds, testing::Contains(type->Name()));
        }
    }
}

TEST_F(PlayerSaveTest, ABadSaveIsRefusedWithAReasonAndNothingOfItBecomesCurrent) {
    // Each row has the text to find, its replacement and a piece of the expected message, which is
    // often the path to the bad value. The row that adds "x" keeps the JSON well formed by giving
    // the old array another name, so what is refused is the 7. The value 3000000000 is a valid
    // number but does not fit into a 32-bit int, whose largest value is 2147483647.
    const std::array<std::string_view, 3> cases[] = {
        {R"("playerLevel":3)", R"("playerLevel":"3")", "/playerData/playerLevel"},
        {R"("playerLevel":3)", R"("playerLevel":3000000000)", "out of range"},
        {R"("craftSlots":[)", R"("craftSlots":7,"x":[)", "/craftSaveData/craftSlots"},
        {R"("craftSlots":[)", R"("craftSlots":[null,)", "CraftSlot"},
        {R"("$type":"Chest, )", R"("$type":"Inventory, )", "is not a kind of GridItem"},
        {R"("gridTiles":"0,0")", R"("gridTiles":"0,77")", "/gridSaveData/jsonGridItems/0"},
        {R"("gridTiles":"0,0")", R"("gridTiles":"1,0")", "same key"},
        {R"("componentData":135)", R"("componentData":101)", "/gridSaveData/jsonGridItems/"},
        {R"("cost":"21,2,1")", R"("cost":"99,2,1")", "was not found"},
        {R"("lastEnergyCalculation":"2025-03)", R"("lastEnergyCalculation":"2025-13)", "lastEnergyCalculation"},
        {R"("MissionDescriptionId":2)", R"("MissionDescriptionId":99)", "MissionDescription id:99"},
        {R"("workManager":)", R"("lost":)", "WorkManager"},
    };
    for (const auto& [from, to, reason] : cases) {
        SCOPED_TRACE(to);
        const std::string bad = Altered(from, to);
        // With nothing current beforehand, an instance found after the failed read could only have
        // come from the bad save.
        PlayerSave::UnloadInstances();
        EXPECT_THROW_WITH(Load(bad), Exception, std::string(reason));
        EXPECT_THROW(PlayerData::Instance(), InvalidOperationException);
    }
    // Load assigns save as its last step, so after the failed reads it still holds the starter
    // save, and half of its bytes must not pass as a whole one.
    const std::string bson = ToBson(save, settings);
    EXPECT_THROW(FromBson<Ref<PlayerSave>>(bson.substr(0, bson.size() / 2), settings), JsonException);
}

/// Takes each value of the save away in turn, and then puts one of another kind in its place.
TEST_F(PlayerSaveTest, NoDamageToOneValueDoesWorseThanThrow) {
    const std::string text = WellPlayed();
    const std::vector<std::string_view> lines = Split(text, '\n');
    int refused = 0;
    for (const std::string_view line : lines) {
        // This relies on the stored layout of one value to a line. Lines that open an object or
        // array are passed over, since cutting at their end would break the JSON itself.
        const size_t colon = line.find("\": ");
        if (colon == line.npos || line.ends_with('{') || line.ends_with('[')) {
            continue;
        }
        // The line is a view into text, so the pointer difference is its offset. The match starts
        // at the closing quote, and 3 skips the quote, the colon and the space. In "playerLevel":
        // 3, without indentation the quote is at 12, the value starts at 15 and its length is 17 -
        // 12 - 3 - 1 = 1.
        const auto start = static_cast<size_t>(line.data() - text.data()) + colon + 3;
        const size_t length = line.size() - colon - 3 - (line.ends_with(',') ? 1 : 0);
        for (const std::string_view damage : {"null", "-2147483648", "[null]"}) {
            try {
                Load(std::string(text).replace(start, length, damage));
                // Damage that the reader accepts must also be writable. An exception of a type
                // other than Exception is not caught below and fails the test.
                ToBson(save, settings);
            } catch (const Exception&) {
                ++refused;
            }
        }
    }
    // The lower bound shows that the loop found values and that damage was refused; without it, a
    // changed layout could leave the test with nothing to do.
    EXPECT_GT(refused, 500);
}

TEST_F(PlayerSaveTest, WhatTheDesignDataHasLostDoesNotStopASave) {
    // A blocked tile that is not on the board is dropped on reading, so the save is written as if
    // it had never been there.
    Load(Altered(R"("jsonBlockedTiles":")", R"("jsonBlockedTiles":"50,50;)"));
    EXPECT_EQ(Trim(JsonOf(save)), WellPlayed());

    Load(Altered(R"("componentData":101)", R"("componentData":9999)"));
    // An unknown id gives the item a placeholder as its design instead of failing the read.
    EXPECT_EQ(grid().DistinctGridItems().at(0)->componentData->Name, "NOTFOUND");
    // A mansion, whose own fields a placeholder of no kind cannot serve, is written back with them.
    Load(Altered(R"("componentData":135)", R"("componentData":9999)"));
    std::string mansion = WellPlayed();
    // The 20 is the length of "componentData": 135 with the space of the stored layout; Altered
    // searches the form without that space.
    EXPECT_EQ(Trim(JsonOf(save)),
              mansion.replace(mansion.find(R"("componentData": 135)"), 20, R"("componentData": 9999)"));

    ChallengePass::ClearInstancesStatic();
    Load(WellPlayed());
    EXPECT_FALSE(save->challengePassSaveData->challengePassProgress->challengePass);
}

TEST_F(PlayerSaveTest, LoadingNumbersBubblesAndCustomersAndSortsTheSlots) {
    for (const int id : {0, 3, 5, -1}) {
        grid().bubbles.push_back(GridItemBubble::InstantiateNew(id, {}));
    }
    save->customerSaveData->customerManager->activeCustomers = {MakeRef<BaseCustomer>(), MakeRef<BaseCustomer>()};
    save->customerSaveData->customerManager->activeCustomers[0]->customerId = 9;
    std::ranges::reverse(save->craftSaveData->craftSlots);
    Reload();

    // Ids of 0 and below count as unset and are numbered on from the highest: after 5 come 6 and
    // 7. A customer without a number gets 2 even though 9 is taken.
    EXPECT_THAT(Select(grid().bubbles, &GridItemBubble::BubbleId), ElementsAre(6, 3, 5, 7));
    EXPECT_THAT(Select(save->customerSaveData->customerManager->activeCustomers, &BaseCustomer::customerId),
                ElementsAre(9, 2));
    EXPECT_THAT(Select(save->craftSaveData->craftSlots, &CraftSlot::Id), ElementsAre(1, 2));
}

TEST_F(PlayerSaveTest, ANewAllianceReachesTheSectionsOnceAndNoneLeavesThemTheOld) {
    // Running Init again must not connect the sections a second time, or one new alliance would be
    // counted twice below.
    save->Init();
    int updates = 0;
    int announcements = 0;
    Watch(MissionType::CityReachInvestmentLevel, static_cast<int>(InvestmentBuildingType::Bank))
        ->OnValueChanged.Add(&listener, [&] { ++updates; });
    AllianceSaveData::OnAllianceUpdated.Add(&listener, [&](const Ref<Alliance>&) { ++announcements; });

    const Ref<Alliance> joined = Alliance::CreateNewAlliance();
    save->allianceData->SetAlliance(joined);
    // Setting no alliance announces nothing and leaves the sections with the one that was joined.
    save->allianceData->SetAlliance(nullptr);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(work().alliance, joined);
    EXPECT_EQ(inventory().alliance, joined);
}

TEST_F(PlayerSaveTest, AManagerThatOutlivesItsSaveKeepsTheDailyBuffs) {
    Ref<PlayerSave> copy = CopyOf(save);
    const Ref<HaggleManager> haggle = copy->customerSaveData->haggleManager;
    const Handle<DailyLiveOpsState> dailyState = copy->dailyLiveOpsSaveData->dailyLiveOpsState;
    // With the copy gone, haggle is what remains of it here. The assertion ends the test before
    // CurrentHaggleEnergy could use a daily state that no longer exists.
    copy = nullptr;
    ASSERT_TRUE(dailyState);
    EXPECT_EQ(haggle->CurrentHaggleEnergy(), 100);
}

TEST_F(PlayerSaveTest, ATutorialKeepsItsHighestStep) {
    TutorialSaveData& tutorials = *save->tutorialSaveData;
    EXPECT_EQ(tutorials.CurrentTutorialStep("merge"), -1);
    tutorials.AddCompletedStep("merge", 3);
    // A lower step that arrives late must not move the tutorial back. Before any step the answer
    // is -1.
    tutorials.AddCompletedStep("merge", 2);
    EXPECT_TRUE(tutorials.HasCompletedStep("merge", 3));
    EXPECT_FALSE(tutorials.HasCompletedStep("merge", 4));
}

} // namespace
} // namespace Velmor
