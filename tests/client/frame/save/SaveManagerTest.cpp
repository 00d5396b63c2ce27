/*
 * Puts the save store through its starts, logins and writes, and compares what lies in the files
 * with what the static instances hold. Most tests start once, change a file or the loaded state,
 * and then start again or hand over a login answer to see what came through. A new start replaces
 * the world but keeps the same file store, so whatever survives has come from the files. The last
 * tests turn to mock saves, which are copies of the loaded save that must neither change it nor
 * raise its events.
 */
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/LiveDataSave.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/resources/WorkManager.h"
#include "tests/client/frame/save/SaveStoreTest.h"

namespace Velmor {
namespace {

class SaveManagerTest : public SaveStoreTest {
protected:
    // The wrapper around the mock save is a temporary; the reference taken out of it keeps the
    // save itself alive for the caller.
    static Ref<PlayerSave> Copy() { return SaveManager::CreateMockPlayerSave().m_save; }
    // Wraps the save in a successful login answer and returns what the callback reported. The
    // callback has to run before the call returns, and exactly once: if it never ran, at(0)
    // throws. A null save is allowed and means that the answer brings none.
    static bool InstallFromLogin(Ref<PlayerSave> save) {
        PlayerLoginResponse answer(ResponseStatus::OK);
        answer.playerSave = std::move(save);
        std::vector<bool> outcomes;
        SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(
            answer, [&](bool success, const std::string&) { outcomes.push_back(success); });
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }
};

TEST_F(SaveManagerTest, ANewPlayerGetsAnAllianceOfTheirOwnBeforeTheFirstWrite) {
    // The offset makes local time differ from UTC, so the creation time checked at the end shows
    // which of the two was kept.
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    Boot(files);
    // The name has to be set between the two halves of a start: after Boot has initialised the
    // settings, and before Load makes the alliance whose only member bears it.
    PlayerSettings::SetPlayerName("Pip");
    SaveManager::Load();

    const Ref<Alliance> alliance = SaveManager::LoadPlayerSaveFromDisk()->allianceData->alliance;
    EXPECT_EQ(alliance->members.size(), 1);
    EXPECT_EQ(alliance->GetMember(-1)->playerName, "Pip");
    // The second start is a day later, so a creation time taken anew from the clock would be a day
    // off.
    clock.Advance(TimeSpan::FromDays(1));
    Start();
    EXPECT_EQ(SaveManager::ClientSaveInstance().m_accountCreationTime, DateTime::Utc(2024, 5, 6, 14));
}

TEST_F(SaveManagerTest, OnlineASaveWithoutAnAllianceGetsOneSoThatItCanBePlayed) {
    // Looked up afresh on each call, because every login puts another save behind the static
    // instance.
    const auto idleWorkers = [] { return ResourceSaveData::Instance().workManager->IdleWorkers(); };
    Boot(files);
    KettlewickConfigurationScriptable::Instance().m_clientType = ClientType::HTTP;

    // No Load has run here, so the login alone provides the save. Without one in the answer the
    // client makes its own; the second login brings one made the server's way. Both must end with
    // two idle workers.
    EXPECT_TRUE(InstallFromLogin(nullptr));
    EXPECT_EQ(idleWorkers(), 2);
    EXPECT_TRUE(InstallFromLogin(PlayerSave::CreateNewSaveServer(1)));
    EXPECT_EQ(idleWorkers(), 2);
}

TEST_F(SaveManagerTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    Start();
    const std::string sound = files.Read("kw.dat").value();
    // The explicit lengths are needed because a literal passed without one ends at its first zero
    // byte. Both literals write four bytes, and the fifth counted is their terminating zero.
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() / 2), sound + "more", std::string("\xff\xff\xff\x7f", 5),
          std::string(sound.size(), '\0'), std::string("\5\0\0\0", 5)}) {
        files.Write("kw.dat", damaged);
        EXPECT_THROW(Start(), Exception);
        // Start throws, but a login on the same file reports its failure through the callback and
        // leaves one recorded exception. Taking it also clears the record for the next round.
        EXPECT_FALSE(InstallFromLogin(nullptr));
        EXPECT_EQ(TakeExceptions().size(), 1);
        // A tap, two seconds of play and an explicit save are all occasions to write, and none may
        // alter the damaged file.
        Tap({10, 10});
        RunSeconds(2);
        SaveManager::Save();
        EXPECT_EQ(files.Read("kw.dat"), damaged);
    }
}

