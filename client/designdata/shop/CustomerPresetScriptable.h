#pragma once

#include "client/designdata/BaseDataScriptable.h"
#include "engine/state/player/PlayerAvatar.h"

namespace Velmor {

class AvatarHairStyleScriptable;
class AvatarPartDecalScriptable;
class AvatarPartScriptable;
class AvatarSwatchScriptable;

/// A swatch and its patterns as the designer picks them, by asset. Each may be left out.
struct EditorSwatchSetup {
    static void Describe(Type<EditorSwatchSetup>& type);

    Ptr<const AvatarSwatchScriptable> m_baseSwatch;
    Ptr<const AvatarPartDecalScriptable> m_primaryDecal;
    Ptr<const AvatarPartDecalScriptable> m_secondaryDecal;
};

struct EditorChosenAvatarPart {
    static void Describe(Type<EditorChosenAvatarPart>& type);

    Ptr<const AvatarPartScriptable> m_avatarPart;
    EditorSwatchSetup m_chosenSwatch;
};

/// A look as the designer writes it, by asset.
struct EditorPlayerAvatar {
    static void Describe(Type<EditorPlayerAvatar>& type);

    AnimalPreset m_animalType = AnimalPreset::Undefined;
    /// At most one of each part type.
    std::vector<EditorChosenAvatarPart> m_chosenParts;
    EditorSwatchSetup m_skinSwatch;
    Ptr<const AvatarHairStyleScriptable> m_hair;
    EditorSwatchSetup m_hairSwatch;
    BodyType m_torsoType = BodyType::Undefined;
    BodyType m_legType = BodyType::Undefined;
    BodyType m_headType = BodyType::Undefined;
};

/// The look of an ordinary customer. All of them share one model, which is dressed from one of these.
class CustomerPresetScriptable final : public BaseDataScriptable {
public:
    static void Describe(Type<CustomerPresetScriptable>& type);

    /// A new record. Throws for a preset with two parts of one type.
    Ref<PlayerAvatar> ToPlayerAvatar() const;
    /// Replaces the look by the avatar's, for the design tools.
    void ApplyPlayerAvatar(const PlayerAvatar& playerAvatar);
    static SwatchSetup ApplySwatchToEngineClass(const EditorSwatchSetup& swatch);
    /// Empty for no swatch.
    static EditorSwatchSetup ApplySwatchToEditorClass(const std::optional<SwatchSetup>& swatch);

    /// The preset's number in the design tools.
    int m_identifier = 0;
    EditorPlayerAvatar m_preset;
};

} // namespace Velmor
