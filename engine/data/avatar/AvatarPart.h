#pragma once

#include "core/OrderedMap.h"
#include "engine/data/avatar/AvatarTypes.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// An exchangeable piece of the avatar: a garment, a piece of hair, ears, a tail.
class AvatarPart final : public BaseData<AvatarPart> {
public:
    static void Describe(Type<AvatarPart>& type);

    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void ClearInstances() const override;

    static inline OrderedMap<AvatarPartType, std::vector<Ptr<const AvatarPart>>> CustomizationTypeIndexedAvatarParts;

    AvatarPartType partType = AvatarPartType::Undefined;
    /// `Undefined` fits every shape.
    BodyType bodyShape = BodyType::Undefined;
    std::vector<AnimalPreset> applicableAnimalPresets;
    AvatarPartUnlockType unlockType = AvatarPartUnlockType::Undefined;
    bool startUnlocked = false;
};

} // namespace Velmor
