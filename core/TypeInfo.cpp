/*
 * Keeps a table of the described classes and answers questions about their names, bases, fields
 * and creation. Register only stores a describe function; the first lookup calls them all and
 * builds one index, which a class registered later no longer enters. Fields are copied down into
 * each class, while operations and after-read steps are followed up the chain of bases.
 */
#include "core/TypeInfo.h"

#include <algorithm>
#include <unordered_map>

namespace Velmor {
namespace {

/// Filled before `main`, in no particular order; the tables themselves are built when the first is looked up.
std::vector<const TypeInfo& (*)()>& Describers() {
    static std::vector<const TypeInfo& (*)()> describers;
    return describers;
}

struct Index {
    std::vector<const TypeInfo*> byName;
    std::unordered_map<const std::type_info*, const TypeInfo*> byCppType;
};

const Index& TheIndex() {
    static const Index index = [] {
        Index built;
        // A describe function must not look up a class here, since that would enter an
        // initialisation that is still running.
        for (const auto describe : Describers()) {
            const TypeInfo& type = describe();
            built.byName.push_back(&type);
            built.byCppType[&type.CppType()] = &type;
        }
        std::ranges::stable_sort(built.byName, {}, &TypeInfo::Name);
        return built;
    }();
    return index;
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& type) : m_cppType(type), m_name(SimpleName(type)), m_fullName(m_name) {}

bool TypeInfo::Register(const TypeInfo& (*describe)()) {
    Describers().push_back(describe);
    return true;
}

Ptr<const TypeInfo> TypeInfo::Find(std::string_view name) {
    const auto types = All();
    // Of several classes with one name, this finds the one registered first, because the index is
    // sorted stably.
    const auto match = std::ranges::lower_bound(types, name, std::less(), &TypeInfo::Name);
    return match != types.end() && (*match)->Name() == name ? *match : nullptr;
}

Ptr<const TypeInfo> TypeInfo::Find(const std::type_info& type) {
    const auto& types = TheIndex().byCppType;
    const auto match = types.find(&type);
    return match != types.end() ? match->second : nullptr;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    const Ptr<const TypeInfo> found = Find(type);
    if (!found) {
        throw InvalidOperationException("The class " + SimpleName(type) + " has no Describe of its own");
    }
    return *found;
}

std::span<const TypeInfo* const> TypeInfo::All() {
    return TheIndex().byName;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (m_base && m_base->IsA(other));
}

std::ptrdiff_t TypeInfo::OffsetOf(const TypeInfo& ancestor) const {
    // The ancestor must be this class or one of its bases. With a base at 16 whose own base lies
    // at 8 within it, the result is 24.
    return this == &ancestor ? 0 : m_baseOffset + m_base->OffsetOf(ancestor);
}

Ptr<const FieldInfo> TypeInfo::FindField(std::string_view name) const {
    const auto match = std::ranges::find(m_fields, name, &FieldInfo::name);
    return match != m_fields.end() ? &*match : nullptr;
}

Ptr<const OperationInfo> TypeInfo::FindOperation(std::string_view name) const {
    const auto match = std::ranges::find(m_operations, name, &OperationInfo::name);
    if (match != m_operations.end()) {
        return &*match;
    }
    return m_base ? m_base->FindOperation(name) : nullptr;
}

// Bases go first, so a derived step finds the base part finished; each step gets the address of
// its own class's part.
void TypeInfo::RunAfterRead(void* object) const {
    if (m_base) {
        m_base->RunAfterRead(static_cast<char*>(object) + m_baseOffset);
    }
    if (m_afterRead) {
        m_afterRead(object);
    }
}

std::shared_ptr<void> TypeInfo::CreateUntyped() const {
    if (!m_create) {
        throw InvalidOperationException("Cannot create an object of the class " + m_name);
    }
    return m_create();
}

Ref<Object> TypeInfo::Create() const {
    if (!m_asObject) {
        ThrowInvalidCast(m_cppType, typeid(Object));
    }
    const std::shared_ptr<void> object = CreateUntyped();
    // Shares ownership with the untyped pointer but points to the Object part, which may lie
    // elsewhere than the start.
    return Ref<Object>(std::shared_ptr<Object>(object, m_asObject(object.get())));
}

// Call this before adding own fields, so that inherited ones stay in front and AddField can
// replace them. The base must be complete, as its fields are copied now.
void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    m_base = &base;
    m_baseOffset = offset;
    for (FieldInfo field : base.m_fields) {
        field.offset += offset;
        m_fields.push_back(std::move(field));
    }
}

FieldInfo& TypeInfo::AddField(std::string_view name, const Shape& shape, std::ptrdiff_t offset) {
    // A class may take over a field of its base, to keep it in another form.
    std::erase_if(m_fields, [&](const FieldInfo& field) { return field.name == name; });
    // The reference holds only until the next field is added, which may move them all.
    return m_fields.emplace_back(FieldInfo{name, &shape, offset});
}

} // namespace Velmor
