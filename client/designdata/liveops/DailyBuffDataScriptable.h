#pragma once

#include "client/characters/UDateTime.h"
#include "client/designdata/ScriptableOf.h"
#include "engine/data/liveops/DailyBuffData.h"

namespace Velmor {

class DailyBuffDataScriptable final : public ScriptableOf<DailyBuffData, DailyBuffDataScriptable> {
public:
    static void Describe(Type<DailyBuffDataScriptable>& type);
    /// The key of the text that explains a kind of boost; empty for an unknown kind.
    static std::string_view GetDescription(BuffType buffType);

    void MapScriptableReferencesToBaseData() override;
    void MapBaseDataToScriptableReferences() override;

    UDateTime m_start;
    UDateTime m_end;
    TemplateReference m_popupTemplate;
};

} // namespace Velmor
