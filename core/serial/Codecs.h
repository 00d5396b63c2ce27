/*
 * Turns values of many types into calls on a Writer, fills them from a Node through a Reader, and
 * duplicates them through a Copier. Collections hand their elements back to the Writer, Reader or
 * Copier, so that nested types find their own Codec. Types that can be map keys add ToKey and
 * FromKey, which the codec of OrderedMap calls. Ref and optional add IsNull, which has to be asked
 * before Write or Copy, since both dereference without a test. Described classes pass TypeOf along
 * with the value.
 */
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "core/Enums.h"
#include "core/OrderedMap.h"
#include "core/Text.h"
#include "core/serial/Codec.h"

namespace Velmor {

/// A class that lists its own fields in `static void Describe(Type<T>&)`.
template <class T>
concept Described = requires { static_cast<void (*)(Type<std::remove_const_t<T>>&)>(&T::Describe); };

/// A value that is stored as its text, also as the key of a map: `ToString()` and `static V Parse(std::string_view)`.
template <class V>
concept HasTextForm = requires(const V& value, std::string_view text) {
    { value.ToString() } -> std::convertible_to<std::string>;
    { V::Parse(text) } -> std::same_as<V>;
};

template <class T>
const TypeInfo& TypeOf();

template <>
struct Codec<bool> {
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
    static void Read(Reader& reader, Node node, bool& value) { value = reader.ReadBool(node); }
    using CopyingCodec = Codec;
    static void Copy(Copier&, const bool& from, bool& to) { to = from; }
};

template <std::integral V>
struct Codec<V> {
    // Rejects uint64_t at compile time, since its largest value does not fit int64_t, while
    // uint32_t passes.
    static_assert(std::in_range<int64_t>(std::numeric_limits<V>::max()), "Documents hold signed 64-bit numbers");

    static void Write(Writer& writer, V value) { writer.Integer(value); }
    static void Read(Reader& reader, Node node, V& value) {
        value = static_cast<V>(reader.ReadInteger(node, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
    }
    static std::string ToKey(V value) { return std::to_string(value); }
    static V FromKey(std::string_view key) { return Parse<V>(key); }
    using CopyingCodec = Codec;
    static void Copy(Copier&, const V& from, V& to) { to = from; }
};

template <>
struct Codec<float> {
    static void Write(Writer& writer, float value) { writer.Float(value); }
    // Goes through double so that a number too large for float can be told from one that is
    // infinite already. 1e39 is finite as a double but turns infinite as a float, so it fails,
    // while an infinity that ReadDouble returns is kept.
    static void Read(Reader& reader, Node node, float& value) {
        const double number = reader.ReadDouble(node);
        value = static_cast<float>(number);
        if (std::isinf(value) && std::isfinite(number)) {
            node.Fail("The number is out of range");
        }
    }
    using CopyingCodec = Codec;
    static void Copy(Copier&, const float& from, float& to) { to = from; }
};

template <>
struct Codec<double> {
    static void Write(Writer& writer, double value) { writer.Double(value); }
    static void Read(Reader& reader, Node node, double& value) { value = reader.ReadDouble(node); }
    using CopyingCodec = Codec;
    static void Copy(Copier&, const double& from, double& to) { to = from; }
};

template <>
struct Codec<std::string> {
    static void Write(Writer& writer, const std::string& value) { writer.String(value); }
    static void Read(Reader&, Node node, std::string& value) { value = node.AsString(); }
    static std::string ToKey(const std::string& value) { return value; }
    static std::string FromKey(std::string_view key) { return std::string(key); }
    using CopyingCodec = Codec;
    static void Copy(Copier&, const std::string& from, std::string& to) { to = from; }
};

/// A number as a value, and a name as a key. Either is read.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using Number = std::underlying_type_t<E>;

    static void Write(Writer& writer, E value) { writer.Integer(static_cast<Number>(value)); }
    static void Read(Reader& reader, Node node, E& value) {
        if constexpr (NamedEnum<E>) {
            if (node.IsString()) {
                value = FromKey(node.AsString());
                return;
            }
        }
        // A number need not belong to an enumerator and is cast as it is, whereas a name must be
        // known to FromKey.
        value = static_cast<E>(reader.Read<Number>(node));
    }
    static std::string ToKey(E value) { return EnumName(value); }
    static E FromKey(std::string_view key) {
        const std::optional<E> value = TryParseEnum<E>(key);
        if (!value) {
            throw FormatException("\"" + std::string(key) + "\" is no " + SimpleName(typeid(E)));
        }
        return *value;
    }
    using CopyingCodec = Codec;
    static void Copy(Copier&, const E& from, E& to) { to = from; }
};

template <HasTextForm V>
struct Codec<V> {
    static void Write(Writer& writer, const V& value) { writer.String(value.ToString()); }
    static void Read(Reader&, Node node, V& value) { value = V::Parse(node.AsString()); }
    static std::string ToKey(const V& value) { return value.ToString(); }
    static V FromKey(std::string_view key) { return V::Parse(key); }
    using CopyingCodec = Codec;
    // The copy goes through text and so keeps what saving and loading would keep; state that
    // ToString leaves out is not carried over.
    static void Copy(Copier&, const V& from, V& to) { to = V::Parse(from.ToString()); }
};

// A class with both a text form and a Describe is stored as text. Without the second condition
// both specialisations would match and the choice would be ambiguous.
template <class V>
    requires Described<V> && (!HasTextForm<V>)
struct Codec<V> {
    static void Write(Writer& writer, const V& value) {
        if constexpr (std::derived_from<V, Object>) {
            writer.WriteObject(TypeOf<V>(), value);
        } else {
            writer.WriteRecord(TypeOf<V>(), &value);
        }
    }
    static void Read(Reader& reader, Node node, V& value) { reader.ReadRecord(node, TypeOf<V>(), &value); }
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const V& from, V& to) {
        if constexpr (std::derived_from<V, Object>) {
            // As Read, which takes no "$type" here.
            if (typeid(from) != typeid(V)) {
                // A value of a class derived from V goes this way, since the record copy below is
                // given the description of V alone.
                copier.CopyThroughDocument(from, to);
                return;
            }
        }
        copier.CopyRecord(TypeOf<V>(), &from, &to);
    }
};

/// The form of a Ref that holds its object whole.
template <class T>
struct WholeObjectCodec {
    using Held = std::remove_const_t<T>;

