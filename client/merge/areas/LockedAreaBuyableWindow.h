/*
 * Declares the window that sells one locked area. Setup has to supply the record before the buy
 * button is used, since the purchase is made for the stored record and not looked up from the
 * button's argument.
 */
#pragma once

#include "client/merge/areas/CloudLockManager.h"
#include "client/ui/windows/buyables/BuyableWindow.h"
#include "engine/data/buyables/BoardBuyables.h"

namespace Velmor {

class Image;

/// Sells a bonus island for gems.
class LockedAreaBuyableWindow final : public BuyableWindow<LockedAreaBuyable> {
public:
    static void Describe(Type<LockedAreaBuyableWindow>& type);

    void Setup(Ref<LockedAreaRecord> lockedAreaRecord, CloudLockManager::PurchaseCallback successPurchaseCallback);
    void SetupSample() override;

private:
    void SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                  Ptr<const Velmor::Buyable> secondaryBuyable) override;
    void PurchaseBuyableButton(Ptr<const LockedAreaBuyable> buyable) override;
    void OnDestroy() override;

    Handle<Image> m_islandPreview;
    Ref<LockedAreaRecord> m_lockedAreaRecord;
    // May be empty, as it is when the window is opened by its buyable; it is tested before it is
    // called.
    CloudLockManager::PurchaseCallback m_successPurchaseCallback;
};

} // namespace Velmor
