#pragma once

#include "client/merge/overlays/GridItemUI.h"

namespace Velmor {

class Tween;

/// Lights the tile of an item that the dragged one would merge with.
class GridItemUI_TileHighlight : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_TileHighlight>& type);

    void Show() override;

private:
    Handle<Tween> m_colorTween;
};

/// Marks the tile on which the dragged item would come down.
class GridItemUI_TileDragHighlight final : public GridItemUI_TileHighlight {
public:
    static void Describe(Type<GridItemUI_TileDragHighlight>& type);
};

/// Greets a new item, and then goes away by itself.
class GridItemUI_SpawnEffect final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_SpawnEffect>& type);

private:
    void OnStart() override { Owner()->Destroy(m_destroyTimer); }

    float m_destroyTimer = 7;
};

} // namespace Velmor
