/*
 * Turns the text of a dialogue program and its CSV table into a DialogueScript, or throws one
 * exception that holds the mistakes of both. The program is read line by line: a heading opens a
 * node, and each step below it goes to the node opened last. Only when all nodes are known are
 * jumps checked against them, and only a program without mistakes is searched for circles that
 * never wait. Load works out file names and reads the files, then leaves the rest to Read.
 */
#include "platform/dialogue/DialogueScript.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"

namespace Velmor {
namespace {

/// A name or key: something, and no blanks in it.
bool IsWord(std::string_view text) {
    // Only spaces and tabs count as blanks, so "good-bye" is a word and "good bye" is none.
    // Callers trim first, as a blank at either end would fail too.
    return !text.empty() && text.find_first_of(" \t") == std::string_view::npos;
}

/// Reads a program line by line. A mistake is noted and the line skipped, so that one pass finds them all.
class ProgramReader {
public:
    // Keeps references to both strings, so they have to outlive the reader.
    ProgramReader(const std::string& name, const std::string& file) : m_name(name), m_file(file) {}

    // Moves the program or the problems out at the end, so a reader serves for one text only.
    DialogueProgram Read(std::string_view text) {
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++number;
            ReadLine(Trim(line), number);
        }
        if (m_program.nodes.empty()) {
            Problem(1, "The script has no node: begin one with \"== Name\"");
        }
        // Has to wait for the last line, since a step may name a node that is written further
        // down.
        CheckJumps();
        // With no problems so far, every jump leads to a node that exists, which the walk from
        // node to node builds on.
        if (m_problems.empty()) {
            CheckCircles();
        }
        if (!m_problems.empty()) {
            SortBy(m_problems, [](const ContentProblem& problem) { return problem.place.line; });
            throw ContentException(std::move(m_problems));
        }
        return std::move(m_program);
    }

private:
    // The order of the tests matters. A heading comes before the test for a missing node, or no
    // first node could ever begin. The colon comes last, so that "> play door:open" stays a
    // command. A "#" counts only at the start of a line; further on it is part of the text.
    void ReadLine(std::string_view line, int number) {
        if (line.empty() || line.starts_with('#')) {
            return;
        }
        if (line.starts_with("==")) {
            StartNode(Trim(line.substr(2)), number);
        } else if (m_program.nodes.empty()) {
            Problem(number, "Steps belong to a node: begin one with \"== Name\" above them");
        } else if (line.starts_with("->")) {
            AddJump(Trim(line.substr(2)), number);
        } else if (line.starts_with('?')) {
            AddOption(line.substr(1), number);
        } else if (line.starts_with('>')) {
            AddCommand(line.substr(1), number);
        } else if (line.find(':') != std::string_view::npos) {
            AddLine(line, number);
        } else {
            Problem(number, Format("\"{0}\" is no line, option, command or jump", line));
        }
    }

    // A refused heading opens nothing, so the steps below it go to the node before, or are noted
    // as mistakes themselves if there is none. Either way the noted problem makes Read throw, and
    // the misplaced steps reach nobody.
    void StartNode(std::string_view name, int number) {
        if (!IsWord(name)) {
            Problem(number, "A node's name is one word: \"== Name\"");
        } else if (m_program.FindNode(name)) {
            Problem(number, Format("The node \"{0}\" is written twice", name));
        } else {
            m_program.nodes.push_back({.name = std::string(name), .sourceLine = number});
        }
    }

    void AddJump(std::string_view node, int number) {
        if (!IsWord(node)) {
            Problem(number, "A jump names one node: \"-> Node\"");
            return;
        }
        Steps().emplace_back(DialogueJumpStep{std::string(node), number});
    }

    // In a script named "intro", "? yes -> Home" becomes the id "intro-yes" and the node "Home".
    // Without an arrow the node stays empty and fails IsWord, so the same message covers that
    // case.
    void AddOption(std::string_view option, int number) {
        const size_t arrow = option.find("->");
        const std::string_view key = Trim(option.substr(0, arrow));
        const std::string_view node = arrow == std::string_view::npos ? "" : Trim(option.substr(arrow + 2));
        if (!IsWord(key) || !IsWord(node)) {
            Problem(number, "An option is a key and the node it leads to: \"? key -> Node\"");
            return;
        }
        // Options written one below the other are offered together.
        auto* options = Steps().empty() ? nullptr : std::get_if<DialogueOptionsStep>(&Steps().back());
        // A set grows only while it is the node's last step. Blank lines and "#" lines add no step
        // and so do not part it, but a line, command or jump in between begins a new set. A fresh
        // node has no last step to look at, hence the test for empty.
        if (!options) {
            options = &std::get<DialogueOptionsStep>(Steps().emplace_back(DialogueOptionsStep()));
        }
        options->options.push_back({LineId(key), std::string(node), number});
    }

    void AddCommand(std::string_view command, int number) {
        std::string spaced(command);
        std::ranges::replace(spaced, '\t', ' ');
        DialogueCommandStep step{.sourceLine = number};
        // The words are copied into the step, which outlives `spaced`.
        for (const std::string_view word : Words(spaced)) {
            step.words.emplace_back(word);
        }
        if (step.words.empty()) {
            Problem(number, "A command needs its name: \"> name arguments\"");
            return;
        }
        Steps().emplace_back(std::move(step));
    }

    // The first colon parts speaker and key, so "Anna: greet:1" gives the speaker "Anna" and the
    // key "greet:1".
    void AddLine(std::string_view line, int number) {
        const size_t colon = line.find(':');
        const std::string_view speaker = Trim(line.substr(0, colon));
        const std::string_view key = Trim(line.substr(colon + 1));
        if (!IsWord(speaker) || !IsWord(key)) {
            Problem(number, "A line is a speaker and the key of the text: \"Speaker: key\"");
            return;
        }
        Steps().emplace_back(DialogueLineStep{LineId(key), std::string(speaker), number});
    }

