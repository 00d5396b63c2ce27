/*
 * Shows how full the storage of one craft category is by switching the renderers of a model's
 * props on and off. OnStart settles the list of props, listens to the two resource events and
 * draws the first state. After that each event leads through UpdateProps to Refresh, which reads
 * the amounts anew and passes their ratio to SetFillRatio.
 */
#include "client/shop/furniture/ShopContainerFillVisualizationMB.h"

#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/assets/Authoring.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

void ShopContainerFillVisualizationMB::Describe(Type<ShopContainerFillVisualizationMB>& type) {
    type.Base<Component>()
        .Field("m_craftCategory", &ShopContainerFillVisualizationMB::m_craftCategory)
        .OptionalField("m_props", &ShopContainerFillVisualizationMB::m_props);
}

void ShopContainerFillVisualizationMB::OnStart() {
    // Props listed by the template win; the search by name runs only when there are none.
    if (m_props.empty()) {
        // A model's props are its parts named Fill1, Fill2 and so on, in the order in which they fill up.
        for (const Handle<MeshRenderer>& renderer : FindAllInChildren<MeshRenderer>(Inactive::Include)) {
            // Only the prefix is tested and the number after it is not read, so the filling order
            // is the order in which the search returns the renderers.
            if (renderer->Owner()->Name().starts_with(PropPrefix)) {
                m_props.push_back(renderer);
            }
        }
    }
    ResourceRecord::OnAnyResourceAdded.Add(this, &ShopContainerFillVisualizationMB::UpdateProps);
    ResourceRecord::OnAnyResourceRemoved.Add(this, &ShopContainerFillVisualizationMB::UpdateProps);
    m_resourceLimitContainer = SaveData<ResourceSaveData>::Instance().inventory->resourceLimitContainer;
    Refresh();
}

// The arguments can be ignored because the totals are read again: a change in another category
// just yields the same ratio.
void ShopContainerFillVisualizationMB::UpdateProps(ResourceRecord& /*resourceRecord*/, int /*amountChange*/) {
    Refresh();
}

void ShopContainerFillVisualizationMB::Refresh() {
    m_currentAmount = m_resourceLimitContainer->GetCurrentAmountCrafted(m_craftCategory);
    m_maxAmount = m_resourceLimitContainer->GetMaxAmount(m_craftCategory);
    // Both sides are cast first, since whole-number division would give 0 for any stock below the
    // maximum.
    SetFillRatio(static_cast<float>(m_currentAmount) / static_cast<float>(m_maxAmount));
}

void ShopContainerFillVisualizationMB::SetFillRatio(float fill) {
    const size_t count = m_props.size();
    for (size_t index = 0; index < count; ++index) {
        if (m_props[index]) {
            // With 4 props and 10 of 20 goods the fill is 0.5: the thresholds are 0.25, 0.5, 0.75
            // and 1, so the first two show. An empty handle is skipped but still counts in the
            // thresholds.
            m_props[index]->SetEnabled(fill >= static_cast<float>(index + 1) / static_cast<float>(count));
        }
    }
}

} // namespace Velmor
