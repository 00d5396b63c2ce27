/*
 * Holds the views of two special items: a sign that opens an explanation when tapped, and a
 * crystal that only adds a prompt overlay. The sign looks up its design data once in OnStart, and
 * Click relies on that to find the setting to display.
 */
#include "client/merge/items/CurioViews.h"

#include "client/designdata/board/SpecialItemScriptables.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/missions/guide/InfoSetting.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

// Both constants do their work by being constructed at program start, where they pair a created
// event with a view type; nothing refers to them by name.
const GridItemViewKind InfoKind(InfoGridItemData::InfoGridItemCreatedEvent, TypeOf<InfoGridItemMB>);
const GridItemViewKind CrystalKind(MagicCrystalData::MagicCrystalCreatedEvent, TypeOf<MagicCrystalMB>);

} // namespace

void InfoGridItemMB::Describe(Type<InfoGridItemMB>& type) {
    type.Base<GridItemMB>();
}

void InfoGridItemMB::Click(GridTileItems& gridTileItems, WorkManager& workerManager) {
    GridItemMB::Click(gridTileItems, workerManager);
    // A name without a setting opens nothing; the tap animation of the base has played by then.
    if (const Handle<InfoSetting> setting = InfoSetting::Named(m_scriptable->m_infoSetting)) {
        setting->DisplayInPopup();
    }
}

void InfoGridItemMB::OnStart() {
    // A sign whose picture is missing still shows the stand-in, so that it can be seen and tapped.
    GridItemMB::OnStart();
    m_scriptable = InfoGridItemScriptable::Instances[m_gridItem->ComponentDataId()];
}

void MagicCrystalMB::Describe(Type<MagicCrystalMB>& type) {
    type.Base<GridItemMB>();
}

void MagicCrystalMB::OnStart() {
    Provide(m_crystalPrompt, Templates().m_gridItemUI_CrystalPrompt);
}

} // namespace Velmor
