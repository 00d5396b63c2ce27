#pragma once

#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "engine/data/board/items/TrustComponentData.h"

namespace Velmor {

/// The asset of a neighbour's keepsake.
template <class TBaseData, class TScriptable>
class KeepsakeScriptableOf : public GridItemScriptableOf<TBaseData, TScriptable> {
public:
    static void Describe(Type<TScriptable>& type) {
        type.template Base<IGridItemScriptable>().OptionalField("trustCharacter", &TScriptable::m_trustCharacter);
    }

    void MapScriptableReferencesToBaseData() override {
        IGridItemScriptable::MapScriptableReferencesToBaseData();
        if (m_trustCharacter) {
            this->m_baseData->trustCharacter = m_trustCharacter->m_baseData;
        }
    }

    void MapBaseDataToScriptableReferences() override {
        if (this->m_baseData->trustCharacter) {
            m_trustCharacter = TrustCharacterDataScriptable::Of(this->m_baseData->trustCharacter);
        }
    }

    Ptr<const TrustCharacterDataScriptable> m_trustCharacter;
};

class TrustCharacterComponentScriptable final
    : public KeepsakeScriptableOf<TrustCharacterComponentData, TrustCharacterComponentScriptable> {};

class FinalTrustCharacterComponentScriptable final
    : public KeepsakeScriptableOf<FinalTrustCharacterComponentData, FinalTrustCharacterComponentScriptable> {};

} // namespace Velmor
