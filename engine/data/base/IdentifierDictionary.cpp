/*
 * Maps Ids and names to positions in a list of values. A name leads to an Id and the Id to the
 * position, so a lookup by name takes two steps. Enter and Withdraw keep the positions running
 * from 0 without gaps, and report the position so that the values can be kept in step.
 */
#include "engine/data/base/IdentifierDictionary.h"

#include "core/Format.h"

namespace Velmor {

std::vector<Identifier> IdentifierIndex::Keys() const {
    std::vector<Identifier> keys;
    // Entries without a name are missing here, since Enter records no empty names.
    for (const auto& [name, id] : m_nameToIdDict) {
        keys.emplace_back(id, name);
    }
    return keys;
}

std::optional<size_t> IdentifierIndex::PositionOf(int id) const {
    const auto entry = m_positions.find(id);
    return entry != m_positions.end() ? std::optional(entry->second) : std::nullopt;
}

std::optional<size_t> IdentifierIndex::PositionOf(std::string_view name) const {
    const auto entry = m_nameToIdDict.find(name);
    return entry != m_nameToIdDict.end() ? PositionOf(entry->second) : std::nullopt;
}

std::optional<size_t> IdentifierIndex::PositionOf(const Identifier& key) const {
    // The Id decides whenever it is set. The name is consulted only for an Id of 0.
    return key.Id != 0 ? PositionOf(key.Id) : PositionOf(key.Name);
}

size_t IdentifierIndex::Enter(const Identifier& key) {
    if (!key.Name.empty()) {
        // A name that is already known keeps the Id it was first entered with.
        m_nameToIdDict.try_emplace(key.Name, key.Id);
    }
    // A new Id gets the next free position, which equals the current count. A known Id keeps its
    // old one.
    return m_positions.try_emplace(key.Id, m_positions.size()).first->second;
}

std::optional<size_t> IdentifierIndex::Withdraw(const Identifier& key) {
    m_nameToIdDict.erase(key.Name);
    // The position must be read before the entry is erased, as it is needed to close the gap.
    const std::optional<size_t> gap = PositionOf(key.Id);
    if (gap) {
        m_positions.erase(key.Id);
        for (auto& [id, position] : m_positions) {
            // With positions 0, 1 and 2, withdrawing 1 moves 2 down to 1 and leaves 0 alone.
            position -= position > *gap ? 1 : 0;
        }
    }
    return gap;
}

void IdentifierIndex::ClearKeys() {
    m_positions.clear();
    m_nameToIdDict.clear();
}

void IdentifierIndex::ThrowMissing(const std::type_info& valueType, int id) const {
    throw KeyNotFoundException(
        Format("{0}[{1}] - '|NoNameSpecified|' was not found in {2}", SimpleName(valueType), id, "BaseData"));
}

void IdentifierIndex::ThrowMissing(const std::type_info& valueType, std::string_view name) const {
    throw KeyNotFoundException(
        Format("{0}[|NoIdSpecified|] - '{1}' was not found in BaseData", SimpleName(valueType), name));
}

void IdentifierIndex::ThrowMissing(const std::type_info& valueType, const Identifier& key) const {
    throw KeyNotFoundException(
        Format("{0}[{1}] - '{2}' was not found in {3}", SimpleName(valueType), key.Id, key.Name, m_owner));
}

} // namespace Velmor
