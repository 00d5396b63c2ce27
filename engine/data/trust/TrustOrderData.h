#pragma once

#include <vector>

#include "engine/data/resources/Resource.h"

namespace Velmor {

class TrustCharacterData;

/// One kind of good that a slot of a trust order may ask for.
struct TrustSubOrderDescription {
    enum class RecipeDifficulty { Basic, Research };
    BOOST_DESCRIBE_NESTED_ENUM(RecipeDifficulty, Basic, Research)

    static void Describe(Type<TrustSubOrderDescription>& type);

    ResourceSubType craftSubcategory = ResourceSubType::None;
    RecipeDifficulty recipeDifficulty = RecipeDifficulty::Basic;
    int craftTier = 0;
    int minAmount = 0;
    int maxAmount = 0;
};

/// What a trust character may order at one trust level: three slots, each with its alternatives.
class TrustOrderData final : public BaseData<TrustOrderData> {
public:
    static constexpr int SubOrderCount = 3;

    static void Describe(Type<TrustOrderData>& type);

    /// None for an index that is no slot's.
    Ptr<const std::vector<TrustSubOrderDescription>> GetSubOrderList(int subOrderIndex) const;

    int trustLevel = 0;
    Ptr<const TrustCharacterData> trustCharacter;
    std::vector<TrustSubOrderDescription> firstSubOrderSlot;
    std::vector<TrustSubOrderDescription> secondSubOrderSlot;
    std::vector<TrustSubOrderDescription> thirdSubOrderSlot;
};

} // namespace Velmor
