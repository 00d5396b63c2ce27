/*
 * Disturbs the saving of the game and checks that the next start finds a whole save. FailingDisk
 * sits under the real file store and goes wrong at a chosen call, while WatchedFiles wraps files
 * in memory and can record, refuse or delay writes. A BackgroundFileStore often stands between
 * them and the game. The tests typically play a run, disturb a save, start anew on the same files
 * and compare the gems or the shop. Starting anew without saving stands for a killed game.
 */
#include <cerrno>
#include <future>
#include <set>

#include "client/frame/scenes/SceneLoader.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/text/Localization.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/services/files/BackgroundFileStore.h"
#include "platform/services/files/DiskFileStore.h"
#include "tests/client/frame/save/SaveStoreTest.h"
#include "tests/support/Scratch.h"
#include "tests/support/engine/ShopDesign.h"

namespace Velmor {
namespace {

enum class Fault {
    /// That one call fails.
    Error,
    /// From that call on, a write takes only some of its bytes.
    ShortWrite,
    /// From that call on, nothing more fits. The write that fills the disk is cut short.
    FullDisk,
    /// That call is cut short, and none after it has any effect.
    Death,
};
BOOST_DESCRIBE_ENUM(Fault, Error, ShortWrite, FullDisk, Death)

/// The real disk, which goes wrong at the call with a given number.
class FailingDisk final : public FileOperations {
public:
    // The number counts from zero: with 2, two calls go through and the third goes wrong. Set it
    // after the start, so that the start's own calls are not counted.
    void FailAt(int call, Fault fault) {
        m_callsLeft = call;
        m_fault = fault;
    }
    // The counter falls below zero only once the chosen call has been made. False after a save
    // means that it needed fewer calls, which ends the loops of the tests.
    bool HasFailed() const { return m_fault && m_callsLeft < 0; }

    int Open(const std::string& path, int flags, unsigned mode) override {
        return Refuses() ? -1 : FileOperations::Open(path, flags, mode);
    }
    std::ptrdiff_t Read(int file, char* buffer, size_t size) override {
        return Refuses() ? -1 : FileOperations::Read(file, buffer, size);
    }
    std::ptrdiff_t Write(int file, const char* bytes, size_t size) override {
        const bool isFirstToFail = m_fault && m_callsLeft == 0;
        const bool refuses = Refuses(true);
        if ((isFirstToFail && m_fault != Fault::Error) || (HasFailed() && m_fault == Fault::ShortWrite)) {
            // Rounded up, so that a single byte is still written and a caller that repeats short
            // writes comes to an end: 5 bytes go as 3, 1 and 1.
            size = (size + 1) / 2;
        } else if (refuses) {
            return -1;
        }
        return FileOperations::Write(file, bytes, size);
    }
    // The call is counted, but nothing is really flushed: a fault here stops calls and not the
    // machine, so the next start still reads what was written.
    int Sync(int) override { return Refuses(true) ? -1 : 0; }
    // The file is closed for real before the fault is asked for, or a refused close would leak its
    // descriptor.
    int Close(int file) override { return FileOperations::Close(file) != 0 || Refuses() ? -1 : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return Refuses() ? -1 : FileOperations::Rename(from, to);
    }
    int Unlink(const std::string& path) override { return Refuses() ? -1 : FileOperations::Unlink(path); }
    int Access(const std::string& path) override { return Refuses() ? -1 : FileOperations::Access(path); }

private:
    bool Refuses(bool needsRoom = false) {
        // The counter goes on falling, so -1 marks the chosen call alone and lower values those
        // after it. Error refuses only at -1, Death from there on, and FullDisk from there on
        // where room is needed. ShortWrite refuses nothing here, as Write deals with it.
        if (!m_fault || m_callsLeft-- > 0) {
            return false;
        }
        errno = m_fault == Fault::FullDisk ? ENOSPC : EIO;
        return m_fault == Fault::Death || (m_fault == Fault::FullDisk && needsRoom) ||
               (m_fault == Fault::Error && m_callsLeft == -1);
    }

