#pragma once

#include <list>
#include <map>
#include <optional>

#include "core/TypeInfo.h"
#include "platform/assets/markup/Markup.h"

// A template with its includes, parameters and styles worked in, but with its names not yet resolved.
namespace Velmor {

struct OutlineObject;
struct OutlineScope;

/// An attribute, or a field written as an element, with its parameters filled in.
struct OutlineSetting : MarkupAttribute {
    Ptr<const OutlineScope> scope;
    std::optional<MarkupElement> element;
};

/// One use of one file.
struct OutlineScope {
    /// Whether this is `inner`, or includes it by any number of steps.
    bool Encloses(const OutlineScope& inner) const { return this == &inner || (inner.outer && Encloses(*inner.outer)); }

    std::string key;
    Ptr<OutlineScope> outer;
    std::map<std::string, OutlineSetting, std::less<>> parameters;
    /// The children of the including element that no slot has taken yet.
    std::vector<Ptr<const MarkupElement>> guests;
};

struct OutlineComponent {
    Ptr<const TypeInfo> type;
    SourcePlace place;
    Ptr<const OutlineScope> scope;
    /// Written as an element, and so not a candidate for that element's own `bind`.
    bool isElement = false;
    /// Only a `<With>` has a name, settings and a `bind` of its own.
    std::string name;
    std::vector<OutlineSetting> settings;
    std::vector<OutlineSetting> binds;
};

struct OutlineObject {
    std::string name;
    bool active = true;
    SourcePlace place;
    Ptr<OutlineObject> parent;
    /// The names that files have given it. An included root has one inside its file, and may have another outside.
    std::vector<std::pair<Ptr<const OutlineScope>, std::string>> names;
    /// Weakest first.
    std::vector<OutlineSetting> settings;
    std::vector<OutlineSetting> binds;
    OutlineComponent transform;
    std::list<OutlineComponent> components;
    std::list<OutlineObject> children;
};

/// The first object of that name, depth first, and as const as `object` is.
template <std::derived_from<OutlineObject> Parent>
Ptr<Parent> FindBelow(Parent& object, std::string_view name) {
    for (Parent& child : object.children) {
        if (const Ptr<Parent> found = child.name == name ? &child : FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

struct Outline {
    std::list<OutlineScope> scopes;
    std::list<OutlineObject> roots;
};

} // namespace Velmor
