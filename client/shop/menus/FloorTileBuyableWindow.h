#pragma once

#include "client/ui/windows/buyables/BuyableWindow.h"
#include "engine/data/buyables/ShopBuyables.h"

namespace Velmor {

class FloorTileBuyableScriptable;

/// Sells floor tiles, which pay for room modules, in two packs. It sells nothing that would take the shop past its
/// largest size.
class FloorTileBuyableWindow final : public BuyableWindow<FloorTileBuyable> {
public:
    static void Describe(Type<FloorTileBuyableWindow>& type);

    Ptr<const FloorTileBuyable> Buyable() const;
    Ptr<const FloorTileBuyable> SecondaryBuyable() const;

private:
    void SetupWithBuyableInternal(Ptr<const Velmor::Buyable>, Ptr<const Velmor::Buyable>) override {}
    void OnShow() override;
    void InternalOnShow() override;
    void PurchaseBuyableButton(Ptr<const FloorTileBuyable> buyable) override;

    Ptr<const FloorTileBuyableScriptable> m_buyableScriptable;
    Ptr<const FloorTileBuyableScriptable> m_premiumBuyableScriptable;
    Handle<Label> m_floorTileAmountText;
};

} // namespace Velmor
