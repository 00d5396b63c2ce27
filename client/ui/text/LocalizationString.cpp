/*
 * Resolves a text reference through Localization, and stores it in content as one string with a
 * slash between sheet and entry.
 */
#include "client/ui/text/LocalizationString.h"

#include "client/ui/text/Localization.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

std::string LocalizationString::GetLocalizedString() const {
    return Localization::GetString(*this);
}

void Codec<LocalizationString>::Write(Writer& writer, const LocalizationString& value) {
    writer.String(value.m_sheet + "/" + value.m_entry);
}

void Codec<LocalizationString>::Read(Reader& reader, Node node, LocalizationString& value) {
    const std::string_view text = node.AsString();
    if (text.empty()) {
        value = {};
        return;
    }
    // Only the first slash separates: "Shop/a/b" gives the sheet "Shop" and the entry "a/b". An
    // empty string has already been read as no value.
    const size_t slash = text.find('/');
    if (slash == text.npos) {
        node.Fail(Format("A text is named as \"Sheet/entry\", not as \"{0}\"", text));
    }
    const TextKey key = reader.Read<TextKey>(node);
    value = {key.substr(0, slash), key.substr(slash + 1)};
}

} // namespace Velmor
