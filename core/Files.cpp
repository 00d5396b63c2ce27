/*
 * Moves whole files between disk and memory as raw bytes and lists the files below a folder. A
 * file that cannot be opened or written ends in an IOException.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/Errors.h"

namespace Velmor {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw IOException("Cannot read " + file.string());
    }
    std::ostringstream bytes;
    // An empty file inserts no characters, which sets the failbit of `bytes`; the result is still
    // an empty string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    // The flush comes before the test, since an error that first shows in the stream's destructor
    // would go unreported.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw IOException("Cannot write " + file.string());
    }
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (name.ends_with(extension) && !name.starts_with('.') && entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

} // namespace Velmor
