#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace Velmor {

class Copier;
class Node;
class Reader;
class Writer;

/// What can be done with a value of some C++ type without knowing the type.
struct Shape {
    const std::type_info& type;
    void (*write)(Writer& writer, const void* value);
    void (*read)(Reader& reader, Node node, void* value);
    /// Into a value that is as a read would find it.
    void (*copy)(Copier& copier, const void* from, void* to);
    /// Null for a type that cannot be null.
    bool (*isNull)(const void* value);
    /// The described class that the value is, points to or is a collection of; null if there is none.
    const TypeInfo* (*heldClass)();
};

struct FieldInfo {
    std::string_view name;
    const Shape* shape = nullptr;
    /// From the start of the object. For a computed field, where the class that declares it starts.
    std::ptrdiff_t offset = 0;
    /// Whether authored content may leave this reference unbound.
    bool optional = false;
    /// The key by which authored content gives it, where that is not its name.
    std::string_view authoredKey;
    /// For an Id or a list of Ids: the class of the objects that they stand for, which authored content gives by name.
    const std::type_info* idsOf = nullptr;
    /// Of an asset: read from the value that authored content gives the field of its design object with the same key,
    /// which is the one checked for being given.
    bool refers = false;
    /// For an Id that is named as one and stands for no object that authored content names: it is left to code.
    bool leftToCode = false;

    // A computed field has these in place of a member. One that is only written has no `set`.
    std::function<void(Writer& writer, std::string_view name, const void* object)> get;
    std::function<void(Reader& reader, Node node, void* object)> set;

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }
};

/// A member function that data can name, as a template does for a button.
struct OperationInfo {
    std::string_view name;
    bool takesArgument = false;
    /// The argument is authored text, read as the parameter's type.
    std::function<void(Object& object, std::string_view argument)> invoke;
};

/// A class at run time: its name, base, fields and operations, as its `Describe` lists them. An `object` here is the
/// address of an object of exactly this class.
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // Every class that has a `Describe` is known here, without being listed anywhere.
    static Ptr<const TypeInfo> Find(std::string_view name);
    static Ptr<const TypeInfo> Find(const std::type_info& type);
    static const TypeInfo& Of(const std::type_info& type);
    /// Ordered by name.
    static std::span<const TypeInfo* const> All();

    /// Without namespaces; a nested class's name is its own alone.
    const std::string& Name() const { return m_name; }
    /// The name with the namespace that saves and servers know the class by.
    const std::string& FullName() const { return m_fullName; }
    const std::type_info& CppType() const { return m_cppType; }
    Ptr<const TypeInfo> BaseType() const { return m_base; }
    /// Whether this is that class or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// Where the part of an object lies that is an `ancestor`.
    std::ptrdiff_t OffsetOf(const TypeInfo& ancestor) const;

    /// Inherited ones first.
    std::span<const FieldInfo> Fields() const { return m_fields; }
    Ptr<const FieldInfo> FindField(std::string_view name) const;
    Ptr<const OperationInfo> FindOperation(std::string_view name) const;
    void RunAfterRead(void* object) const;

    bool CanCreate() const { return m_create != nullptr; }
    /// A new object of a class derived from Object. Throws if the class is abstract.
    Ref<Object> Create() const;
    std::shared_ptr<void> CreateUntyped() const;

protected:
    explicit TypeInfo(const std::type_info& type);
    ~TypeInfo() = default;

    static bool Register(const TypeInfo& (*describe)());
    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);
    FieldInfo& AddField(std::string_view name, const Shape& shape, std::ptrdiff_t offset);

    const std::type_info& m_cppType;
    std::string m_name;
    std::string m_fullName;
    Ptr<const TypeInfo> m_base;
    std::ptrdiff_t m_baseOffset = 0;
    std::vector<FieldInfo> m_fields;
    std::vector<OperationInfo> m_operations;
    std::function<void(void* object)> m_afterRead;
    std::shared_ptr<void> (*m_create)() = nullptr;
    Object* (*m_asObject)(void* object) = nullptr;
};

} // namespace Velmor
