#pragma once

#include "client/designdata/buyables/BuyableScriptable.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/buyables/AvatarCustomizationBuyable.h"

namespace Velmor {

class AvatarSwatchScriptable;

class AvatarPartScriptable final : public ScriptableOf<AvatarPart, AvatarPartScriptable> {
public:
    static void Describe(Type<AvatarPartScriptable>& type);

    TemplateReference m_mesh;
    SpriteReference m_menuSprite;
    Ptr<const AvatarSwatchScriptable> m_defaultSwatch;
};

struct HairPresetScriptable {
    static void Describe(Type<HairPresetScriptable>& type);

    Ptr<const AvatarPartScriptable> m_bangs;
    Ptr<const AvatarPartScriptable> m_extraHair;
    Ptr<const AvatarPartScriptable> m_mainHair;
};

class AvatarHairStyleScriptable final : public ScriptableOf<AvatarHairStyle, AvatarHairStyleScriptable> {
public:
    static void Describe(Type<AvatarHairStyleScriptable>& type);

    /// A part in a slot of another type is dropped, from the asset too.
    void MapScriptableReferencesToBaseData() override;

    SpriteReference m_menuSprite;
    HairPresetScriptable m_humanHairPreset;
    HairPresetScriptable m_animalHairPreset;
};

/// Sells a part, a hair style or a swatch. Only the reference that its `customizationType` calls for stays set.
class AvatarPartBuyableScriptable final
    : public BuyableScriptable<AvatarCustomizationBuyable, AvatarPartBuyableScriptable> {
public:
    static void Describe(Type<AvatarPartBuyableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    Ptr<const AvatarPartScriptable> m_avatarPart;
    Ptr<const AvatarHairStyleScriptable> m_hairStyle;
    Ptr<const AvatarSwatchScriptable> m_swatch;
};

} // namespace Velmor