    std::optional<Fault> m_fault;
    int m_callsLeft = 0;
};

/// Files in memory whose writes can be counted, refused and held up.
class WatchedFiles final : public FileStore {
public:
    explicit WatchedFiles(FileStore& files) : m_files(files) {}

    std::optional<std::string> Read(std::string_view name) override { return m_files.Read(name); }
    bool Exists(std::string_view name) override { return m_files.Exists(name); }
    void Remove(std::string_view name) override { m_files.Remove(name); }
    void Move(std::string_view name, std::string_view newName) override { m_files.Move(name, newName); }
    std::string Folder() const override { return m_files.Folder(); }
    void Write(std::string_view name, std::string bytes, FileAccess access) override {
        // The hook runs on the thread that writes, which is the background one behind a
        // BackgroundFileStore. If it throws, nothing reaches the files; if it blocks, the write
        // waits.
        beforeWrite(name);
        m_files.Write(name, std::move(bytes), access);
    }

    std::function<void(std::string_view name)> beforeWrite = [](std::string_view) {};

private:
    FileStore& m_files;
};

class SaveDurabilityTest : public SaveStoreTest {
protected:
    // The run belongs to the base class and would outlive the store of this one, so it is ended
    // while the store still stands.
    ~SaveDurabilityTest() override { world.reset(); }

    /// Ends the run, and gives the files as the game's own main function makes them.
    FileStore& Mount(FileOperations& operations = FileOperations::System()) {
        // The old run and its store go before a new store opens the same folder, so the two never
        // write there together.
        world.reset();
        store.reset();
        return store.emplace(std::make_unique<DiskFileStore>(folder.Path(), operations));
    }
    WatchedFiles& StartWatched() {
        auto watched = std::make_unique<WatchedFiles>(files);
        WatchedFiles& result = *watched;
        Start(store.emplace(std::move(watched)));
        // The start's own writes are out before a test sets its hook, so the hook sees only later
        // ones.
        store->Flush();
        return result;
    }
    /// Lets the background writer keep up with frames that take no real time.
    void Play(double seconds) {
        for (double played = 0; played < seconds; played += FrameSeconds) {
            RunFrames();
            // The answer does not matter: asking makes the frame wait for the writes queued so
            // far.
            store->Exists("anything");
        }
    }
    static void Answer(std::function<void()> rule) {
        // The task is complete from the outset, so the rule runs as soon as the handler looks: in
        // the next frames, or in a save that comes first.
        ValidationRequestCallbackHandler::Instance()->AddRequest(CompletedTask(RequestCallback<BaseResponse>::Create(
            [rule](const BaseResponse&) { rule(); }, MakeRef<BaseResponse>(ResponseStatus::OK))));
    }
    static bool Succeeds(void (*step)()) {
        try {
            step();
            return true;
        } catch (const IOException&) {
            return false;
        }
    }

