/*
 * Carries out the steps around skin editing that need windows, the camera, tooltips or the save.
 * The caller passes its own action, and it runs at once for an owned skin or after a purchase.
 * Saving works likewise: the caller supplies both the request and the change to the save, and the
 * reply joins them. The confirmation flag belongs to the caller and is reached by reference or
 * pointer, so it must outlive the callbacks and the routine that write it.
 */
#include "client/shop/skins/ShopSkinEditing.h"

#include "client/frame/input/EventSystemController.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopControllerMB.h"
#include "client/shop/menus/ShopSkinBuyableWindow.h"
#include "client/shop/menus/ShopSkinMenu.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor::ShopSkinEditing {

void ShowSaveElements(const Handle<SceneObject>& elements, bool shown) {
    if (elements && elements->IsActiveSelf() != shown) {
        elements->SetActive(shown);
    }
}

void ShowMenuAgain(int skinId) {
    // Does nothing when there is no menu to bring back. A skin without an asset still gets the
    // menu, just no refreshed card.
    if (const Handle<ShopSkinMenu> menu = WindowManager::GetExistingWindow<ShopSkinMenu>(false)) {
        WindowManager::ShowExisting(menu, false);
        if (const Ptr<const Ptr<const IShopSkinScriptable>> skin = IShopSkinScriptable::Instances.TryGetValue(skinId)) {
            menu->RefreshSpecificItem(*skin);
        }
    }
}

void MoveCameraToSelector(Vector3 position, float tilt) {
    if (TargetCamera::Instance()) {
        TargetCamera::Instance()->MoveToTarget(position, {.saveCurrentValues = true,
                                                          .waitUntilCanMove = true,
                                                          .tilt = tilt,
                                                          .stayAtCurrentYPos = true,
                                                          .enableControllerAfterMove = true,
                                                          .waitUntilCanMoveSeconds = 0.5f});
    }
}

bool ToggleShowsFurniture(const TilePlaceableControllerMB& controller) {
    const std::vector<Handle<TilePlaceableMB>>& pieces = controller.TilePlaceableMBs();
    // The first renderer of the first piece stands for all the furniture. The empty checks come
    // first because front() needs an element.
    return pieces.empty() || pieces.front()->Renderers().empty() || !pieces.front()->Renderers().front()->IsEnabled();
}

void MakeSureSkinHasBeenBought(ShopControllerMB& controller, int skinId, int defaultId, bool& prompted,
                               std::function<void()> action) {
    const Ptr<const ShopSkinData> skin = BaseData<ShopSkinData>::GetInstanceOrDefault(skinId);
    // An unknown skin, the default one and one with nothing to buy all count as owned, without
    // asking the save. The null check must stay first, since the later ones read the skin.
    const bool owned =
        !skin || skin->Id == defaultId || !skin->buyable ||
        SaveData<BuyableSaveData>::Instance().buyableContainer->NonConsumableHasBeenPurchased(skin->buyable);
    if (owned) {
        action();
        return;
    }
    WindowManager::Show<ShopSkinBuyableWindow>([self = Keep(&controller), prompted = &prompted, skin,
                                                action = std::move(action)](ShopSkinBuyableWindow& window) {
        window.Setup(skin, [self, prompted, action] {
            // The purchase may come long after this call. The flag is a pointer into the caller's
            // state, so it is written only while the controller lives.
            if (self->IsAlive()) {
                *prompted = true;
                action();
            }
        });
    });
}

Routine PromptApplyAll(Handle<Button> applyAllButton, bool* prompted) {
    *prompted = true;
    TooltipManager::PositionMessage(TooltipLocalizations::PressAgainToConfirm(),
                                    *applyAllButton->TargetGraphic()->GetRect(), Corner::TopRight,
                                    {.duration = ConfirmSeconds});
    // The flag stays set for these 2 seconds, and a press in that time counts as the second one.
    co_await Seconds(ConfirmSeconds);
    *prompted = false;
}

void SendChanges(ShopControllerMB& controller, const Handle<SceneObject>& saveElements,
                 const std::function<void(std::function<void(const BaseResponse&)>)>& send,
                 std::function<void()> applyToSave) {
    // Holds input off while the request is under way; the reply lifts this early.
    EventSystemController::StartDisableInputTimer(3);
    send([self = Keep(&controller), saveElements, applyToSave = std::move(applyToSave)](const BaseResponse&) {
        EventSystemController::ClearDisableInputTimer();
        // The save is updated even if the controller has gone by now, because the server has
        // answered. Only the elements below depend on it being alive.
        applyToSave();
        TooltipManager::GlobalMessage(TooltipLocalizations::AllSavesWereChanaged(), std::nullopt, 2, true);
        if (self->IsAlive()) {
            ShowSaveElements(saveElements, false);
        }
    });
}

} // namespace Velmor::ShopSkinEditing
