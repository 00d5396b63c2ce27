#pragma once

#include <map>

#include "platform/assets/markup/Markup.h"

namespace Velmor {

/// The named values and styles that all templates share.
class Theme {
public:
    /// Takes in a `<Theme>` element. Throws ContentException, having kept what is sound.
    void Add(const MarkupElement& theme);

    Ptr<const MarkupAttribute> FindValue(std::string_view name) const;
    /// The attributes of an element's default style and then of the styles that it names, weakest first.
    std::vector<MarkupAttribute> StyleFor(std::string_view element, Ptr<const MarkupAttribute> styles,
                                          bool withDefault) const;

private:
    void AddEntry(const MarkupElement& entry);
    void Gather(std::string_view element, const MarkupElement& style, std::vector<MarkupAttribute>& into,
                int depth) const;
    void GatherNamed(std::string_view element, const MarkupAttribute& names, Ptr<const MarkupElement> asker,
                     std::vector<MarkupAttribute>& into, int depth) const;

    std::map<std::string, MarkupAttribute, std::less<>> m_values;
    std::map<std::string, MarkupElement, std::less<>> m_styles;
};

} // namespace Velmor
