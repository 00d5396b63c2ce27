/*
 * Presents one purchasable area and passes the buy button on to CloudLockManager::Purchase. Setup
 * stores the record and the callback that the button uses later; the sample and the opening by
 * buyable go through it too, with an empty callback.
 */
#include "client/merge/areas/LockedAreaBuyableWindow.h"

#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "core/Lists.h"
#include "engine/save/GridSaveData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {

void LockedAreaBuyableWindow::Describe(Type<LockedAreaBuyableWindow>& type) {
    type.Base<BuyableWindow<>>().Field("m_islandPreview", &LockedAreaBuyableWindow::m_islandPreview);
}

void LockedAreaBuyableWindow::Setup(Ref<LockedAreaRecord> lockedAreaRecord,
                                    CloudLockManager::PurchaseCallback successPurchaseCallback) {
    m_lockedAreaRecord = std::move(lockedAreaRecord);
    m_successPurchaseCallback = std::move(successPurchaseCallback);
    SetBuyable(m_lockedAreaRecord->area->buyable);
    const AssetReference& picture = LockedAreaBuyableScriptable::Instances[*Buyable()]->m_islandScreenshot;
    if (picture.IsValid()) {
        ContentLoader::SetSprite(picture, m_islandPreview);
    }
}

void LockedAreaBuyableWindow::SetupSample() {
    // Takes the last locked area of the save, so the save must hold at least one.
    Setup(GridSaveData::Instance().lockedAreas.back(), {});
}

void LockedAreaBuyableWindow::SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable, Ptr<const Velmor::Buyable>) {
    const Ref<LockedAreaRecord> record = FirstOrDefault(
        GridSaveData::Instance().lockedAreas, [&](const auto& locked) { return locked->area->buyable == buyable; });
    // If no area in the save has this buyable, Setup is not run and the window's record stays as
    // it was.
    if (record) {
        Setup(record, {});
    }
}

void LockedAreaBuyableWindow::PurchaseBuyableButton(Ptr<const LockedAreaBuyable> buyable) {
    // The answer comes later, so the lambda carries its own copy of the callback and keeps a
    // reference to the window. The callback runs even if the window has gone by then; only the
    // window's own follow-up needs it alive.
    CloudLockManager::Purchase(m_lockedAreaRecord, [self = Keep(this), buyable, onBought = m_successPurchaseCallback](
                                                       const auto& record, const auto& unlocked) {
        if (onBought) {
            onBought(record, unlocked);
        }
        if (self->IsAlive()) {
            self->AfterPurchaseLogicSuccess(buyable);
        }
    });
}

void LockedAreaBuyableWindow::OnDestroy() {
    ContentLoader::ReleaseSprite(m_islandPreview);
}

} // namespace Velmor
