/*
 * Keeps the list of named texts and looks each one up. The constructor adds the object's own
 * address to the list, so a NamedText must live as long as the program.
 */
#include "client/ui/text/CatalogueText.h"

#include "client/ui/text/Localization.h"

namespace Velmor {
namespace {

/// Filled before main, and never changed after.
std::vector<const NamedText*>& Registry() {
    // Built on first use, so constructors that run during static initialization find it ready in
    // whatever order the files are initialized.
    static std::vector<const NamedText*> texts;
    return texts;
}

} // namespace

const std::vector<const NamedText*>& NamedText::All() {
    return Registry();
}

NamedText::NamedText(const char* sheet, const char* entry, int argumentCount, std::source_location place)
    : m_sheet(sheet), m_entry(entry), m_argumentCount(argumentCount), m_place(place) {
    Registry().push_back(this);
}

std::string NamedText::Lookup(const TextArguments& arguments) const {
    const std::string text = Localization::GetString(m_sheet, m_entry);
    return arguments.empty() ? text : FormatText(text, arguments);
}

} // namespace Velmor
