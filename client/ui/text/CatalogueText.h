#pragma once

#include <source_location>
#include <vector>

#include "client/ui/text/LocalizationString.h"
#include "client/ui/text/TextArguments.h"

namespace Velmor {

/// A text that code asks for by a fixed sheet and entry. All of them are listed, for the content check.
class NamedText {
public:
    /// The count of arguments of a text whose callers pass what they like.
    static constexpr int AnyArguments = -1;

    static const std::vector<const NamedText*>& All();

    NamedText(const char* sheet, const char* entry, int argumentCount, std::source_location place);
    NamedText(const NamedText&) = delete;
    NamedText& operator=(const NamedText&) = delete;

    LocalizationString Key() const { return {m_sheet, m_entry}; }
    int ArgumentCount() const { return m_argumentCount; }
    const std::source_location& Place() const { return m_place; }

protected:
    /// Without arguments, braces are left as they are.
    std::string Lookup(const TextArguments& arguments) const;

private:
    const char* m_sheet;
    const char* m_entry;
    int m_argumentCount;
    std::source_location m_place;
};

/// Declared at namespace scope, and called like a function for its text in the current language.
template <class... Args>
class CatalogueText final : public NamedText {
public:
    CatalogueText(const char* sheet, const char* entry, std::source_location place = std::source_location::current())
        : NamedText(sheet, entry, sizeof...(Args), place) {}

    std::string operator()(const Args&... args) const { return Lookup(MakeTextArguments(args...)); }
};

/// The same for a text that takes whatever arguments it is given.
class OpenCatalogueText final : public NamedText {
public:
    OpenCatalogueText(const char* sheet, const char* entry,
                      std::source_location place = std::source_location::current())
        : NamedText(sheet, entry, AnyArguments, place) {}

    template <class... Args>
    std::string operator()(const Args&... args) const {
        return Lookup(MakeTextArguments(args...));
    }
};

} // namespace Velmor
