#pragma once

#include "client/ui/windows/buyables/BuyableDisplay.h"
#include "client/ui/windows/tabs/Tab.h"
#include "core/Lists.h"

namespace Velmor {

template <class TBuyable = void, class TScriptable = void>
class BuyableTab;

/// A page of a shop, with a card for each of its offers that the player may have now.
template <>
class BuyableTab<> : public Tab {
public:
    static void Describe(Type<BuyableTab>& type);

    void SetupDisplays();
    bool HasNotification() const override { return false; }

protected:
    void OnShow(bool /*firstCall*/) override { SetupDisplays(); }
    void OnHide() override {}

    std::vector<Ptr<const IBuyableScriptable>> m_buyableScriptables;
    std::vector<Ptr<const IBuyableScriptable>> m_displayed;
    std::vector<Handle<BuyableDisplay<>>> m_displayInstances;

private:
    virtual bool Admits(Ptr<const Buyable> buyable) const = 0;
    virtual void BeforePurchase(BuyableDisplay<>& display) = 0;
    virtual void AfterPurchase(BuyableDisplay<>& display) = 0;

    Handle<BuyableDisplay<>> m_displayTemplate;
    Handle<Transform> m_displayParent;
};

/// The same, for one class of buyable and its asset. A subclass describes itself with `type.Base<BuyableTab<>>()`.
template <class TBuyable, class TScriptable>
class BuyableTab : public BuyableTab<> {
public:
    using Display = BuyableDisplay<TBuyable, TScriptable>;

    std::vector<Ptr<const TScriptable>> DisplayedBuyableScriptables() const { return OfType<TScriptable>(m_displayed); }

protected:
    virtual bool CanDisplayBuyable(Ptr<const TBuyable> buyable) const = 0;
    virtual void BeforeLogicCallback(Display& display) = 0;
    virtual void AfterLogicCallback(Display& display) = 0;

private:
    bool Admits(Ptr<const Buyable> buyable) const final { return CanDisplayBuyable(Cast<TBuyable>(buyable)); }
    void BeforePurchase(BuyableDisplay<>& display) final { BeforeLogicCallback(*Cast<Display>(&display)); }
    void AfterPurchase(BuyableDisplay<>& display) final { AfterLogicCallback(*Cast<Display>(&display)); }
};

} // namespace Velmor
