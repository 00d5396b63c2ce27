#pragma once

#include <functional>

#include "client/ui/windows/Window.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

class ResourceBuyButton;

template <class T = void>
class BuyableWindow;

/// A window that offers one buyable, and perhaps a second in its place. It must be set up for every show.
template <>
class BuyableWindow<void> : public Window {
public:
    using BoughtAction = std::function<void(Ptr<const Velmor::Buyable>)>;

    static void Describe(Type<BuyableWindow>& type);

    void SetupWithBuyable(Ptr<const Velmor::Buyable> buyable, Ptr<const Velmor::Buyable> secondaryBuyable = nullptr,
                          BoughtAction onBoughtAction = {});

protected:
    /// Casts the two to the window's own kind, and calls SetBuyable.
    virtual void SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                          Ptr<const Velmor::Buyable> secondaryBuyable) = 0;
    virtual std::string HeadlineString() const;
    virtual std::string BodyString() const;
    virtual void InternalOnShow() {}

    void OnShow() override;
    void Offer(Ptr<const Velmor::Buyable> buyable, Ptr<const Velmor::Buyable> secondaryBuyable);
    void FinishPurchase(Ptr<const Velmor::Buyable> buyable);

    Handle<ResourceBuyButton> m_resourceBuyButton;
    Handle<ResourceBuyButton> m_secondaryBuyButton;
    Handle<Label> m_descriptionText;
    Ptr<const Velmor::Buyable> m_buyable;
    Ptr<const Velmor::Buyable> m_secondaryBuyable;

private:
    virtual void Purchase(Ptr<const Velmor::Buyable> buyable) = 0;
    void SetUpButton(ResourceBuyButton& button, Ptr<const Velmor::Buyable> buyable);

    BoughtAction m_onBoughtAction;
};

/// The same, for buyables of one class. A subclass describes itself with `type.Base<BuyableWindow<>>()`.
template <class T>
class BuyableWindow : public BuyableWindow<> {
public:
    Ptr<const T> Buyable() const { return Cast<T>(m_buyable); }
    Ptr<const T> SecondaryBuyable() const { return Cast<T>(m_secondaryBuyable); }
    /// Fills in the texts and the prices.
    void SetBuyable(Ptr<const T> buyable, Ptr<const T> secondaryBuyable = nullptr) { Offer(buyable, secondaryBuyable); }

protected:
    void SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                  Ptr<const Velmor::Buyable> secondaryBuyable) override {
        SetBuyable(Cast<T>(buyable), Cast<T>(secondaryBuyable));
    }
    virtual void PurchaseBuyableButton(Ptr<const T> buyable) = 0;
    /// For the subclass to call once it has been bought: tells the opener, and closes.
    virtual void AfterPurchaseLogicSuccess(Ptr<const T> buyable) { FinishPurchase(buyable); }

private:
    void Purchase(Ptr<const Velmor::Buyable> buyable) final { PurchaseBuyableButton(Cast<T>(buyable)); }
};

} // namespace Velmor
