/*
 * Makes a uniquely named folder in the system's temporary directory, and removes it on
 * destruction.
 */
#include "platform/desktop/TemporaryFolder.h"

#include <cstdlib>

#include "core/Errors.h"

namespace Velmor {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // mkdtemp writes the name it chose over the X's in pattern.
    if (!mkdtemp(pattern.data())) {
        throw IOException("Cannot make a temporary folder");
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Velmor
