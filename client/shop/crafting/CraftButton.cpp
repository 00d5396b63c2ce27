/*
 * Runs the crafting corner of the HUD: it opens the crafting menu, shows a display for each busy
 * slot and sells further slots. The slots live in the save data and are reached through Slots();
 * the displays are only views of them, kept in m_slotDisplayInstances and reused once their slot
 * is empty. UpdateUI brings the views in line with the slots, so it has to run after a slot is
 * filled, emptied or added. Buying a slot waits for the server's reply before anything changes
 * locally.
 */
#include "client/shop/crafting/CraftButton.h"

#include "client/characters/inventory/InventoryMenu.h"
#include "client/frame/input/EventSystemController.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButtonShared.h"
#include "client/shop/crafting/CraftSlotDisplay.h"
#include "client/shop/crafting/CraftingMenu.h"
#include "client/shop/crafting/UnlockCraftSlotWindow.h"
#include "client/shop/furniture/ShopGridManagerSearchFilter.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace CraftButtonShared;
namespace {

// Upper limit in seconds for the input block during a purchase; the reply lifts it earlier.
constexpr float UnlockInputBlockSeconds = 5;

int EmptySlotCount() {
    return static_cast<int>(std::ranges::count_if(Slots(), [](const Ref<CraftSlot>& slot) { return slot->Empty(); }));
}

} // namespace

// Returns the saved list itself and not a copy, so a slot that the unlock logic adds to it is part
// of the save data.
std::vector<Ref<CraftSlot>>& CraftButtonShared::Slots() {
    return CraftSaveData::Instance().craftSlots;
}

// Fields and operations are registered under string names, which must stay in step with whatever
// refers to them by name. The optional ones may be left unset, so code that uses them has to
// check.
void CraftButton::Describe(Type<CraftButton>& type) {
    type.Base<Component>()
        .Field("m_showCraftingButton", &CraftButton::m_showCraftingButton)
        .Field("m_slotDisplayPrefab", &CraftButton::m_slotDisplayPrefab)
        .Field("m_slotDisplayParent", &CraftButton::m_slotDisplayParent)
        .Field("m_slotsLeftText", &CraftButton::m_slotsLeftText)
        .Field("m_unlockCraftSlotButton", &CraftButton::m_unlockCraftSlotButton)
        .OptionalField("m_shopGridSearchFilter", &CraftButton::m_shopGridSearchFilter)
        .OptionalField("m_editButton", &CraftButton::m_editButton)
        .OptionalField("m_collectSound", &CraftButton::m_collectSound)
        .Operation("ShowCraftingMenu", &CraftButton::ShowCraftingMenu)
        .Operation("ShowUnlockCraftSlotWindow", &CraftButton::ShowUnlockCraftSlotWindow)
        .Operation("ShowInventory", &CraftButton::ShowInventory);
}

// Null while there is no HUD or the HUD has no craft button, so callers must test the result.
Handle<CraftButton> CraftButton::Current() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    return hud && hud->m_craftButton ? hud->m_craftButton->Find<CraftButton>() : nullptr;
}

void CraftButton::OnStart() {
    m_resourceLimitContainer = ResourceSaveData::Instance().inventory->resourceLimitContainer;
    // A slot that is set aside stays busy and unseen: it holds nothing that could be collected.
    for (const Ref<CraftSlot>& slot : Slots()) {
        if (!slot->Empty() && !slot->Fault()) {
            SetupDisplay(slot);
        }
    }
    // SetupDisplay already refreshes, but with no busy slot it never runs, and the counter and the
    // unlock button would keep their initial look.
    UpdateUI();
}

void CraftButton::ShowCraftingMenu() {
    // The targets are taken and cleared in one step, so they steer a single opening and the next
    // one starts without a preselection.
    ShowCraftingMenuInternal(std::exchange(m_targetRecipe, nullptr),
                             std::exchange(m_targetCategory, CraftCategory::NONE));
}

void CraftButton::ShowCraftingMenuInternal(Ptr<const CraftRecipe> targetRecipe, CraftCategory targetCategory) {
    // Blocks a second menu while one is open. The hide action is what enables the button again, so
    // it must stay attached to the window.
    m_showCraftingButton->SetInteractable(false);
    // The window can outlive this button, for instance when the scene changes, so the callbacks
    // hold a handle and test it before use.
    const Handle<CraftButton> self(this);
    WindowManager::Show<CraftingMenu>(
        [self, targetRecipe, targetCategory](CraftingMenu& menu) {
            menu.Setup(
                [self](Ref<CraftRecipeRecord> record) {
                    if (self) {
                        self->CraftCallback(std::move(record));
                    }
                },
                targetRecipe, targetCategory);
        },
        {.hideAction = [self] {
            if (self) {
                self->m_showCraftingButton->SetInteractable(true);
            }
        }});
}

