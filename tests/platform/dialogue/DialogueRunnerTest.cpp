/*
 * Plays short scripts through a runner and a view with no display and compares the order of what
 * they report. The fixture turns view events, the runner's end notification and the completion
 * handler into strings in `notes`. Once a dialogue is started, the test takes the reader's part:
 * it marks lines complete, chooses options or calls a held completion. The dialogue moves on
 * inside those calls, so `notes` can be compared straight after them. An end gives "runner ends",
 * "view ends" and "completed", in that order.
 */
#include <gmock/gmock.h>

#include "core/Format.h"
#include "core/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "platform/scene/Log.h"
#include "tests/support/Throws.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DialogueScript ScriptOf(std::string_view program, std::string_view table = "id,text\n") {
    return DialogueScript::Read("Ann_Visit", program, "Ann_Visit.dialogue", table, "Ann_Visit.lines.csv");
}

/// A runner on a view that writes down what it is told, with no display.
class DialogueRunnerTest : public testing::Test, public Object {
protected:
    // The fixture is an Object so that it can own the handlers added here, and a test can take
    // them off again with RemoveAll(this). They are in place before a test adds its own.
    DialogueRunnerTest() {
        runner->SetView(view.get());
        view->OnLineStarted.Add(
            this, [this](const DialogueLine& line) { Note(Format("{0} says {1}", line.speaker, line.text)); });
        view->OnLineEnded.Add(this, [this] { Note("line ends"); });
        view->OnOptionsStart.Add(this, [this](const std::vector<ShownOption>& options) {
            std::vector<std::string> texts;
            for (const ShownOption& option : options) {
                texts.push_back(option.text);
            }
            Note("options " + Join(texts, "|"));
        });
        view->OnCommand.Add(this, [this](std::string_view text) { Note(Format("unknown {0}", text)); });
        view->OnDialogueComplete.Add(this, [this] { Note("view ends"); });
        runner->OnDialogueComplete.Add(this, [this] { Note("runner ends"); });
        runner->SetCompletionHandler(this, [this] { Note("completed"); });
        Log::OnMessage().Add(this, [this](LogLevel, std::string_view message) { logged.emplace_back(message); });
    }

    void Note(std::string note) { notes.push_back(std::move(note)); }
    // Clears first, so that a second Play in a test starts with no node left from the program
    // before.
    void Play(std::string_view program, std::string_view table = "id,text\n") {
        runner->Clear();
        runner->AddScript(ScriptOf(program, table));
        runner->Start("Start");
    }
    /// Reads each line as soon as it is shown.
    void ReadEveryLine() {
        // Marks the line from inside the view's own event, so a whole dialogue can run within
        // Start. It has to be called before the dialogue starts, or the first line waits.
        view->OnLineFinishDisplaying.Add(this, [this] { view->MarkLineComplete(); });
    }

    // The runner is given a plain pointer to the view, so the view is declared first and destroyed
    // after it. Both are held by pointer so that a test can end the runner early.
    std::unique_ptr<DialogueView> view = std::make_unique<DialogueView>();
    std::unique_ptr<DialogueRunner> runner = std::make_unique<DialogueRunner>();
    std::vector<std::string> notes;
    std::vector<std::string> logged;
};

constexpr std::string_view Table =
    "id,text\n"
    "Ann_Visit-hello,Hello!\n"
    "Ann_Visit-bye,Bye.\n"
    "Ann_Visit-never,Never said.\n"
    "Ann_Visit-tea,Tea?\n"
    "Ann_Visit-yes,\"Yes, please\"\n"
    "Ann_Visit-no,No\n";

TEST_F(DialogueRunnerTest, StartsAtTheFirstNodeFollowsJumpsAndEndsWhereANodeEnds) {
    ReadEveryLine();
    const DialogueScript script = ScriptOf(
        "== Start\nAnn: hello\n-> Middle\n"
        "== Unused\nAnn: never\n"
        "== Middle\nAnn: bye\n",
        Table);
    runner->AddScript(script);
    // Start without a name begins at startNode, here the first node of the program. The jump to
    // Middle then passes over Unused.
    runner->startNode = script.Program()->FirstNode();
    runner->Start();

    EXPECT_THAT(notes, ElementsAre("Ann says Hello!", "line ends", "Ann says Bye.", "line ends", "runner ends",
                                   "view ends", "completed"));
    EXPECT_FALSE(runner->IsRunning());

    // A node that is started by name runs alone: the one below it is not its continuation.
    notes.clear();
    runner->Start("Unused");
    EXPECT_THAT(notes, ElementsAre("Ann says Never said.", "line ends", "runner ends", "view ends", "completed"));
    EXPECT_THROW_WITH(runner->Start("Nowhere"), KeyNotFoundException, "Nowhere");
}

