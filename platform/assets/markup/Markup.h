#pragma once

#include <string_view>

#include "core/Pointers.h"
#include "platform/assets/ContentProblem.h"

namespace Velmor {

struct MarkupAttribute {
    std::string name;
    std::string value;
    SourcePlace place;
};

/// An element of a template's XML, as it is written.
struct MarkupElement {
    Ptr<const MarkupAttribute> Find(std::string_view attribute) const;
    /// Empty if there is no such attribute.
    std::string_view ValueOf(std::string_view attribute) const;
    /// Elements that start in lower case are fields; the others are objects, or the items of a list.
    bool IsField() const { return !(name.front() >= 'A' && name.front() <= 'Z'); }

    std::string name;
    SourcePlace place;
    std::vector<MarkupAttribute> attributes;
    std::vector<MarkupElement> children;
    std::string text;
};

/// The one root element of a file. Throws ContentException.
MarkupElement ParseMarkup(const std::string& file, std::string text);

} // namespace Velmor
