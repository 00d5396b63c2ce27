#pragma once

#include "client/ui/effects/AmountDisplay.h"

namespace Velmor {

class Image;
class Label;

/// The HUD's counter of haggle energy: the energy over its maximum, and a bar. An action that raises the energy may
/// hold the rise back until its flying icons have landed on the counter.
class HaggleEnergyDisplay final : public AmountDisplay {
public:
    static void Describe(Type<HaggleEnergyDisplay>& type);

    /// None in a scene without one.
    static Handle<HaggleEnergyDisplay> OnHud();
    /// Keeps the HUD's counter from showing a rise until FlyToHud has brought it.
    static void HoldOnHud();
    /// Flies haggle icons from the middle of the screen to the counter, which shows the rise when they land.
    static void FlyToHud();

    /// Shows the energy now, and ends a hold.
    void UpdateUIManually();
    void UpdateUIFromEvent(int currentHaggleEnergy, int change);

    /// Where the flying haggle icons land.
    Handle<Image> m_icon;
    /// A rise is held back until the next UpdateUIManually.
    bool m_temporaryManualAdd = false;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void SetText(int amount) override;

    void UpdateUI();
    /// Drops show at once; rises only while nothing holds them.
    bool ShowsChange(int change) const;

    Handle<Label> m_amountText;
    Handle<Image> m_fillBar;
    /// Rises always wait for UpdateUIManually.
    bool m_manualAddUpdate = false;
    int m_oldEnergy = 0;
};

} // namespace Velmor