    static bool IsNull(const Ref<T>& value) { return !value; }
    static void Write(Writer& writer, const Ref<T>& value) { Codec<Held>::Write(writer, *value); }
    static void Read(Reader& reader, Node node, Ref<T>& value) {
        // The pointer from ReadObject is cast without a check, so the object behind it has to be a
        // T. A type that is not described is read as a plain value and wrapped in a new Ref.
        if constexpr (Described<Held>) {
            value = Ref<T>(std::static_pointer_cast<T>(reader.ReadObject(node, TypeOf<Held>())));
        } else {
            value = MakeRef<Held>(reader.Read<Held>(node));
        }
    }
};

template <class T>
struct Codec<Ref<T>> : WholeObjectCodec<T> {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const Ref<T>& from, Ref<T>& to) {
        using Held = std::remove_const_t<T>;
        // An Object is passed by reference and any other described record by address. What is not
        // described is copied as a value into a new Ref.
        if constexpr (std::derived_from<Held, Object> && Described<Held>) {
            to = Ref<T>(std::static_pointer_cast<T>(copier.CopyObject(TypeOf<Held>(), *from)));
        } else if constexpr (Described<Held>) {
            to = Ref<T>(std::static_pointer_cast<T>(copier.CopyObject(TypeOf<Held>(), &*from)));
        } else {
            to = MakeRef<Held>(copier.Copy<Held>(*from));
        }
    }
};

template <class V>
struct Codec<std::optional<V>> {
    using Held = V;

    // Null also when the held value is null itself: an optional that holds an empty Ref is written
    // like an empty optional, so the document cannot tell the two apart.
    static bool IsNull(const std::optional<V>& value) { return !value || Writer::IsNull(*value); }
    static void Write(Writer& writer, const std::optional<V>& value) { Codec<V>::Write(writer, *value); }
    static void Read(Reader& reader, Node node, std::optional<V>& value) {
        // The value is built by default first and then filled in place, so V needs a default
        // constructor. If the read throws, the optional is left holding that value, perhaps partly
        // filled.
        Codec<V>::Read(reader, node, value.emplace());
    }
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const std::optional<V>& from, std::optional<V>& to) {
        copier.Copy(*from, to.emplace());
    }
};

/// The form of a collection that is an array of its elements.
template <class List>
struct ArrayCodec {
    using Held = typename List::value_type;

    static void Write(Writer& writer, const List& list) {
        writer.BeginArray();
        for (const Held& element : list) {
            writer.Write(element);
        }
        writer.End();
    }
    static void Read(Reader& reader, Node node, List& list) {
        list.clear();
        // Elements throws when the node is no array, and by then the list is already empty.
        // Counting walks the elements once more, to reserve room before the first insert.
        list.reserve(node.Elements().Size());
        for (const Node element : node) {
            list.insert(list.end(), reader.Read<Held>(element));
        }
    }

protected:
    // The lists have to be two different objects, as clearing the target would otherwise empty the
    // source before the loop starts. std::array has neither clear nor reserve, so its codec copies
    // by index instead.
    static void CopyElements(Copier& copier, const List& from, List& to) {
        to.clear();
        to.reserve(from.size());
        for (const Held& element : from) {
            to.insert(to.end(), copier.Copy(element));
        }
    }
};

