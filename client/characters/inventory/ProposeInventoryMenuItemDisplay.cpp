/*
 * Shows one held good at one quality with its name, selling price and the haggle energy needed to
 * propose it. SetItemInternal does the work for each item it is given: the name takes the colour
 * of the quality outline, the price comes from the good's recipe record and the cost is compared
 * with the player's energy. The labels' own colours are remembered on first use, so that a display
 * given another item can return to them.
 */
#include "client/characters/inventory/ProposeInventoryMenuItemDisplay.h"

#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Format.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/HaggleManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

/// The player's record of the recipe, or a new one at its first level for a good that came without the recipe, from
/// the refinery or as a reward.
Ref<CraftRecipeRecord> RecipeRecordOf(Ptr<const Resource> resource) {
    const CraftSaveData& crafts = CraftSaveData::Instance();
    if (Ref<CraftRecipeRecord> owned = crafts.recipeInventory->GetRecordByCraftedResource(resource)) {
        return owned;
    }
    // This record is not added to the player's recipes here; it serves only to work out a value.
    return MakeRef<CraftRecipeRecord>(CraftRecipe::GetCraftRecipeFromResourceCrafted(resource));
}

} // namespace

void ProposeInventoryMenuItemDisplay::Describe(Type<ProposeInventoryMenuItemDisplay>& type) {
    using Display = ProposeInventoryMenuItemDisplay;
    type.Base<MenuItemDisplay<>>()
        .Field("m_nameText", &Display::m_nameText)
        .Field("m_recordDisplay", &Display::m_recordDisplay)
        .Field("m_priceText", &Display::m_priceText)
        .Field("m_costText", &Display::m_costText)
        .Field("m_unaffordableColor", &Display::m_unaffordableColor);
}

std::string ProposeInventoryMenuItemDisplay::ObjectNameSuffix() const {
    // The record may be null while no item has been set, and the suffix is then empty.
    return m_item.first ? m_item.first->resource->ToString() : "";
}

int ProposeInventoryMenuItemDisplay::ProposeCost(Ptr<const Resource> resource) {
    return BaseOrder::HaggleCalculation(resource, HaggleData::instance->ProposeHaggleEnergyModifier);
}

void ProposeInventoryMenuItemDisplay::SetItemInternal(const HeldQuality& item) {
    const auto& [record, quality] = item;
    const Ptr<const Resource> resource = record->resource;
    m_nameText->SetText(LocalizationExtensions::GetLocalizedName(*resource));
    // The display is given the good before its outline is read, so that the colour belongs to this
    // item and not to the one before.
    m_recordDisplay->SetResourceWithQuality(resource, quality, record);
    const Handle<ItemQualityVisuals>& outline = m_recordDisplay->ItemQualityVisual();
    // The colour must be taken before the first SetColor. Read later, it could be the quality
    // colour of an earlier item.
    if (!m_plainNameColor) {
        m_plainNameColor = m_nameText->GetColor();
    }
    // Without an outline, or with one that is switched off, the name goes back to its plain
    // colour.
    m_nameText->SetColor(outline && outline->Owner()->IsActiveSelf() ? outline->CurrentColor() : *m_plainNameColor);

    const float value = RecipeRecordOf(resource)->GetGoldValue(quality, *CraftSaveData::Instance().recipeBuffManager);
    // The cast drops the fraction, so a value of 12.9 is shown as 12.
    m_priceText->SetText(Format("<sprite name=silver> {0}", static_cast<int>(value)));
    const int cost = ProposeCost(resource);
    m_costText->SetText(Format("<sprite name=haggleenergy> {0}", cost));
    // Energy equal to the cost is enough: 5 against a cost of 5 counts as affordable.
    const bool affordable = CustomerSaveData::Instance().haggleManager->CurrentHaggleEnergy() >= cost;
    if (!m_plainCostColor) {
        m_plainCostColor = m_costText->GetColor();
    }
    m_costText->SetColor(affordable ? *m_plainCostColor : m_unaffordableColor);
}

} // namespace Velmor
