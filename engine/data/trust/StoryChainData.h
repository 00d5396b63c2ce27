#pragma once

#include <vector>

#include "core/OrderedMap.h"
#include "engine/data/base/BaseData.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class TrustCharacterData;

/// The goods that a trust character asks for, once its trust is full, before it rises to the next level.
class StoryChainData final : public BaseData<StoryChainData> {
public:
    /// The chains of each character's Id, in the order of registration.
    static inline OrderedMap<int, std::vector<Ptr<const StoryChainData>>> TrustCharacterGroupedStoryChainData;

    static void Describe(Type<StoryChainData>& type);

    /// Replaces a chain with the same Id without telling the callback.
    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void RemoveInstance() const override;
    void ClearInstances() const override;

    Ptr<const TrustCharacterData> trustCharacter;
    /// The level at which the chain is told.
    int trustCharacterLevel = 0;
    std::vector<CraftedItemAmount> subOrders;
};

} // namespace Velmor
