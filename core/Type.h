#pragma once

#include <bit>

#include "core/TypeInfo.h"
#include "core/serial/Codecs.h"

// For the .cpp that defines a `Describe`. A header needs only the declarations in Object.h.
namespace Velmor {

namespace Detail {

template <class V>
const TypeInfo* HeldClass() {
    if constexpr (Described<V>) {
        return &TypeOf<V>();
    } else if constexpr (requires { typename Codec<V>::Held; }) {
        return HeldClass<typename Codec<V>::Held>();
    } else {
        return nullptr;
    }
}

template <class V>
constexpr auto NullTest() -> bool (*)(const void*) {
    if constexpr (requires(const V& value) { Codec<V>::IsNull(value); }) {
        return [](const void* value) { return Codec<V>::IsNull(*static_cast<const V*>(value)); };
    } else {
        return nullptr;
    }
}

/// A document of one string.
Document TextDocument(std::string_view text);

} // namespace Detail

template <class V>
inline constexpr Shape ShapeOf{
    typeid(V),
    [](Writer& writer, const void* value) { Codec<V>::Write(writer, *static_cast<const V*>(value)); },
    [](Reader& reader, Node node, void* value) { reader.Read(node, *static_cast<V*>(value)); },
    [](Copier& copier, const void* from, void* to) { copier.Copy(*static_cast<const V*>(from), *static_cast<V*>(to)); },
    Detail::NullTest<V>(),
    Detail::HeldClass<V>,
};

/// The field table of T while `T::Describe` fills it. Describing a class also makes it known by its name.
template <class T>
class Type final : public TypeInfo {
public:
    /// Call it first. Takes over the base's fields and operations.
    template <class B>
    Type& Base() {
        static_assert(std::derived_from<T, B> && !std::same_as<T, B>);
        Inherit(TypeOf<B>(), Offset(static_cast<char T::*>(std::bit_cast<char B::*>(std::ptrdiff_t{0}))));
        return Self();
    }

    /// The namespace in the class's "$type".
    Type& Namespace(std::string_view name) {
        m_fullName = std::string(name) + "." + m_name;
        return Self();
    }

    template <class V, class Owner>
    Type& Field(std::string_view name, V Owner::* member) {
        static_assert(!std::is_function_v<V>, "A function is listed with Getter or Operation");
        AddField(name, ShapeOf<V>, Offset(static_cast<V T::*>(member)));
        return Self();
    }

    /// A reference that authored content may leave unbound.
    template <class V, class Owner>
    Type& OptionalField(std::string_view name, V Owner::* member) {
        Field(name, member).m_fields.back().optional = true;
        return Self();
    }

    /// Gives the field before a key of its own in authored content: `.Field("requiredMission",
    /// ...).AuthoredAs("after")`.
    Type& AuthoredAs(std::string_view key) {
        m_fields.back().authoredKey = key;
        return Self();
    }

    /// An Id, or a list of them, of objects of class `Of`, which authored content names instead.
    template <class Of, class V, class Owner>
    Type& IdsOf(std::string_view name, V Owner::* member) {
        Field(name, member).m_fields.back().idsOf = &typeid(Of);
        return Self();
    }

    /// The same, which authored content may leave out.
    template <class Of, class V, class Owner>
    Type& OptionalIdsOf(std::string_view name, V Owner::* member) {
        IdsOf<Of>(name, member).m_fields.back().optional = true;
        return Self();
    }

    /// An Id, named as one, that code fills in and authored content does not give.
    Type& LeftToCode() {
        m_fields.back().leftToCode = true;
        return Self();
    }

    /// A field of an asset that is read from the value given to its design object's field `key`: the asset that the
    /// design object's reference names, or the records that it keeps in another form.
    template <class V, class Owner>
    Type& Refers(std::string_view key, V Owner::* member) {
        Field(key, member).m_fields.back().refers = true;
        return Self();
    }

    /// Written as the result of `get(object)`, and skipped when read.
    template <class Get>
    Type& Getter(std::string_view name, Get get) {
        AddField(name, ShapeOf<ResultOf<Get>>, 0).get = [get](Writer& writer, std::string_view key,
                                                              const void* object) {
            writer.Member(key, std::invoke(get, *static_cast<const T*>(object)));
        };
        return Self();
    }

    /// Written as the result of `get(object)`, and read into `set`: a member, or a function of object and value.
    template <class Get, class Set>
    Type& Property(std::string_view name, Get get, Set set) {
        Getter(name, get).m_fields.back().set = [set](Reader& reader, Node node, void* object) {
            if constexpr (std::is_member_object_pointer_v<Set>) {
                reader.Read(node, static_cast<T*>(object)->*set);
            } else {
                std::invoke(set, *static_cast<T*>(object), reader.Read<ResultOf<Get>>(node));
            }
        };
        return Self();
    }

    /// Runs on an object once its fields have been read, after the base's step.
    template <class Step>
    Type& AfterRead(Step step) {
        m_afterRead = [step](void* object) { std::invoke(step, *static_cast<T*>(object)); };
        return Self();
    }

    template <class Result, class Owner>
    Type& Operation(std::string_view name, Result (Owner::*operation)()) {
        m_operations.push_back(
            {name, false, [operation](Object& object, std::string_view) { (Cast<T>(&object).Get()->*operation)(); }});
        return Self();
    }

    template <class Result, class Owner, class Argument>
    Type& Operation(std::string_view name, Result (Owner::*operation)(Argument)) {
        m_operations.push_back({name, true, [operation](Object& object, std::string_view text) {
                                    const SerializerSettings settings{.authored = true};
                                    const Document argument = Detail::TextDocument(text);
                                    (Cast<T>(&object).Get()->*operation)(
                                        Reader(settings).Read<std::remove_cvref_t<Argument>>(argument.Root()));
                                }});
        return Self();
    }

private:
    template <class>
    friend const TypeInfo& TypeOf();

    template <class Get>
    using ResultOf = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;

    Type() : TypeInfo(typeid(T)) {
        if constexpr (std::is_default_constructible_v<T>) {
            m_create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        if constexpr (std::derived_from<T, Object>) {
            m_asObject = [](void* object) -> Object* { return static_cast<T*>(object); };
        }
        T::Describe(Self());
    }

    /// Naming `s_registered` is what has the compiler initialise it, before `main`.
    Type& Self() {
        static_cast<void>(&s_registered);
        return *this;
    }

    /// In the Itanium ABI, which all our targets follow, a pointer to a data member is the member's offset.
    template <class V>
    static std::ptrdiff_t Offset(V T::* member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    static inline const bool s_registered = Register(TypeOf<T>);
};

template <class T>
const TypeInfo& TypeOf() {
    static_assert(Described<T>, "The class needs a Describe of its own, and its header must be included");
    static const Type<T> type;
    return type;
}

} // namespace Velmor
