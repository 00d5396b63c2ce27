#pragma once

#include <functional>

#include "client/designdata/buyables/BuyableScriptable.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Label;
class ResourceBuyButton;

template <class TBuyable = void, class TScriptable = void>
class BuyableDisplay;

/// The card of one offer on a BuyableTab.
template <>
class BuyableDisplay<> : public Component {
public:
    using Callback = std::function<void(BuyableDisplay&)>;

    static void Describe(Type<BuyableDisplay>& type);

    void Setup(Ptr<const IBuyableScriptable> buyableScriptable, Callback beforeLogicCallback,
               Callback afterLogicCallback);
    void SetNameText(std::string_view text) const;
    void SetDescriptionText(std::string_view text) const;

protected:
    /// Fills in the card.
    virtual void AfterSetup() = 0;
    /// Buys the offer, between the two callbacks.
    virtual void ResourceBuyButtonClicked() = 0;

    Handle<ResourceBuyButton> m_resourceBuyButton;
    Ptr<const IBuyableScriptable> m_buyableScriptable;
    Callback m_beforeLogicCallback;
    Callback m_afterLogicCallback;

private:
    Handle<Label> m_nameText;
    Handle<Label> m_descriptionText;
};

/// The same, for one class of buyable and its asset. A subclass describes itself with `type.Base<BuyableDisplay<>>()`.
template <class TBuyable, class TScriptable>
class BuyableDisplay : public BuyableDisplay<> {
public:
    Ptr<const TScriptable> BuyableScriptable() const { return Cast<TScriptable>(m_buyableScriptable); }
    Ptr<const TBuyable> Buyable() const { return Cast<TBuyable>(m_buyableScriptable->Buyable()); }
};

} // namespace Velmor
