#pragma once

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

class InfoGridItemScriptable;

/// A sign that explains something when it is tapped.
class InfoGridItemMB final : public GridItemMB {
public:
    static void Describe(Type<InfoGridItemMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workerManager) override;

private:
    void OnStart() override;

    Ptr<const InfoGridItemScriptable> m_scriptable;
};

/// A crystal that stands in for any item of a merge.
class MagicCrystalMB final : public GridItemMB {
public:
    static void Describe(Type<MagicCrystalMB>& type);

private:
    void OnStart() override;

    Handle<GridItemUI_CrystalPrompt> m_crystalPrompt;
};

} // namespace Velmor
