/*
 * Declares the authored form of a trust order: three slots, each a list of goods with their
 * difficulty, tier and range of amounts. When references are mapped, PopulateSubOrderSlot turns
 * each slot into the list that the engine data holds.
 */
#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/trust/TrustOrderData.h"

namespace Velmor {

/// One kind of good that a slot of a trust order may ask for.
struct TrustSubOrderScriptable {
    static void Describe(Type<TrustSubOrderScriptable>& type);

    /// Leaves the quality behind.
    TrustSubOrderDescription ToSubOrder() const;

    ResourceSubType m_craftSubcategory = ResourceSubType::None;
    TrustSubOrderDescription::RecipeDifficulty m_recipeDifficulty = TrustSubOrderDescription::RecipeDifficulty::Basic;
    ItemQuality m_minQuality = ItemQuality::Common;
    int m_craftTier = 0;
    int m_minAmount = 0;
    int m_maxAmount = 0;
};

class TrustOrderScriptable final : public ScriptableOf<TrustOrderData, TrustOrderScriptable> {
public:
    using Slot = std::vector<std::optional<TrustSubOrderScriptable>>;

    static void Describe(Type<TrustOrderScriptable>& type);
    // Replaces whatever `baseDataList` held, and keeps the order of the entries that are filled.
    static void PopulateSubOrderSlot(const Slot& scriptableList, std::vector<TrustSubOrderDescription>& baseDataList);

    void MapScriptableReferencesToBaseData() override;

    // An entry in a slot may be empty, and then adds nothing to the engine's list.
    Slot m_firstSubOrderSlot;
    Slot m_secondSubOrderSlot;
    Slot m_thirdSubOrderSlot;
};

} // namespace Velmor