    ScratchFolder folder;
    FailingDisk disk;
    // Declared last and so destroyed first, while the disk and the folder it writes to still
    // exist.
    std::optional<BackgroundFileStore> store;
};

class SaveFaultTest : public SaveDurabilityTest, public testing::WithParamInterface<Fault> {};

TEST_P(SaveFaultTest, WhicheverFileOperationFailsTheNextStartFindsTheOldOrTheNewSave) {
    std::set<bool> outcomes;
    int call = 0;
    // Fails the save at call 0, then at 1, and so on until a save finishes before the chosen call
    // comes. If a save takes 18 calls, number 18 is not reached and the count ends at 19.
    for (bool hasFailed = true; hasFailed; ++call) {
        SCOPED_TRACE(Format("call {0}", call));
        disk = {};
        Start(Mount(disk));
        // Writes left over from the start would otherwise be counted as calls of the save.
        store->Flush();
        const int before = Gems();
        AddGems(1);
        // The position carries the number of the run, so a client save left from an earlier run
        // can be told apart.
        SaveManager::ClientSaveInstance().m_bubblePositions[1] = {call, 0};

        disk.FailAt(call, GetParam());
        const bool reportedSuccess = Succeeds(SaveManager::Save);
        hasFailed = disk.HasFailed();

        complaints.clear();
        Start(Mount());
        EXPECT_THAT(complaints, testing::IsEmpty());
        EXPECT_THAT(Gems(), testing::AnyOf(before, before + 1));
        if (reportedSuccess) {
            EXPECT_EQ(Gems(), before + 1);
            EXPECT_EQ(SaveManager::ClientSaveInstance().m_bubblePositions.at(1).x, call);
        }
        outcomes.insert(Gems() != before);
    }
    EXPECT_GT(call, 18) << "Two files take nine calls each";
    // Short writes only slow a save down, so each run finds the new one. The other faults leave
    // the old save when they come early and the new one when they come late, so both must have
    // been seen.
    EXPECT_EQ(outcomes.size(), GetParam() == Fault::ShortWrite ? 1 : 2);
}

/// A change of the shop that is sent as the shop's windows send it, and applied to the save as they apply its answer.
enum class ShopChange { Purchase, Room };
BOOST_DESCRIBE_ENUM(ShopChange, Purchase, Room)

void Send(ShopChange change) {
    if (change == ShopChange::Purchase) {
        const auto bookshelf = As<ShopObjectBuyable>(Buyable::GetInstance(TestShop::OfferOf(TestShop::Bookshelf)));
        BuyableValidationWrapper::PurchaseShopObjectBuyable(*bookshelf, [bookshelf](const auto&) {
            ShopObjectBuyableLogic::Purchase(bookshelf, ShopSave::Purse(), ShopSave::Furniture(),
                                             ShopSave::PlayerLevel(), ShopSave::TownHallLevel(), PlayerData::Instance(),
                                             ShopSave::Purchases(), ShopSave::Missions(), ShopSave::RewardParameters());
        });
        return;
    }
    const auto nook = PlacedShopObject::CreatePlaceable<PlacedModule>(TestShop::Nook, {4, 0}, ShopOrientation::Up);
    ShopGridValidationWrapper::PlacePlaceable(*nook, [nook](const BaseResponse&) {
        ShopGridLogic::PlaceModule(nook, ShopSave::Grid(), ShopSave::Furniture(), ShopSave::Purse(),
                                   ShopSave::Missions(), ShopSave::RewardParameters());
    });
}

/// The silver, and the whole of the shop's plan and furniture, as the save holds them.
std::pair<int, std::string> ShopNow() {
    // Silver and goods are compared as one pair, so silver taken without its furniture equals
    // neither the state before nor the one after.
    return {ShopSave::Purse().GetAmount(Resource::GetInstance(TestResource::Silver)),
            ToJson(Keep(&SaveData<ShopGridSaveData>::Instance()), JsonDefaultSettings::GetDefaultSettings())};
}

TEST_P(SaveFaultTest, AShopChangeThatIsOutOrJustAnsweredIsFoundWholeOrNotAtAll) {
    Start(Mount());
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    inventory.AddResource(Amount(TestResource::Silver, 5'000));
    // A nook takes four.
    inventory.AddResource(Amount(TestResource::FloorTile, 4));
    SaveManager::Save();
    store->Flush();
    const std::string save = folder.Read("kw.dat");
    const std::string clientSave = folder.Read("kw_client.dat");
    for (const ShopChange change : EnumValues<ShopChange>) {
        // The offline backend's answer is ready at once: the write applies it first, or the frames before it did.
        for (const bool answeredBefore : {false, true}) {
            int call = 0;
            for (bool hasFailed = true; hasFailed; ++call) {
                SCOPED_TRACE(Format("{0}, {1}, call {2}", change, answeredBefore ? "answered" : "out", call));
                disk = {};
                // Ends the last run and its writer, so that nothing writes over the files put back
                // below. Each run thus makes its change to the same shop, while the test above
                // builds on the save before.
                Mount();
                folder.Write("kw.dat", save);
                folder.Write("kw_client.dat", clientSave);
                Start(Mount(disk));
                store->Flush();
                const auto before = ShopNow();
                Send(change);
                if (answeredBefore) {
                    // The frames apply the answer, and the flush lets out any save they set off,
                    // so the calls are counted from the explicit save.
                    RunFrames(2);
                    ASSERT_FALSE(ValidationRequestCallbackHandler::Instance()->OnGoingRequests());
                    store->Flush();
                }

                disk.FailAt(call, GetParam());
                const bool reportedSuccess = Succeeds(SaveManager::Save);
                hasFailed = disk.HasFailed();
                // Read only after the save, because an answer that is still out is applied by it.
                const auto after = ShopNow();
                ASSERT_NE(after, before) << "The change was refused";

                complaints.clear();
                Start(Mount());
                EXPECT_THAT(complaints, testing::IsEmpty());
                EXPECT_THAT(ShopNow(), testing::AnyOf(before, after));
                if (reportedSuccess) {
                    EXPECT_EQ(ShopNow(), after);
                }
            }
            EXPECT_GT(call, 18);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, testing::ValuesIn(EnumValues<Fault>),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(SaveDurabilityTest, NoFailureWhileReadingIsTakenForANewPlayer) {
    Start(Mount());
    AddGems(77);
    SaveManager::Save();
    const int gems = Gems();

    int refusals = 0;
    for (int call = 0; call == 0 || disk.HasFailed(); ++call) {
        SCOPED_TRACE(Format("call {0}", call));
        disk = {};
        Boot(Mount(disk));
        disk.FailAt(call, Fault::Error);
        refusals += Succeeds(SaveManager::Load) ? 0 : 1;
        // The save gets a working disk, so only its own restraint can keep it from putting an
        // empty game over the old one after a failed load. The state of the disk is put back
        // later, as the loop asks whether the load reached the fault.
        const FailingDisk afterLoad = std::exchange(disk, {});
        SaveManager::Save();

        Start(Mount());
        EXPECT_EQ(Gems(), gems);
        disk = afterLoad;
    }
    EXPECT_GE(refusals, 3);
}

TEST_F(SaveDurabilityTest, ASaveElsewhereIsWrittenThroughItsLinkAndALinkToNowhereIsASaveThatCannotBeRead) {
    namespace fs = std::filesystem;
    const ScratchFolder card;
    Start(Mount());
    SaveManager::Save();
    store.reset();
    fs::rename(folder / "kw.dat", card / "kw.dat");
    fs::create_symlink(card / "kw.dat", folder / "kw.dat");

    Start(Mount());
    AddGems(3);
    const int gems = Gems();
    SaveManager::Save();
    // A save that moved a new file over this name would replace the link and leave the one on the
    // card out of date.
    EXPECT_TRUE(fs::is_symlink(folder / "kw.dat"));
    Start(Mount());
    EXPECT_EQ(Gems(), gems);

    // The card is taken out.
    store.reset();
    // The link now leads nowhere, which is not the same as having no save. A new game would part
    // the player from the one on the card, so the load must fail and the save after it must leave
    // both the link and the client save alone.
    fs::rename(card / "kw.dat", card / "away");
    const std::string clientSave = folder.Read("kw_client.dat");
    Boot(Mount());
    EXPECT_THROW(SaveManager::Load(), IOException);
    SaveManager::Save();
    store->Flush();
    EXPECT_TRUE(fs::is_symlink(folder / "kw.dat"));
    EXPECT_EQ(folder.Read("kw_client.dat"), clientSave);
}

TEST_F(SaveDurabilityTest, ASettingsFileThatCannotEvenBeLookedAtIsKeptAsideAndWrittenAfresh) {
    namespace fs = std::filesystem;
    const fs::path settings = folder / "playersettings_json.txt";
    // A link to itself.
    fs::create_symlink(settings.filename(), settings);
    Start(Mount());
    store->Flush();
    EXPECT_THAT(complaints,
                testing::ElementsAre(testing::HasSubstr("keeps the old one as playersettings_json.txt.damaged")));
    EXPECT_TRUE(fs::is_symlink(folder / "playersettings_json.txt.damaged"));
    // The status is taken without following links, so this shows that a real file has taken the
    // link's place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settings)));

    PlayerSettings::SetPlayerName("Wren");
    PlayerSettings::Save();
    EXPECT_NO_THROW(store->Flush());
    complaints.clear();
    Start(Mount());
    EXPECT_EQ(PlayerSettings::PlayerName(), "Wren");
    EXPECT_THAT(complaints, testing::IsEmpty());
}

// Online, each poll of the challenge passes writes the live data. The store writes as it is asked, as the drive tool's
// does, so that a failure reaches the caller.
TEST_F(SaveDurabilityTest, ALiveDataFileThatCannotBeWrittenIsToldOfAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    const ScratchFolder elsewhere;
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to a folder", [&](const fs::path& file) { fs::create_directory_symlink(elsewhere.Path(), file); }},
        {"a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        world.reset();
        store.reset();
        // This removes a link but not the folder it leads to, so that folder lasts through the
        // cases.
        fs::remove_all(folder / "kw_LD.dat");
        make(folder / "kw_LD.dat");
        DiskFileStore disk(folder.Path());
        Start(disk);
        complaints.clear();
        EXPECT_NO_THROW(SaveManager::SaveLiveDataToDisk());
        EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr("Could not save the live data")));
        AddGems(1);
        const int gems = Gems();
        EXPECT_NO_THROW(SaveManager::Save());
        world.reset();
        Start(disk);
        EXPECT_EQ(Gems(), gems);
        // The store is local to the loop, so the run that uses it has to end first.
        world.reset();
    }
}

TEST_F(SaveDurabilityTest, ThePlayerSaveIsWrittenThoughTheClientSaveIsNot) {
    // No background store stands in front, so the refusal comes straight out of Save.
    WatchedFiles watched(files);
    Start(watched);
    AddGems(5);
    const int gems = Gems();
    watched.beforeWrite = [](std::string_view name) {
        if (name == "kw_client.dat") {
            throw IOException("No.");
        }
    };
    EXPECT_THROW(SaveManager::Save(), IOException);
    Start();
    EXPECT_EQ(Gems(), gems);
}

TEST_F(SaveDurabilityTest, AKillLosesAtMostTwoSecondsOfPlay) {
    // The two seconds are 120 frames, and each frame adds a gem: after 121 frames at least 1 is
    // kept, after 400 at least 280. As something changes in each frame, an autosave that waited
    // for a pause would fail here.
    for (const int framesPlayed : {121, 150, 179, 400}) {
        Start();
        const int before = Gems();
        for (int frame = 0; frame < framesPlayed; ++frame) {
            Answer([] { AddGems(1); });
            RunFrames();
        }
        Start();
        EXPECT_GE(Gems() - before, framesPlayed - 120);
    }
}

TEST_F(SaveDurabilityTest, WhatATouchChangesIsSavedTooAndAnIdleGameWritesNothing) {
    std::vector<std::string> written;
    StartWatched().beforeWrite = [&](std::string_view name) { written.emplace_back(name); };
    Tap({10, 10});
    Play(3);
    EXPECT_THAT(written, testing::IsEmpty());

    ClientGuideSaveData::Instance().SetTipToNotShowAgain("gulls");
    // Only the client's part has changed, so the player's save must not be written with it, and
    // one write has to settle the matter for the whole 20 seconds.
    Play(20);
    EXPECT_THAT(written, testing::ElementsAre("kw_client.dat"));
}

TEST_F(SaveDurabilityTest, FramesGoOnWhileTheDiskHangs) {
    std::promise<void> release;
    // A std::function must be copyable, hence the shared future, which can also be waited on by
    // more than one write. If a frame waited for the disk, the release would not come and the 20
    // seconds would run out.
    StartWatched().beforeWrite = [hang = release.get_future().share()](std::string_view) {
        EXPECT_EQ(hang.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "A frame waited for the disk";
    };
    for (int second = 0; second < 3; ++second) {
        Answer([] { AddGems(1); });
        // Play would not do here, as it waits for the writer.
        RunSeconds(1.1);
    }
    const int gems = Gems();
    release.set_value();
    store->Flush();
    Start();
    EXPECT_EQ(Gems(), gems);
}

TEST_F(SaveDurabilityTest, AFullDiskIsToldOfOnceAndTheSaveIsWrittenWhenThereIsRoomAgain) {
    WatchedFiles& watched = StartWatched();
    Await(Localization::SetLanguage("en"));
    Load({"StateManager", "TooltipManager"});
    watched.beforeWrite = [](std::string_view) { throw IOException("The disk is full."); };
    Answer([] { AddGems(1); });
    Play(2);
    EXPECT_THAT(TooltipManager::Instance()->m_globalTooltip->Message(), testing::HasSubstr("couldn't save"));
    Play(30);
    EXPECT_THAT(complaints, testing::ElementsAre("Could not save: The disk is full."));

    watched.beforeWrite = [](std::string_view) {};
    const int gems = Gems();
    // Nothing new changes now: the gem that could not be saved must still be waiting, and a later
    // try has to write it.
    Play(2);
    Start();
    EXPECT_EQ(Gems(), gems);
}

// As in the game, every file goes through the background writer, and its failures reach the autosave.
TEST_F(SaveDurabilityTest, OnlyAPlayerSaveThatCannotBeWrittenTellsThePlayer) {
    namespace fs = std::filesystem;
    // Each file in turn is replaced by a folder while all four have something to write, so the
    // complaint must name the blocked one. The player's save comes last, as its folder is left in
    // place.
    for (const char* blocked : {"kw_LD.dat", "kw_client.dat", "playersettings_json.txt", "kw.dat"}) {
        SCOPED_TRACE(blocked);
        const bool isPlayerSave = blocked == std::string_view("kw.dat");
        Start(Mount());
        store->Flush();
        Await(Localization::SetLanguage("en"));
        Load({"StateManager", "TooltipManager"});
        fs::remove_all(folder / blocked);
        fs::create_directory(folder / blocked);
        complaints.clear();

        Answer([] { AddGems(1); });
        ClientGuideSaveData::Instance().SetTipToNotShowAgain(blocked);
        PlayerSettings::SetPlayerName("Wren");
        PlayerSettings::Save();
        SaveManager::SaveLiveDataToDisk();
        Play(2);
        const int gems = Gems();
        Play(30);
        EXPECT_EQ(TooltipManager::Instance()->m_globalTooltip->Message().find("couldn't save") != std::string::npos,
                  isPlayerSave);
        EXPECT_THAT(complaints, testing::ElementsAre(testing::AllOf(testing::StartsWith("Could not save: "),
                                                                    testing::HasSubstr(blocked))));

        if (!isPlayerSave) {
            fs::remove(folder / blocked);
            Start(Mount());
            EXPECT_EQ(Gems(), gems);
        }
    }
}

TEST_F(SaveDurabilityTest, AnAnswerThatIsReadyIsAppliedBeforeTheWrite) {
    Start();
    const int before = Gems();
    // The outer save applies this answer, whose own save runs inside it and which then adds a
    // second answer that is ready. That one has to be applied before the outer write too, which
    // gives 1 + 10 = 11.
    Answer([] {
        AddGems(1);
        SaveManager::Save();
        Answer([] { AddGems(10); });
    });
    SaveManager::Save();
    Start();
    EXPECT_EQ(Gems(), before + 11);
}

TEST_F(SaveDurabilityTest, AClearedSaveIsNotWrittenAgainBehindThePlayersBack) {
    Start();
    SceneLoader::SetSaveOnFocusLost(false);
    SaveManager::ClearSave();
    Tap({10, 10});
    // Three seconds are longer than the two within which play is otherwise saved, so an autosave
    // would have shown itself.
    RunSeconds(3);
    EXPECT_FALSE(files.Exists("kw.dat"));
}

} // namespace
} // namespace Velmor
