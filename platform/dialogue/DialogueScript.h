#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/dialogue/CsvTable.h"

namespace Velmor {

/// The texts of lines by their ids.
using LineTexts = OrderedMap<std::string, std::string>;

/// Someone says a line of the table.
struct DialogueLineStep {
    std::string id;
    std::string speaker;
    int sourceLine = 0;
};

/// One answer the player may give, by the id of its label.
struct DialogueOption {
    std::string id;
    std::string node;
    int sourceLine = 0;
};

/// The player picks one of the answers, and the dialogue goes on at its node.
struct DialogueOptionsStep {
    std::vector<DialogueOption> options;
};

/// The caller does something, and the dialogue waits until it is done.
struct DialogueCommandStep {
    /// The command's name, then its arguments.
    std::vector<std::string> words;
    int sourceLine = 0;

    std::string Text() const;
};

/// The dialogue goes on at another node.
struct DialogueJumpStep {
    std::string node;
    int sourceLine = 0;
};

using DialogueStep = std::variant<DialogueLineStep, DialogueOptionsStep, DialogueCommandStep, DialogueJumpStep>;

/// A stretch of dialogue that runs from its first step to its last, and ends the dialogue there unless it jumps.
struct DialogueNode {
    std::string name;
    int sourceLine = 0;
    std::vector<DialogueStep> steps;
};

/// The nodes of a script, in the order they were written. Every node that a step names is among them.
struct DialogueProgram {
    Ptr<const DialogueNode> FindNode(std::string_view name) const;
    /// Where the dialogue starts, unless told otherwise.
    const std::string& FirstNode() const { return nodes.front().name; }

    std::vector<DialogueNode> nodes;
};

/// A scene of dialogue as a writer wrote it: a program in the format of docs/cutscenes.md, and a table of its lines
/// with an "id" column. A line's id is the script's name, "-" and the key that the program gives it.
class DialogueScript {
public:
    /// The program and its table share a name: "<name>.dialogue" and "<name>.lines.csv".
    static constexpr std::string_view ProgramExtension = ".dialogue";
    static constexpr std::string_view TableExtension = ".lines.csv";

    /// Throws ContentException with every mistake that keeps it from running, by file and line: what the format does
    /// not know, a node named twice or never written, a table that is not CSV or has no "id" column.
    static DialogueScript Read(std::string name, std::string_view program, const std::string& programFile,
                               std::string_view table, const std::string& tableFile);
    /// Reads "<name>.dialogue" and the table beside it. Throws IOException and ArgumentException too. `shownFolder`
    /// stands for the file's folder in problems.
    static DialogueScript Load(const std::filesystem::path& programFile, const std::string& shownFolder);

    const std::string& Name() const { return m_name; }
    std::string LineId(std::string_view key) const { return m_name + "-" + std::string(key); }
    const std::string& ProgramFile() const { return m_programFile; }
    const Ref<const DialogueProgram>& Program() const { return m_program; }
    const CsvTable& Table() const { return m_table; }
    /// The texts that the script itself holds, from the table's "text" column; empty if it has none.
    LineTexts OwnTexts() const;

private:
    std::string m_name;
    std::string m_programFile;
    Ref<const DialogueProgram> m_program;
    CsvTable m_table;
};

} // namespace Velmor
