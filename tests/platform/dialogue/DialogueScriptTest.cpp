/*
 * Checks the reading of dialogue scripts and their CSV tables, above all that mistakes come back
 * together, each with its file and line. A failed reading throws one ContentException that carries
 * the problems, and ProblemsOf turns it into a list that the tests compare with the expected
 * places. CheckDialogueScripts instead returns the problems of a whole folder, and judges commands
 * and speakers by the vocabularies that are alive at the time.
 */
#include <gmock/gmock.h>

#include "core/Lists.h"
#include "platform/dialogue/DialogueCheck.h"
#include "tests/support/Scratch.h"
#include "tests/support/Throws.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAreArray;

// An empty list means that nothing was thrown. Exceptions of other types pass through and fail the
// test.
ContentProblems ProblemsOf(const auto& read) {
    try {
        read();
    } catch (const ContentException& error) {
        return error.Problems();
    }
    return {};
}

TEST(CsvTableTest, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    const CsvTable table = CsvTable::Read(
        "\xEF\xBB\xBFid,text,note\r\n"
        "a-1,\"Well, well\",x\r\n"
        "\n"
        "a-2,\"Two\nlines, and \"\"quotes\"\"\"\n"
        "  a-3  ,short\n"
        "\"a-\n4\",last",
        "a.lines.csv");
    EXPECT_THAT(table.Header(), ElementsAre("id", "text", "note"));
    ASSERT_EQ(table.Records().size(), 4);
    const auto& records = table.Records();
    EXPECT_EQ(table.Field(records[0], "text"), "Well, well");
    EXPECT_EQ(table.Field(records[1], "text"), "Two\nlines, and \"quotes\"");
    EXPECT_EQ(table.Field(records[2], "id"), "a-3");
    // A record may be shorter than the header, and its missing field reads as empty. A longer one
    // is a mistake.
    EXPECT_EQ(table.Field(records[2], "note"), "");
    EXPECT_EQ(table.Field(records[3], "id"), "a-\n4");
    // Each record is placed where it begins, past empty lines and the line breaks inside fields.
    EXPECT_THAT(Select(records, &CsvTable::Record::line), ElementsAre(2, 4, 6, 7));
    EXPECT_THROW_WITH(table.Field(records[0], "speaker"), KeyNotFoundException, "speaker");
}

TEST(CsvTableTest, MistakesAreFoundWithTheirLines) {
    const struct {
        std::string_view text;
        std::vector<int> lines;
        std::string_view message;
    } cases[] = {
        {"id,text\na,\"open\nstill open", {3}, "quotes"},
        {"id,text\na,\"closed\"late\n", {2}, "quotes"},
        {"", {1}, "no header"},
        {"id,text,id,\nb,c\n", {1, 1}, "column"},
        {"id,text\na,b\nc,d,e\n", {3}, "3 fields"},
    };
    for (const auto& each : cases) {
        const ContentProblems problems = ProblemsOf([&] { CsvTable::Read(each.text, "t.csv"); });
        EXPECT_EQ(Select(problems, [](const ContentProblem& problem) { return problem.place.line; }), each.lines)
            << each.text;
        for (const ContentProblem& problem : problems) {
            EXPECT_EQ(problem.place.file, "t.csv");
            EXPECT_THAT(problem.message, testing::HasSubstr(each.message)) << each.text;
        }
    }
}

TEST(DialogueScriptTest, ReadsNodesInOrderWithTheirSteps) {
    const DialogueScript script = DialogueScript::Read("Ann_Visit",
                                                       "# Ann drops by.\n"
                                                       "== Start\n"
                                                       "  > char Ann left\n"
                                                       "Ann : hello\n"
                                                       "\n"
                                                       "? yes -> End\n"
                                                       "?no->Start\n"
                                                       "== End\n"
                                                       "-> Start\n",
                                                       "p", "id,text\nAnn_Visit-hello,\"Hi, you\"\n", "t");
    const DialogueProgram& program = *script.Program();
    ASSERT_EQ(program.nodes.size(), 2);
    EXPECT_EQ(program.FirstNode(), "Start");
    EXPECT_EQ(program.nodes[1].name, "End");

    const auto& steps = program.nodes[0].steps;
    ASSERT_EQ(steps.size(), 3);
    EXPECT_THAT(std::get<DialogueCommandStep>(steps[0]).words, ElementsAre("char", "Ann", "left"));
    const auto& line = std::get<DialogueLineStep>(steps[1]);
    EXPECT_EQ(line.id, "Ann_Visit-hello");
    EXPECT_EQ(line.speaker, "Ann");
    EXPECT_EQ(line.sourceLine, 4);
    const auto& options = std::get<DialogueOptionsStep>(steps[2]).options;
    ASSERT_EQ(options.size(), 2);
    // In order, the id of the option's text, its node and its source line. The spaces around the
    // marks are free, as `?no->Start` shows.
    EXPECT_THAT(options[0], FieldsAre("Ann_Visit-yes", "End", 6));
    EXPECT_THAT(options[1], FieldsAre("Ann_Visit-no", "Start", 7));
    EXPECT_EQ(std::get<DialogueJumpStep>(program.nodes[1].steps[0]).node, "Start");

    EXPECT_EQ(script.OwnTexts().at("Ann_Visit-hello"), "Hi, you");
}

