#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogue/DialogueScript.h"

namespace Velmor {

/// Commands and speakers that scripts may name. The game declares its own where it defines them, as a static
/// `const DialogueVocabulary words({"char", "fade"}, [] { return SpeakerNames(); });`, and the content check holds
/// every script to all that are declared. Speakers are asked for when a check runs, so they may come from content.
class DialogueVocabulary {
public:
    using Names = std::function<std::vector<std::string>()>;

    DialogueVocabulary(std::vector<std::string> commands, Names speakers);
    DialogueVocabulary(const DialogueVocabulary&) = delete;
    DialogueVocabulary& operator=(const DialogueVocabulary&) = delete;
    ~DialogueVocabulary();

    /// What every declared vocabulary allows, as the check wants it.
    struct Words {
        std::function<bool(std::string_view command)> isCommand;
        std::function<bool(std::string_view speaker)> isSpeaker;
    };
    static Words Declared();

private:
    static std::vector<const DialogueVocabulary*>& All();

    std::vector<std::string> m_commands;
    Names m_speakers;
};

/// What the reader lets pass but cannot run as meant: a command or a speaker that the words do not know, and a line or
/// option whose id the table lacks. Also ids that the table holds twice or leaves empty.
ContentProblems CheckDialogueScript(const DialogueScript& script, const DialogueVocabulary::Words& words);
/// Reads and checks every "*.dialogue" below the folder, with its table. `shownFolder` names the folder in problems.
ContentProblems CheckDialogueScripts(const std::filesystem::path& folder, const std::string& shownFolder,
                                     const DialogueVocabulary::Words& words);

} // namespace Velmor
