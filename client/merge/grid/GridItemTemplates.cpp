#include "client/merge/grid/GridItemTemplates.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void GridItemTemplates::Describe(Type<GridItemTemplates>& type) {
    type.Base<Component>()
        .OptionalField("m_gridItemUI_CollectNotif", &GridItemTemplates::m_gridItemUI_CollectNotif)
        .OptionalField("m_gridItemUI_BuildNotif", &GridItemTemplates::m_gridItemUI_BuildNotif)
        .OptionalField("m_gridItemUI_ChargeBar", &GridItemTemplates::m_gridItemUI_ChargeBar)
        .OptionalField("m_gridItemUI_CollectableAmountBar", &GridItemTemplates::m_gridItemUI_CollectableAmountBar)
        .OptionalField("m_gridItemUI_Timer", &GridItemTemplates::m_gridItemUI_Timer)
        .OptionalField("m_gridItemUI_Foundation", &GridItemTemplates::m_gridItemUI_Foundation)
        .OptionalField("m_gridItemUI_SpawnEffect", &GridItemTemplates::m_gridItemUI_SpawnEffect)
        .OptionalField("m_gridItemUI_SpawnMarker", &GridItemTemplates::m_gridItemUI_SpawnMarker)
        .OptionalField("m_gridItemUI_TapPrompt", &GridItemTemplates::m_gridItemUI_TapPrompt)
        .OptionalField("m_gridItemUI_Obstacle", &GridItemTemplates::m_gridItemUI_Obstacle)
        .OptionalField("m_gridItemUI_Farm", &GridItemTemplates::m_gridItemUI_Farm)
        .OptionalField("m_gridItemUI_TileHighlight", &GridItemTemplates::m_gridItemUI_TileHighlight)
        .OptionalField("m_gridItemUI_ObjectHiglight", &GridItemTemplates::m_gridItemUI_ObjectHiglight)
        .OptionalField("m_gridItemUI_Chest", &GridItemTemplates::m_gridItemUI_Chest)
        .OptionalField("m_gridItemUI_TileDragHighlight", &GridItemTemplates::m_gridItemUI_TileDragHighlight)
        .OptionalField("m_gridItemUI_CollectableAmountBubble", &GridItemTemplates::m_gridItemUI_CollectableAmountBubble)
        .OptionalField("m_gridItemUI_FinalHousePrompt", &GridItemTemplates::m_gridItemUI_FinalHousePrompt)
        .OptionalField("m_gridItemUI_BuildtHouse", &GridItemTemplates::m_gridItemUI_BuildtHouse)
        .OptionalField("m_gridItemUI_MansionLevelIndicator", &GridItemTemplates::m_gridItemUI_MansionLevelIndicator)
        .OptionalField("m_gridItemUI_MansionInfoButton", &GridItemTemplates::m_gridItemUI_MansionInfoButton)
        .OptionalField("m_gridItemUI_CrystalPrompt", &GridItemTemplates::m_gridItemUI_CrystalPrompt)
        .OptionalField("m_gridItemUI_InstantWorkerAnimation", &GridItemTemplates::m_gridItemUI_InstantWorkerAnimation)
        .OptionalField("m_gridItemUI_FreeMansionParticle", &GridItemTemplates::m_gridItemUI_FreeMansionParticle)
        .OptionalField("m_gridItemUI_InstantWorkerProgress", &GridItemTemplates::m_gridItemUI_InstantWorkerProgress)
        .OptionalField("m_gridItemUIPopupHolder", &GridItemTemplates::m_gridItemUIPopupHolder)
        .OptionalField("m_gridItemPopupUI_ScrapyardProgress", &GridItemTemplates::m_gridItemPopupUI_ScrapyardProgress)
        .OptionalField("m_gridItemPopupUI_HouseBuild", &GridItemTemplates::m_gridItemPopupUI_HouseBuild)
        .OptionalField("m_gridItemPopupUI_InstantWorkerProgress",
                       &GridItemTemplates::m_gridItemPopupUI_InstantWorkerProgress)
        .OptionalField("m_gridItemPopupUI_PFRefresh", &GridItemTemplates::m_gridItemPopupUI_PFRefresh)
        .OptionalField("m_gridItemPopupUI_CFWorker", &GridItemTemplates::m_gridItemPopupUI_CFWorker)
        .OptionalField("m_gridItemPopupUI_MansionRefresh", &GridItemTemplates::m_gridItemPopupUI_MansionRefresh)
        .OptionalField("m_gridItemPopupUI_MansionProgress", &GridItemTemplates::m_gridItemPopupUI_MansionProgress);
}

} // namespace Velmor
