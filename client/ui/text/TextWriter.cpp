/*
 * Builds the text of a label in a fixed order: prefix, pattern and suffix are joined, then the
 * arguments go in, and "$" placeholders are replaced last, so that braces in their values are not
 * taken for arguments.
 */
#include "client/ui/text/TextWriter.h"

#include "client/ui/text/StringUtility.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void TextWriter::Describe(Type<TextWriter>& type) {
    type.Base<Component>()
        .Field("m_updateOnStart", &TextWriter::m_updateOnStart)
        .Field("m_addFirstNullArgument", &TextWriter::m_addFirstNullArgument)
        .OptionalField("m_text", &TextWriter::m_text);
}

std::string TextWriter::Unformatted() {
    return StringUtility::ReplacePlaceHolders(Pattern());
}

Handle<Label> TextWriter::GetLabel() const {
    return m_text ? m_text : Require<Label>();
}

void TextWriter::OnStart() {
    if (m_updateOnStart) {
        UpdateText();
    }
}

void TextWriter::Write(const TextArguments& arguments) {
    // Joined before formatting, so the prefix and the suffix may hold "{0}" too.
    std::string text = m_prefix + Pattern() + m_suffix;
    if (!arguments.empty()) {
        text = FormatText(text, arguments);
    } else if (m_addFirstNullArgument) {
        // Turns "Level {0}" into "Level ".
        text = Format(text, "");
    }
    GetLabel()->SetText(StringUtility::ReplacePlaceHolders(text));
}

void TextWriter::Write(std::string text, const TextArguments& arguments) {
    SetUnformatted(std::move(text));
    Write(arguments);
}

void TextWriter::Write(const LocalizationString& text, const TextArguments& arguments) {
    Write(text.GetLocalizedString(), arguments);
}

const std::string& TextWriter::Pattern() {
    // Empty counts as not set, so SetUnformatted("") makes the next use ask InitialText again.
    if (m_unformattedString.empty()) {
        m_unformattedString = InitialText();
    }
    return m_unformattedString;
}

} // namespace Velmor
