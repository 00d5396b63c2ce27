/*
 * Checks that file stores keep whole files whatever goes wrong below them. A fake disk sits
 * between the store and the real file operations, records each call by name and fails those a test
 * picks, so a test can read the order of the calls or break a write at each of its steps. The real
 * files lie in a scratch folder, which the tests also inspect or prepare directly. Calls are
 * numbered from the last time the record was emptied, so a test resets the disk before it picks a
 * call to fail.
 */
#include <cerrno>
#include <future>

#include <sys/stat.h>

#include "platform/services/files/BackgroundFileStore.h"
#include "platform/services/files/DiskFileStore.h"
#include "platform/services/files/MemoryFileStore.h"
#include "tests/support/Scratch.h"

namespace Velmor {
namespace {

/// Writes three bytes at a time, and fails one call or, as if the process had died, all from that one on.
class FaultyDisk : public FileOperations {
public:
    int Open(const std::string& path, int flags, unsigned mode) override {
        return Fails("open") ? -1 : FileOperations::Open(path, flags, mode);
    }
    std::ptrdiff_t Read(int file, char* buffer, size_t size) override {
        return Fails("read") ? -1 : FileOperations::Read(file, buffer, size);
    }
    std::ptrdiff_t Write(int file, const char* bytes, size_t size) override {
        // The short count makes the caller go on with the rest: nine bytes take three calls.
        return Fails("write") ? -1 : FileOperations::Write(file, bytes, std::min<size_t>(size, 3));
    }
    int Sync(int file) override { return Fails("sync") ? -1 : FileOperations::Sync(file); }
    // The file is really closed before the failure is reported, so a simulated failure leaks no
    // descriptor.
    int Close(int file) override { return FileOperations::Close(file) != 0 || Fails("close") ? -1 : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails("rename") ? -1 : FileOperations::Rename(from, to);
    }
    int Unlink(const std::string& path) override { return Fails("unlink") ? -1 : FileOperations::Unlink(path); }

