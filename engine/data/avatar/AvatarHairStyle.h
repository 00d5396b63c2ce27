#pragma once

#include "engine/data/avatar/AvatarPart.h"

namespace Velmor {

/// The pieces of a hair style for one kind of figure. Any may be absent.
struct HairPreset {
    static void Describe(Type<HairPreset>& type);

    Ptr<const AvatarPart> bangs;
    Ptr<const AvatarPart> extraHair;
    Ptr<const AvatarPart> mainHair;
};

/// A hair style, as humans and as animals wear it.
class AvatarHairStyle final : public BaseData<AvatarHairStyle> {
public:
    static void Describe(Type<AvatarHairStyle>& type);

    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void ClearInstances() const override;

    /// A piece that two styles share belongs to the one registered last.
    static inline BaseDataIndexedDictionary<AvatarPart, Ptr<const AvatarHairStyle>> hairPartToPresetDict;

    std::optional<HairPreset> humanHairPreset;
    std::optional<HairPreset> animalHairPreset;
    bool startUnlocked = false;
};

} // namespace Velmor
