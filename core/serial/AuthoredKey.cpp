/*
 * Derives the authored spelling of a field name: "m_MaxHealth" gives "maxHealth", and "m_" alone
 * gives empty text.
 */
#include "core/serial/AuthoredKey.h"

#include "core/Text.h"

namespace Velmor {

std::string AuthoredKey(std::string_view fieldName) {
    const std::string_view bare = fieldName.substr(fieldName.starts_with("m_") ? 2 : 0);
    return bare.empty() ? std::string() : ToLower(bare.substr(0, 1)).append(bare.substr(1));
}

} // namespace Velmor
