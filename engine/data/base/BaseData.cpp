/*
 * Holds the part of the registries that does not depend on the design class: ownership, checks on
 * entry, placeholders and lookup by reflected type. The templates in the header call Admit or
 * AdmitAsSingleton before they store an object, so one that is refused never reaches its registry.
 * Lookup by TypeInfo works through a blank object, whose virtual methods lead to the static
 * registry of its class.
 */
#include "engine/data/base/BaseData.h"

#include <typeindex>

#include "core/Format.h"
#include "core/Type.h"

namespace Velmor {
namespace {

/// Every object that was ever registered: a save may still point to one that has been replaced.
std::vector<Ref<const BaseData<>>> s_admitted;
// Kept apart from the registries, so a placeholder is never found as a registered object.
std::map<std::pair<std::type_index, int>, Ref<BaseData<>>> s_placeholders;

Ref<BaseData<>> Blank(const TypeInfo& type) {
    return Cast<BaseData<>>(type.Create());
}

} // namespace

void BaseData<>::Describe(Type<BaseData>& type) {
    type.Field("Id", &BaseData::Id).Field("Name", &BaseData::Name);
}

Ptr<const BaseData<>> BaseData<>::GetReflectedInstance(const TypeInfo& underlyingType, int id) {
    const Ptr<const BaseData> instance = GetReflectedInstanceOrDefault(underlyingType, id);
    return instance ? instance : Placeholder(underlyingType.CppType(), id);
}

Ptr<const BaseData<>> BaseData<>::GetReflectedInstanceOrDefault(const TypeInfo& underlyingType, int id) {
    const Ref<BaseData> blank = Blank(underlyingType);
    // A subclass reports its family's root here, which differs from its own type, and so gets null
    // even when the Id exists.
    return blank->GetUnderlyingBaseDataType() == underlyingType.CppType() ? blank->FindInRegistry(id) : nullptr;
}

const TypeInfo& BaseData<>::GetUnderlyingBaseDataType(const TypeInfo& derivedBaseDataType) {
    // The class must be one that can be created, since the answer comes from a virtual call on a
    // blank instance.
    if (!derivedBaseDataType.CanCreate() || !derivedBaseDataType.IsA(TypeOf<BaseData>())) {
        throw ArgumentOutOfRangeException(
            Format("Could not find underlying BaseDataType for {0}", derivedBaseDataType.FullName()));
    }
    return TypeInfo::Of(Blank(derivedBaseDataType)->GetUnderlyingBaseDataType());
}

void BaseData<>::ResetAll() {
    // The registries are emptied while their objects still live, because ClearInstances is called
    // on the objects themselves. Only then are the references dropped. Several objects of one
    // class clear the same registry again, which changes nothing.
    for (const Ref<const BaseData>& object : s_admitted) {
        object->ClearInstances();
    }
    s_admitted.clear();
    s_placeholders.clear();
}

std::string BaseData<>::ToString() const {
    const std::string family = SimpleName(GetUnderlyingBaseDataType());
    // An object of a subclass also shows its own class name, between the family and the Id.
    return typeid(*this) == GetUnderlyingBaseDataType() ? Format("{0}[{1}] - {2}", family, Id, Name)
                                                        : Format("{0}[{1}][{2}] - {3}", family, ClassName(), Id, Name);
}

void BaseData<>::Admit(std::string_view registryKind) const {
    if (Id == 0) {
        throw InvalidOperationException(Format("BaseData Id 0 not allowed {0} - {1}", registryKind, *this));
    }
    s_admitted.push_back(Keep(this));
}

void BaseData<>::AdmitAsSingleton(Ptr<const BaseData> current, const FailCallback& failCallback) const {
    // A current block with the same Id is not in the way: it may be replaced.
    const bool taken = current && current->Id != Id;
    // The callback runs before either exception is thrown. An Id of 0 is not thrown for here but
    // by Admit below.
    if ((Id == 0 || taken) && failCallback) {
        failCallback();
    }
    if (Id != 0 && taken) {
        throw InvalidOperationException(Format("Singleton instance already exist for {0} - [old] {1} - [new] {2}",
                                               "SingletonBaseData", current, *this));
    }
    Admit("SingletonBaseData");
}

Ptr<const BaseData<>> BaseData<>::Placeholder(const std::type_info& type, int id) {
    // The first request for a class and Id creates an empty entry, which is filled below. Later
    // requests return that same object.
    Ref<BaseData>& placeholder = s_placeholders[{type, id}];
    if (!placeholder) {
        placeholder = Blank(TypeInfo::Of(type));
        placeholder->Id = id;
        placeholder->Name = NOTFOUNDNAME;
    }
    return placeholder;
}

void BaseData<>::ThrowMissing(const std::type_info& type, int id) {
    throw ArgumentNullException(Format("Could not find baseData of type:{0} id:{1}", SimpleName(type), id));
}

} // namespace Velmor
