#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Animator;
class FreeEnergyScratchState;
class Image;
class Label;
struct FreeEnergyScratchResponse;

/// One scratch box. The server draws the energy that is under its foil.
class BonusEnergyBox final : public Component {
public:
    static void Describe(Type<BonusEnergyBox>& type);

    void UpdateButton();
    void OnButtonClicked();

private:
    /// None if no opening of this box is on record.
    Ref<const FreeEnergyScratchState> Opening() const;
    void OnPrizeDrawn(const FreeEnergyScratchResponse& answer);
    /// Scratches the foil off, and flies the prize to the HUD.
    void ClaimButton(const FreeEnergyScratchState& state);
    void ShowPrize(Ptr<const FreeEnergyScratchState> state, Color color) const;
    void ShowOpened(bool isOpened) const;

    int m_boxID = 0;
    /// Shown once the box is opened.
    Handle<SceneObject> m_fade;
    Handle<Label> m_text;
    /// Has the states "Rest" and "Reveal".
    Handle<Animator> m_animation;
    AssetReference m_energySprite;
    AssetReference m_scratchSound;
    /// The foil.
    Handle<Image> m_boxImage;
    Color m_prizeColor{1, 1, 1, 1};
    /// The prize's colour when the box was opened before the window was.
    Color m_openedColor{0.5f, 0.5f, 0.5f, 1};
};

} // namespace Velmor