TEST(DialogueScriptTest, MistakesAreFoundWithTheirLines) {
    const struct {
        std::string_view program;
        std::string_view table;
        std::vector<ContentProblem> problems;
    } cases[] = {
        {"Ann: hello\n== Start\n", "id\n", {{{"p", 1}, "Steps belong to a node"}}},
        {"# nothing\n", "id\n", {{{"p", 1}, "no node"}}},
        {"== Start\n== Start\n== Two words\n", "id\n", {{{"p", 2}, "written twice"}, {{"p", 3}, "one word"}}},
        {"== Start\n-> Nowhere\n? yes -> Elsewhere\n? no\n",
         "id\n",
         {{{"p", 2}, "no node \"Nowhere\""}, {{"p", 3}, "no node \"Elsewhere\""}, {{"p", 4}, "? key -> Node"}}},
        {"== Start\nhello there\n>\nAnn Lee: hello\n",
         "id\n",
         {{{"p", 2}, "no line, option"}, {{"p", 3}, "needs its name"}, {{"p", 4}, "Speaker: key"}}},
        {"== Start\n-> Loop\n== Loop\n> fade\n-> Start\n== Fine\n-> Start\n== Waits\nAnn: hello\n-> Waits\n",
         "id\n",
         {{{"p", 1}, "\"Start\" jumps in a circle"}, {{"p", 3}, "\"Loop\" jumps in a circle"}}},
        {"== Start\n", "key,text\n", {{{"t", 1}, "no \"id\" column"}}},
        {"== Start\nAnn hello\n", "id\n\"open", {{{"p", 2}, "no line"}, {{"t", 2}, "quotes"}}},
    };
    for (const auto& each : cases) {
        const ContentProblems problems =
            ProblemsOf([&] { DialogueScript::Read("Ann_Visit", each.program, "p", each.table, "t"); });
        ASSERT_EQ(problems.size(), each.problems.size()) << each.program;
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].place, each.problems[i].place) << problems[i].ToString();
            EXPECT_THAT(problems[i].message, testing::HasSubstr(each.problems[i].message)) << each.program;
        }
    }
}

TEST(DialogueCheckTest, FindsUnknownWordsAndLinesWithFileAndLine) {
    ScratchFolder content;
    content.Write("cutscenes/Ann_Visit.dialogue",
                  "== Start\n"
                  "> char Ann\n"
                  "> dance Ann\n"
                  "Ann: hello\n"
                  "Bob: hello\n"
                  "Ann: unwritten\n"
                  "? yes -> Start\n"
                  "? unasked -> Start\n");
    content.Write("cutscenes/Ann_Visit.lines.csv",
                  "id,text\n"
                  "Ann_Visit-hello,Hello\n"
                  "Ann_Visit-yes,Yes\n"
                  "Ann_Visit-yes,Yes again\n"
                  ",Nobody's\n");
    content.Write("cutscenes/more/Lonely.dialogue", "== Start\n");
    content.Write("cutscenes/more/Broken.dialogue", "== Start\n-> Gone\n");
    content.Write("cutscenes/more/Broken.lines.csv", "id\n");

    // Both vocabularies must stay alive during the check, which asks them together through
    // Declared(). The second brings commands but, with a null function, no speakers.
    const DialogueVocabulary ours({"char"}, [] { return std::vector<std::string>{"Ann"}; });
    const DialogueVocabulary theirs({"fade"}, nullptr);
    const ContentProblems problems =
        CheckDialogueScripts(content / "cutscenes", "content/cutscenes", DialogueVocabulary::Declared());

    // Each mistake is reported by itself: "Bob: hello" fails just for its speaker, since the id is
    // made of script name and key and Ann_Visit-hello is in the table. The files in `more` show
    // that subfolders are searched too. The paths begin with the name given to the check, not with
    // the scratch folder.
    const std::vector<std::string> expected = {
        "content/cutscenes/Ann_Visit.dialogue:3: There is no command \"dance\"",
        "content/cutscenes/Ann_Visit.dialogue:5: There is no speaker \"Bob\"",
        "content/cutscenes/Ann_Visit.dialogue:6: The table has no line \"Ann_Visit-unwritten\"",
        "content/cutscenes/Ann_Visit.dialogue:8: The table has no line \"Ann_Visit-unasked\"",
        "content/cutscenes/Ann_Visit.lines.csv:4: The id \"Ann_Visit-yes\" is in the table twice",
        "content/cutscenes/Ann_Visit.lines.csv:5: The record has no id",
        "content/cutscenes/more/Broken.dialogue:2: There is no node \"Gone\"",
        "content/cutscenes/more/Lonely.dialogue:1: The script needs its table of lines, Lonely.lines.csv, beside it",
    };
    EXPECT_THAT(Select(problems, &ContentProblem::ToString), UnorderedElementsAreArray(expected));
}

TEST(DialogueCheckTest, AVocabularyCountsOnlyWhileItIsDeclared) {
    {
        const DialogueVocabulary words({"fade"}, [] { return std::vector<std::string>{"Ann"}; });
        EXPECT_TRUE(DialogueVocabulary::Declared().isCommand("fade"));
        EXPECT_TRUE(DialogueVocabulary::Declared().isSpeaker("Ann"));
    }
    // The end of the block has to take the words back, or those of one test would still be known
    // in the next.
    EXPECT_FALSE(DialogueVocabulary::Declared().isCommand("fade"));
    EXPECT_FALSE(DialogueVocabulary::Declared().isSpeaker("Ann"));
}

} // namespace
} // namespace Velmor
