/*
 * Writes seeds as JSON and reads them back, guided by the field tables of the design classes.
 * Writing first puts each object into the serialiser's usual form, then copies that tree out while
 * bare references become objects with an "Id". Reading makes the same walk with the opposite
 * copier, then lets the ordinary reader fill a new object from the result. CopyMembers and
 * CopyValue call each other down the tree, and the ReferenceCopier handed along sets the
 * direction.
 */
#include "engine/data/tools/BaseDataSeed.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/base/JsonDefaultSettings.h"

namespace Velmor {
namespace {

constexpr std::string_view TypeKey = "Type";
constexpr std::string_view ObjectsKey = "SeedObjects";

/// Copies one reference from one of its two forms into the other.
using ReferenceCopier = void (*)(Node reference, Document& out);

// An Id of 7 becomes {"Id": 7}.
void WrapId(Node id, Document& out) {
    // Amounts name their resource inside their text.
    if (id.IsString()) {
        out.Copy(id);
        return;
    }
    out.BeginObject();
    out.Key("Id").Copy(id);
    out.End();
}

// Both {"Id": 7} and a bare 7 give 7, so a reference that was never wrapped can still be read.
void UnwrapId(Node reference, Document& out) {
    out.Copy(reference.IsObject() ? reference.Find("Id").value_or(reference) : reference);
}

bool IsDesignClass(const TypeInfo& type) {
    return type.IsA(TypeOf<BaseData<>>());
}

void CopyValue(Node node, const TypeInfo* held, ReferenceCopier copyReference, Document& out);

/// A member that is no field of the class is an entry of a map of them.
void CopyMembers(Node node, const TypeInfo& type, ReferenceCopier copyReference, Document& out) {
    out.BeginObject();
    for (const Node member : node.Members()) {
        if (member.Key() != "$type") {
            const Ptr<const FieldInfo> field = type.FindField(member.Key());
            // A key such as "12" matches no field, so its value is walked with the same class
            // again. A field that holds no class passes null, and its value is then copied whole.
            CopyValue(member, field ? field->shape->heldClass() : &type, copyReference, out.Key(member.Key()));
        }
    }
    out.End();
}

void CopyValue(Node node, const TypeInfo* held, ReferenceCopier copyReference, Document& out) {
    // Null is caught before the reference test; otherwise WrapId would turn it into {"Id": null}.
    if (!held || node.IsNull()) {
        out.Copy(node);
    } else if (node.IsArray()) {
        out.BeginArray();
        for (const Node element : node) {
            CopyValue(element, held, copyReference, out);
        }
        out.End();
    } else if (IsDesignClass(*held) && (!node.IsObject() || node.Find("Id"))) {
        // An object of a design class without an "Id", such as a map of references, does not come
        // here but has its members walked.
        copyReference(node, out);
    } else if (node.IsObject()) {
        CopyMembers(node, *held, copyReference, out);
    } else {
        out.Copy(node);
    }
}

// The name reads "Space.Kind, Library". The part after the comma is ignored, and the table is
// looked up by "Kind" alone.
const TypeInfo& DesignClassNamed(Node name) {
    const std::string_view fullName = Split(name.AsString(), ',').front();
    const Ptr<const TypeInfo> type = TypeInfo::Find(fullName.substr(fullName.find_last_of(".+") + 1));
    // The short name may belong to a class of another namespace, so the full name must match as
    // well.
    if (!type || type->FullName() != fullName || !IsDesignClass(*type)) {
        name.Fail("The seed's type is no design class");
    }
    return *type;
}

Ref<const BaseData<>> ReadSeedObject(Reader& reader, Node node, const TypeInfo& type) {
    Document usualForm;
    // CopyValue would not do here: the object's own "Id" would make it pass for a reference and
    // shrink it to that Id.
    CopyMembers(node, type, UnwrapId, usualForm);
    const Ref<Object> object = type.Create();
    reader.ReadRecord(usualForm.Root(), type, dynamic_cast<void*>(object.Get()));
    return Cast<BaseData<>>(object);
}

} // namespace

void BaseDataMigration::Describe(Type<BaseDataMigration>& type) {
    type.Field("baseDataVersion", &BaseDataMigration::baseDataVersion)
        .Field("baseDataSeeds", &BaseDataMigration::baseDataSeeds);
}

void BaseDataSeedJsonConverter::Write(Writer& writer, const BaseDataSeed& seed) {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    writer.BeginObject();
    writer.Key(TypeKey).String(Format("{0}, {1}", seed.Type->FullName(), settings.library));
    writer.Key(ObjectsKey).BeginArray();
    for (const Ref<const BaseData<>>& object : seed.SeedObjects) {
        Writer usualForm(settings);
        usualForm.WriteObject(*seed.Type, *object);
        CopyMembers(usualForm.Root(), object->GetType(), WrapId, writer);
    }
    writer.End();
    writer.End();
}

void BaseDataSeedJsonConverter::Read(Reader& reader, Node node, BaseDataSeed& seed) {
    const std::optional<Node> type = node.Members().Find(TypeKey);
    if (!type) {
        node.Fail("Object serialization failed.");
    }
    // Assigning a fresh seed also empties any earlier list of objects. A missing list then leaves
    // the seed without objects.
    seed = {&DesignClassNamed(*type)};
    if (const std::optional<Node> objects = node.Find(ObjectsKey)) {
        for (const Node object : objects->Elements()) {
            seed.SeedObjects.push_back(ReadSeedObject(reader, object, *seed.Type));
        }
    }
}

std::vector<BaseDataSeed> BaseDataSeedJsonConverter::ReadAs(Reader& reader, Node node,
                                                            const std::type_info& objectType) {
    if (objectType == typeid(BaseDataSeed)) {
        return {reader.Read<BaseDataSeed>(node)};
    }
    if (objectType != typeid(std::vector<BaseDataSeed>)) {
        node.Fail("Tried to deserialize incompatible class " + SimpleName(objectType) + ".");
    }
    return reader.Read<std::vector<BaseDataSeed>>(node);
}

} // namespace Velmor
