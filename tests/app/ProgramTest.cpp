/*
 * Starts the real program as a child process on a scratch folder and judges it from outside, by
 * its exit code, its printed text and the files it leaves. The tests put a config file, a save or
 * something stranger in its place, run the program, wait for a file or a line that shows how far
 * it has come, and then end it with a signal. That wait has to come before the signal, or a test
 * could pass before the program has reached the case at all.
 */
#include <sys/stat.h>

#include "tests/app/RealProgramTest.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using ProgramTest = RealProgramTest;

TEST_F(ProgramTest, TheCommandLineAnswersWithoutStartingTheGame) {
    struct Case {
        std::vector<std::string> arguments;
        bool succeeds;
        const char* printed;
    };
    scratch.Write("misspelt.json", R"({"m_clientTyp": "HTTP"})");
    // The cases keep a bare pointer into this string, so it has to outlive the loop.
    const std::string shown =
        "Kettlewick " + KettlewickConfigurationScriptable::ReadShipped(World::ContentFolder()).VersionString() + "\n";
    for (const Case& given : {Case{{"--help"}, true, "--config FILE"}, Case{{"--version"}, true, shown.c_str()},
                              Case{{"--config", scratch / "absent.json"}, false, "absent.json"},
                              Case{{"--config", scratch / "misspelt.json"}, false, "m_clientTyp"}}) {
        SCOPED_TRACE(given.printed);
        Run(given.arguments);
        EXPECT_EQ(AwaitEnd() == 0, given.succeeds);
        EXPECT_THAT(Printed(), HasSubstr(given.printed));
        // No data folder means that the run ended before the game could write anything.
        EXPECT_FALSE(fs::exists(dataFolder));
    }
}

TEST_F(ProgramTest, ANewPlayerGetsASaveInSilenceAndASecondCopyIsTurnedAway) {
    RunAndPlay();
    // The save shows that the first copy is at work in the folder before the second one starts
    // there.
    AwaitThat([&] { return fs::exists(dataFolder / "kw.dat"); });

    EXPECT_EQ(ChildProcess({KETTLEWICK_PROGRAM, "--data", scratch.Path()}, scratch / "second").Wait(), EXIT_FAILURE);
    EXPECT_THAT(scratch.Read("second"), HasSubstr("Another running copy"));

    // A hang-up left unhandled would end the program with 128 + 1 = 129.
    program->Signal(SIGHUP);
    EXPECT_EQ(AwaitEnd(), EXIT_SUCCESS);
    EXPECT_EQ(PrintedComplaints(), "");
    LoadItsFiles();
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(ProgramTest, TheOnlineBackendKeepsOutOfTheOfflineGamesFolder) {
    scratch.Write("online.json", R"({"m_clientType": "HTTP"})");
    Run({"--config", scratch / "online.json"});
    AwaitThat([&] { return fs::exists(scratch / "online/playersettings_json.txt"); });
    EXPECT_FALSE(fs::exists(dataFolder));
}

TEST_F(ProgramTest, ADamagedSaveIsLeftByteForByte) {
    WriteSaveWithCoins();
    const std::string damaged = scratch.Read(dataFolder / "kw.dat").substr(0, 5000);
    scratch.Write(dataFolder / "kw.dat", damaged);

    // The save's write time stays as it was, so the clicks all go to the start button.
    RunAndPlay();
    // Plain lines come before it while debug logging is on.
    AwaitThat([&] { return Printed().find("BSON") != std::string::npos; });
    // The clicks go on, and would set the automatic save going.
    EXPECT_EQ(program->Wait(std::chrono::seconds(2)), std::nullopt);
    program->Signal(SIGTERM);
    EXPECT_EQ(AwaitEnd(), EXIT_SUCCESS);
    EXPECT_EQ(scratch.Read(dataFolder / "kw.dat"), damaged);
}

TEST_F(ProgramTest, NothingButAPlainFileIsReadAsOneAndTheWindowKeepsAnswering) {
    struct Case {
        const char* file;
        void (*make)(const fs::path& file);
        const char* printed;
    };
    // Opening a pipe to read blocks until somebody writes, so a plain read would hang the window.
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto endless = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
    const auto nowhere = [](const fs::path& file) { fs::create_symlink("/unmounted/kw.dat", file); };
    // Growing the empty file to 1 << 30 bytes, one gibibyte, writes no data.
    const auto huge = [](const fs::path& file) {
        WriteWholeFile(file, "");
        fs::resize_file(file, 1 << 30);
    };
    for (const Case& given : {Case{"kw.dat", pipe, "not a plain file"},
                              Case{"kw_client.dat", pipe, "keeps the old one as kw_client.dat.damaged"},
                              Case{"kw.dat", endless, "not a plain file"},
                              Case{"kw.dat", nowhere, "which is not there"}, Case{"kw.dat", huge, "larger than"}}) {
        SCOPED_TRACE(given.printed);
        fs::remove_all(dataFolder);
        fs::create_directories(dataFolder);
        given.make(dataFolder / given.file);
        // Taken without following links, so that a link counts as a link and not as the device it
        // leads to.
        const fs::file_type type = fs::symlink_status(dataFolder / given.file).type();

        RunAndPlay();
        AwaitThat([&] { return Printed().find(given.printed) != std::string::npos; });
        program->Signal(SIGTERM);
        EXPECT_EQ(AwaitEnd(), EXIT_SUCCESS);
        // A save that cannot be read stays where it is; the client save gives way to a new one.
        const bool isSave = std::string_view(given.file) == "kw.dat";
        EXPECT_EQ(fs::symlink_status(dataFolder / (given.file + std::string(isSave ? "" : ".damaged"))).type(), type);
    }
}

} // namespace
} // namespace Velmor
