/*
 * Plays dialogue programs step by step. Start, a choice or a jump sets the program, node and step,
 * and RunSteps then goes on until a step waits for the view or a command handler, or the dialogue
 * ends. A waiting step hands out a DialogueCompletion or DialogueChoice with a wait number, and
 * Resume and Choose ignore a number that is not the one waited for. Views, handlers and listeners
 * may answer, stop or restart the dialogue while they are being called, so the state is settled
 * before each such call.
 */
#include "platform/dialogue/DialogueRunner.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/ScopedValue.h"
#include "platform/scene/Log.h"

namespace Velmor {

void DialogueCompletion::operator()() const {
    if (DialogueRunner* runner = m_runner.Get()) {
        runner->Resume(m_wait);
    }
}

void DialogueChoice::operator()(int index) const {
    if (DialogueRunner* runner = m_runner.Get()) {
        runner->Choose(m_wait, index);
    }
}

void DialogueRunner::AddCommandHandler(const Object* owner, std::string name, CommandHandler handler) {
    // A handler without an owner stays until it is removed or replaced. A second one for the same
    // name takes the place of the first.
    m_commands.insert_or_assign(std::move(name), Command{owner ? owner->Watch() : nullptr, std::move(handler)});
}

void DialogueRunner::RemoveCommandHandler(std::string_view name) {
    if (const auto match = m_commands.find(name); match != m_commands.end()) {
        m_commands.erase(match);
    }
}

void DialogueRunner::Clear() {
    // Comes first, so that those who hear of the end still find the programs and lines in place.
    // Command handlers are kept.
    Stop();
    m_programs.clear();
    m_lines.clear();
}

void DialogueRunner::AddProgram(Ref<const DialogueProgram> program) {
    if (!program) {
        // Refused here because the searches for a node dereference each program in the list.
        throw ArgumentNullException("program");
    }
    m_programs.push_back(std::move(program));
}

void DialogueRunner::AddLineTable(const LineTexts& lines) {
    for (const auto& [id, text] : lines) {
        // For an id in two tables, the one added last wins.
        m_lines.insert_or_assign(id, text);
    }
}

void DialogueRunner::AddScript(const DialogueScript& script) {
    AddProgram(script.Program());
    AddLineTable(script.OwnTexts());
}

void DialogueRunner::SetCompletionHandler(const Object* owner, std::function<void()> handler) {
    m_completionOwner = owner ? owner->Watch() : nullptr;
    m_completionHandler = std::move(handler);
}

void DialogueRunner::Start() {
    Start(startNode);
}

void DialogueRunner::Start(std::string_view node) {
    // The running dialogue ends even if the new node then turns out not to exist.
    Stop();
    const auto program =
        FirstOrDefault(m_programs, [&](const Ref<const DialogueProgram>& each) { return each->FindNode(node); });
    if (!program) {
        throw KeyNotFoundException(Format("No dialogue program has the node \"{0}\"", node));
    }
    m_program = program;
    m_node = program->FindNode(node);
    m_step = 0;
    m_running = true;
    m_waiting = false;
    Wait();
    // When a step or handler calls Start, this returns at once and the loop further up the stack
    // runs the new dialogue.
    RunSteps();
}

void DialogueRunner::Stop() {
    Finish();
}

void DialogueRunner::Resume(int wait) {
    if (IsWaitingFor(wait)) {
        m_waiting = false;
        RunSteps();
    }
}

void DialogueRunner::Choose(int wait, int index) {
    if (!IsWaitingFor(wait)) {
        return;
    }
    // The wait is still open when this throws, so the same choice can be made again with a good
    // index.
    if (!HasIndex(m_options, index)) {
        throw ArgumentOutOfRangeException(Format("There is no option {0} of {1}", index, m_options.size()));
    }
    // Copied, because clearing the options destroys the string.
    const std::string node = m_options[index].node;
    m_options.clear();
    m_waiting = false;
    GoTo(node);
    RunSteps();
}

void DialogueRunner::GoTo(std::string_view node) {
    // A node is looked for in its own program first, whose jumps were checked.
    Ref<const DialogueProgram> program = m_program;
    if (!program->FindNode(node)) {
        program =
            FirstOrDefault(m_programs, [&](const Ref<const DialogueProgram>& each) { return each->FindNode(node); });
    }
    if (!program) {
        Log::Error(Format("The dialogue ends at a jump to \"{0}\", a node that no program has", node));
        Finish();
        return;
    }
    // m_node points into a program, so m_program must hold that same program for as long as the
    // node is in use.
    m_program = program;
    m_node = program->FindNode(node);
    m_step = 0;
}

void DialogueRunner::RunSteps() {
    // A step whose answer comes at once leaves the next one to the loop that is already running, so that a long run
    // of such steps does not go deeper into the stack.
    if (m_stepping) {
        return;
    }
    const ScopedValue stepping(m_stepping, true);
    while (m_running && !m_waiting) {
        // m_step moves on before its step runs. A jump's reset to 0 therefore stands, and a
        // dialogue that waited continues with the following step.
        if (m_step >= m_node->steps.size()) {
            // Whoever hears of the end may start the next dialogue, which this loop then runs.
            Finish();
            continue;
        }
        // A step copies what it needs before it calls out, since whatever it calls may end or restart the dialogue.
        std::visit([&](const auto& step) { RunStep(step); }, m_node->steps[m_step++]);
    }
}

void DialogueRunner::RunStep(const DialogueLineStep& step) {
    if (!m_view) {
        Log::Error(Format("The dialogue ends at the line \"{0}\", having no view to show it", step.id));
        Finish();
        return;
    }
    DialogueLine line{step.id, step.speaker, TextOf(step.id)};
    // Set before the view is called, because the view may complete the line at once. Resume then
    // clears the flag, and the loop goes on when RunLine returns. Set afterwards, it would undo
    // that answer and leave the dialogue waiting.
    m_waiting = true;
    m_view->RunLine(std::move(line), DialogueCompletion(this, Wait()));
}

void DialogueRunner::RunStep(const DialogueOptionsStep& step) {
    if (!m_view) {
        Log::Error("The dialogue ends at its options, having no view to show them");
        Finish();
        return;
    }
    // Choose needs the target nodes, which the view is not given. They must be in place before the
    // call, since the view may choose at once.
    m_options = step.options;
    std::vector<ShownOption> shown =
        Select(step.options, [&](const DialogueOption& option) { return ShownOption{option.id, TextOf(option.id)}; });
    m_waiting = true;
    m_view->RunOptions(std::move(shown), DialogueChoice(this, Wait()));
}

void DialogueRunner::RunStep(const DialogueCommandStep& step) {
    const auto match = m_commands.find(step.words.front());
    // A handler whose owner has ended counts as missing, though its entry stays in the map.
    if (match == m_commands.end() || (match->second.owner && match->second.owner->ended)) {
        const std::string text = step.Text();
        if (m_view && m_view->OnCommand.HasHandlers()) {
            // Nothing waits for these listeners: the loop goes on when they return.
            m_view->OnCommand.Raise(text);
        } else {
            Log::Warning(Format("The dialogue passes over \"{0}\", a command that nobody handles", text));
        }
        return;
    }
    // Copied, because the handler may remove or replace its own entry while it runs.
    const CommandHandler handler = match->second.handler;
    // The name is left out: the words fade, out, 2 give the arguments out, 2.
    std::vector<std::string> arguments(step.words.begin() + 1, step.words.end());
    m_waiting = true;
    handler(std::move(arguments), DialogueCompletion(this, Wait()));
}

void DialogueRunner::RunStep(const DialogueJumpStep& step) {
    // Copied, because GoTo takes a view and may let go of the program that holds this step.
    const std::string node = step.node;
    GoTo(node);
}

void DialogueRunner::Finish() {
    // Makes a second end harmless: nobody is told twice.
    if (!m_running) {
        return;
    }
    // Everything is reset before anyone is told, so a listener can call Start, whose own Stop then
    // finds nothing to end.
    m_running = false;
    m_waiting = false;
    m_options.clear();
    m_node = nullptr;
    m_program = nullptr;
    OnDialogueComplete.Raise();
    if (m_running) {
        // A handler has started the next dialogue, which the view now shows.
        return;
    }
    if (m_view) {
        m_view->EndDialogue();
    }
    if (m_completionHandler && (!m_completionOwner || !m_completionOwner->ended)) {
        // Copied, because the handler may set another one, which would destroy the function during
        // its call.
        const std::function<void()> handler = m_completionHandler;
        handler();
    }
}

std::string DialogueRunner::TextOf(const std::string& id) const {
    const auto match = m_lines.find(id);
    if (match == m_lines.end()) {
        Log::Warning(Format("The dialogue has no text for the line \"{0}\"", id));
        // The id stands in for the text, so the dialogue can go on and the gap shows on the
        // screen.
        return id;
    }
    return match->second;
}

} // namespace Velmor
