/*
 * Registers avatar parts and also groups them by partType. The base class goes first because it
 * throws for Id 0, which keeps a rejected part out of the groups.
 */
#include "engine/data/avatar/AvatarPart.h"

#include "core/Type.h"

namespace Velmor {

void AvatarPart::Describe(Type<AvatarPart>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.AvatarCustomization")
        .Field("partType", &AvatarPart::partType)
        .Field("bodyShape", &AvatarPart::bodyShape)
        .Field("applicableAnimalPresets", &AvatarPart::applicableAnimalPresets)
        .Field("unlockType", &AvatarPart::unlockType)
        .Field("startUnlocked", &AvatarPart::startUnlocked);
}

void AvatarPart::AddToBaseData(const FailCallback& failCallback) const {
    BaseData::AddToBaseData(failCallback);
    // Parts of one type stay in the order in which they were registered.
    CustomizationTypeIndexedAvatarParts[partType].push_back(this);
}

void AvatarPart::ClearInstances() const {
    BaseData::ClearInstances();
    CustomizationTypeIndexedAvatarParts.clear();
}

} // namespace Velmor