template <class V>
struct Codec<std::vector<V>> : ArrayCodec<std::vector<V>> {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const std::vector<V>& from, std::vector<V>& to) {
        Codec::CopyElements(copier, from, to);
    }
};

template <class V>
struct Codec<OrderedSet<V>> : ArrayCodec<OrderedSet<V>> {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const OrderedSet<V>& from, OrderedSet<V>& to) {
        Codec::CopyElements(copier, from, to);
    }
};

template <class V, size_t Size>
struct Codec<std::array<V, Size>> : ArrayCodec<std::array<V, Size>> {
    // Hides the inherited Read, which would not compile for an array of fixed size. A node of 2
    // elements for a Size of 3 fails before anything is stored, and the same test keeps the index
    // below Size.
    static void Read(Reader& reader, Node node, std::array<V, Size>& list) {
        if (node.Elements().Size() != Size) {
            node.Fail("Expected " + std::to_string(Size) + " elements");
        }
        size_t index = 0;
        for (const Node element : node) {
            reader.Read(element, list[index++]);
        }
    }
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const std::array<V, Size>& from, std::array<V, Size>& to) {
        for (size_t index = 0; index < Size; ++index) {
            copier.Copy(from[index], to[index]);
        }
    }
};

template <class Key, class V>
struct Codec<OrderedMap<Key, V>> {
    using Held = V;

    static void Write(Writer& writer, const OrderedMap<Key, V>& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(Codec<Key>::ToKey(key));
            writer.Write(value);
        }
        writer.End();
    }
    static void Read(Reader& reader, Node node, OrderedMap<Key, V>& map) {
        map.clear();
        for (const Node member : node.Members()) {
            try {
                // A repeated key overwrites the earlier entry, so {"a": 1, "a": 2} leaves 2.
                map.insert_or_assign(Codec<Key>::FromKey(member.Key()), reader.Read<V>(member));
            } catch (...) {
                // FromKey sees only the text of the key and cannot say where it stands, so
                // whatever it or the read throws is passed on together with the member.
                reader.RethrowAt(member);
            }
        }
    }
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const OrderedMap<Key, V>& from, OrderedMap<Key, V>& to) {
        to.clear();
        for (const auto& [key, value] : from) {
            // Integers and strings are copied directly. Other keys, such as enums, go through
            // their text, so the new map gets the keys that a save and load would give.
            if constexpr (std::integral<Key> || std::same_as<Key, std::string>) {
                to.insert_or_assign(key, copier.Copy(value));
            } else {
                to.insert_or_assign(Codec<Key>::FromKey(Codec<Key>::ToKey(key)), copier.Copy(value));
            }
        }
    }
};

/// An object of the members "Item1", "Item2" and so on.
template <class Tuple>
struct TupleCodec {
    // A pair of 3 and "a" becomes {"Item1": 3, "Item2": "a"}, since std::apply takes pairs as well
    // as tuples.
    static void Write(Writer& writer, const Tuple& tuple) {
        writer.BeginObject();
        EachItem(tuple, [&](const std::string& key, const auto& item) { writer.Member(key, item); });
        writer.End();
    }
    static void Read(Reader& reader, Node node, Tuple& tuple) {
        EachItem(tuple, [&](const std::string& key, auto& item) {
            // An item that the document lacks keeps the value it had before the read, and members
            // of other names are ignored.
            if (const std::optional<Node> member = node.Members().Find(key)) {
                reader.Read(*member, item);
            }
        });
    }

protected:
    static void CopyItems(Copier& copier, const Tuple& from, Tuple& to) {
        std::apply(
            [&](const auto&... fromItem) {
                // The outer apply unpacks the source and the inner one the target, so that one
                // fold can pair items of the same position.
                std::apply([&](auto&... toItem) { (copier.Copy(fromItem, toItem), ...); }, to);
            },
            from);
    }

private:
    // The fold over the comma runs from left to right, so the first item is sure to be "Item1".
    // Write and Read both number through here and therefore agree on the names.
    static void EachItem(auto& tuple, auto visit) {
        int number = 0;
        std::apply([&](auto&... item) { (visit("Item" + std::to_string(++number), item), ...); }, tuple);
    }
};

template <class A, class B>
struct Codec<std::pair<A, B>> : TupleCodec<std::pair<A, B>> {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const std::pair<A, B>& from, std::pair<A, B>& to) {
        Codec::CopyItems(copier, from, to);
    }
};

template <class... Items>
struct Codec<std::tuple<Items...>> : TupleCodec<std::tuple<Items...>> {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const std::tuple<Items...>& from, std::tuple<Items...>& to) {
        Codec::CopyItems(copier, from, to);
    }
};

} // namespace Velmor