TEST_F(SaveManagerTest, TheLesserFilesStartAfreshWhenTheyCannotBeReadAndThePlayersOwnAreKept) {
    struct Case {
        std::string clientSave;
        std::string settings;
    };
    const std::string emptyDocument("\5\0\0\0\0", 5);
    const std::string otherDocument = ToBson(MakeRef<LiveDataSave>(), JsonDefaultSettings::GetDefaultSettings());
    // The first two rounds give content that cannot be parsed. The other two can be parsed but
    // hold the wrong thing: nothing at all, or live data in place of the client save and of the
    // settings.
    const std::vector<Case> cases{
        {"rubbish", "rubbish"}, {"", ""}, {emptyDocument, "{}"}, {otherDocument, R"({"challengePasses":[]})"}};
    for (size_t round = 0; round < cases.size(); ++round) {
        const Case& given = cases[round];
        SCOPED_TRACE(round);
        files.Write("kw_LD.dat", "rubbish");
        files.Write("kw_client.dat", given.clientSave);
        files.Write("playersettings_json.txt", given.settings);
        // One complaint is expected for each of the three files, so those of the round before must
        // not be counted again.
        complaints.clear();
        Start();
        SaveManager::Save();

        EXPECT_EQ(complaints.size(), 3);
        EXPECT_EQ(PlayerSettings::PlayerID(), -1);
        EXPECT_TRUE(ClientGuideSaveData::Instance().ShouldShowTip("any"));
        EXPECT_TRUE(SaveManager::LiveDataInstance().challengePasses.empty());
        // The live data is the server's, and the next answer brings it again.
        EXPECT_EQ(files.Read("kw_LD.dat"), "rubbish");
        // Copies from earlier rounds stay in the store, so the names count up: round 0 gives
        // .damaged, round 1 .damaged-2 and round 3 .damaged-4.
        const std::string copy = round == 0 ? ".damaged" : Format(".damaged-{0}", round + 1);
        EXPECT_EQ(files.Read("kw_client.dat" + copy), given.clientSave);
        EXPECT_EQ(files.Read("playersettings_json.txt" + copy), given.settings);
        EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr("keeps the old one as kw_client.dat" + copy)));
        EXPECT_NO_THROW(JsonFileUtility::LoadBSONFromDisk<ClientSave>("kw_client"));
    }
}

TEST_F(SaveManagerTest, ALoginsSaveReplacesTheLoadedOneAsAWhole) {
    Start();
    const Ref<PlayerSave> old = Keep(&SaveManager::SaveInstance());
    const Ref<PlayerSave> fresh = Copy();
    // The number marks this save, so that it can be followed into the settings and onto the disk.
    fresh->RowVersion = 12;
    int loads = 0;
    SaveManager::OnSaveLoaded->Add(this, [&] { ++loads; });

    EXPECT_TRUE(InstallFromLogin(fresh));
    EXPECT_EQ(&GridSaveData::Instance(), &*fresh->gridSaveData);
    EXPECT_EQ(PlayerSettings::PlayerSaveRowVersion(), 12);
    EXPECT_EQ(SaveManager::LoadPlayerSaveFromDisk()->RowVersion, 12);
    // A second login is installed, yet the listener added above has been called only once in all.
    EXPECT_TRUE(InstallFromLogin(Copy()));
    EXPECT_EQ(loads, 1);
}

TEST_F(SaveManagerTest, ASaveThatIsNotSoundLeavesThePresentOneInPlace) {
    Start();
    const Ref<PlayerSave> present = Keep(&SaveManager::SaveInstance());
    const Ref<PlayerSave> broken = Copy();
    // One section is enough to make the save unsound. SetSave must throw before it changes any
    // static instance, so the save and one of its sections are compared by address.
    broken->shopGridSaveData = nullptr;
    EXPECT_THROW(SaveManager::SetSave(broken), Exception);
    EXPECT_THROW(SaveManager::SetSave(nullptr), Exception);
    EXPECT_EQ(&SaveManager::SaveInstance(), &*present);
    EXPECT_EQ(&GridSaveData::Instance(), &*present->gridSaveData);
}

TEST_F(SaveManagerTest, NothingIsTouchedWhileWritingIsOff) {
    Start();
    // With the files removed beforehand, a write that still got through would show as a file that
    // exists again.
    SaveManager::ClearSave();
    SaveManager::SetCanSaveToDisk(false);
    SaveManager::Save();
    SaveManager::SaveChanges();
    SaveManager::SaveClientSaveToDisk();
    SaveManager::SaveLiveDataToDisk();
    for (const char* name : {"kw.dat", "kw_LD.dat", "kw_client.dat"}) {
        EXPECT_FALSE(files.Exists(name)) << name;
    }
}