    // Counted from 0, so -1 picks no single call. Together with staysDead it makes every call
    // fail, as each number is above -1.
    int failingCall = -1;
    bool staysDead = false;
    int error = EIO;
    std::vector<std::string> calls;

private:
    bool Fails(const char* call) {
        // The number is taken before the call is recorded, so the first is 0. With failingCall at
        // 2, calls 0 and 1 pass and 2 fails; 3 and later fail too if staysDead is set.
        const auto number = std::ssize(calls);
        calls.emplace_back(call);
        // Set after the recording, which may allocate and so change errno.
        errno = error;
        return number == failingCall || (staysDead && number > failingCall);
    }
};

class FileStoreTest : public testing::Test {
protected:
    ScratchFolder folder;
    FaultyDisk disk;
};

TEST_F(FileStoreTest, EveryKindKeepsBytesAndRefusesNamesThatLeadElsewhere) {
    DiskFileStore onDisk(folder / "new/data");
    MemoryFileStore inMemory;
    BackgroundFileStore inBackground(std::make_unique<MemoryFileStore>());
    // Zero bytes show that the length is kept and not found by a terminator.
    const std::string bytes(100'000, '\0');
    for (FileStore* store : std::initializer_list<FileStore*>{&onDisk, &inMemory, &inBackground}) {
        EXPECT_EQ(store->Read("save"), std::nullopt);
        store->Write("save", "first");
        store->Write("save", bytes);
        EXPECT_EQ(store->Read("save"), bytes);
        store->Move("save", "kept");
        // The source is gone by now. Moving it again must neither throw nor harm the file that was
        // moved before, and removing twice is just as harmless.
        store->Move("save", "kept");
        EXPECT_FALSE(store->Exists("save"));
        EXPECT_EQ(store->Read("kept"), bytes);
        store->Remove("kept");
        store->Remove("kept");
        EXPECT_FALSE(store->Exists("kept"));
        // The length is given for the last name, or the string would end at its zero byte. The
        // background store must refuse in the call itself and not later.
        for (const std::string& name :
             std::vector<std::string>{"", "..", "../save", "/tmp/save", ".lock", {"a\0b", 3}}) {
            EXPECT_THROW(store->Write(name, "x"), ArgumentException);
            EXPECT_THROW(store->Read(name), ArgumentException);
        }
    }
}

TEST_F(FileStoreTest, TheBytesAreSyncedBeforeTheyReplaceTheOldAndTheFolderAfter) {
    // Three bytes fit one write. Without the first sync a crash could leave the new name on a file
    // whose bytes never reached the disk; the second open and sync are for the folder, which makes
    // the rename last.
    DiskFileStore(folder.Path(), disk).Write("save", "new");
    EXPECT_THAT(disk.calls,
                testing::ElementsAre("unlink", "open", "write", "sync", "close", "rename", "open", "sync", "close"));
}

TEST_F(FileStoreTest, WhicheverCallFailsTheOldOrTheNewFileSurvives) {
    // A run without failures counts the calls: nine bytes take three writes, so there are 11.
    DiskFileStore(folder.Path(), disk).Write("save", "new bytes");
    const int callCount = static_cast<int>(disk.calls.size());
    // Each call is tried twice, first failing alone and then with all that follow. Attempt 7 fails
    // call 3 and everything after it.
    for (int attempt = 0; attempt < 2 * callCount; ++attempt) {
        DiskFileStore(folder.Path()).Write("save", "old bytes");
        // Emptying the record restarts the numbering, so the index counts from the write under
        // test.
        disk = {};
        disk.failingCall = attempt / 2;
        disk.staysDead = attempt % 2 == 1;
        try {
            DiskFileStore(folder.Path(), disk).Write("save", "new bytes");
            EXPECT_EQ(folder.Read("save"), "new bytes") << attempt;
            // Success may be reported despite a failure just for the first call, which clears an
            // old draft, and the last, which closes the folder after its sync.
            EXPECT_THAT(disk.failingCall, testing::AnyOf(0, callCount - 1)) << "a failure was kept quiet";
        } catch (const IOException&) {
            // A failure before the rename leaves the old bytes, one after it the new.
            EXPECT_THAT(folder.Read("save"), testing::AnyOf("old bytes", "new bytes")) << attempt;
        }
    }
}

TEST_F(FileStoreTest, AnUnreadableFileIsNotTakenForAMissingOneButAnInterruptedReadGoesOn) {
    folder.Write("save", "bytes");
    DiskFileStore store(folder.Path(), disk);
    for (const int call : {0, 1, 2}) {
        disk = {};
        disk.failingCall = call;
        EXPECT_THROW(store.Read("save"), IOException);
        // The numbering starts again, so the same call fails once more, now as interrupted. The
        // repeated call has the next number and passes.
        disk.calls.clear();
        disk.error = EINTR;
        EXPECT_EQ(store.Read("save"), "bytes");
    }
}

TEST_F(FileStoreTest, OnlyAPlainFileWithinTheLimitIsReadAndAnythingElseThereIsNoMissingFile) {
    namespace fs = std::filesystem;
    // Opening a pipe for reading normally blocks until someone writes, so a careless read would
    // hang here instead of failing.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "endless");
    // The target does not exist, yet the entry does, so it must count as existing and fail to
    // read.
    fs::create_symlink(folder / "unmounted/save", folder / "nowhere");
    fs::create_directory(folder / "folder");
    // Sparse: it takes no room on the disk, and would take a gigabyte of memory.
    folder.Write("huge", "");
    fs::resize_file(folder / "huge", 1 << 30);
    folder.Write("largest", "");
    // Exactly the limit is still read; the limit is inclusive.
    fs::resize_file(folder / "largest", FileStore::MaxFileBytes);

    DiskFileStore store(folder.Path());
    for (const char* name : {"pipe", "endless", "nowhere", "folder", "huge"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(store.Exists(name));
        try {
            store.Read(name);
            ADD_FAILURE() << "It was read";
        } catch (const IOException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr((folder / name).string()));
        }
    }
    EXPECT_EQ(store.Read("largest")->size(), FileStore::MaxFileBytes);
}

TEST_F(FileStoreTest, AWriteGoesWhereALinkLeadsAndTheLinkStays) {
    namespace fs = std::filesystem;
    const ScratchFolder elsewhere;
    elsewhere.Write("deep/save", "old");
    fs::create_symlink(elsewhere / "deep/save", folder / "save");
    // A relative link is resolved from its own folder, so this one leads to "save" and through it
    // to the far file. Renaming a draft onto either link would replace the link itself.
    fs::create_symlink("save", folder / "second");
    DiskFileStore store(folder.Path());
    store.Write("second", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "second"));
    EXPECT_TRUE(fs::is_symlink(folder / "save"));
    EXPECT_EQ(elsewhere.Read("deep/save"), "new");
    EXPECT_EQ(store.Read("second"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere / "deep"), {}), 1) << "A draft was left";
}

TEST_F(FileStoreTest, ASecretIsForItsOwnerEvenOverAStaleDraft) {
    using std::filesystem::perms;
    // The mode given to open applies to files it creates. Reusing this leftover would keep its
    // wider permissions.
    folder.Write(".token.draft", "left by a crash");
    DiskFileStore(folder.Path()).Write("token", "secret", FileAccess::OwnerOnly);
    EXPECT_EQ(std::filesystem::status(folder / "token").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(FileStoreTest, AFolderThatCannotBeWrittenToIsRefusedByTheWriteThatNeedsIt) {
    folder.Write("file", "");
    // A plain file stands where a folder is needed. Creating the store succeeds all the same, and
    // the error comes with the first use.
    DiskFileStore store(folder / "file/data");
    EXPECT_THROW(store.Read("save"), IOException);
    try {
        store.Write("save", "bytes");
        ADD_FAILURE() << "It was written";
    } catch (const FileRefusedException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr((folder / "file/data/save").string()));
        EXPECT_EQ(error.Error(), ENOTDIR);
    }
}

TEST_F(FileStoreTest, OnlyOneCopyAtATimeHasTheFolder) {
    std::optional<DiskFileStore> first(folder.Path());
    EXPECT_THROW(DiskFileStore{folder.Path()}, DataFolderInUseException);
    first.reset();
    EXPECT_NO_THROW(DiskFileStore{folder.Path()});
}

TEST_F(FileStoreTest, BackgroundWritesDoNotWaitAndAreFinishedBeforeTheStoreGoes) {
    struct StalledDisk : FileOperations {
        int Sync(int file) override {
            // Waiting, unlike get, can be repeated, so once released the later syncs pass straight
            // through.
            released.wait();
            return FileOperations::Sync(file);
        }
        std::future<void> released;
    } stalled;
    std::promise<void> release;
    stalled.released = release.get_future();
    {
        BackgroundFileStore store(std::make_unique<DiskFileStore>(folder.Path(), stalled));
        // Declared after the store, so that the disk is released before the store waits for it, however this ends.
        const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> releaseOnExit(
            &release, [](std::promise<void>* promise) { promise->set_value(); });
        for (const char* bytes : {"1", "2", "3"}) {
            store.Write("save", bytes);
        }
        store.Write("settings", "4");
        // The first sync is still held up and the rename comes after it, so nothing can have this
        // name yet.
        EXPECT_FALSE(std::filesystem::exists(folder / "save"));
    }
    // The last of the three writes to one name wins, "3", and the other file adds "4".
    EXPECT_EQ(folder.Read("save") + folder.Read("settings"), "34");
}

TEST_F(FileStoreTest, AFailedBackgroundWriteIsToldOfOnce) {
    // No call is picked, so from the first one on everything fails.
    disk.staysDead = true;
    BackgroundFileStore store(std::make_unique<DiskFileStore>(folder.Path(), disk));
    store.Write("save", "bytes");
    EXPECT_THROW(store.Flush(), IOException);
    store.Write("save", "bytes");
    EXPECT_FALSE(store.Exists("save"));
    // Flush has already reported the first failure, so just the second write's is left, and taking
    // it leaves the last flush nothing to throw.
    EXPECT_THAT(store.TakeFailures(), testing::ElementsAre(testing::AllOf(
                                          testing::Field(&FileFailure::name, "save"),
                                          testing::Field(&FileFailure::message, testing::HasSubstr("save")))));
    EXPECT_NO_THROW(store.Flush());
}

} // namespace
} // namespace Velmor
