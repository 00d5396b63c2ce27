#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/items/SpecialItemData.h"

namespace Velmor {

/// An item that does nothing but merge.
class GridItemComponentScriptable final : public GridItemScriptableOf<GridItemData, GridItemComponentScriptable> {};

class MagicCrystalScriptable final : public GridItemScriptableOf<MagicCrystalData, MagicCrystalScriptable> {};

class InfoGridItemScriptable final : public GridItemScriptableOf<InfoGridItemData, InfoGridItemScriptable> {
public:
    static void Describe(Type<InfoGridItemScriptable>& type);

    /// The info setting that a tap opens, by the key of its template.
    AssetReference m_infoSetting;
};

class InstantWorkerScriptable final : public GridItemScriptableOf<InstantWorkerData, InstantWorkerScriptable> {
public:
    static void Describe(Type<InstantWorkerScriptable>& type);

    Ptr<const IGridItemScriptable> m_depletedFarm;
};
;

class GridCollectableScriptable final : public GridItemScriptableOf<GridCollectableData, GridCollectableScriptable> {
public:
    static void Describe(Type<GridCollectableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;
    void MapBaseDataToScriptableReferences() override;

    /// What collecting it gives.
    ResourceAmountScriptable m_resCost;
};

} // namespace Velmor
