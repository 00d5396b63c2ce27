/*
 * Writes, reads and copies described objects by walking the field table of their TypeInfo. Writer
 * puts a "$type" first where the class differs from the declared one; Reader picks the class from
 * that first member, creates the object, fills its fields and then runs the after-read steps.
 * Copier goes from object to object, and takes only computed fields through a small document. The
 * settings decide how strict or lenient reading is, above all for authored content.
 */
#include "core/serial/Codec.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Text.h"
#include "core/TypeInfo.h"
#include "core/serial/AuthoredKey.h"

namespace Velmor {
namespace {

constexpr int MaxRepeats = 999;

// "herb x3" visits "herb" three times, while "herb xl" has no number behind the mark and is
// visited whole, once. The last " x" counts, and a count outside 1 to 999 is an error.
void VisitRepeated(std::string_view entry, int line, const std::function<void(Node)>& visit) {
    const size_t mark = entry.rfind(" x");
    const std::optional<int> times = mark == entry.npos ? std::nullopt : TryParse<int>(entry.substr(mark + 2));
    if (times && (*times < 1 || *times > MaxRepeats)) {
        throw JsonException(Format("\"{0}\" repeats too often or too seldom", entry), {}, line);
    }
    Document text;
    text.SetLine(line);
    text.String(Trim(times ? entry.substr(0, mark) : entry));
    for (int i = 0; i < times.value_or(1); ++i) {
        visit(text.Root());
    }
}

constexpr std::string_view TypeKey = "$type";

/// Documents mostly keep the order of the table, so the search starts behind the field that was found last.
const FieldInfo* FindField(std::span<const FieldInfo> fields, std::string_view key, size_t& next, bool authored) {
    for (size_t tried = 0; tried < fields.size(); ++tried) {
        // After a hit at position 2 the next search starts at 3, and behind the last field it
        // wraps to 0. An unknown key costs one full round.
        next = next < fields.size() ? next : 0;
        if (const FieldInfo& field = fields[next++]; field.name == key) {
            return &field;
        }
    }
    // Tried only after every exact name has failed, so an exact name wins over an authored
    // spelling.
    const auto isSpeltSo = [&](const FieldInfo& field) { return AuthoredKey(field.name) == key; };
    const auto match = authored ? std::ranges::find_if(fields, isSpeltSo) : fields.end();
    return match != fields.end() ? &*match : nullptr;
}

} // namespace

void Writer::WriteRecord(const TypeInfo& type, const void* object) {
    BeginObject();
    WriteFields(type, object);
    End();
}

void Writer::WriteObject(const TypeInfo& declared, const Object& object) {
    const TypeInfo& type = typeid(object) == declared.CppType() ? declared : object.GetType();
    BeginObject();
    if (&type != &declared && !IsAtRoot()) {
        // The full form is the full name, a comma and the library, such as "Items.Sword, Game";
        // ClassOf takes it apart again.
        const bool bare = m_settings.authored || m_settings.library.empty();
        Key(TypeKey).String(bare ? type.Name() : (type.FullName() + ", ").append(m_settings.library));
    }
    // Field offsets count from the start of the whole object, which the cast finds even if its
    // Object part lies elsewhere.
    WriteFields(type, dynamic_cast<const void*>(&object));
    End();
}

void Writer::WriteFields(const TypeInfo& type, const void* object) {
    for (const FieldInfo& field : type.Fields()) {
        const void* value = field.In(object);
        if (field.get) {
            // The getter has to write the key itself, so it can also leave the field out.
            field.get(*this, field.name, value);
        } else if (!field.shape->isNull || !field.shape->isNull(value)) {
            Key(field.name);
            field.shape->write(*this, value);
        }
    }
}

void Reader::ReadRecord(Node node, const TypeInfo& type, void* object) {
    size_t next = 0;
    for (const Node member : node.Members()) {
        if (member.Key() == TypeKey) {
            // The object exists already, so a tag for a derived class comes too late here. ClassOf
            // looks only at the first member, hence the second test for a tag further back.
            if (&ClassOf(node, type) != &type || (*node.begin()).Key() != TypeKey) {
                member.Fail(Format("A \"$type\" must come first and suit {0}", type.Name()));
            }
        } else if (const FieldInfo* field = FindField(type.Fields(), member.Key(), next, m_settings.authored); !field) {
            // Outside authored content an unknown key is skipped.
            if (m_settings.authored) {
                member.Fail(Format("{0} has no field \"{1}\"", type.Name(), member.Key()));
            }
        } else if (!field->get) {
            field->shape->read(*this, member, field->In(object));
        } else if (field->set && !member.IsNull()) {
            field->set(*this, member, field->In(object));
        }
    }
    // Runs after all members, whatever their order; fields that the node lacks keep the values
    // they had.
    type.RunAfterRead(object);
}

std::shared_ptr<void> Reader::ReadObject(Node node, const TypeInfo& declared) {
    const TypeInfo& type = ClassOf(node.Members(), declared);
    const std::shared_ptr<void> object = type.CreateUntyped();
    ReadRecord(node, type, object.get());
    // The result owns the whole object but points to its declared part, which may lie at an
    // offset.
    return {object, static_cast<char*>(object.get()) + type.OffsetOf(declared)};
}

const TypeInfo& Reader::ClassOf(Node node, const TypeInfo& declared) const {
    if (node.begin() == node.end() || (*node.begin()).Key() != TypeKey) {
        return declared;
    }
    const Node tag = *node.begin();
    const std::string_view text = tag.AsString();
    const size_t comma = text.find(',');
    const std::string_view fullName = text.substr(0, comma);
    const std::string_view library = comma == text.npos ? "" : Trim(text.substr(comma + 1));

    // The table knows short names only: "Items.Sword" and "Outer+Sword" both look up "Sword".
    // Without a separator, npos + 1 is 0 and the whole text is used. The namespace and library are
    // compared afterwards.
    const Ptr<const TypeInfo> type = TypeInfo::Find(fullName.substr(fullName.find_last_of(".+") + 1));
    const bool bare = m_settings.authored || m_settings.library.empty();
    const bool ours =
        type && (bare ? text == type->Name() : fullName == type->FullName() && library == m_settings.library);
    if (!ours || !type->IsA(declared)) {
        tag.Fail(Format("{0} is not a kind of {1}", m_settings.authored ? text : "The \"$type\"", declared.Name()));
    }
    return *type;
}

bool Reader::ReadBool(Node node) const {
    if (m_settings.authored && node.IsString() && (node.AsString() == "true" || node.AsString() == "false")) {
        return node.AsString() == "true";
    }
    return node.AsBool();
}

int64_t Reader::ReadInteger(Node node, int64_t least, int64_t most) const {
    const int64_t number = m_settings.authored && node.IsString() ? Parse<int64_t>(node.AsString()) : node.AsInteger();
    // Both bounds are inclusive. Checking here, in 64 bits, lets a caller narrow the result: with
    // -128 to 127, 200 fails instead of wrapping.
    if (number < least || number > most) {
        node.Fail("The number is out of range");
    }
    return number;
}

double Reader::ReadDouble(Node node) const {
    if (node.IsString()) {
        // JSON has no number for these three.
        const std::string_view text = node.AsString();
        if (m_settings.authored || text == "NaN" || text == "Infinity" || text == "-Infinity") {
            return Parse<double>(text);
        }
    }
    return node.AsDouble();
}

// Both addresses must be of objects of exactly this class, since the same offsets are applied to
// each.
void Copier::CopyRecord(const TypeInfo& type, const void* from, void* to) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.get) {
            CopyComputedField(field, from, to);
        } else {
            field.shape->copy(*this, field.In(from), field.In(to));
        }
    }
    type.RunAfterRead(to);
}