TEST_F(SaveManagerTest, CachedLiveDataIsKnownAgainBeforeTheSaveIsRead) {
    Start();
    // The buff goes into the live data file, the state that refers to it into the save. After the
    // restart the state must lead to a buff with its 3 days, which needs the live data in place
    // before the save is read.
    const Ref<DailyBuffLiveData> buff = MakeRef<DailyBuffLiveData>();
    buff->Id = 4;
    buff->daysFromStartDate = 3;
    SaveManager::LiveDataInstance().dailyBuffs = {buff};
    SaveManager::SaveLiveDataToDisk();
    const Ref<DailyBuffState> state = MakeRef<DailyBuffState>();
    state->dailyBuffLiveData = buff;
    DailyLiveOpsSaveData::Instance().dailyLiveOpsState->dailyBuffStates.push_back(state);
    SaveManager::Save();

    Start();
    EXPECT_EQ(
        DailyLiveOpsSaveData::Instance().dailyLiveOpsState->dailyBuffStates.at(0)->dailyBuffLiveData->daysFromStartDate,
        3);
}

TEST_F(SaveManagerTest, ACraftThatWasNeverAnsweredFreesItsSlot) {
    Start();
    const DateTime due = clock.UtcNow().AddHours(1);
    for (const int index : {0, 1}) {
        CraftSlot& slot = *CraftSaveData::Instance().craftSlots.at(index);
        slot.craftedResource = Resource::GetInstance(TestResource::Potion);
        slot.amount = 1;
        // The greatest time marks a craft whose answer never came. The restart empties slot 0, but
        // slot 1, due in an hour, keeps its craft and its time.
        slot.completionTime = index == 0 ? TimeWrapper::MaxValue : due;
    }
    SaveManager::Save();
    Start();
    EXPECT_TRUE(CraftSaveData::Instance().craftSlots.at(0)->Empty());
    EXPECT_EQ(CraftSaveData::Instance().craftSlots.at(1)->completionTime, due);
}

TEST_F(SaveManagerTest, NobodyHearsOfACopyAndTheSaveIsUntouched) {
    Start();
    const int before = Gems();
    int heard = 0;
    AllianceSaveData::OnAllianceUpdated.Add(this, [&](const Ref<Alliance>&) { ++heard; });
    WorkManager::EnergyChangedEvent.Add(this, [&] { ++heard; });
    {
        const MockSave copy = SaveManager::GetMockPlayerSave();
        AddGems(5, *copy);
        // A second copy comes and goes while the first is in use. Its end must not turn events on
        // again for the first, which the added energy would reveal.
        SaveManager::GetMockPlayerSave().Dispose();
        copy->resourceSaveData->workManager->AddEnergy(1);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(CallEventState::CallEvents);

    // Without a loaded save there is nothing to copy, and the failed attempt must leave events
    // switched on.
    SaveManager::Unload();
    EXPECT_THROW(SaveManager::GetMockPlayerSave(), InvalidOperationException);
    EXPECT_TRUE(CallEventState::CallEvents);
}

TEST_F(SaveManagerTest, ASnapshotServesTheFirstRequestSentOnItAndNoOther) {
    Start();
    const int before = Gems();
    // With g gems at the start, the first snapshot holds g, the second g + 1, and the save itself
    // ends at g + 11. The number of gems in a mock save therefore tells which state it was made
    // from.
    const MockSaveSnapshot first = SaveManager::SnapshotMockSave();
    AddGems(1);
    const MockSaveSnapshot second = SaveManager::SnapshotMockSave();
    AddGems(10);
    EXPECT_EQ(Gems(*SaveManager::GetMockPlayerSave()), before + 11) << "A request sent on none sees the save now.";
    // The first request uses the snapshot up, so the next one inside the same send already sees g
    // + 11.
    SaveManager::SendOnSnapshot(second, [&] {
        EXPECT_EQ(Gems(*SaveManager::GetMockPlayerSave()), before + 1);
        EXPECT_EQ(Gems(*SaveManager::GetMockPlayerSave()), before + 11);
    });
    SaveManager::SendOnSnapshot(first, [&] { EXPECT_EQ(Gems(*SaveManager::GetMockPlayerSave()), before); });
    // A send inside another send is refused, and the exception passes out through the outer one.
    EXPECT_THROW(SaveManager::SendOnSnapshot(first, [&] { SaveManager::SendOnSnapshot(second, [] {}); }),
                 InvalidOperationException);
    EXPECT_EQ(Gems(*SaveManager::GetMockPlayerSave()), before + 11) << "A send that threw leaves no snapshot behind.";
}

} // namespace
} // namespace Velmor
