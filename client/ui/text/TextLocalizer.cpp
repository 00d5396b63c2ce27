#include "client/ui/text/TextLocalizer.h"

#include "client/ui/text/Localization.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void TextLocalizer::Describe(Type<TextLocalizer>& type) {
    type.Base<TextWriter>()
        .Field("m_localizationString", &TextLocalizer::m_localizationString)
        .Field("m_prefix", &TextLocalizer::m_prefix)
        .Field("m_suffix", &TextLocalizer::m_suffix);
}

void TextLocalizer::OnStart() {
    TextWriter::OnStart();
    Localization::OnLanguageChanged->Add(this, &TextLocalizer::OnLanguageChanged);
}

std::string TextLocalizer::InitialText() const {
    return m_localizationString.HasValue() ? m_localizationString.GetLocalizedString() : GetLabel()->Text();
}

void TextLocalizer::OnLanguageChanged(const std::string&, const std::string&) {
    // Without an authored text it would start again from the label, which has the prefix and the suffix already.
    if (m_localizationString.HasValue()) {
        SetUnformatted("");
    }
    UpdateText();
}

} // namespace Velmor
