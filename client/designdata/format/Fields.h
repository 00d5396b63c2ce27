#pragma once

#include "client/designdata/BaseDataScriptable.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"
#include "platform/math/MathCodecs.h"

namespace Velmor {

// For the .cpp that describes an asset class: the pieces from which the short forms of the design files are made.

/// A document of one text, to be read as if it stood on that line.
Document TextAt(int line, std::string_view text);
/// What a designer calls an asset class or a family of them: "Chest", "GridItem".
std::string KindName(const std::type_info& assetClass);

/// Whether a designer may give this field of a design object. A reference to another design object is given by name,
/// and so is an Id whose field table says what it stands for; other Ids are left to code.
bool CanBeAuthored(const FieldInfo& field);
/// Throws if a field of a design object, or of a record that it holds, is named as an Id without saying what it stands
/// for or that code fills it in.
void RequireIdsDeclared(const TypeInfo& type);
/// The key by which a designer gives a field of a design object.
std::string DesignKey(const FieldInfo& field);
/// Throws if a reference of the design object that a designer may give is empty and not listed as optional.
void RequireBoundDesign(const BaseDataScriptable& asset, const BaseData<>& design);
/// Throws if a reference is empty that the class does not list as optional.
void RequireBoundFields(const TypeInfo& type, const void* object);

/// The same as the after-read step of a record.
template <class Record>
void RequireBound(Record& record) {
    RequireBoundFields(TypeOf<Record>(), &record);
}

/// A record that may be written as the bare value of its first field.
template <class Record>
struct ShorthandCodec {
    static void Write(Writer& writer, const Record& record) { writer.WriteRecord(TypeOf<Record>(), &record); }
    static void Read(Reader& reader, Node node, Record& record) {
        if (node.IsObject()) {
            reader.ReadRecord(node, TypeOf<Record>(), &record);
            return;
        }
        const FieldInfo& first = TypeOf<Record>().Fields().front();
        first.set ? first.set(reader, node, first.In(&record)) : first.shape->read(reader, node, first.In(&record));
    }
};

} // namespace Velmor
