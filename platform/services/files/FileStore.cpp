#include "platform/services/files/FileStore.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace Velmor {

void FileStore::CheckName(std::string_view name) {
    // Names that start with a dot are kept for the store's own lock and drafts.
    constexpr std::string_view Forbidden("/\\\0", 3);
    if (name.empty() || name.starts_with('.') || name.find_first_of(Forbidden) != std::string_view::npos) {
        throw ArgumentException(fmt::format("'{}' is not a plain file name.", name));
    }
}

} // namespace Velmor
