/*
 * Collects subcommands as they are constructed, and runs the one that the command line names. Each
 * constructor puts its own address in one shared list; Main sorts that by name, lets each entry
 * declare its options, parses, and calls the chosen work with the content folder.
 */
#include "tools/content/Subcommand.h"

#include "core/Lists.h"
#include "platform/desktop/Process.h"

namespace Velmor {

Subcommand::Subcommand(std::string name, std::string description, Prepare prepare)
    : m_name(std::move(name)), m_description(std::move(description)), m_prepare(prepare) {
    All().push_back(this);
}

int Subcommand::Main(int argumentCount, char** arguments) {
    CLI::App app("Checks and pictures the content of Kettlewick.", "kettlewick-content");
    app.require_subcommand(1)->fallthrough();
    std::filesystem::path contentFolder;
    app.add_option("--content", contentFolder, "A built content folder, in place of the one beside the program")
        ->check(CLI::ExistingDirectory);

    Run chosen;
    SortBy(All(), &Subcommand::m_name);
    for (const Subcommand* subcommand : All()) {
        CLI::App& options = *app.add_subcommand(subcommand->m_name, subcommand->m_description);
        // Preparing happens now for all of them, but `chosen` is set only when parsing meets this
        // subcommand.
        options.callback([&chosen, run = subcommand->m_prepare(options)] { chosen = run; });
    }
    CLI11_PARSE(app, argumentCount, arguments);
    return chosen(contentFolder.empty() ? FindContentFolder() : contentFolder);
}

std::vector<const Subcommand*>& Subcommand::All() {
    // Made at first use, so subcommands constructed as globals find it ready in whatever order
    // they come.
    static std::vector<const Subcommand*> all;
    return all;
}

} // namespace Velmor
