#pragma once

#include <concepts>
#include <functional>

#include "core/Object.h"
#include "core/serial/Document.h"

namespace Velmor {

struct FieldInfo;

/// How a V is written and read. Codecs.h has those of the standard types, of described classes and of values with a
/// text form; a type that needs another form specialises this in its own header, with
///
///     static void Write(Writer& writer, const V& value);
///     static void Read(Reader& reader, Node node, V& value);      // never called for a null node
///
/// and, where they apply, `IsNull(value)` (such a member is left out), `ToKey(value)` and `FromKey(text)` (the value as
/// the key of a map), `using Held = ...` (what it points to or collects) and
///
///     static void Copy(Copier& copier, const V& from, V& to);   // gives what Write and then Read would
///
/// which a Copier takes only from the specialisation that declares it, not from one that derives from it.
template <class V>
struct Codec;

struct SerializerSettings {
    /// The library that a "$type" names after its class.
    std::string_view library;
    /// Writes and reads shared objects that are registered elsewhere as their bare ids, where their codec allows it.
    bool sharedById = false;
    /// For content written by hand: an unknown key is an error, a "$type" is a bare class name, enumerations go by
    /// name, numbers and truth values may be given as text, and errors may quote the document.
    bool authored = false;
    /// For codecs that need more than the document, such as a way to resolve names.
    Ptr<Object> context;
    /// For authored content that names objects which are registered elsewhere: the object of that class, or of one
    /// derived from it, that has the name. Throws if there is none.
    std::function<const Object&(const std::type_info& kind, std::string_view name)> named;
};

namespace Detail {

/// For authored lists: visits the elements of an array, or the pieces of a text between its commas; "herb x3" is
/// visited as "herb" thrice.
void ForEachEntry(Node list, const std::function<void(Node)>& visit);

} // namespace Detail

/// Writes objects into a Document.
class Writer : public Document {
public:
    explicit Writer(const SerializerSettings& settings) : m_settings(settings) {}

    const SerializerSettings& Settings() const { return m_settings; }

    template <class V>
    static bool IsNull(const V& value) {
        if constexpr (requires { Codec<V>::IsNull(value); }) {
            return Codec<V>::IsNull(value);
        } else {
            return false;
        }
    }

    template <class V>
    void Write(const V& value) {
        IsNull(value) ? Null() : Codec<V>::Write(*this, value);
    }

    /// Writes nothing for a null value.
    template <class V>
    void Member(std::string_view key, const V& value) {
        if (!IsNull(value)) {
            Key(key);
            Codec<V>::Write(*this, value);
        }
    }

    void WriteRecord(const TypeInfo& type, const void* object);
    /// With a "$type" if the object's class is not the declared one, unless it is the whole document.
    void WriteObject(const TypeInfo& declared, const Object& object);

private:
    void WriteFields(const TypeInfo& type, const void* object);

    const SerializerSettings& m_settings;
};

/// Reads objects from the nodes of a Document.
class Reader {
public:
    explicit Reader(const SerializerSettings& settings) : m_settings(settings) {}

    const SerializerSettings& Settings() const { return m_settings; }

    /// A null node leaves the value as it is.
    template <class V>
    void Read(Node node, V& value) {
        try {
            if (!node.IsNull()) {
                Codec<V>::Read(*this, node, value);
            }
        } catch (...) {
            RethrowAt(node);
        }
    }

    template <class V>
    V Read(Node node) {
        V value{};
        Read(node, value);
        return value;
    }

    /// Sets the fields that the node has, and runs the class's after-read steps.
    void ReadRecord(Node node, const TypeInfo& type, void* object);
    /// A new object of the declared class, or of the one derived from it that the node's "$type" names. The result
    /// points to its `declared` part.
    std::shared_ptr<void> ReadObject(Node node, const TypeInfo& declared);

    bool ReadBool(Node node) const;
    int64_t ReadInteger(Node node, int64_t least, int64_t most) const;
    double ReadDouble(Node node) const;

    /// Turns the exception in flight into a JsonException that has the node's path, unless it is one.
    [[noreturn]] void RethrowAt(Node node) const;

private:
    const TypeInfo& ClassOf(Node node, const TypeInfo& declared) const;

    const SerializerSettings& m_settings;
};

class Copier;

/// A codec's own `Copy`, as the specialisation for V declares it: one that derives from another codec may have a form
/// of its own, so it does not inherit the other's.
template <class V>
concept CopiesDirectly = requires(Copier& copier, const V& from, V& to) {
    { Codec<V>::Copy(copier, from, to) } -> std::same_as<void>;
    requires std::same_as<typename Codec<V>::CopyingCodec, Codec<V>>;
};

/// Copies values into what writing them and reading them back would give, without the document where the codecs
/// know how. A value whose codec has no `Copy` goes through a document of its own.
class Copier {
public:
    explicit Copier(const SerializerSettings& settings) : m_reader(settings) {}

    const SerializerSettings& Settings() const { return m_reader.Settings(); }

    /// `to` is as a read would find it: a new value or a default field. A null value leaves it so.
    template <class V>
    void Copy(const V& from, V& to) {
        if (Writer::IsNull(from)) {
            return;
        }
        if constexpr (CopiesDirectly<V>) {
            Codec<V>::Copy(*this, from, to);
        } else {
            CopyThroughDocument(from, to);
        }
    }

    template <class V>
    V Copy(const V& from) {
        V to{};
        Copy(from, to);
        return to;
    }

    /// Copies the fields, and runs the class's after-read steps.
    void CopyRecord(const TypeInfo& type, const void* from, void* to);
    /// A new object of the class of `from`, pointed to at its `declared` part.
    std::shared_ptr<void> CopyObject(const TypeInfo& declared, const Object& from);
    std::shared_ptr<void> CopyObject(const TypeInfo& type, const void* from);

    /// Writes the value as an element, and reads it back.
    template <class V>
    void CopyThroughDocument(const V& from, V& to) {
        Writer writer(Settings());
        writer.BeginArray();
        Codec<V>::Write(writer, from);
        writer.End();
        m_reader.Read(*writer.Root().begin(), to);
    }

private:
    void CopyComputedField(const FieldInfo& field, const void* from, void* to);

    Reader m_reader;
};

} // namespace Velmor
