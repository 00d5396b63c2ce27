#pragma once

#include <string>

#include "core/serial/Codec.h"

namespace Velmor {

/// Names one text of the localisation. Content writes it as "Sheet/entry".
struct LocalizationString {
    LocalizationString() = default;
    LocalizationString(std::string sheet, std::string entry) : m_sheet(std::move(sheet)), m_entry(std::move(entry)) {}

    bool HasValue() const { return !m_sheet.empty() && !m_entry.empty(); }
    /// In the current language. Empty without a value.
    std::string GetLocalizedString() const;
    bool operator==(const LocalizationString&) const = default;

    std::string m_sheet;
    std::string m_entry;
};

template <>
struct Codec<LocalizationString> {
    static bool IsNull(const LocalizationString& value) { return !value.HasValue(); }
    static void Write(Writer& writer, const LocalizationString& value);
    static void Read(Reader& reader, Node node, LocalizationString& value);
};

} // namespace Velmor
