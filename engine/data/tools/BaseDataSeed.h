#pragma once

#include <vector>

#include "core/TypeInfo.h"
#include "engine/data/base/LiveData.h"

namespace Velmor {

/// The design objects of one class, written whole, as a server's database is filled from them.
struct BaseDataSeed {
    std::string ToString() const { return "Seed type: " + Type->FullName(); }

    Ptr<const TypeInfo> Type;
    std::vector<Ref<const BaseData<>>> SeedObjects;
};

/// All the seeds of one version of the design data.
struct BaseDataMigration {
    static void Describe(Type<BaseDataMigration>& type);

    int baseDataVersion = 0;
    std::vector<BaseDataSeed> baseDataSeeds;
};

/// Within a seed, a reference to another design object is an object that holds only its "Id". The objects that are read
/// are not registered.
struct BaseDataSeedJsonConverter {
    /// Whether the class is the root of a family with a registry.
    template <class T>
    static constexpr bool IsBaseData() {
        return std::derived_from<T, BaseData<T>> && !std::derived_from<T, ILiveData>;
    }

    static void Write(Writer& writer, const BaseDataSeed& seed);
    static void Read(Reader& reader, Node node, BaseDataSeed& seed);
    /// For a caller that knows the wanted type only at run time: a seed or a list of them.
    static std::vector<BaseDataSeed> ReadAs(Reader& reader, Node node, const std::type_info& objectType);
};

template <>
struct Codec<BaseDataSeed> : BaseDataSeedJsonConverter {};

} // namespace Velmor
