/*
 * Declares the one-call expansion of a template into an Outline. Expand makes a private Expander
 * for a single run, whose methods call each other recursively and share the growing outline and
 * the list of problems. Scopes are passed along as arguments instead of being kept as a current
 * one, because guests are expanded in their user's scope in the middle of another template.
 */
#pragma once

#include <functional>

#include "platform/assets/markup/Outline.h"
#include "platform/assets/markup/Theme.h"

namespace Velmor {

/// Turns a template's markup into an Outline.
class Expander {
public:
    /// Gives the root element of the template with a key, or none.
    using Lookup = std::function<Ptr<const MarkupElement>(std::string_view key)>;

    /// Throws ContentException with every problem that it finds.
    static Outline Expand(const std::string& key, const Lookup& lookup, const Theme& theme);

private:
    using Settings = std::vector<OutlineSetting>;

    Expander(const Lookup& lookup, const Theme& theme) : m_lookup(lookup), m_theme(theme) {}

    void ExpandFile(const std::string& key);
    void AddChild(const MarkupElement& element, OutlineScope& scope, OutlineObject& parent);
    void AddObject(const MarkupElement& element, OutlineScope& scope, Ptr<OutlineObject> parent);
    void Fill(OutlineObject& object, const MarkupElement& element, OutlineScope& scope);
    void Include(OutlineObject& object, const MarkupElement& use, OutlineScope& scope, const MarkupElement& file);
    // Returns a reference into the markup, and guests are held by pointer, so the elements that
    // Lookup gives must stay where they are until Expand returns.
    const MarkupElement& TakeParameters(const MarkupElement& file, OutlineScope& inner, Settings& given,
                                        const SourcePlace& use) const;
    void FillSlot(const MarkupElement& slot, OutlineScope& scope, OutlineObject& parent);
    void AddWith(const MarkupElement& element, OutlineScope& scope, OutlineObject& object) const;
    void Edit(const MarkupElement& element, OutlineScope& scope, OutlineObject& object);
    void AddChildren(const MarkupElement& element, OutlineScope& scope, OutlineObject& object);

    bool IsWanted(const MarkupElement& element, const OutlineScope& scope) const;
    Settings SettingsOf(const MarkupElement& element, std::string_view kind, const OutlineScope& scope) const;
    std::optional<OutlineSetting> Resolve(const MarkupAttribute& attribute, const OutlineScope& scope) const;
    MarkupElement Resolve(const MarkupElement& field, const OutlineScope& scope) const;
    std::string Substitute(std::string_view text, const SourcePlace& place, const OutlineScope& scope) const;

    // References to Expand's arguments, which outlive the Expander because it is a local there.
    const Lookup& m_lookup;
    const Theme& m_theme;
    Outline m_outline;
    // If this is not empty at the end, the outline is dropped and not returned in part.
    ContentProblems m_problems;
};

} // namespace Velmor
