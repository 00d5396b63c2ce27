#pragma once

#include "client/ui/effects/AmountDisplay.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"

namespace Velmor {

class TextFormatter;

/// The HUD's energy counter, which opens the energy menu. Energy that flies to it is counted when it lands.
class MergeEnergyDisplay final : public AmountDisplay {
public:
    static void Describe(Type<MergeEnergyDisplay>& type);

    /// None in a scene without one.
    static Handle<MergeEnergyDisplay> OnHud();
    /// Keeps the HUD's counter from showing the energy that is about to be added, until FlyToHud has brought it.
    static void HoldOnHud();
    /// Flies energy to the counter's icon, and blocks input until it has landed.
    static void FlyToHud(const AssetReference& sprite, Handle<Transform> from, int amount);

    /// Shows the energy, unless it is an increase that is held back.
    void UpdateUIFromEvent();
    /// Shows the energy, and ends a temporary hold.
    void UpdateUIManually();
    /// UpdateUIManually, for when a flying reward lands. It outlives the counter safely.
    std::function<void()> ArrivalCallback();
    void OpenEnergyMenu();

    /// Where flying energy lands.
    Handle<Image> m_icon;
    /// Increases wait for UpdateUIManually, this once.
    bool m_temporaryManualAdd = false;

private:
    void OnStart() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void SetText(int amount) override;

    void UpdateUI();

    /// Given the amount, the maximum, and the colour of each.
    Handle<TextFormatter> m_amountTextFormatter;
    /// Shown while a scratch box can be opened.
    Handle<Image> m_notifIcon;
    /// Increases always wait for UpdateUIManually.
    bool m_manualAddUpdate = false;
    Color m_normalColor{1, 1, 1, 1};
    Color m_bonusColor{0, 1, 0, 1};

    float m_oldEnergy = 0;
};

} // namespace Velmor
