/*
 * Registers the fields of the tile overlays with the type system, and starts the highlight's
 * colour tween from its minimum at each showing.
 */
#include "client/merge/overlays/TileOverlays.h"

#include "client/ui/tweens/Tween.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void GridItemUI_TileHighlight::Describe(Type<GridItemUI_TileHighlight>& type) {
    type.Base<GridItemUI>().Field("m_colorTween", &GridItemUI_TileHighlight::m_colorTween);
}

void GridItemUI_TileHighlight::Show() {
    GridItemUI::Show();
    // Wherever the last showing left the tween, this one begins at the same end.
    m_colorTween->SetToMinVal();
}

void GridItemUI_TileDragHighlight::Describe(Type<GridItemUI_TileDragHighlight>& type) {
    type.Base<GridItemUI_TileHighlight>();
}

// The delay is read once, in OnStart; a later change has no effect.
void GridItemUI_SpawnEffect::Describe(Type<GridItemUI_SpawnEffect>& type) {
    type.Base<GridItemUI>().Field("m_destroyTimer", &GridItemUI_SpawnEffect::m_destroyTimer);
}

} // namespace Velmor
