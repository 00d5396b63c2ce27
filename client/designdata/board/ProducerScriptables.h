#pragma once

#include "client/designdata/board/DynamicSpawnListScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/items/ProducerData.h"

namespace Velmor {

/// The asset of an item that gives other items. Unless it says otherwise, it draws from the list of its own name.
class ProducerScriptable : public IGridItemScriptable {
public:
    static void Describe(Type<ProducerScriptable>& type);

    Ptr<const DynamicSpawnListScriptable> m_spawnList;

protected:
    void ListDefaults(DefaultValues& defaults) const override;
};

template <class TBaseData, class TScriptable>
class ProducerScriptableOf : public ScriptableOf<TBaseData, TScriptable, ProducerScriptable> {
public:
    void MapScriptableReferencesToBaseData() override {
        ProducerScriptable::MapScriptableReferencesToBaseData();
        if (this->m_spawnList) {
            this->m_baseData->spawnList = this->m_spawnList->m_baseData;
        }
    }

    void MapBaseDataToScriptableReferences() override {
        this->m_spawnList = DynamicSpawnListScriptable::Of(this->m_baseData->spawnList);
    }
};

class ChestScriptable final : public ProducerScriptableOf<ChestData, ChestScriptable> {};

class ConsumableFarmScriptable final : public ProducerScriptableOf<ConsumableFarmData, ConsumableFarmScriptable> {};

class DepletedFarmScriptable final : public ProducerScriptableOf<DepletedFarmData, DepletedFarmScriptable> {};

class ProductionFarmScriptable final : public ProducerScriptableOf<ProductionFarmData, ProductionFarmScriptable> {
public:
    static void Describe(Type<ProductionFarmScriptable>& type);

    void MapScriptableReferencesToBaseData() override;
    void MapBaseDataToScriptableReferences() override;

    Ptr<const IGridItemScriptable> m_depletedFarm;
    SpriteReference m_spriteRechargeState;

private:
    void ListDefaults(DefaultValues& defaults) const override;
};

class ScrapyardScriptable final : public ProducerScriptableOf<ScrapyardData, ScrapyardScriptable> {
public:
    static void Describe(Type<ScrapyardScriptable>& type);

    void MapScriptableReferencesToBaseData() override;
    void MapBaseDataToScriptableReferences() override;

    Ptr<const IGridItemScriptable> m_onDepleteSpawn;
};

} // namespace Velmor