TEST_F(DialogueRunnerTest, WaitsForEachLineToBeRead) {
    Play("== Start\nAnn: hello\nAnn: bye\n", Table);
    EXPECT_THAT(notes, ElementsAre("Ann says Hello!"));
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_EQ(view->CurrentLine().id, "Ann_Visit-hello");

    view->MarkLineComplete();
    view->MarkLineComplete();
    EXPECT_THAT(notes, ElementsAre("Ann says Hello!", "line ends", "Ann says Bye.", "line ends", "runner ends",
                                   "view ends", "completed"));
}

TEST_F(DialogueRunnerTest, AnOptionLeadsToItsNode) {
    ReadEveryLine();
    Play(
        "== Start\nAnn: tea\n? yes -> Agreed\n? no -> Refused\n"
        "== Agreed\nAnn: hello\n"
        "== Refused\nAnn: bye\n",
        Table);
    EXPECT_THAT(notes, ElementsAre("Ann says Tea?", "line ends", "options Yes, please|No"));
    // Two options have the indexes 0 and 1. The refused 2 leaves the choice open, so the next call
    // can still answer it.
    EXPECT_THROW(view->SelectOption(2), ArgumentOutOfRangeException);

    view->SelectOption(1);
    // An answer that comes twice counts once.
    view->SelectOption(0);
    EXPECT_THAT(notes, ElementsAre("Ann says Tea?", "line ends", "options Yes, please|No", "Ann says Bye.", "line ends",
                                   "runner ends", "view ends", "completed"));
}

TEST_F(DialogueRunnerTest, ACommandGetsItsWordsAndTheDialogueWaitsForItsCompletion) {
    std::vector<std::vector<std::string>> given;
    DialogueCompletion held;
    // Runs of spaces and tabs part the words. The first word picks the handler, and the other
    // three reach it as arguments. The completion is kept instead of called, which holds the
    // dialogue at this command.
    runner->AddCommandHandler(this, "char", [&](std::vector<std::string> arguments, DialogueCompletion complete) {
        given.push_back(std::move(arguments));
        held = std::move(complete);
    });
    ReadEveryLine();
    Play("== Start\n>  char   Ann\tleft  Happy \nAnn: hello\n", Table);

    EXPECT_THAT(given, ElementsAre(ElementsAre("Ann", "left", "Happy")));
    EXPECT_THAT(notes, IsEmpty());
    held();
    held();
    EXPECT_THAT(notes, ElementsAre("Ann says Hello!", "line ends", "runner ends", "view ends", "completed"));
}

TEST_F(DialogueRunnerTest, CommandsThatCompleteAtOnceRunInALoopAndNotDeeper) {
    // If each completion ran the next command inside itself, this many would pile up on the call
    // stack and exhaust it, so the runner has to come back to a loop. If the second completion
    // counted too, it would pass over a command that has not run, and `calls` would end below
    // Count.
    constexpr int Count = 100000;
    std::string program = "== Start\n";
    for (int i = 0; i < Count; ++i) {
        program += "> hidestop\n";
    }
    int calls = 0;
    runner->AddCommandHandler(this, "hidestop", [&](std::vector<std::string>, DialogueCompletion complete) {
        ++calls;
        complete();
        // A second call in the same breath must not skip the next command.
        complete();
    });
    Play(program);

    EXPECT_EQ(calls, Count);
    EXPECT_THAT(notes, ElementsAre("runner ends", "view ends", "completed"));
}

TEST_F(DialogueRunnerTest, AnUnknownCommandIsReportedAndPassedOver) {
    ReadEveryLine();
    {
        const auto gone = std::make_unique<DialogueView>();
        // Tied to `gone`, this handler goes when the block ends, so fade is unknown by the time
        // the script runs and "faded" is never noted.
        runner->AddCommandHandler(gone.get(), "fade", [&](std::vector<std::string>, DialogueCompletion complete) {
            Note("faded");
            complete();
        });
    }
    Play("== Start\n> dance Ann wildly\n> fade\nAnn: hello\n", Table);
    EXPECT_THAT(notes, ElementsAre("unknown dance Ann wildly", "unknown fade", "Ann says Hello!", "line ends",
                                   "runner ends", "view ends", "completed"));

    // With nobody to tell, the log is told.
    view->OnCommand.RemoveAll(this);
    Play("== Start\n> dance\n");
    // One message in all: the unknown commands of the first run had a listener on the view and
    // were not logged.
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("\"dance\"")));
}

