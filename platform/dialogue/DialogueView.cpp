/*
 * Holds what the dialogue waits for, a line or a set of options, and passes the caller's answer to
 * the callback that came with it. RunLine and RunOptions each clear what the other set, so at most
 * one is open. An answer clears its own state before calling back, since that call may bring the
 * next line at once.
 */
#include "platform/dialogue/DialogueView.h"

#include "core/Format.h"
#include "core/Lists.h"

namespace Velmor {

void DialogueView::RunLine(DialogueLine line, DialogueCompletion read) {
    m_options.clear();
    m_choose = {};
    m_line = std::move(line);
    m_read = std::move(read);
    // A subscriber may end the line at once, and the next one may begin meanwhile: this one then says no more.
    const int number = ++m_lineNumber;
    // A copy, because a subscriber that ends the line destroys `m_line` while the event still
    // refers to it.
    const DialogueLine shown = *m_line;
    OnLineStarted.Raise(shown);
    if (m_lineNumber == number && m_line) {
        OnLineUpdate.Raise(shown.text);
    }
    if (m_lineNumber == number && m_line) {
        OnLineFinishDisplaying.Raise();
    }
}

void DialogueView::RunOptions(std::vector<ShownOption> options, DialogueChoice choose) {
    m_line.reset();
    m_read = {};
    m_options = std::move(options);
    m_choose = std::move(choose);
    const std::vector<ShownOption> shown = m_options;
    OnOptionsStart.Raise(shown);
}

void DialogueView::EndDialogue() {
    m_line.reset();
    m_read = {};
    m_options.clear();
    m_choose = {};
    OnDialogueComplete.Raise();
}

void DialogueView::MarkLineComplete() {
    if (!m_line) {
        return;
    }
    m_line.reset();
    // Taken out before the event, so that a subscriber calling MarkLineComplete again finds
    // nothing to answer.
    const DialogueCompletion read = std::exchange(m_read, {});
    OnLineEnded.Raise();
    read();
}

void DialogueView::SelectOption(int index) {
    if (m_options.empty()) {
        return;
    }
    if (!HasIndex(m_options, index)) {
        throw ArgumentOutOfRangeException(Format("There is no option {0} of {1}", index, m_options.size()));
    }
    m_options.clear();
    const DialogueChoice choose = std::exchange(m_choose, {});
    choose(index);
}

} // namespace Velmor
