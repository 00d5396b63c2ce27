#pragma once

#include "client/ui/effects/AmountDisplay.h"
#include "platform/math/Color.h"

namespace Velmor {

class TextFormatter;

/// The HUD's count of the workers who have nothing to do.
class MergeWorkerDisplay final : public AmountDisplay {
public:
    static void Describe(Type<MergeWorkerDisplay>& type);

    /// Shows the idle workers, unless it is an increase that is held back.
    void UpdateUIFromEvent();
    void UpdateUIManually();
    void MergeWorkerInfoButtonPressed();

    Handle<Image> m_icon;

private:
    void OnStart() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void SetText(int amount) override;

    /// Given the amount, the maximum, and the colour of each.
    Handle<TextFormatter> m_amountTextFormatter;
    /// Increases wait for UpdateUIManually.
    bool m_manualAddUpdate = false;
    Color m_normalColor{1, 1, 1, 1};
    Color m_bonusColor{0, 1, 0, 1};
    Color m_missingColor{1, 0, 0, 1};

    int m_oldWorkers = 0;
};

} // namespace Velmor
