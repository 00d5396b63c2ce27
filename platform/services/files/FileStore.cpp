#include "platform/services/files/FileStore.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/scene/Log.h"

namespace Velmor {

void FileStore::CheckName(std::string_view name) {
    // Names that start with a dot are kept for the store's own lock and drafts.
    constexpr std::string_view Forbidden("/\\\0", 3);
    if (name.empty() || name.starts_with('.') || name.find_first_of(Forbidden) != std::string_view::npos) {
        throw ArgumentException(fmt::format("'{}' is not a plain file name.", name));
    }
}

void FileStore::KeepDamaged(std::string_view name, const std::exception& failure) {
    // Enough for a player to notice; after that the last copy gives way.
    constexpr int MostCopies = 9;
    const std::string path = fmt::format("{}/{}", Folder(), name);
    // Something there that cannot even be looked at is a name that is taken.
    const auto isTaken = [this](const std::string& kept) {
        try {
            return Exists(kept);
        } catch (const IOException&) {
            return true;
        }
    };
    try {
        std::string kept = fmt::format("{}.damaged", name);
        for (int copy = 2; copy <= MostCopies && isTaken(kept); ++copy) {
            kept = fmt::format("{}.damaged-{}", name, copy);
        }
        Move(name, kept);
        Log::Warning(fmt::format("Could not read {}, so the game starts it afresh and keeps the old one as {}: {}",
                                 path, kept, failure.what()));
    } catch (const std::exception& error) {
        Log::Warning(
            fmt::format("Could not read {}, so the game starts it afresh: {} Nor could it keep the old one: {}", path,
                        failure.what(), error.what()));
    }
}

} // namespace Velmor
