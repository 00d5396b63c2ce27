/*
 * Follows class tables upwards to the bases, and downwards through fields to the classes they
 * hold.
 */
#include "engine/data/tools/TypeExtensions.h"

#include "core/OrderedMap.h"

namespace Velmor {
namespace {

using TypeSet = OrderedSet<Ptr<const TypeInfo>>;

// Goes depth first. The walked set ends the recursion when classes hold each other, or themselves.
void Walk(const TypeInfo& type, const TypeInfo& matchingType, TypeSet& walked, TypeSet& found) {
    if (!walked.insert(&type).second) {
        return;
    }
    for (const FieldInfo& field : type.Fields()) {
        if (const TypeInfo* held = field.shape->heldClass()) {
            // A match is noted before its own fields are walked, so outer classes precede inner
            // ones. The entry class itself is found only if some field leads back to it.
            if (held->IsA(matchingType)) {
                found.insert(held);
            }
            Walk(*held, matchingType, walked, found);
        }
    }
}

} // namespace

std::vector<Ptr<const TypeInfo>> TypeExtensions::BaseTypesAndSelf(const TypeInfo& type) {
    std::vector<Ptr<const TypeInfo>> line;
    for (Ptr<const TypeInfo> current = &type; current; current = current->BaseType()) {
        line.push_back(current);
    }
    return line;
}

std::vector<Ptr<const TypeInfo>> TypeDeepReference::FindTypeFieldReferences(const TypeInfo& entry,
                                                                            const TypeInfo& matchingType) {
    TypeSet walked;
    TypeSet found;
    Walk(entry, matchingType, walked, found);
    return {found.begin(), found.end()};
}

} // namespace Velmor
