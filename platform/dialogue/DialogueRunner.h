#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialogue/DialogueScript.h"
#include "platform/dialogue/DialogueView.h"

namespace Velmor {

/// Plays dialogue programs step by step on a view: it hands the view each line and set of options, and gives each
/// command to the handler that the caller registered under its name. It waits wherever the view or a handler has not
/// answered yet, and needs no frames of its own, so that it can be driven from anywhere, at any pace.
class DialogueRunner final : public Object {
public:
    /// Takes the command's arguments, and calls `complete` once the command is done, which may be at once.
    using CommandHandler = std::function<void(std::vector<std::string> arguments, DialogueCompletion complete)>;

    /// Where the lines and options go. Without one, a line or a set of options ends the dialogue, and logs an error.
    void SetView(Handle<DialogueView> view) { m_view = std::move(view); }
    const Handle<DialogueView>& View() const { return m_view; }

    /// The handler ends with its owner, after which the command is unknown. Another for the same name replaces it.
    void AddCommandHandler(const Object* owner, std::string name, CommandHandler handler);
    void RemoveCommandHandler(std::string_view name);

    /// Takes away every program and line text, after stopping the dialogue.
    void Clear();
    /// A node of the same name as one before it is not found: the earlier program keeps it.
    void AddProgram(Ref<const DialogueProgram> program);
    /// Texts by line id. A later one for the same id takes its place.
    void AddLineTable(const LineTexts& lines);
    /// The program and the texts that the script itself holds.
    void AddScript(const DialogueScript& script);

    /// Starts at `startNode`; throws KeyNotFoundException when no program has it. A dialogue that was running is
    /// stopped first.
    void Start();
    void Start(std::string_view node);
    /// Ends the dialogue where it stands: the end notifications run as at its end, once. Does nothing when none runs.
    void Stop();
    bool IsRunning() const { return m_running; }

    /// Called at the end of every dialogue, last, so that it may start another. It ends with its owner.
    void SetCompletionHandler(const Object* owner, std::function<void()> handler);

    std::string startNode;
    /// The dialogue is over, however it ended.
    Event<> OnDialogueComplete;

private:
    friend class DialogueCompletion;
    friend class DialogueChoice;

    struct Command {
        std::shared_ptr<const Life> owner;
        CommandHandler handler;
    };

    /// Counts what the dialogue waits for, so that an answer to an old wait is told apart.
    int Wait() { return ++m_wait; }
    bool IsWaitingFor(int wait) const { return m_running && m_waiting && m_wait == wait; }
    void Resume(int wait);
    void Choose(int wait, int index);

    void GoTo(std::string_view node);
    void RunSteps();
    void RunStep(const DialogueLineStep& step);
    void RunStep(const DialogueOptionsStep& step);
    void RunStep(const DialogueCommandStep& step);
    void RunStep(const DialogueJumpStep& step);
    void Finish();
    std::string TextOf(const std::string& id) const;

    Handle<DialogueView> m_view;
    std::map<std::string, Command, std::less<>> m_commands;
    std::vector<Ref<const DialogueProgram>> m_programs;
    LineTexts m_lines;
    std::shared_ptr<const Life> m_completionOwner;
    std::function<void()> m_completionHandler;

    /// The program of the node being run, held in case it is taken away meanwhile.
    Ref<const DialogueProgram> m_program;
    Ptr<const DialogueNode> m_node;
    size_t m_step = 0;
    /// What a step waits for, once the dialogue has passed it.
    std::vector<DialogueOption> m_options;
    int m_wait = 0;
    bool m_running = false;
    bool m_waiting = false;
    bool m_stepping = false;
};

} // namespace Velmor
