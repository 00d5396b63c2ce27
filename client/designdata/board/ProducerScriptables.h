/*
 * Declares the assets of items that draw from a spawn list. They reach IGridItemScriptable through
 * ProducerScriptable, which holds the list, and ProducerScriptableOf binds each to its own data
 * class. The production farm and the scrapyard also refer to another item, under the key
 * onDepleteSpawn.
 */
#pragma once

#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/items/ProducerData.h"

namespace Velmor {

// A pointer to it is all this header holds, so the declaration is enough; the source file includes
// the full type.
class DynamicSpawnListScriptable;

/// The asset of an item that gives other items. Unless it says otherwise, it draws from the list of its own name.
class ProducerScriptable : public IGridItemScriptable {
public:
    static void Describe(Type<ProducerScriptable>& type);

    Ptr<const DynamicSpawnListScriptable> m_spawnList;

protected:
    void ListDefaults(DefaultValues& defaults) const override;
};

template <class TBaseData, class TScriptable>
using ProducerScriptableOf = ScriptableOf<TBaseData, TScriptable, ProducerScriptable>;

class ChestScriptable final : public ProducerScriptableOf<ChestData, ChestScriptable> {};

class ConsumableFarmScriptable final : public ProducerScriptableOf<ConsumableFarmData, ConsumableFarmScriptable> {};

class DepletedFarmScriptable final : public ProducerScriptableOf<DepletedFarmData, DepletedFarmScriptable> {};

class ProductionFarmScriptable final : public ProducerScriptableOf<ProductionFarmData, ProductionFarmScriptable> {
public:
    static void Describe(Type<ProductionFarmScriptable>& type);

    Ptr<const IGridItemScriptable> m_depletedFarm;
    // Has a default built from the asset's name. DesignCheck::CheckPictures reports a farm whose
    // sprite isn't valid.
    SpriteReference m_spriteRechargeState;

private:
    void ListDefaults(DefaultValues& defaults) const override;
};

class ScrapyardScriptable final : public ProducerScriptableOf<ScrapyardData, ScrapyardScriptable> {
public:
    static void Describe(Type<ScrapyardScriptable>& type);

    Ptr<const IGridItemScriptable> m_onDepleteSpawn;
};
;

} // namespace Velmor
