#pragma once

#include "core/Object.h"

namespace Velmor {

class DialogueRunner;

/// Lets a dialogue go on from the step where it waits: a line, or a command. It may be called at once, late, more than
/// once or never. Only the first call while the dialogue still waits at that step counts; one after the dialogue has
/// been stopped, or the runner has gone, does nothing. An empty one does nothing either.
class DialogueCompletion {
public:
    DialogueCompletion() = default;

    void operator()() const;

private:
    friend class DialogueRunner;

    DialogueCompletion(Handle<DialogueRunner> runner, int wait) : m_runner(std::move(runner)), m_wait(wait) {}

    Handle<DialogueRunner> m_runner;
    int m_wait = 0;
};

/// Picks one of the options where the dialogue waits for an answer, with the same care as a DialogueCompletion.
class DialogueChoice {
public:
    DialogueChoice() = default;

    /// Throws ArgumentOutOfRangeException for an index that no option has, while the choice still counts.
    void operator()(int index) const;

private:
    friend class DialogueRunner;

    DialogueChoice(Handle<DialogueRunner> runner, int wait) : m_runner(std::move(runner)), m_wait(wait) {}

    Handle<DialogueRunner> m_runner;
    int m_wait = 0;
};

} // namespace Velmor
