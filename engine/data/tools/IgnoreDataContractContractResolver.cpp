/*
 * Works out which fields of a class are serialised, from the marks given at construction.
 * ResolveContract finds the mode that the marks ask for, lets
 * RemoveDataContractMemberSerialization overrule it, and then gathers the fields that the final
 * mode lets through.
 */
#include "engine/data/tools/IgnoreDataContractContractResolver.h"

#include "core/Lists.h"
#include "engine/data/tools/TypeExtensions.h"

namespace Velmor {

JsonObjectContract IgnoreDataContractContractResolver::ResolveContract(const TypeInfo& type) const {
    const MemberSerialization asMarked = m_marks.GetOr(&type).jsonObject.value_or(
        HasDataContract(type) ? MemberSerialization::OptIn : MemberSerialization::OptOut);

    JsonObjectContract contract{RemoveDataContractMemberSerialization(type, asMarked)};
    for (const FieldInfo& field : type.Fields()) {
        if (contract.memberSerialization == MemberSerialization::OptOut || IsMarked(type, field)) {
            contract.properties.emplace_back(&field);
        }
    }
    return contract;
}

MemberSerialization IgnoreDataContractContractResolver::RemoveDataContractMemberSerialization(
    const TypeInfo& type, MemberSerialization mode) const {
    // A data contract alone is turned back into opt-out, while a mode given for this very class
    // stays as it is.
    return HasDataContract(type) && !m_marks.GetOr(&type).jsonObject ? MemberSerialization::OptOut : mode;
}

bool IgnoreDataContractContractResolver::HasDataContract(const TypeInfo& type) const {
    return Any(TypeExtensions::BaseTypesAndSelf(type),
               [this](Ptr<const TypeInfo> owner) { return m_marks.GetOr(owner).dataContract; });
}

// A name marked on a base class counts for the derived class too.
bool IgnoreDataContractContractResolver::IsMarked(const TypeInfo& type, const FieldInfo& field) const {
    return Any(TypeExtensions::BaseTypesAndSelf(type),
               [&](Ptr<const TypeInfo> owner) { return Contains(m_marks.GetOr(owner).markedMembers, field.name); });
}

} // namespace Velmor
