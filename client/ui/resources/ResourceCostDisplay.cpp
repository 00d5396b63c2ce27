/*
 * Shows a price and keeps its colour in step with what the player holds. SetCost leads to Follow,
 * which listens to the inventory's record of that resource, or waits for one to be created. Each
 * change ends in Refresh, which compares, writes the text, colours it and tells m_changeAction.
 * The two final classes supply the wording, and one of them also recolours the outline.
 */
#include "client/ui/resources/ResourceCostDisplay.h"

#include "client/ui/resources/ResourceTexts.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void CostDisplay::Describe(Type<CostDisplay>& type) {
    type.Base<ThingDisplay>().Field("m_errorColor", &CostDisplay::m_errorColor);
}

// The cost must name a resource, as it is dereferenced untested.
void CostDisplay::SetCost(const ResourceAmount& newCost) {
    m_cost = newCost;
    ShowName(*newCost.resource);
    ShowIcon(*newCost.resource);
    Follow(ResourceSaveData::Instance().inventory->GetRecord(newCost));
}

// Drops every earlier subscription before adding new ones, so repeated calls neither double the
// refreshes nor leave the display listening to a former resource.
void CostDisplay::Follow(Ref<ResourceRecord> record) {
    Inventory::OnRecordCreated.Remove(this, &CostDisplay::OnRecordCreated);
    if (m_record) {
        m_record->OnResourceAdded.Remove(this, &CostDisplay::OnRecordChanged);
        m_record->OnResourceRemoved.Remove(this, &CostDisplay::OnRecordChanged);
    }
    m_record = std::move(record);
    if (m_record) {
        m_record->OnResourceAdded.Add(this, &CostDisplay::OnRecordChanged);
        m_record->OnResourceRemoved.Add(this, &CostDisplay::OnRecordChanged);
    } else {
        Inventory::OnRecordCreated.Add(this, &CostDisplay::OnRecordCreated);
    }
    Refresh();
}

void CostDisplay::Refresh() {
    // No record counts as zero held: a price of 8 is then out of reach, while a price of 0 can be
    // paid.
    const bool canAfford = (m_record ? m_record->GetAmount() : 0) >= m_cost.amount;
    if (m_amountText) {
        // Taken once, before the first SetColor. Read later, it could be the error colour.
        if (!m_orgColor) {
            m_orgColor = m_amountText->GetColor();
        }
        m_amountText->SetText(CostText());
        m_amountText->SetColor(canAfford ? *m_orgColor : m_errorColor);
        ShowAffordable(canAfford);
    }
    if (m_changeAction) {
        m_changeAction(canAfford);
    }
}

void CostDisplay::OnRecordCreated(ResourceRecord& record, int) {
    // The event is shared by all resources, so records of others are passed over.
    if (record.resource == m_cost.resource) {
        Follow(Keep(&record));
    }
}

void CostDisplay::OnRecordChanged(ResourceRecord&, int) {
    Refresh();
}

void ResourceCostDisplay::Describe(Type<ResourceCostDisplay>& type) {
    type.Base<CostDisplay>();
}

std::string ResourceCostDisplay::CostText() const {
    return Cost().amount <= 0 ? GeneralLocalizations::FreeCaps() : ToText(Cost().amount);
}

void ResourceCostTextDisplay::Describe(Type<ResourceCostTextDisplay>& type) {
    type.Base<CostDisplay>().Field("m_errorMaterial", &ResourceCostTextDisplay::m_errorMaterial);
}

std::string ResourceCostTextDisplay::CostText() const {
    return Cost().amount == 0 ? GeneralLocalizations::FreeCaps() : IconAndAmount(Cost().resource->Name, Cost().amount);
}

// Refresh calls this after testing m_amountText, so it is not tested again here. Without an error
// material the outline keeps its colour.
void ResourceCostTextDisplay::ShowAffordable(bool canAfford) {
    if (!m_orgMaterial) {
        m_orgMaterial = m_amountText->OutlineColor();
    }
    if (m_errorMaterial) {
        m_amountText->SetOutlineColor(canAfford ? *m_orgMaterial : *m_errorMaterial);
    }
}

} // namespace Velmor
