/*
 * Turns a tree of outline objects into a flat list of numbered parts, gives each part its field
 * values, and writes those values into the blueprint's document. Link runs four passes in a fixed
 * order: laying out, settings, binds, writing. A part's number is its index in m_parts, and
 * references are written as these numbers, so that vector must neither grow nor be reordered after
 * the first pass. Names are resolved by scope, the use of the file in which they were written.
 * Problems gather in m_problems and are thrown together at the end.
 */
#include "platform/assets/markup/Linker.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

/// "field" or "Class.field".
struct FieldName {
    // Without a dot, find returns npos, and npos + 1 wraps to 0: "title" gives an empty owner and
    // the field "title", while "Label.title" gives "Label" and "title".
    explicit FieldName(std::string_view text)
        : owner(text.substr(0, HasSubstring(text, ".") ? text.find('.') : 0)), field(text.substr(text.find('.') + 1)) {}

    // The owner may also be a base class of `type`, since IsA decides.
    Ptr<const FieldInfo> FindIn(const TypeInfo& type) const {
        const Ptr<const TypeInfo> required = owner.empty() ? &type : TypeInfo::Find(owner);
        return required && type.IsA(*required) ? type.FindField(field) : nullptr;
    }

    std::string_view owner;
    std::string_view field;
};

// Decides whether a bind may fill a field, and whether WriteText reads "@" text as a path.
bool HoldsReferences(const Shape& shape) {
    return shape.heldClass() == &TypeOf<Component>();
}

// For these types WriteText leaves brackets alone, so "[Esc]" stays one string instead of becoming
// a list.
bool IsText(const Shape& shape) {
    return shape.type == typeid(std::string) || shape.type == typeid(TextKey) ||
           shape.type == typeid(std::optional<std::string>) || shape.type == typeid(std::optional<TextOrKey>);
}

/// The most special class of transform that the object's parent or any of its components asks for.
const TypeInfo& TransformClassOf(const OutlineObject& object, const TypeInfo& inherited) {
    if (object.transform.type) {
        return *object.transform.type;
    }
    const TypeInfo* chosen = &inherited;
    // Each component is created just to ask for its transform class. The choice can only narrow: a
    // class that does not derive from the current choice is passed over.
    for (const OutlineComponent& component : object.components) {
        if (const TypeInfo& asked = Cast<Component>(component.type->Create())->TransformType(); asked.IsA(*chosen)) {
            chosen = &asked;
        }
    }
    return *chosen;
}

} // namespace

std::unique_ptr<Blueprint> Linker::Link(const Outline& outline) {
    Linker linker;
    for (const OutlineObject& root : outline.roots) {
        linker.Lay(root, Blueprint::NoParent, TypeOf<Transform>());
    }
    for (const OutlineObject* object : linker.m_objects) {
        linker.AssignSettings(*object);
    }
    // A bind can fill a field of an ancestor, and Bind has to see whether a setting is there
    // already, so the settings of the whole tree come first.
    for (const OutlineObject* object : linker.m_objects) {
        linker.AssignBinds(*object);
    }
    linker.m_blueprint->m_values.BeginArray();
    // Written in the order of m_parts, so that a position in this array is the number that
    // references use.
    for (const Part& part : linker.m_parts) {
        linker.WritePart(part);
    }
    linker.m_blueprint->m_values.End();
    // Writing finds problems too, such as paths that lead nowhere, so this check must come after
    // it.
    if (!linker.m_problems.empty()) {
        throw ContentException(linker.m_problems);
    }
    return std::move(linker.m_blueprint);
}

// Numbers the object's transform first, then its components. A root with two components gets parts
// 0, 1 and 2, and its first child starts at 3.
void Linker::Lay(const OutlineObject& object, int parent, const TypeInfo& parentTransform) {
    const int index = CountOf(m_objects);
    const TypeInfo& transform = TransformClassOf(object, parentTransform);
    Blueprint::ObjectPlan plan{object.name, object.active, parent, CountOf(m_parts), {&transform}};
    m_parts.push_back({object.transform, object, transform});
    for (const OutlineComponent& component : object.components) {
        m_parts.push_back({component, object, *component.type});
        plan.components.push_back(component.type.Get());
    }
    m_objects.push_back(&object);
    m_blueprint->m_objects.push_back(std::move(plan));
    // Children follow only when the object's own parts are all in, which keeps those parts in the
    // unbroken run that PartsOf relies on.
    for (const OutlineObject& child : object.children) {
        Lay(child, index, transform);
    }
}

// m_objects and the blueprint's objects share their indices, and the plan's components include the
// transform, so the span starts with it.
std::span<Linker::Part> Linker::PartsOf(const OutlineObject& object) {
    const Blueprint::ObjectPlan& plan = m_blueprint->m_objects.at(IndexOf(m_objects, &object));
    return std::span(m_parts).subspan(plan.firstNumber, plan.components.size());
}

