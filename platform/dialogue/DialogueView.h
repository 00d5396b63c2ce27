#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "platform/dialogue/DialogueCompletion.h"

namespace Velmor {

/// A line as the runner hands it over: its text is whole, and revealing it is the caller's.
struct DialogueLine {
    std::string id;
    std::string speaker;
    std::string text;
};

/// An answer as the player sees it.
struct ShownOption {
    std::string id;
    std::string text;
};

/// Where a dialogue is shown. It tells its subscribers what happens, and the caller tells it when the player has read
/// a line or picked an answer. It needs no display, so that a test or a tool can play a dialogue through.
class DialogueView : public Object {
public:
    // The runner's side.
    void RunLine(DialogueLine line, DialogueCompletion read);
    void RunOptions(std::vector<ShownOption> options, DialogueChoice choose);
    void EndDialogue();

    // The caller's side. Each does nothing when there is nothing to answer.
    /// The player has read the line: it ends, and the dialogue goes on.
    void MarkLineComplete();
    /// Throws ArgumentOutOfRangeException for an index that no option has.
    void SelectOption(int index);

    bool HasLine() const { return m_line.has_value(); }
    const DialogueLine& CurrentLine() const { return m_line.value(); }
    const std::vector<ShownOption>& Options() const { return m_options; }

    /// A line begins, with nothing of it shown yet.
    Event<const DialogueLine&> OnLineStarted;
    /// The line's whole text.
    Event<std::string_view> OnLineUpdate;
    /// All of the line has been handed over; it waits for MarkLineComplete.
    Event<> OnLineFinishDisplaying;
    Event<> OnLineEnded;
    /// The answers to show; it waits for SelectOption.
    Event<const std::vector<ShownOption>&> OnOptionsStart;
    /// The dialogue is over, whether it ran to its end or was stopped. The caller hides what shows it.
    Event<> OnDialogueComplete;
    /// A command that no handler took, as it was written. The dialogue has gone past it.
    Event<std::string_view> OnCommand;

private:
    std::optional<DialogueLine> m_line;
    DialogueCompletion m_read;
    std::vector<ShownOption> m_options;
    DialogueChoice m_choose;
    /// Counts the lines begun, so that one that ends while it is being handed over is told apart.
    int m_lineNumber = 0;
};

} // namespace Velmor
