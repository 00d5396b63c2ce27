/*
 * Brings the output folder in line with the baked pieces and with the source folders used unbaked.
 * PublishPieces flattens the pieces' files into one folder, copying first and deleting strangers
 * last; LinkUnbakedFolders sets links in place of copies.
 */
#include "tools/bake/ContentFolder.h"

#include <set>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Files.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

/// A copy is given the time of its original, which is never changed once baked.
bool IsCopyOf(const fs::path& copy, const fs::path& original) {
    return fs::exists(copy) && fs::last_write_time(copy) == fs::last_write_time(original) &&
           fs::file_size(copy) == fs::file_size(original);
}

/// A program that is running keeps the old file, or sees all of the new one.
void Copy(const fs::path& original, const fs::path& copy) {
    const fs::path draft = copy.native() + ".draft";
    fs::copy_file(original, draft, fs::copy_options::overwrite_existing);
    // The time is set before the rename, since IsCopyOf recognises the finished copy by it.
    fs::last_write_time(draft, fs::last_write_time(original));
    fs::rename(draft, copy);
}

} // namespace

void PublishPieces(const std::vector<fs::path>& pieces, const fs::path& folder) {
    fs::create_directories(folder);
    std::set<fs::path> wanted;
    for (const fs::path& piece : pieces) {
        for (const fs::path& original : FilesBelow(piece)) {
            const fs::path copy = folder / original.filename();
            // Only the file name is kept, so a.png in two pieces would end up as one file.
            if (!wanted.insert(copy).second) {
                throw FormatException(fmt::format("Two sources are named '{}'.", copy.stem().string()));
            }
            if (!IsCopyOf(copy, original)) {
                Copy(original, copy);
            }
        }
    }
    for (const fs::path& file : FilesBelow(folder)) {
        if (!wanted.contains(file)) {
            fs::remove(file);
        }
    }
}

void LinkUnbakedFolders(const fs::path& sources, const fs::path& out) {
    for (const auto& entry : fs::directory_iterator(out)) {
        // exists() follows the link, so this finds links whose target has gone.
        if (entry.is_symlink() && !fs::exists(entry.path())) {
            fs::remove(entry);
        }
    }
    for (const auto& entry : fs::directory_iterator(sources)) {
        const fs::path name = entry.path().filename();
        if (entry.is_directory() && name != "art" && name != "audio" && name != "models" && !fs::exists(out / name)) {
            // A link's relative target counts from the folder that holds the link, so it is taken
            // from `out`.
            fs::create_directory_symlink(fs::relative(entry, out), out / name);
        }
    }
}

} // namespace Velmor