void Linker::AssignSettings(const OutlineObject& object) {
    const std::span<Part> parts = PartsOf(object);
    for (Part& part : parts) {
        for (const OutlineSetting& setting : part.outline.settings) {
            Collecting(m_problems, [&] { Assign(setting, {&part, 1}); });
        }
    }
    // These come after the components' own settings and may land on any part. A later assignment
    // to the same field replaces the earlier one, so the last setting wins.
    for (const OutlineSetting& setting : object.settings) {
        Collecting(m_problems, [&] { Assign(setting, parts); });
    }
}

void Linker::Assign(const OutlineSetting& setting, std::span<Part> candidates) {
    // The components that were written beside the setting come first, then the included ones, then the transform.
    const auto rank = [&](const Part& part) {
        // The lowest rank wins: 0 for the setting's own scope, 1 for another scope, 2 for the
        // transform.
        return &part.outline == &part.object.transform ? 2 : part.outline.scope != setting.scope;
    };
    const FieldName name(setting.name);
    Ptr<Part> best;
    for (Part& part : candidates) {
        // The strict comparison keeps the earlier of two parts with equal rank.
        if (name.FindIn(part.type) && (!best || rank(part) < rank(*best))) {
            best = &part;
        }
    }
    if (!best) {
        const auto classes = Select(candidates, [](const Part& part) { return part.type.Name(); });
        throw ContentException(setting.place,
                               Format("There is no field \"{0}\" in {1}", setting.name, Join(classes, ", ")));
    }
    // The key is the field's own name, not the setting's text, so "title" and "Label.title" meet
    // in one entry.
    best->values[name.FindIn(best->type)->name] = {&setting};
}

void Linker::AssignBinds(const OutlineObject& object) {
    const auto assign = [&](const std::vector<OutlineSetting>& binds, Part& bound) {
        for (const OutlineSetting& bind : binds) {
            for (const std::string_view field : Words(bind.value)) {
                Collecting(m_problems, [&] { Bind(bind, field, bound); });
            }
        }
    };
    // The object's own binds offer its transform, the first part; a component's binds offer that
    // component.
    assign(object.binds, PartsOf(object).front());
    for (Part& part : PartsOf(object)) {
        assign(part.outline.binds, part);
    }
}

// Puts the number of `bound` into a reference field of the nearest part that has one by that name.
// A trailing "?" makes the bind an offer, which is dropped quietly if no such field exists.
void Linker::Bind(const OutlineSetting& bind, std::string_view text, Part& bound) {
    const bool isOffer = text.ends_with('?');
    const FieldName name(text.substr(0, text.size() - isOffer));
    const bool isWholeObject = &bound.outline == &bound.object.transform;
    const Ptr<Part> holder = FindNearest({bound.object, *bind.scope}, [&](const Part& part) {
        // A part does not fill its own field unless the class is spelled out. When the whole
        // object is bound, the component that its element stands for counts as itself too.
        const bool isItself = &part == &bound || (isWholeObject && &part.object == &bound.object &&
                                                  part.outline.isElement && part.outline.scope == bind.scope);
        const Ptr<const FieldInfo> field = name.FindIn(part.type);
        return field && HoldsReferences(*field->shape) && (!isItself || !name.owner.empty());
    });
    if (!holder) {
        if (isOffer) {
            return;
        }
        throw ContentException(bind.place, Format("No component here or above has a reference \"{0}\"", text));
    }

    const FieldInfo& field = *name.FindIn(holder->type);
    Value& value = holder->values[field.name];
    // A field whose shape has no isNull is written as an array, so it can collect several binds.
    const bool isList = !field.shape->isNull;
    // A list that already holds binds skips this and takes one more. Otherwise a second value from
    // the same scope is an error, even for an offer.
    if (value.setting && !(isList && !value.bound.empty())) {
        // Of two files that fill one field, the including one has its way.
        if (value.setting->scope == bind.scope) {
            throw ContentException(bind.place,
                                   Format("\"{0}\" of {1} is set already", field.name, holder->type.Name()));
        }
        // An offer never displaces a value, and a bind does so only from a file that includes the
        // one where the value was set.
        if (isOffer || !bind.scope->Encloses(*value.setting->scope)) {
            return;
        }
        value.bound.clear();
    }
    value.setting = &bind;
    value.bound.push_back(NumberOf(bound));
}

// Searches the object, then its ancestors. A match whose scope encloses the site's ends the search
// at once; otherwise the nearest other match is returned, or null if there is none.
Ptr<Linker::Part> Linker::FindNearest(Site site, const std::function<bool(const Part&)>& test) {
    // What an included file keeps to itself is considered only when nothing else will do.
    Ptr<Part> included;
    for (Ptr<const OutlineObject> object = &site.object; object; object = object->parent) {
        for (Part& part : PartsOf(*object)) {
            if (!test(part)) {
                continue;
            }
            if (part.outline.scope && part.outline.scope->Encloses(site.scope)) {
                return &part;
            }
            included = included ? included : &part;
        }
    }
    return included;
}

