#pragma once

#include <optional>

#include "core/OrderedMap.h"
#include "core/TypeInfo.h"

namespace Velmor {

/// Whether all the fields of a class are serialised, or only the marked ones.
enum class MemberSerialization { OptOut, OptIn };

/// What a peer's schema says about a class. A field table carries no such marks itself.
struct SerializationMarks {
    /// Makes the class and those derived from it opt-in.
    bool dataContract = false;
    /// A mode given for this very class, which holds over a data contract.
    std::optional<MemberSerialization> jsonObject;
    std::vector<std::string_view> markedMembers;
};

struct JsonObjectContract {
    MemberSerialization memberSerialization = MemberSerialization::OptOut;
    std::vector<Ptr<const FieldInfo>> properties;
};

/// Chooses the fields to serialise, and takes all of them where only a data contract asks for fewer.
class IgnoreDataContractContractResolver {
public:
    using Marks = OrderedMap<Ptr<const TypeInfo>, SerializationMarks>;

    explicit IgnoreDataContractContractResolver(Marks marks = {}) : m_marks(std::move(marks)) {}

    /// Worked out anew each time.
    JsonObjectContract ResolveContract(const TypeInfo& type) const;

    /// The mode to use in place of the given one.
    MemberSerialization RemoveDataContractMemberSerialization(const TypeInfo& type, MemberSerialization mode) const;

private:
    bool HasDataContract(const TypeInfo& type) const;
    bool IsMarked(const TypeInfo& type, const FieldInfo& field) const;

    Marks m_marks;
};

} // namespace Velmor
