/*
 * Builds an Outline by walking a template's markup depth first. Fill works on one object: an
 * element that names another template goes through Include, which opens a new scope and fills the
 * same object from that template's root, while other elements become a component class or a bare
 * object. Setting values pass through Resolve and Substitute, and a setting keeps the scope it was
 * written in. Order matters: a template's own content goes in first and what its user gives comes
 * after, so that the user's values win. Problems gather in m_problems during the walk, and Expand
 * throws them together.
 */
#include "platform/assets/markup/Expander.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "platform/scene/Transform.h"

namespace Velmor {
namespace {

// A "$name" runs as far as these characters go: "$size-1" reads size, but "$sizepx" looks for
// sizepx, so that text needs "${size}px".
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// The attributes that say where and whether an element stands, and nothing about what it is.
bool IsDirective(std::string_view attribute) {
    return attribute == "style" || attribute == "slot" || attribute == "if" || attribute == "unless";
}

// Follows the outer scopes, so a template that is being included at whatever depth counts. Fill
// then takes the name as a component class, which lets a template Button wrap a class Button and
// keeps a template from including itself without end.
bool IsInsideFile(const OutlineScope& scope, std::string_view key) {
    return scope.key == key || (scope.outer && IsInsideFile(*scope.outer, key));
}

const TypeInfo& ComponentClass(std::string_view name, const SourcePlace& place) {
    const Ptr<const TypeInfo> type = TypeInfo::Find(name);
    if (!type || !type->IsA(TypeOf<Component>())) {
        throw ContentException(place, Format("There is no component or template \"{0}\"", name));
    }
    if (!type->CanCreate()) {
        throw ContentException(place,
                               Format("A {0} cannot be created: it is abstract, or has no public constructor", name));
    }
    return *type;
}

// Callers pass a component that has no settings yet, so nothing is lost when only its type, place
// and scope are taken over below.
void AddComponent(OutlineObject& object, OutlineComponent added) {
    if (added.type->IsA(TypeOf<Transform>())) {
        object.transform = std::move(added);
        return;
    }
    for (OutlineComponent& included : object.components) {
        // If an included template has a component of class A and its user asks for B, derived from
        // A, the entry turns into B but keeps its position in the list and its settings. The
        // scopes must differ, so two of one class from the same scope both stay.
        if (included.scope != added.scope && added.type->IsA(*included.type)) {
            included.type = added.type;
            included.place = added.place;
            included.scope = added.scope;
            return;
        }
    }
    object.components.push_back(std::move(added));
}

void Apply(const OutlineSetting& setting, OutlineObject& object) {
    if (setting.name == "name") {
        object.name = setting.value;
        // The last name wins, but the list keeps the earlier ones with their scopes. ExpandFile
        // reads it to see whether a template named its own root.
        object.names.emplace_back(setting.scope, setting.value);
    } else if (setting.name == "active") {
        if (setting.value != "true" && setting.value != "false") {
            throw ContentException(setting.place, "\"active\" is true or false");
        }
        object.active = setting.value == "true";
    } else if (setting.name == "component") {
        for (const std::string_view name : Words(setting.value)) {
            AddComponent(object, {&ComponentClass(name, setting.place), setting.place, setting.scope});
        }
    } else {
        (setting.name == "bind" ? object.binds : object.settings).push_back(setting);
    }
}

} // namespace

Outline Expander::Expand(const std::string& key, const Lookup& lookup, const Theme& theme) {
    Expander expander(lookup, theme);
    Collecting(expander.m_problems, [&] { expander.ExpandFile(key); });
    if (!expander.m_problems.empty()) {
        throw ContentException(expander.m_problems);
    }
    // Settings, components and child objects point to scopes and parents inside the outline, so
    // its containers must keep their elements at the same address, both while they grow and in
    // this move.
    return std::move(expander.m_outline);
}

void Expander::ExpandFile(const std::string& key) {
    const MarkupElement& file = *m_lookup(key);
    OutlineScope& scope = m_outline.scopes.emplace_back(OutlineScope{key});
    if (file.name == "Scene") {
        for (const MarkupElement& root : file.children) {
            Collecting(m_problems, [&] { AddObject(root, scope, nullptr); });
        }
        return;
    }
    // Nothing is given to a template that is expanded by itself: its parameters take their
    // defaults, and one declared as "?" is a problem.
    Settings none;
    OutlineObject& root = m_outline.roots.emplace_back();
    Fill(root, TakeParameters(file, scope, none, file.place), scope);
    // A name from an included template's scope does not count here. If Door has a Panel at its
    // root and only Panel's file sets a name, the object is still called Door.
    if (!Any(root.names, [&](const auto& name) { return name.first == &scope; })) {
        root.name = key;
    }
}

void Expander::AddChild(const MarkupElement& element, OutlineScope& scope, OutlineObject& parent) {
    Collecting(m_problems, [&] {
        if (!IsWanted(element, scope)) {
            return;
        }
        if (element.IsField()) {
            parent.settings.push_back({{element.name, "", element.place}, &scope, Resolve(element, scope)});
        } else if (element.name == "Slot") {
            FillSlot(element, scope, parent);
        } else if (element.name == "With") {
            AddWith(element, scope, parent);
        } else if (element.name == "Edit") {
            Edit(element, scope, parent);
        } else {
            AddObject(element, scope, &parent);
        }
    });
}

void Expander::AddObject(const MarkupElement& element, OutlineScope& scope, Ptr<OutlineObject> parent) {
    OutlineObject& object = (parent ? parent->children : m_outline.roots).emplace_back();
    object.parent = parent;
    Fill(object, element, scope);
}

void Expander::Fill(OutlineObject& object, const MarkupElement& element, OutlineScope& scope) {
    if (!element.text.empty()) {
        throw ContentException(element.place, "An object holds no text: use an attribute");
    }
    // Include calls Fill again for the same object, so the name is already set then and the
    // outermost element, the one the user wrote, gives the starting name and place.
    if (object.name.empty()) {
        object.name = element.name;
        object.place = element.place;
    }
    if (const Ptr<const MarkupElement> file = IsInsideFile(scope, element.name) ? nullptr : m_lookup(element.name)) {
        return Include(object, element, scope, *file);
    }
    if (element.name != "Object") {
        AddComponent(object, {&ComponentClass(element.name, element.place), element.place, &scope, true});
    }
    for (const OutlineSetting& setting : SettingsOf(element, element.name, scope)) {
        Apply(setting, object);
    }
    AddChildren(element, scope, object);
}

void Expander::Include(OutlineObject& object, const MarkupElement& use, OutlineScope& scope,
                       const MarkupElement& file) {
    // Parameters are looked up in one scope alone, so the template does not see those of its user.
    // Both references stay in use while deeper includes add more scopes.
    OutlineScope& inner = m_outline.scopes.emplace_back(OutlineScope{use.name, &scope});
    // Fields, With and Edit concern the included root itself and wait until it is filled. The
    // other children are guests, offered to the template's slots.
    std::vector<Ptr<const MarkupElement>> forRoot;
    for (const MarkupElement& child : use.children) {
        (child.IsField() || child.name == "With" || child.name == "Edit" ? forRoot : inner.guests).emplace_back(&child);
    }
    Settings given = SettingsOf(use, use.name, scope);
    Fill(object, TakeParameters(file, inner, given, use.place), inner);

    // What matched a parameter has been taken out by now. The rest goes on the root after the
    // template's own settings, so a name or "active" given here replaces the template's.
    for (const OutlineSetting& setting : given) {
        Apply(setting, object);
    }
    // FillSlot has removed the guests that it placed. One that is left and asks for a slot is a
    // problem; the others become children of the root, expanded in the user's scope, where their
    // parameters are known.
    for (const Ptr<const MarkupElement> guest : std::exchange(inner.guests, {})) {
        if (const Ptr<const MarkupAttribute> slot = guest->Find("slot")) {
            throw ContentException(slot->place, Format("{0} has no slot \"{1}\"", use.name, slot->value));
        }
        AddChild(*guest, scope, object);
    }
    // These come last so that an Edit can reach objects from the template and from the guests.
    for (const Ptr<const MarkupElement> child : forRoot) {
        AddChild(*child, scope, object);
    }
}

// Moves the settings that match a Part's declared parameters from given into the inner scope, and
// returns the element to build. A file that is not a Part declares none and is its own root.
const MarkupElement& Expander::TakeParameters(const MarkupElement& file, OutlineScope& inner, Settings& given,
                                              const SourcePlace& use) const {
    if (file.name != "Part") {
        return file;
    }
    if (file.children.size() != 1) {
        throw ContentException(file.place, "A part holds exactly one element");
    }
    for (const MarkupAttribute& parameter : file.attributes) {
        // Searched from the back because SettingsOf puts style values before written ones: with
        // size 1 from a style and size 2 on the element, 2 is used.
        const auto strongest = std::ranges::find(given.rbegin(), given.rend(), parameter.name, &OutlineSetting::name);
        if (strongest == given.rend() && parameter.value == "?") {
            throw ContentException(use, Format("{0} needs \"{1}\"", inner.key, parameter.name));
        }
        const OutlineSetting empty{{parameter.name, "", parameter.place}, &inner};
        // A default is resolved in the inner scope, so it can use parameters declared before it:
        // in a="2" b="$a", b is 2. One that resolves to nothing is stored as empty, so that the
        // name is still known.
        inner.parameters[parameter.name] =
            strongest != given.rend() ? *strongest : Resolve(parameter, inner).value_or(empty);
        // Removes the weaker duplicates too, or Include would apply them to the root as plain
        // settings.
        std::erase_if(given, [&](const OutlineSetting& setting) { return setting.name == parameter.name; });
    }
    return file.children.front();
}

// Slot names are compared as written, without substitution. Only Include adds guests, and it gives
// that scope an outer one, so scope.outer is set whenever there are guests to add.
void Expander::FillSlot(const MarkupElement& slot, OutlineScope& scope, OutlineObject& parent) {
    const auto belongsHere = [&](Ptr<const MarkupElement> guest) {
        return guest->ValueOf("slot") == slot.ValueOf("name");
    };
    const std::vector<Ptr<const MarkupElement>> guests = Where(scope.guests, belongsHere);
    // Taken out before they are expanded, so a second slot of the same name shows its own content
    // and Include does not add the guests again.
    std::erase_if(scope.guests, belongsHere);
    for (const Ptr<const MarkupElement> guest : guests) {
        AddChild(*guest, *scope.outer, parent);
    }
    // The slot's own children are a fallback. A guest dropped by its own condition still counts as
    // one, and the fallback stays out.
    if (guests.empty()) {
        AddChildren(slot, scope, parent);
    }
}

// Adds a component of its own without going through AddComponent, so it does not merge with an
// included one of the same class. Its settings and binds stay with the component instead of the
// object.
void Expander::AddWith(const MarkupElement& element, OutlineScope& scope, OutlineObject& object) const {
    const std::string name = Substitute(element.ValueOf("component"), element.place, scope);
    OutlineComponent component{&ComponentClass(name, element.place), element.place, &scope};
    for (const OutlineSetting& setting : SettingsOf(element, name, scope)) {
        if (setting.name == "name") {
            component.name = setting.value;
        } else if (setting.name != "component") {
            (setting.name == "bind" ? component.binds : component.settings).push_back(setting);
        }
    }
    for (const MarkupElement& field : element.children) {
        if (IsWanted(field, scope)) {
            component.settings.push_back({{field.name, "", field.place}, &scope, Resolve(field, scope)});
        }
    }
    if (component.type->IsA(TypeOf<Transform>())) {
        object.transform = std::move(component);
    } else {
        object.components.push_back(std::move(component));
    }
}

void Expander::Edit(const MarkupElement& element, OutlineScope& scope, OutlineObject& object) {
    // Finds only what has been added so far, so an Edit must come after the object it changes.
    const Ptr<OutlineObject> inner = FindBelow(object, element.ValueOf("name"));
    if (!inner) {
        throw ContentException(element.place, Format("There is no object \"{0}\" to edit", element.ValueOf("name")));
    }
    for (const OutlineSetting& setting : SettingsOf(element, element.name, scope)) {
        Apply(setting, *inner);
    }
    AddChildren(element, scope, *inner);
}

void Expander::AddChildren(const MarkupElement& element, OutlineScope& scope, OutlineObject& object) {
    for (const MarkupElement& child : element.children) {
        AddChild(child, scope, object);
    }
}

// Empty text and "false" fail a condition, while other text, even "0", holds. With if="$icon" and
// an empty icon, the element is left out.
bool Expander::IsWanted(const MarkupElement& element, const OutlineScope& scope) const {
    const auto holds = [&](const MarkupAttribute& condition) {
        const std::string value = Substitute(condition.value, condition.place, scope);
        return !value.empty() && value != "false";
    };
    const Ptr<const MarkupAttribute> needed = element.Find("if");
    const Ptr<const MarkupAttribute> barred = element.Find("unless");
    return (!needed || holds(*needed)) && !(barred && holds(*barred));
}

Expander::Settings Expander::SettingsOf(const MarkupElement& element, std::string_view kind,
                                        const OutlineScope& scope) const {
    // A template expanded by itself has no outer scope and no user to receive the default style,
    // so there the wrapped class takes it.
    const Ptr<const MarkupAttribute> written = element.Find("style");
    const std::optional<OutlineSetting> styles = written ? Resolve(*written, scope) : std::nullopt;
    // Inside a file that wraps a class of its own name, the default style has been given to the wrapper.
    std::vector<MarkupAttribute> attributes =
        m_theme.StyleFor(kind, styles ? &*styles : nullptr, !(scope.outer && IsInsideFile(scope, kind)));
    Append(attributes, element.attributes);

    Settings settings;
    for (const MarkupAttribute& attribute : attributes) {
        if (std::optional<OutlineSetting> setting =
                IsDirective(attribute.name) ? std::nullopt : Resolve(attribute, scope)) {
            settings.push_back(std::move(*setting));
        }
    }
    return settings;
}

// "$size" alone copies the parameter's setting under the new name, and yields nothing if it is
// empty, as if the attribute were not written. "${size}" or "$size px" matches no parameter whole
// and goes through Substitute, which keeps an empty result.
std::optional<OutlineSetting> Expander::Resolve(const MarkupAttribute& attribute, const OutlineScope& scope) const {
    const std::string_view text = attribute.value;
    const auto parameter = text.starts_with('$') ? scope.parameters.find(text.substr(1)) : scope.parameters.end();
    if (parameter == scope.parameters.end()) {
        return OutlineSetting{{attribute.name, Substitute(text, attribute.place, scope), attribute.place}, &scope};
    }
    // A parameter that is handed on whole is still looked up, and blamed, where it was written.
    OutlineSetting setting = parameter->second;
    setting.name = attribute.name;
    return setting.value.empty() ? std::nullopt : std::optional(setting);
}

MarkupElement Expander::Resolve(const MarkupElement& field, const OutlineScope& scope) const {
    MarkupElement resolved{field.name, field.place, {}, {}, Substitute(field.text, field.place, scope)};
    for (const MarkupAttribute& attribute : field.attributes) {
        // Within a field, "style" and "slot" are ordinary attributes; only the conditions are left
        // out.
        const bool isCondition = attribute.name == "if" || attribute.name == "unless";
        if (const std::optional<OutlineSetting> setting = isCondition ? std::nullopt : Resolve(attribute, scope)) {
            resolved.attributes.push_back(*setting);
        }
    }
    for (const MarkupElement& child : field.children) {
        if (IsWanted(child, scope)) {
            resolved.children.push_back(Resolve(child, scope));
        }
    }
    return resolved;
}

// With size 4, "w${size}px" gives "w", then reads size and skips 4 + 2 characters, leaving "px":
// "w4px". "$$" gives one "$". Inserted values are not scanned again.
std::string Expander::Substitute(std::string_view text, const SourcePlace& place, const OutlineScope& scope) const {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const size_t brace = text.starts_with('{') ? 1 : 0;
        const std::string_view name = text.substr(brace, text.find_first_not_of(NameCharacters, brace) - brace);
        // Braces add two characters to skip. If the text ends without the closing one, as in
        // "${size", that makes 6 where 5 are left, so the count is capped.
        text.remove_prefix(std::min(text.size(), name.size() + 2 * brace));
        // A parameter hides a theme value of the same name.
        if (const auto parameter = scope.parameters.find(name); parameter != scope.parameters.end()) {
            result += parameter->second.value;
        } else if (const Ptr<const MarkupAttribute> value = m_theme.FindValue(name)) {
            result += value->value;
        } else {
            throw ContentException(place, Format("There is no parameter or theme value \"${0}\"", name));
        }
    }
    return result += text;
}

} // namespace Velmor