void CraftButton::ShowUnlockCraftSlotWindow() {
    // Looked up at the moment of opening, since an earlier purchase changes which slot comes next.
    // Null means that all are unlocked.
    const Ptr<const CraftSlotDefinition> next = UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(Slots());
    if (!next) {
        Log::Error("Cannot open UnlockCraftSlotWindow - no more slots to unlock! - CraftButton()");
        return;
    }
    const Handle<CraftButton> self(this);
    WindowManager::Show<UnlockCraftSlotWindow>([self, next](UnlockCraftSlotWindow& window) {
        window.Setup(*next, [self](bool buy, bool premium) {
            if (self) {
                self->CraftSlotWindowCallback(buy, premium);
            }
        });
    });
}

void CraftButton::ShowInventory() {
    WindowManager::Show<InventoryMenu>();
}

void CraftButton::HideCraftingMenu() {
    if (const Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(false)) {
        menu->Hide();
    }
}

// The index counts displays, not craft slots. With three displays, index 3 gives null, and index 1
// gives null as well while that display has no slot.
Handle<CraftSlotDisplay> CraftButton::GetCraftSlotDisplay(int index) const {
    if (index < 0 || index >= CountOf(m_slotDisplayInstances)) {
        return nullptr;
    }
    const Handle<CraftSlotDisplay>& display = m_slotDisplayInstances.at(index);
    return display && display->GetCraftSlot() ? display : nullptr;
}

// Takes the first display that is free or already shows this slot, and clones a new one only if
// there is none. With displays for A, none and B, slot C lands in the second; with A and B alone,
// a third is created. The slot must already be filled, because the closing UpdateUI detaches
// displays of empty slots.
Handle<CraftSlotDisplay> CraftButton::SetupDisplay(const Ref<CraftSlot>& craftSlot) {
    Handle<CraftSlotDisplay> display =
        FirstOrDefault(m_slotDisplayInstances, [&](const Handle<CraftSlotDisplay>& each) {
            return !each->GetCraftSlot() || each->GetCraftSlot() == craftSlot;
        });
    if (!display) {
        display = Clone(m_slotDisplayPrefab, m_slotDisplayParent);
        m_slotDisplayInstances.push_back(display);
    } else {
        // Moves a reused display behind the others on screen, as if it were new. Its position in
        // m_slotDisplayInstances stays the same, so the two orders can differ.
        display->GetTransform()->SetAsLastSibling();
    }
    display->Setup(craftSlot, [self = Handle(this)](CraftSlotDisplay& clicked) {
        if (self) {
            self->OnDisplayClicked(clicked);
        }
    });
    UpdateUI();
    return display;
}

// Derives everything anew from the slots, so it can be called at any time and repeatedly. With
// four slots of which three are busy the badge reads 1; with all four busy it disappears.
void CraftButton::UpdateUI() {
    const int emptySlots = EmptySlotCount();
    m_slotsLeftText->SetText(std::to_string(emptySlots));
    // A badge that counts no free slot only alarms; the purchase button beside it offers the next one.
    if (const Handle<Transform>& badge = m_slotsLeftText->GetTransform()->Parent()) {
        badge->Owner()->SetActive(emptySlots > 0);
    }
    for (const Handle<CraftSlotDisplay>& display : m_slotDisplayInstances) {
        if (!display->GetCraftSlot()) {
            continue;
        }
        // The display gives up its slot but stays in the list, where SetupDisplay finds it for the
        // next craft.
        if (display->GetCraftSlot()->Empty()) {
            display->RemoveCraftSlot();
        } else if (!display->Owner()->IsActiveSelf()) {
            display->Owner()->SetActive(true);
        }
    }
    m_unlockCraftSlotButton->Owner()->SetActive(UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(Slots()) != nullptr);
}

void CraftButton::CraftSlotWindowCallback(bool buyCraftSlot, bool isPremiumCost) {
    if (!buyCraftSlot) {
        return;
    }
    // Checked before the request goes out, so a purchase that the player cannot afford never
    // reaches the server.
    if (!UnlockCraftSlotLogic::CanUnlockNextCraftSlot(isPremiumCost, Slots(), PlayerData::Instance(),
                                                      ShopSave::Purse())) {
        return;
    }
    // Input is blocked while the reply is pending, so the player cannot spend the money or press
    // buy again after the check above.
    EventSystemController::StartDisableInputTimer(UnlockInputBlockSeconds);
    CraftValidationWrapper::UnlockNextCraftSlot(
        isPremiumCost, [self = Keep(this), isPremiumCost](const UnlockNextCraftSlotServerResponse& answer) {
            EventSystemController::ClearDisableInputTimer();
            // The payment and the new slot are applied here for the first time, using the slot
            // from the server's answer.
            UnlockCraftSlotLogic::UnlockNextCraftSlotClient(isPremiumCost, Slots(), PlayerData::Instance(),
                                                            ShopSave::Purse(), ShopSave::Missions(),
                                                            ShopSave::RewardParameters(), answer.craftSlot);
            TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseSuccess());
            if (self->IsAlive()) {
                self->UpdateUI();
            }
        });
}

} // namespace Velmor