std::shared_ptr<void> Copier::CopyObject(const TypeInfo& declared, const Object& from) {
    const TypeInfo& type = typeid(from) == declared.CppType() ? declared : from.GetType();
    const std::shared_ptr<void> object = CopyObject(type, dynamic_cast<const void*>(&from));
    return {object, static_cast<char*>(object.get()) + type.OffsetOf(declared)};
}

std::shared_ptr<void> Copier::CopyObject(const TypeInfo& type, const void* from) {
    const std::shared_ptr<void> object = type.CreateUntyped();
    CopyRecord(type, from, object.get());
    return object;
}

void Copier::CopyComputedField(const FieldInfo& field, const void* from, void* to) {
    // A field that is only written has nothing to set in the copy.
    if (!field.set) {
        return;
    }
    Writer writer(Settings());
    writer.BeginObject();
    field.get(writer, field.name, field.In(from));
    writer.End();
    // The getter may have written no member at all; nulls are skipped as in ReadRecord.
    for (const Node member : writer.Root().Members()) {
        if (!member.IsNull()) {
            field.set(m_reader, member, field.In(to));
        }
    }
}

// Call this only from a catch block, as a bare throw without a current exception ends the program.
// In nested reads the innermost node gives the path, because outer calls pass a JsonException on
// unchanged.
void Reader::RethrowAt(Node node) const {
    try {
        throw;
    } catch (const JsonException&) {
        throw;
    } catch (const FormatException& error) {
        // Its message may quote the text, which can be a secret.
        node.Fail(m_settings.authored ? error.what() : "The text is not in the expected form");
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

// The text "herb x2, salt" visits "herb", "herb" and "salt", and an empty text visits nothing.
// Inside an array a comma does not split an element, but a repeat count still applies.
void Detail::ForEachEntry(Node list, const std::function<void(Node)>& visit) {
    if (!list.IsString()) {
        for (const Node element : list.Elements()) {
            element.IsString() ? VisitRepeated(element.AsString(), element.Line(), visit) : visit(element);
        }
    } else if (!list.AsString().empty()) {
        for (const std::string_view piece : Split(list.AsString(), ',')) {
            VisitRepeated(Trim(piece), list.Line(), visit);
        }
    }
}

} // namespace Velmor