// Resolves a path such as "@Panel/Title" to a part number; the first character is dropped unread.
// "@./Title" starts at the site's own object instead of looking up a name.
int Linker::FindNamed(std::string_view path, Site site, const SourcePlace& place) {
    const std::vector<std::string_view> steps = Split(path.substr(1), '/');
    Ptr<const OutlineObject> object = steps.front() == "." ? &site.object : nullptr;
    // Goes from the innermost scope outwards, so a name in an included file hides the same name in
    // the file around it. Only duplicates within one scope are an error.
    for (Ptr<const OutlineScope> scope = &site.scope; scope && !object; scope = scope->outer) {
        const auto isMeant = [&](const Part& part) {
            return &part.outline == &part.object.transform
                       ? Contains(part.object.names, std::pair(scope, std::string(steps.front())))
                       : part.outline.scope == scope && !part.outline.name.empty() &&
                             part.outline.name == steps.front();
        };
        if (CountIf(m_parts, isMeant) > 1) {
            throw ContentException(place, Format("More than one object is named \"{0}\"", steps.front()));
        }
        if (const int number = FindIndex(m_parts, isMeant); number >= 0) {
            // A lone name may mean a component, so its own number is returned. With further steps
            // only its object matters.
            if (steps.size() == 1) {
                return number;
            }
            object = &m_parts[number].object;
        }
    }
    // Later steps match at any depth, so "Title" need not be a direct child of "Panel".
    for (size_t step = 1; object && step < steps.size(); ++step) {
        object = FindBelow(*object, steps[step]);
    }
    if (!object) {
        throw ContentException(place, Format("There is no object \"{0}\"", path));
    }
    return NumberOf(PartsOf(*object).front());
}

// Writes only the fields that were given something, in the order in which the class lists them.
void Linker::WritePart(const Part& part) {
    Document& values = At(part.outline.type && !part.outline.isElement ? part.outline.place : part.object.place);
    values.BeginObject();
    for (const FieldInfo& field : part.type.Fields()) {
        if (const auto value = part.values.find(field.name); value != part.values.end() && value->second.setting) {
            values.Key(field.name);
            WriteValue(part, field, value->second);
        }
    }
    values.End();
}

void Linker::WriteValue(const Part& part, const FieldInfo& field, const Value& value) {
    const OutlineSetting& setting = *value.setting;
    // Names in a value are resolved from the scope of the setting, which can differ from the scope
    // of the part that receives it.
    const Site site{part.object, *setting.scope};
    if (setting.element) {
        WriteElement(*setting.element, field.shape, site);
    } else if (value.bound.empty()) {
        WriteText(setting.value, field.shape, site, setting.place);
    } else if (Document& values = At(setting.place); field.shape->isNull) {
        values.Integer(value.bound.front());
    } else {
        values.BeginArray();
        for (const int number : value.bound) {
            values.Integer(number);
        }
        values.End();
    }
}

// The order of the cases matters: calls may contain brackets or "@" themselves, and a list of
// references has to be split before its items are read as paths.
void Linker::WriteText(std::string_view text, Ptr<const Shape> shape, Site site, const SourcePlace& place) {
    Document& values = At(place);
    if (shape && shape->type == typeid(Calls)) {
        WriteCalls(text, site, place);
    } else if (shape && !IsText(*shape) && text.starts_with('[') && text.ends_with(']')) {
        const std::string_view items = Trim(text.substr(1, text.size() - 2));
        values.BeginArray();
        // "[a, b]" writes two items, and "[]" writes an empty array. Items are split at plain
        // commas, so lists cannot nest here.
        for (const std::string_view item : items.empty() ? std::vector<std::string_view>() : Split(items, ',')) {
            WriteText(Trim(item), shape, site, place);
        }
        values.End();
    } else if (shape && HoldsReferences(*shape) && (text.empty() || text.starts_with('@'))) {
        std::optional<int> number;
        if (!text.empty()) {
            // If the path fails, the problem is recorded and null is written, which keeps the
            // document complete so that linking can go on to find further problems.
            Collecting(m_problems, [&] { number = FindNamed(text, site, place); });
        }
        number ? values.Integer(*number) : values.Null();
    } else {
        values.String(text);
    }
}

