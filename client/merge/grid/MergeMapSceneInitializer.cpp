/*
 * Starts the merge map scene as one coroutine that first waits for the tiles and then initialises
 * the managers that live on them.
 */
#include "client/merge/grid/MergeMapSceneInitializer.h"

#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/butterflies/ButterflyManagerMB.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void MergeMapSceneInitializer::Describe(Type<MergeMapSceneInitializer>& type) {
    type.Base<SceneInitBehaviour>()
        .Field("m_gridItemManager", &MergeMapSceneInitializer::m_gridItemManager)
        .Field("m_gridTileManager", &MergeMapSceneInitializer::m_gridTileManager)
        .Field("m_cloudLockManager", &MergeMapSceneInitializer::m_cloudLockManager)
        .Field("m_butterflyManagerMB", &MergeMapSceneInitializer::m_butterflyManagerMB);
}

Routine MergeMapSceneInitializer::InitializeScene() {
    // The rest waits until the map is built, because the tile manager's conversions between board
    // and world hold only from then on.
    co_await m_gridTileManager->InitMergeMap();
    m_gridItemManager->Init();
    m_cloudLockManager->Init();
    m_butterflyManagerMB->Init();
}

} // namespace Velmor
