#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmor {

/// The "content" folder beside the executable or beside its folder. Throws IOException if there is none.
std::filesystem::path FindContentFolder();

/// Where the desktop keeps a program's data: `name` below $XDG_DATA_HOME, or else below ~/.local/share.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// Gives freed memory at the top of the heap back to the system, and the largest blocks as soon as they are freed, so
/// that what one scene decoded and let go of does not keep the heap that size for the rest of the run. Called once,
/// before anything is loaded.
void ReturnFreedMemory();

/// Gives back the pages of every free block, wherever it lies in the heap, and keeps the blocks for later use. It takes
/// up to some 20 ms on a late game's heap, and is worth it once a whole scene has been let go of.
void ReturnFreedPages();

/// Starts a program from the PATH without a shell, and does not wait for it. False if it could not be started.
bool StartDetached(const std::vector<std::string>& command);

/// Calls a program's `main`, and ends an error that escapes it with a line on stderr, headed by the program's name,
/// and a failed exit.
int RunProgram(std::string_view name, int (*main)(int argc, char** argv), int argc, char** argv);

/// Replaces this process by a fresh run of the same program. Everything must be saved first. Throws IOException.
[[noreturn]] void RestartProgram(char* const* argv);

} // namespace Velmor
