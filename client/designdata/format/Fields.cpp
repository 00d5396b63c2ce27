/*
 * Decides which fields of a design object a designer may give, under which key, and which may not
 * stay empty. Every check walks the field table of a TypeInfo, so it follows whatever the Describe
 * functions list. The checks on Ids look into nested records but stop at references to other
 * design objects, which are given by name. A failed check throws with the class and the field in
 * its text.
 */
#include "client/designdata/format/Fields.h"

#include "core/serial/AuthoredKey.h"

namespace Velmor {

Document TextAt(int line, std::string_view text) {
    Document document;
    document.SetLine(line);
    document.String(text);
    return document;
}

std::string KindName(const std::type_info& assetClass) {
    const std::string name = ReplaceAll(SimpleName(assetClass), "Scriptable", "");
    const bool isFamily = name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
    return name.substr(isFamily ? 1 : 0);
}

namespace {

bool IsUnbound(const FieldInfo& field, const void* object) {
    // A shape without isNull cannot be empty, so that pointer is tested before it is called.
    return !field.optional && !field.refers && !field.get && field.shape->isNull &&
           field.shape->isNull(field.In(object));
}

bool NamesIds(std::string_view name) {
    // Case matters here: "MissionId" counts as an Id, "Paid" does not, and a plain "Id" is exempt.
    return name != "Id" && (name.ends_with("Id") || name.ends_with("ID") || name.ends_with("Ids"));
}

} // namespace

bool CanBeAuthored(const FieldInfo& field) {
    if (NamesIds(field.name)) {
        return field.idsOf != nullptr;
    }
    const TypeInfo* held = field.shape->heldClass();
    if (!held) {
        return true;
    }
    // A held record can be given only if all its fields can, so one undeclared Id inside bars the
    // whole record.
    return held->IsA(TypeOf<BaseData<>>()) || All(held->Fields(), CanBeAuthored);
}

void RequireIdsDeclared(const TypeInfo& type) {
    for (const FieldInfo& field : type.Fields()) {
        if (NamesIds(field.name) && !field.idsOf && !field.leftToCode) {
            throw NotSupportedException(
                Format("{0}.{1} is named as an Id, which a designer cannot give as a number: declare it with IdsOf<T>, "
                       "T being the class of what it stands for, or mark it LeftToCode() if code fills it in",
                       type.Name(), field.name));
        }
        const TypeInfo* held = field.shape->heldClass();
        // Skipping a record that holds its own class keeps this from calling itself without end.
        if (held && held != &type && !held->IsA(TypeOf<BaseData<>>())) {
            RequireIdsDeclared(*held);
        }
    }
}

std::string DesignKey(const FieldInfo& field) {
    return field.authoredKey.empty() ? AuthoredKey(field.name) : std::string(field.authoredKey);
}

void RequireBoundDesign(const BaseDataScriptable& asset, const BaseData<>& design) {
    const auto isTheAssets = [&](const FieldInfo& field) {
        return Any(asset.GetType().Fields(),
                   [&](const FieldInfo& own) { return !own.refers && AuthoredKey(own.name) == DesignKey(field); });
    };
    for (const FieldInfo& field : design.GetType().Fields()) {
        // GetType describes the complete object, and the cast to void gives the start of that
        // object, as a pointer to a base might not.
        if (CanBeAuthored(field) && !isTheAssets(field) && IsUnbound(field, dynamic_cast<const void*>(&design))) {
            throw FormatException(Format("{0} needs its \"{1}\"", KindName(typeid(asset)), DesignKey(field)));
        }
    }
}

void RequireBoundFields(const TypeInfo& type, const void* object) {
    for (const FieldInfo& field : type.Fields()) {
        if (IsUnbound(field, object)) {
            throw FormatException(Format("{0} needs its \"{1}\"", KindName(type.CppType()), field.name));
        }
    }
}

} // namespace Velmor
