/*
 * Keeps the lists of chains per character in step with the registered instances: adding, removing
 * and clearing each change the base class's register first and the lists after it.
 */
#include "engine/data/trust/StoryChainData.h"

#include "core/Type.h"
#include "engine/data/trust/TrustCharacterData.h"

namespace Velmor {

void StoryChainData::Describe(Type<StoryChainData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.TrustCharacter")
        .Field("trustCharacter", &StoryChainData::trustCharacter)
        .Field("trustCharacterLevel", &StoryChainData::trustCharacterLevel)
        .Field("subOrders", &StoryChainData::subOrders);
}

// The chain must already have its trustCharacter, whose Id chooses the list.
void StoryChainData::AddToBaseData(const FailCallback& failCallback) const {
    const int characterId = trustCharacter->Id;
    if (const Ptr<const StoryChainData> earlier = GetInstanceOrDefault(Id)) {
        // The earlier chain removes itself, because it may stand in the list of a different
        // character.
        earlier->RemoveInstance();
    }
    BaseData::AddToBaseData(failCallback);
    TrustCharacterGroupedStoryChainData[characterId].push_back(this);
}

void StoryChainData::RemoveInstance() const {
    BaseData::RemoveInstance();
    if (trustCharacter && TrustCharacterGroupedStoryChainData.contains(trustCharacter->Id)) {
        // Matching by Id drops a chain even if it is another object with the same Id.
        std::erase_if(TrustCharacterGroupedStoryChainData.At(trustCharacter->Id),
                      [this](Ptr<const StoryChainData> chain) { return chain->Id == Id; });
    }
}

void StoryChainData::ClearInstances() const {
    BaseData::ClearInstances();
    TrustCharacterGroupedStoryChainData.clear();
}

} // namespace Velmor