TEST_F(DialogueRunnerTest, AStopRunsBothEndNotificationsOnceAndLateAnswersDoNothing) {
    DialogueCompletion held;
    runner->AddCommandHandler(
        this, "in", [&](std::vector<std::string>, DialogueCompletion complete) { held = std::move(complete); });
    Play("== Start\nAnn: hello\n> in Ann\nAnn: bye\n", Table);
    view->MarkLineComplete();
    ASSERT_TRUE(runner->IsRunning());

    notes.clear();
    runner->Stop();
    runner->Stop();
    EXPECT_THAT(notes, ElementsAre("runner ends", "view ends", "completed"));
    EXPECT_FALSE(runner->IsRunning());

    held();
    view->MarkLineComplete();
    EXPECT_THAT(notes, ElementsAre("runner ends", "view ends", "completed"));

    // An answer from a dialogue before does not move the next one on.
    Play("== Start\n> in Ann\nAnn: bye\n", Table);
    // Copied before the restart, because the handler runs again there and puts the new run's
    // completion in `held`. `second` then belongs to a run that is over, and `held` alone can show
    // the line after the command.
    const DialogueCompletion second = held;
    runner->Start("Start");
    notes.clear();
    second();
    EXPECT_THAT(notes, IsEmpty());
    held();
    EXPECT_THAT(notes, ElementsAre("Ann says Bye."));
}

TEST_F(DialogueRunnerTest, TheEndOfOneDialogueCanStartTheNext) {
    ReadEveryLine();
    int runs = 0;
    // Takes the place of the fixture's handler, so it must note "completed" itself. It starts the
    // next dialogue from inside the end of the first, and the count keeps the second end from
    // starting a third.
    runner->SetCompletionHandler(this, [&] {
        Note("completed");
        if (++runs == 1) {
            runner->Start("Again");
        }
    });
    Play("== Start\nAnn: hello\n== Again\nAnn: bye\n", Table);
    EXPECT_THAT(notes, ElementsAre("Ann says Hello!", "line ends", "runner ends", "view ends", "completed",
                                   "Ann says Bye.", "line ends", "runner ends", "view ends", "completed"));
}

TEST_F(DialogueRunnerTest, AStopInsideALineEndsItThere) {
    // The fixture's handler was added first and so notes the line before this one stops the
    // runner. The line is dropped without a "line ends", and the next is not shown.
    view->OnLineStarted.Add(this, [this](const DialogueLine&) { runner->Stop(); });
    Play("== Start\nAnn: hello\nAnn: bye\n", Table);
    EXPECT_THAT(notes, ElementsAre("Ann says Hello!", "runner ends", "view ends", "completed"));
    EXPECT_FALSE(view->HasLine());
}

TEST_F(DialogueRunnerTest, AnswersHeldPastTheRunnerDoNothing) {
    DialogueCompletion held;
    runner->AddCommandHandler(
        this, "out", [&](std::vector<std::string>, DialogueCompletion complete) { held = std::move(complete); });
    Play("== Start\nAnn: hello\n> out Ann\n", Table);
    runner.reset();
    view->MarkLineComplete();
    held();
    EXPECT_THAT(notes, ElementsAre("Ann says Hello!", "line ends"));
}

TEST_F(DialogueRunnerTest, LinesAreFoundByScriptNameAndKey) {
    ReadEveryLine();
    runner->AddScript(ScriptOf("== Start\nAnn: hello\nBob: unwritten\n", Table));
    // The caller's texts take the place of the script's own.
    runner->AddLineTable({{"Ann_Visit-hello", "Hallo!"}});
    runner->Start("Start");

    // The given text wins over "Hello!" from the script's table. A key with no text in either is
    // shown as its id, Ann_Visit-unwritten, and logged once.
    EXPECT_THAT(notes, ElementsAre("Ann says Hallo!", "line ends", "Bob says Ann_Visit-unwritten", "line ends",
                                   "runner ends", "view ends", "completed"));
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("Ann_Visit-unwritten")));

    // Cleared, the runner knows no node.
    runner->Clear();
    EXPECT_THROW(runner->Start("Start"), KeyNotFoundException);
}

} // namespace
} // namespace Velmor