// Writes text, a record or a collection. The first child decides: a field makes a record, anything
// else a collection. An empty field element without attributes is an empty collection.
void Linker::WriteElement(const MarkupElement& element, Ptr<const Shape> shape, Site site) {
    const bool isCollection = element.children.empty()
                                  ? element.IsField() && element.attributes.empty() && element.text.empty()
                                  : !element.children.front().IsField();
    if (!element.text.empty()) {
        return WriteText(element.text, shape, site, element.place);
    }
    if (!isCollection) {
        return WriteRecord(element, shape ? shape->heldClass() : nullptr, site);
    }
    const bool isMap = !element.children.empty() && element.children.front().name == "Entry";
    Document& values = At(element.place);
    isMap ? values.BeginObject() : values.BeginArray();
    for (const MarkupElement& item : element.children) {
        if (isMap) {
            values.Key(item.ValueOf("key"));
        }
        // Items get the shape of the whole collection, because heldClass and WriteText work from
        // that.
        WriteElement(item, shape, site);
    }
    values.End();
}

void Linker::WriteRecord(const MarkupElement& element, Ptr<const TypeInfo> type, Site site) {
    Document& values = At(element.place);
    values.BeginObject();
    // Any other capitalized name is a class: it is written as "$type" and replaces the class that
    // the field suggested.
    if (!element.IsField() && element.name != "Item" && element.name != "Entry") {
        values.Key("$type").String(element.name);
        type = TypeInfo::Find(element.name);
    }
    // Writes the key before it returns the shape, so the value must be written straight
    // afterwards.
    const auto beginField = [&](std::string_view name) -> Ptr<const Shape> {
        values.Key(name);
        const Ptr<const FieldInfo> field = type ? type->FindField(name) : nullptr;
        return field ? field->shape : nullptr;
    };
    for (const MarkupAttribute& attribute : element.attributes) {
        // WriteElement has already used this attribute as the key of the map.
        if (element.name != "Entry" || attribute.name != "key") {
            WriteText(attribute.value, beginField(attribute.name), site, attribute.place);
        }
    }
    for (const MarkupElement& field : element.children) {
        WriteElement(field, beginField(field.name), site);
    }
    values.End();
}

void Linker::WriteCalls(std::string_view text, Site site, const SourcePlace& place) {
    Document& values = m_blueprint->m_values;
    values.BeginArray();
    for (const std::string_view call : Split(text, ';')) {
        if (Trim(call) == "none") {
            // A call without a target: it does nothing, and tells the content check that this is meant.
            values.BeginObject();
            values.End();
        } else if (!Trim(call).empty()) {
            // Each call is collected by itself, so a bad one does not hide problems in the next.
            Collecting(m_problems, [&] { WriteCall(Trim(call), site, place); });
        }
    }
    values.End();
}

// Splits "@Door.Open(fast)" into the path "@Door", the operation "Open" and the argument "fast".
void Linker::WriteCall(std::string_view text, Site site, const SourcePlace& place) {
    const size_t open = text.ends_with(')') ? text.find('(') : text.npos;
    const std::string_view argument = open == text.npos ? "" : text.substr(open + 1, text.size() - open - 2);
    const std::string_view callee = text.substr(0, open);
    // The last dot ends the path. Without one, npos + 1 wraps to 0 and the whole callee is the
    // operation.
    const size_t dot = callee.starts_with('@') ? callee.rfind('.') : callee.npos;
    const std::string_view operation = callee.substr(dot + 1);

    const auto offersIt = [&](const Part& part) { return static_cast<bool>(part.type.FindOperation(operation)); };
    Ptr<Part> target;
    if (dot == callee.npos) {
        target = FindNearest(site, offersIt);
    } else if (Part& named = m_parts[FindNamed(callee.substr(0, dot), site, place)]; offersIt(named)) {
        // The named part itself goes first, then its object's other parts, so naming an object
        // reaches its components.
        target = &named;
    } else if (const int index = FindIndex(PartsOf(named.object), offersIt); index >= 0) {
        target = &PartsOf(named.object)[index];
    }
    if (!target) {
        throw ContentException(place, Format("No component here or above has an operation \"{0}\"", callee));
    }
    // An operation with an argument needs the parentheses, though "Open()" may pass an empty one.
    // An operation without accepts both "Open" and "Open()".
    if (target->type.FindOperation(operation)->takesArgument ? open == text.npos : !argument.empty()) {
        throw ContentException(place, Format("\"{0}\" has the wrong number of arguments", text));
    }

    // Nothing is written before the checks above have passed, so an exception leaves no
    // half-written object behind.
    Document& values = m_blueprint->m_values;
    values.BeginObject();
    values.Key("target").Integer(NumberOf(*target));
    values.Key("operation").String(operation);
    values.Key("argument").String(argument);
    values.End();
}

Document& Linker::At(const SourcePlace& place) {
    std::vector<SourcePlace>& places = m_blueprint->m_places;
    if (places.empty() || places.back() != place) {
        places.push_back(place);
    }
    m_blueprint->m_values.SetLine(CountOf(places));
    return m_blueprint->m_values;
}

} // namespace Velmor
