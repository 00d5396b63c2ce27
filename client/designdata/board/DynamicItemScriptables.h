#pragma once

#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/spawn/DynamicHouseData.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"

namespace Velmor {

// Menus show these two as what they would come out as for the current player, which is gold when nothing else.

class DynamicHouseScriptable final : public GridItemScriptableOf<DynamicHouseData, DynamicHouseScriptable> {
public:
    SpriteReference GetUIAssetReferenceSprite() const override;
    /// Of every piece that has a chance.
    std::vector<SpriteReference> GetUIAssetReferenceSprites() const override;
};

class DynamicTrustCharacterComponentScriptable final
    : public GridItemScriptableOf<DynamicTrustCharacterComponentData, DynamicTrustCharacterComponentScriptable> {
public:
    /// Not valid if the next neighbour has no keepsake of this rank.
    SpriteReference GetUIAssetReferenceSprite() const override;
};

} // namespace Velmor
