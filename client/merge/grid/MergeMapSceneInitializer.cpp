#include "client/merge/grid/MergeMapSceneInitializer.h"

#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void MergeMapSceneInitializer::Describe(Type<MergeMapSceneInitializer>& type) {
    type.Base<SceneInitBehaviour>()
        .Field("m_gridItemManager", &MergeMapSceneInitializer::m_gridItemManager)
        .Field("m_gridTileManager", &MergeMapSceneInitializer::m_gridTileManager);
}

Routine MergeMapSceneInitializer::InitializeScene() {
    co_await m_gridTileManager->InitMergeMap();
    m_gridItemManager->Init();
}

} // namespace Velmor
