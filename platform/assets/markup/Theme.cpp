/*
 * Keeps the values and styles of all added themes in two maps, and flattens the styles for an
 * element into one list of attributes. The list runs from weakest to strongest and may hold a name
 * more than once; the later one is meant to win. Gather and GatherNamed call each other to follow
 * styles that build on others.
 */
#include "platform/assets/markup/Theme.h"

#include "core/Format.h"

namespace Velmor {
namespace {

// Counts steps from a style to its base, so a circle of styles ends in an error instead of endless
// recursion.
constexpr int MaxStyleDepth = 16;

} // namespace

void Theme::Add(const MarkupElement& theme) {
    ContentProblems problems;
    for (const MarkupElement& entry : theme.children) {
        Collecting(problems, [&] { AddEntry(entry); });
    }
    if (!problems.empty()) {
        throw ContentException(problems);
    }
}

Ptr<const MarkupAttribute> Theme::FindValue(std::string_view name) const {
    const auto match = m_values.find(name);
    return match != m_values.end() ? &match->second : nullptr;
}

std::vector<MarkupAttribute> Theme::StyleFor(std::string_view element, Ptr<const MarkupAttribute> styles,
                                             bool withDefault) const {
    std::vector<MarkupAttribute> attributes;
    // The default style is the one named exactly like the element.
    if (const auto standard = m_styles.find(element); withDefault && standard != m_styles.end()) {
        Gather(element, standard->second, attributes, 0);
    }
    if (styles) {
        GatherNamed(element, *styles, nullptr, attributes, 0);
    }
    return attributes;
}

void Theme::AddEntry(const MarkupElement& entry) {
    if (entry.name == "Values") {
        for (const MarkupAttribute& value : entry.attributes) {
            // emplace leaves an existing entry alone, so the first definition stays.
            if (!m_values.emplace(value.name, value).second) {
                throw ContentException(value.place, Format("There is a value \"{0}\" already", value.name));
            }
        }
    } else if (entry.name != "Style" || !entry.Find("name") || !entry.children.empty()) {
        throw ContentException(entry.place, "A theme holds only <Values .../> and <Style name=.../>");
    } else if (!m_styles.emplace(entry.ValueOf("name"), entry).second) {
        throw ContentException(entry.place, Format("There is a style \"{0}\" already", entry.ValueOf("name")));
    }
}

void Theme::Gather(std::string_view element, const MarkupElement& style, std::vector<MarkupAttribute>& into,
                   int depth) const {
    if (depth > MaxStyleDepth) {
        throw ContentException(style.place, "The style builds on itself");
    }
    // Bases go in first, so that the style's own attributes outrank them.
    if (const Ptr<const MarkupAttribute> bases = style.Find("style")) {
        GatherNamed(element, *bases, &style, into, depth + 1);
    }
    for (const MarkupAttribute& attribute : style.attributes) {
        if (attribute.name != "name" && attribute.name != "style") {
            into.push_back(attribute);
        }
    }
}

void Theme::GatherNamed(std::string_view element, const MarkupAttribute& names, Ptr<const MarkupElement> asker,
                        std::vector<MarkupAttribute>& into, int depth) const {
    for (const std::string_view name : Words(names.value)) {
        // For a Button, "big" means "Button.big" if that exists, and plain "big" otherwise.
        auto match = m_styles.find(Format("{0}.{1}", element, name));
        // When "Button.big" builds on "big", the first lookup finds the asking style itself; the
        // plain "big" is taken instead.
        if (match == m_styles.end() || asker == &match->second) {
            match = m_styles.find(name);
        }
        if (match == m_styles.end()) {
            throw ContentException(names.place, Format("There is no style \"{0}\"", name));
        }
        Gather(element, match->second, into, depth);
    }
}

} // namespace Velmor
