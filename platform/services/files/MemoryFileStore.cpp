/*
 * Keeps the files as entries of an ordered map from name to bytes, so a write is finished when it
 * returns; names are checked before the map is touched, with Read relying on Exists for that.
 */
#include "platform/services/files/MemoryFileStore.h"

namespace Velmor {

std::optional<std::string> MemoryFileStore::Read(std::string_view name) {
    return Exists(name) ? std::optional(m_files.find(name)->second) : std::nullopt;
}

bool MemoryFileStore::Exists(std::string_view name) {
    CheckName(name);
    return m_files.contains(name);
}

void MemoryFileStore::Write(std::string_view name, std::string bytes, FileAccess) {
    CheckName(name);
    m_files.insert_or_assign(std::string(name), std::move(bytes));
}

void MemoryFileStore::Remove(std::string_view name) {
    CheckName(name);
    m_files.erase(std::string(name));
}

void MemoryFileStore::Move(std::string_view name, std::string_view newName) {
    // Checked ahead of the lookup, so a bad new name throws even if there is nothing to move.
    CheckName(newName);
    if (const std::optional<std::string> bytes = Read(name)) {
        m_files.insert_or_assign(std::string(newName), *bytes);
        m_files.erase(std::string(name));
    }
}

} // namespace Velmor
