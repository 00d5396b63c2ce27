#pragma once

#include <vector>

#include "client/merge/windows/SpeedUpMB.h"
#include "engine/data/resources/Resource.h"
#include "engine/state/resources/ResourceAmount.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class CraftRecipe;
class CraftRecipeRecord;
class CraftSlot;
class CraftSlotDisplay;
class Label;
class Prompt;
class ResourceLimitContainer;
class SceneObject;
class ShopGridManagerSearchFilter;
class TilePlaceableMB;
struct StartCraftServerResponse;

/// The crafting button of the HUD, on the board and in the shop, with a display under it for every busy craft slot.
/// It starts the craft that the crafting menu picks, collects finished ones, offers gems for unfinished ones, and
/// sells the next slot.
class CraftButton final : public Component, public IGemSpeedUpMB {
public:
    static void Describe(Type<CraftButton>& type);

    /// The current scene's, or none.
    static Handle<CraftButton> Current();

    /// Opens the menu at the target that another screen has set, and forgets the target.
    void ShowCraftingMenu();
    void ShowCraftingMenuInternal(Ptr<const CraftRecipe> targetRecipe, CraftCategory targetCategory);
    void ShowUnlockCraftSlotWindow();
    void ShowInventory();
    void HideCraftingMenu();

    void CraftCallback(Ref<CraftRecipeRecord> selectedRecord);
    void OnDisplayClicked(CraftSlotDisplay& display);
    void CraftSlotWindowCallback(bool buyCraftSlot, bool isPremiumCost);
    void OnTilePlaceablePromptClicked(Prompt& prompt);

    /// None where there is no display, or it holds no slot.
    Handle<CraftSlotDisplay> GetCraftSlotDisplay(int index) const;
    const std::vector<Handle<CraftSlotDisplay>>& GetAllCraftSlotDisplays() const { return m_slotDisplayInstances; }
    /// The button that opens the crafting menu, where help and guides point.
    const Handle<Button>& ShowCraftingButton() const { return m_showCraftingButton; }
    /// Costs of crafts that were started here and whose answer is still out.
    std::vector<ResourceAmount> PredictedResourceCost() const;

    void PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) override;
    /// A craft slot is never finished for free.
    void FreeSpeedUp() override {}

    Ptr<const CraftRecipe> m_targetRecipe;
    CraftCategory m_targetCategory = CraftCategory::NONE;

private:
    void OnStart() override;

    Handle<CraftSlotDisplay> SetupDisplay(const Ref<CraftSlot>& craftSlot);
    void UpdateUI();
    struct PredictedCost {
        /// The craft that the cost belongs to.
        int ticket = 0;
        ResourceAmount cost;
    };

    // The refusals of a start, each with what it tells and where it leads.
    void LeadToWorkbench(const CraftRecipe& recipe);
    void TellMissingIngredients(const CraftRecipeRecord& record);
    void OfferNextSlot();
    void LeadToFirstContainer(CraftCategory category);

    void StartCraft(const Ref<CraftRecipeRecord>& record, bool menuExisted);
    /// Marks the slot busy and counts the craft; returns its costs, which are promised until the answer comes.
    std::vector<ResourceAmount> PredictStart(CraftRecipeRecord& record, CraftSlot& slot, int ticket);
    void ShowStart(const Ref<CraftRecipeRecord>& record, const Ref<CraftSlot>& slot, bool menuExisted);
    /// The server's outcome goes into the save even after the scene was left.
    static void ApplyStartAnswer(const StartCraftServerResponse& answer, CraftRecipeRecord& record, CraftSlot& slot,
                                 const std::vector<ResourceAmount>& costs);
    void OnStartAnswered(const CraftSlot& slot, int ticket);
    Handle<CraftSlotDisplay> DisplayOf(const CraftSlot& slot) const;
    void FlyToDisplay(const Handle<CraftSlotDisplay>& display, Ptr<const Resource> resource, Handle<Transform> start);
    void Collect(CraftSlotDisplay& display);
    void LeadToStorage(Ptr<const Resource> resource);
    void PromptOnEditOrTravel();
    /// Points at the piece of furniture, and leads on to its upgrade when the player taps it.
    void PromptOnFurniture(const Handle<TilePlaceableMB>& view);
    Routine CollectWhenFinished(Handle<CraftSlotDisplay> display);

    Handle<Button> m_showCraftingButton;
    Handle<CraftSlotDisplay> m_slotDisplayPrefab;
    Handle<Transform> m_slotDisplayParent;
    Handle<Label> m_slotsLeftText;
    Handle<Button> m_unlockCraftSlotButton;
    Handle<ShopGridManagerSearchFilter> m_shopGridSearchFilter;
    Handle<Button> m_editButton;
    AssetReferenceT<AudioClip> m_collectSound;

    std::vector<Handle<CraftSlotDisplay>> m_slotDisplayInstances;
    Ref<ResourceLimitContainer> m_resourceLimitContainer;
    std::vector<PredictedCost> m_predictedResourceCost;
    int m_lastTicket = 0;
};

} // namespace Velmor
