/*
 * Checks dialogue scripts against their line tables and against the declared commands and
 * speakers. Each living DialogueVocabulary is in one shared list, from which Declared builds the
 * words that are then passed to the check of a script or a folder. CheckDialogueScript gathers its
 * problems instead of stopping at the first. The shared list has no lock, so no vocabulary may
 * come or go on one thread while another uses the list.
 */
#include "platform/dialogue/DialogueCheck.h"

#include <set>

#include "core/Files.h"
#include "core/Format.h"
#include "core/Lists.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

/// Gives each id of the table, and notes those that are empty or come twice.
std::set<std::string, std::less<>> TableIds(const CsvTable& table, ContentProblems& problems) {
    std::set<std::string, std::less<>> ids;
    for (const CsvTable::Record& record : table.Records()) {
        // Throws KeyNotFoundException if the table has no "id" column.
        const std::string& id = table.Field(record, "id");
        if (id.empty()) {
            problems.push_back({{table.File(), record.line}, "The record has no id"});
        } else if (!ids.insert(id).second) {
            // Each use after the first is reported, so an id that comes three times gives two
            // problems.
            problems.push_back({{table.File(), record.line}, Format("The id \"{0}\" is in the table twice", id)});
        }
    }
    return ids;
}

} // namespace

DialogueVocabulary::DialogueVocabulary(std::vector<std::string> commands, Names speakers)
    : m_commands(std::move(commands)), m_speakers(std::move(speakers)) {
    // The list holds bare addresses, so a vocabulary must stay where it was made and take itself
    // out when it goes.
    All().push_back(this);
}

DialogueVocabulary::~DialogueVocabulary() {
    RemoveFirst(All(), this);
}

std::vector<const DialogueVocabulary*>& DialogueVocabulary::All() {
    // Made at first use, so static vocabularies in different source files can register in whatever
    // order they are initialised. It is complete before the first of them is, and so is destroyed
    // after it.
    static std::vector<const DialogueVocabulary*> all;
    return all;
}

DialogueVocabulary::Words DialogueVocabulary::Declared() {
    // The sets are shared because std::function copies what it holds, and copies of the Words then
    // use the same sets. std::less<> allows a lookup by string_view without building a string.
    auto commands = std::make_shared<std::set<std::string, std::less<>>>();
    auto speakers = std::make_shared<std::set<std::string, std::less<>>>();
    for (const DialogueVocabulary* vocabulary : All()) {
        commands->insert(vocabulary->m_commands.begin(), vocabulary->m_commands.end());
        // An empty function would throw when called, so a vocabulary may go without speakers.
        if (vocabulary->m_speakers) {
            for (std::string& speaker : vocabulary->m_speakers()) {
                speakers->insert(std::move(speaker));
            }
        }
    }
    // This is a snapshot: vocabularies and speakers added later are not in it.
    return {
        .isCommand = [commands](std::string_view command) { return commands->contains(command); },
        .isSpeaker = [speakers](std::string_view speaker) { return speakers->contains(speaker); },
    };
}

ContentProblems CheckDialogueScript(const DialogueScript& script, const DialogueVocabulary::Words& words) {
    ContentProblems problems;
    const auto problem = [&](int line, std::string message) {
        problems.push_back({{script.ProgramFile(), line}, std::move(message)});
    };
    // Read before the steps, so problems of the table come ahead of those of the script.
    const auto ids = TableIds(script.Table(), problems);
    const auto checkId = [&](const std::string& id, int line) {
        if (!ids.contains(id)) {
            problem(line, Format("The table has no line \"{0}\"", id));
        }
    };
    for (const DialogueNode& node : script.Program()->nodes) {
        for (const DialogueStep& step : node.steps) {
            // A jump matches none of these branches and is passed over.
            if (const auto* line = std::get_if<DialogueLineStep>(&step)) {
                checkId(line->id, line->sourceLine);
                if (!words.isSpeaker(line->speaker)) {
                    problem(line->sourceLine, Format("There is no speaker \"{0}\"", line->speaker));
                }
            } else if (const auto* choice = std::get_if<DialogueOptionsStep>(&step)) {
                for (const DialogueOption& option : choice->options) {
                    checkId(option.id, option.sourceLine);
                }
            } else if (const auto* command = std::get_if<DialogueCommandStep>(&step)) {
                // The first word is the command's name, so the list must not be empty. The
                // arguments after it are not checked.
                if (!words.isCommand(command->words.front())) {
                    problem(command->sourceLine, Format("There is no command \"{0}\"", command->words.front()));
                }
            }
        }
    }
    return problems;
}

ContentProblems CheckDialogueScripts(const fs::path& folder, const std::string& shownFolder,
                                     const DialogueVocabulary::Words& words) {
    ContentProblems problems;
    // A folder that does not exist counts as one without scripts.
    if (!fs::is_directory(folder)) {
        return problems;
    }
    for (const fs::path& file : FilesBelow(folder, DialogueScript::ProgramExtension)) {
        const fs::path inFolder = file.parent_path().lexically_relative(folder);
        // With "dialogue" as the shown folder, a script directly in the folder is shown under
        // "dialogue", and one in its subfolder "act1" under "dialogue/act1".
        const std::string shown = inFolder == "." ? shownFolder : (fs::path(shownFolder) / inFolder).string();
        Collecting(problems, [&] {
            const std::string tableName = file.stem().string() + std::string(DialogueScript::TableExtension);
            if (!fs::exists(file.parent_path() / tableName)) {
                throw ContentException({Format("{0}/{1}", shown, file.filename().string()), 1},
                                       Format("The script needs its table of lines, {0}, beside it", tableName));
            }
            Append(problems, CheckDialogueScript(DialogueScript::Load(file, shown), words));
        });
    }
    return problems;
}

} // namespace Velmor
