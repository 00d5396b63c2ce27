/*
 * Splits one input into a program and a table, reads both as a dialogue script and checks it, then
 * plays it to exercise the runner. The view's events and the command handlers drive the play: each
 * answers the runner, which then moves on. They share one step counter, so a script that loops
 * back on itself still ends. Everything has to be registered before the start.
 */
#include "platform/dialogue/DialogueCheck.h"
#include "platform/dialogue/DialogueRunner.h"
#include "tests/fuzz/FuzzTarget.h"

namespace Velmor {

/// The program comes first and the table after a line "%%". What reads is checked, and played through with every
/// line read, every first option taken and every command done at once, for a bounded number of steps.
void Fuzz(std::string_view input) {
    constexpr std::string_view Divider = "\n%%\n";
    // For "a\n%%\nb" the divider is found at 1, so the program is "a" and the table starts at 1 +
    // 4 = 5. Without a divider the whole input is the program, and the table is just a header.
    const size_t divider = input.find(Divider);
    const std::string_view program = input.substr(0, divider);
    const std::string_view table = divider == std::string_view::npos ? "id\n" : input.substr(divider + Divider.size());

    std::optional<DialogueScript> script;
    try {
        script = DialogueScript::Read("Fuzz", program, "p", table, "t");
    } catch (const ContentException&) {
        return;
    }
    const auto anything = [](std::string_view) { return true; };
    CheckDialogueScript(*script, {anything, anything});

    // Declared before the runner, so that it outlives the runner that is given its address.
    DialogueView view;
    DialogueRunner runner;
    int steps = 0;
    const auto step = [&] {
        // The 1000th call still goes on; the 1001st stops the runner, and its caller must then not
        // advance it.
        if (++steps > 1000) {
            runner.Stop();
            return false;
        }
        return true;
    };
    view.OnLineFinishDisplaying.Add(&view, [&] {
        if (step()) {
            view.MarkLineComplete();
        }
    });
    view.OnOptionsStart.Add(&view, [&](const std::vector<ShownOption>&) {
        if (step()) {
            view.SelectOption(0);
        }
    });
    view.OnCommand.Add(&view, [](std::string_view) {});
    runner.SetView(&view);
    for (const DialogueNode& node : script->Program()->nodes) {
        for (const DialogueStep& each : node.steps) {
            if (const auto* command = std::get_if<DialogueCommandStep>(&each); command && command->words.size() > 1) {
                runner.AddCommandHandler(nullptr, command->words.front(),
                                         [&](std::vector<std::string>, DialogueCompletion complete) {
                                             if (step()) {
                                                 complete();
                                             }
                                         });
            }
        }
    }
    runner.AddScript(*script);
    runner.Start(script->Program()->FirstNode());
    runner.Stop();
}

} // namespace Velmor