    // Each mention of a missing node is noted at its own line, so a name misspelt in two places
    // gives two problems.
    void CheckJumps() {
        const auto check = [&](const std::string& node, int number) {
            if (!m_program.FindNode(node)) {
                Problem(number, Format("There is no node \"{0}\"", node));
            }
        };
        for (const DialogueNode& node : m_program.nodes) {
            for (const DialogueStep& step : node.steps) {
                if (const auto* jump = std::get_if<DialogueJumpStep>(&step)) {
                    check(jump->node, jump->sourceLine);
                } else if (const auto* choice = std::get_if<DialogueOptionsStep>(&step)) {
                    for (const DialogueOption& option : choice->options) {
                        check(option.node, option.sourceLine);
                    }
                }
            }
        }
    }

    /// Where a node goes on before the player has anything to read or answer: the node of its first jump, if that
    /// comes before any line or options. Commands may be done at once, so they do not count.
    const DialogueNode* NextWithoutWaiting(const DialogueNode& node) const {
        for (const DialogueStep& step : node.steps) {
            if (std::holds_alternative<DialogueLineStep>(step) || std::holds_alternative<DialogueOptionsStep>(step)) {
                return nullptr;
            }
            // The first jump decides; steps below it have no say. The pointer leads into the
            // program's list of nodes, which no longer grows at this point.
            if (const auto* jump = std::get_if<DialogueJumpStep>(&step)) {
                return m_program.FindNode(jump->node).Get();
            }
        }
        return nullptr;
    }

    /// Such a circle would keep the dialogue, and the game with it, busy for ever.
    void CheckCircles() {
        // Each node has at most one such successor, so the walk is a single path. Only a walk that
        // comes back to its own start is reported. With A to B, B to C and C to B, the nodes B and
        // C are each reported at their own line, and A, which merely leads into the circle, is
        // not.
        for (const DialogueNode& start : m_program.nodes) {
            std::vector<const DialogueNode*> passed{&start};
            for (const DialogueNode* node = NextWithoutWaiting(start); node; node = NextWithoutWaiting(*node)) {
                if (node == &start) {
                    Problem(
                        start.sourceLine,
                        Format("The node \"{0}\" jumps in a circle with no line or options on the way", start.name));
                    break;
                }
                // The walk has entered a circle that `start` is not part of. Without this check it
                // would go round there for ever, as the walk from A does between B and C.
                if (Contains(passed, node)) {
                    break;
                }
                passed.push_back(node);
            }
        }
    }

    std::vector<DialogueStep>& Steps() { return m_program.nodes.back().steps; }
    std::string LineId(std::string_view key) const { return m_name + "-" + std::string(key); }
    void Problem(int number, std::string message) { m_problems.push_back({{m_file, number}, std::move(message)}); }

    const std::string& m_name;
    const std::string& m_file;
    DialogueProgram m_program;
    ContentProblems m_problems;
};

} // namespace

// One blank goes between words, however many were written: ">  shake   2" reads "shake 2".
std::string DialogueCommandStep::Text() const {
    return Join(words, " ");
}

// Null when no node has the name. The result points into `nodes`, so adding a node may leave it
// dangling.
Ptr<const DialogueNode> DialogueProgram::FindNode(std::string_view name) const {
    const auto match = std::ranges::find(nodes, name, &DialogueNode::name);
    return match != nodes.end() ? &*match : nullptr;
}

DialogueScript DialogueScript::Read(std::string name, std::string_view program, const std::string& programFile,
                                    std::string_view table, const std::string& tableFile) {
    DialogueScript script;
    script.m_name = std::move(name);
    script.m_programFile = programFile;
    ContentProblems problems;
    // Program and table are collected separately, so mistakes in the one do not hide those in the
    // other. The reader gets `script.m_name`, because `name` has been moved from by now.
    Collecting(problems, [&] {
        script.m_program = MakeRef<DialogueProgram>(ProgramReader(script.m_name, programFile).Read(program));
    });
    Collecting(problems, [&] {
        script.m_table = CsvTable::Read(table, tableFile);
        if (!script.m_table.HasColumn("id")) {
            throw ContentException({tableFile, script.m_table.HeaderLine()}, "The table has no \"id\" column");
        }
    });
    if (!problems.empty()) {
        throw ContentException(std::move(problems));
    }
    return script;
}

// "intro.dialogue" gives the name "intro" and looks for "intro.lines.csv" in the same folder. With
// "scenes" as the shown folder, problems name "scenes/intro.dialogue"; with none, just the file's
// name.
DialogueScript DialogueScript::Load(const std::filesystem::path& programFile, const std::string& shownFolder) {
    std::string name = programFile.filename().string();
    if (!name.ends_with(ProgramExtension)) {
        throw ArgumentException(Format("{0} is no dialogue program", name));
    }
    name.resize(name.size() - ProgramExtension.size());
    const std::string tableName = name + std::string(TableExtension);
    const std::string shown = shownFolder.empty() ? "" : shownFolder + "/";
    return Read(name, ReadWholeFile(programFile), shown + programFile.filename().string(),
                ReadWholeFile(programFile.parent_path() / tableName), shown + tableName);
}

// When two rows share an id, the later one wins. Without a "text" column each id still gets an
// entry, with an empty text.
LineTexts DialogueScript::OwnTexts() const {
    LineTexts texts;
    const bool hasText = m_table.HasColumn("text");
    for (const CsvTable::Record& record : m_table.Records()) {
        texts.insert_or_assign(m_table.Field(record, "id"), hasText ? m_table.Field(record, "text") : "");
    }
    return texts;
}

} // namespace Velmor
