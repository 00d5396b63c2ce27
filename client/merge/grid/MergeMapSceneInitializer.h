#pragma once

#include "client/frame/scenes/SceneInitBehaviour.h"

namespace Velmor {

class ButterflyManagerMB;
class CloudLockManager;
class GridItemManager;
class GridTileManager;

/// Brings the board up behind the curtain: the tiles, then the items, the clouds and the butterflies.
class MergeMapSceneInitializer final : public SceneInitBehaviour {
public:
    static void Describe(Type<MergeMapSceneInitializer>& type);

    Routine InitializeScene() override;

private:
    Handle<GridItemManager> m_gridItemManager;
    Handle<GridTileManager> m_gridTileManager;
    Handle<CloudLockManager> m_cloudLockManager;
    Handle<ButterflyManagerMB> m_butterflyManagerMB;
};

} // namespace Velmor
