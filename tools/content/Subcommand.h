#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace Velmor {

/// One thing that the program can do. Each has a file of its own, and defining it there is all it takes to offer it.
class Subcommand {
public:
    /// Does the work on a built content folder, and gives the exit status.
    using Run = std::function<int(const std::filesystem::path& contentFolder)>;
    /// Declares the options, which have been filled in by the time that the result is called.
    using Prepare = Run (*)(CLI::App& options);

    Subcommand(std::string name, std::string description, Prepare prepare);

    /// Runs the one that the command line asks for.
    static int Main(int argumentCount, char** arguments);

private:
    static std::vector<const Subcommand*>& All();

    std::string m_name;
    std::string m_description;
    Prepare m_prepare;
};

} // namespace Velmor
