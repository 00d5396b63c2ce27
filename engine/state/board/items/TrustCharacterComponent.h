#pragma once

#include "engine/data/board/items/TrustComponentData.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

/// A keepsake of a neighbour who is still to be unlocked.
class TrustCharacterComponent final : public GridItem {
public:
    static void Describe(Type<TrustCharacterComponent>& type);

    Ptr<const Velmor::TrustCharacterComponentData> TrustCharacterComponentData() const {
        return Cast<Velmor::TrustCharacterComponentData>(componentData);
    }
    Ptr<const TrustCharacterData> TrustCharacter() const { return TrustCharacterComponentData()->trustCharacter; }
};

/// The last keepsake of its chain: a tap on it unlocks the neighbour.
class FinalTrustCharacterComponent final : public GridItem {
public:
    static void Describe(Type<FinalTrustCharacterComponent>& type);

    Ptr<const Velmor::FinalTrustCharacterComponentData> FinalTrustCharacterComponentData() const {
        return Cast<Velmor::FinalTrustCharacterComponentData>(componentData);
    }
    Ptr<const TrustCharacterData> TrustCharacter() const { return FinalTrustCharacterComponentData()->trustCharacter; }
    bool CanUse(const WorkManager&) const override { return true; }
};

} // namespace Velmor
