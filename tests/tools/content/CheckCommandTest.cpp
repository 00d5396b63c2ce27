/*
 * Runs the content tool as a separate process on a scratch copy of the content, and judges it by
 * its exit status and by what it prints. The fixture makes the copy before each test; a test then
 * writes faulty files into it or takes some away, calls Run, and reads the report back from a
 * second scratch folder. The faults of one test do not reach another, since each has a copy of its
 * own. The last test asks the same program for pictures of a window instead of a check.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/desktop/Process.h"
#include "tests/support/Scratch.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real program on the shipped content, with files of the test's own added.
class CheckCommand : public testing::Test {
protected:
    // The baked folder is linked and the rest is copied. A test must therefore write nothing under
    // "baked", as that would change the shared content and not the copy.
    CheckCommand() {
        for (const fs::directory_entry& folder : fs::directory_iterator(FindContentFolder())) {
            const fs::path copy = content / folder.path().filename();
            if (folder.path().filename() == "baked") {
                fs::create_directory_symlink(folder, copy);
            } else {
                // Resolving the folder first means that real files are copied even where the entry
                // is itself a link, so that tests can change them freely.
                fs::copy(fs::canonical(folder), copy, fs::copy_options::recursive);
            }
        }
    }

    // Both output streams go to "printed", which each run overwrites. The arguments reach the
    // shell as they stand, so they may hold several words, but a path among them needs its own
    // quotes. The status from std::system is a wait status, from which WEXITSTATUS takes the
    // program's exit code.
    int Run(std::string_view arguments = "check") const {
        const std::string command = Format("'{0}' {1} --content '{2}' >'{3}' 2>&1", KETTLEWICK_CONTENT_TOOL, arguments,
                                           content.Path().string(), (output / "printed").string());
        return WEXITSTATUS(std::system(command.c_str()));
    }

    // Two folders, so that what the tool prints and draws does not land among the files that it
    // checks.
    ScratchFolder content;
    ScratchFolder output;
};

// A file with one fault in it, and the complaint that it must cause.
struct Mistake {
    // Relative to the content folder; the report is expected to put "content/" before it.
    std::string file;
    /// It is on the second line.
    std::string text;
    // Only a part of the reported line, which may say more.
    std::string message;
};

// All the faults are there at once, so the tool passes only if it carries on after each of them.
// The ids repeat across types, but only the two AdReward entries with 99002 share both type and
// id.
TEST_F(CheckCommand, ReportsEveryKindOfMistakeWithItsFileAndLineInOneRun) {
    const Mistake mistakes[] = {
        {"design/x/malformed.json", "{\n,}", "Malformed JSON"},
        {"design/x/field.json", "{\"AdReward x1\": {\"id\": 99001,\n\"colour\": 1}}",
         "AdReward has no field \"colour\""},
        {"design/x/dangling.json", "{\"RelicPackData x2\": {\"id\": 99001,\n\"items\": \"teapot\"}}",
         "There is no GridItem named \"teapot\""},
        {"design/x/duplicate.json", "{\"AdReward x3\": {\"id\": 99002},\n\"AdReward x4\": {\"id\": 99002}}",
         "Duplicate data exists for id: 99002"},
        {"design/x/unbound.json", "{\n\"TrustOrder x5\": {\"id\": 99001}}", "TrustOrder needs its \"trustCharacter\""},
        {"design/x/sprite.json", "{\n\"House undrawn\": {\"id\": 99001}}", "There is no sprite \"undrawn\""},
        {"design/x/text.json", "{\"ChallengePassData x6\": {\"id\": 99001,\n\"title\": \"General/unsaid\"}}",
         "There is no text \"General/unsaid\""},
        {"scenes/XField.xml", "<Scene>\n<Image colour='#fff'/></Scene>", "colour"},
        {"templates/XDangling.xml", "<Object>\n<XNowhere/></Object>", "There is no component or template \"XNowhere\""},
        {"templates/XUnbound.xml", "<UiRect>\n<ImageWrapper/></UiRect>", "is not bound"},
        {"templates/XDead.xml", "<UiRect>\n<Image component='Button'/></UiRect>", "does nothing"},
        {"templates/XSprite.xml", "<UiRect>\n<Image sprite='undrawn'/></UiRect>", "There is no sprite \"undrawn\""},
        {"templates/XSound.xml", "<Object>\n<AudioSource clip='unheard'/></Object>", "There is no sound \"unheard\""},
        {"templates/XText.xml", "<UiRect>\n<Label text='General/unsaid'/></UiRect>",
         "There is no text \"General/unsaid\""},
        {"text/Main_en/x_picture.json", "{\"XSheet\": {\n\"tea\": \"<sprite name=undrawn>\"}}",
         "There is no sprite \"undrawn\""},
        {"cutscenes/XVisit.dialogue", "== Start\n> nowhere Ann", "There is no command \"nowhere\""},
        {"cutscenes/XBroken.lines.csv", "id,text\n\"open", "quotes"},
    };
    // Each script has its table, and each table its script.
    content.Write("cutscenes/XVisit.lines.csv", "id\n");
    content.Write("cutscenes/XBroken.dialogue", "== Start\n");
    for (const Mistake& mistake : mistakes) {
        content.Write(mistake.file, mistake.text);
    }

    EXPECT_EQ(Run(), EXIT_FAILURE);
    const std::string printed = output.Read("printed");
    for (const Mistake& mistake : mistakes) {
        // Place and message must stand on the same printed line: the first case needs one that
        // starts "content/design/x/malformed.json:2: " and also holds "Malformed JSON".
        const auto isItsLine =
            AllOf(testing::StartsWith("content/" + mistake.file + ":2: "), HasSubstr(mistake.message));
        EXPECT_THAT(Split(printed, '\n'), testing::Contains(isItsLine));
    }
}

// One item gives two missing texts: "teapot_1", its name without the type in front, and
// "type_teapot", from its merge type.
TEST_F(CheckCommand, AsksForTheNameOfEveryItemAndOfEveryChain) {
    content.Write("design/x/teapot.json", "{\"House teapot_1\": {\"id\": 99001, \"mergeType\": \"teapot\"}}");
    EXPECT_EQ(Run(), EXIT_FAILURE);
    const std::string printed = output.Read("printed");
    EXPECT_THAT(printed, HasSubstr("There is no text \"GridItems/teapot_1\""));
    EXPECT_THAT(printed, HasSubstr("There is no text \"GridItems/type_teapot\""));
}

// The component inside is spelt rightly and only the file name is not, so the complaint must come
// from the name of the file.
TEST_F(CheckCommand, AsksForEveryManagerTemplateToBeLoaded) {
    content.Write("templates/managers/TooltipManagr.xml", "<TooltipManager/>");
    EXPECT_EQ(Run(), EXIT_FAILURE);
    EXPECT_THAT(output.Read("printed"), HasSubstr("content/templates/managers/TooltipManagr.xml:1: Nothing loads the "
                                                  "manager \"TooltipManagr\""));
}

// Having nothing to check must count as a failure, not as a run without mistakes.
TEST_F(CheckCommand, FailsWithoutDesignData) {
    fs::remove_all(content / "design");
    EXPECT_EQ(Run(), EXIT_FAILURE);
    EXPECT_THAT(output.Read("printed"), HasSubstr("There is no design data"));
}

using GalleryCommand = CheckCommand;

// The group is 1800 high, which pushes the close button off a screen of 1920 but not off one of
// 2400. The misfit must not stop the run: the pictures of all three sizes are still expected.
TEST_F(GalleryCommand, PicturesAWindowAtEachSizeAndFailsWhereItDoesNotFit) {
    content.Write("templates/XTall.xml", "<Dialog><Group size='100,1800'/></Dialog>");
    EXPECT_EQ(Run(Format("gallery '{0}' --only XTall", output.Path().string())), EXIT_FAILURE);
    const std::string printed = output.Read("printed");
    EXPECT_THAT(printed, testing::ContainsRegex("XTall_1080x1920: [^ ]*CloseButton lies off the screen"));
    EXPECT_THAT(printed, Not(HasSubstr("XTall_1080x2400")));
    for (const char* size : {"1080x1920", "1080x2400", "2048x1536"}) {
        EXPECT_TRUE(fs::exists(output / Format("XTall_{0}.png", size))) << size;
    }
}

} // namespace
} // namespace Velmor
