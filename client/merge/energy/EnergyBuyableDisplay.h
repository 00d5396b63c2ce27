#pragma once

#include "core/time/DateTime.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class EnergyMenu;
class IncrementalPurchaseState;
class Label;
class MergeEnergyBuyable;
class ResourceBuyButton;

/// An offer of energy for a currency. If its price has risen, it counts down to when that falls back.
class EnergyBuyableDisplay : public Component {
public:
    static void Describe(Type<EnergyBuyableDisplay>& type);

    virtual void UpdateUI();
    void SetBuyable(Ptr<const MergeEnergyBuyable> buyable) { m_buyable = buyable; }
    /// The one that was set, or else the authored one.
    Ptr<const MergeEnergyBuyable> Buyable() const;
    bool IsAtLastPriceStep() const;
    void UpdateMenu();
    void TimerTick();
    void RemoveListeners();
    void OnBuyButtonClicked();

    /// What the menu shows or hides.
    Handle<SceneObject> m_energyBuableCard;

private:
    void OnDisable() override { RemoveListeners(); }

    /// None before the first purchase, and once the price has fallen back.
    Ref<const IncrementalPurchaseState> RunningPriceSteps() const;
    void UpdateCountdown();
    void OnPurchased(Ptr<const MergeEnergyBuyable> buyable);

    AssetReference m_energySpriteRef;
    AssetReference m_purchaseSound;
    /// The name of the offer's asset.
    std::string m_buyableScriptable;
    Handle<ResourceBuyButton> m_buyButton;
    Handle<Label> m_amountText;
    Handle<Label> m_timerText;
    /// The countdown with the words around it.
    Handle<SceneObject> m_timerLine;
    Handle<EnergyMenu> m_energyMenu;

    Ptr<const MergeEnergyBuyable> m_buyable;
    DateTime m_incrementalResetTime;
};

} // namespace Velmor
