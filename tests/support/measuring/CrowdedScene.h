/*
 * Builds two heavy scenes through the catalogue: one of loose sprites and labels at scattered
 * depths, and one of tiles with sort groups on them. Each function first adds its templates, then
 * instantiates a root that holds the camera, and hangs the rest under that root's transform.
 */
#pragma once

#include "platform/assets/Assets.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/Instantiate.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/world/SpriteRenderer.h"

// Scenes that the tests and the benchmark share. All of each is in view on a screen of 1080 by 1920.
namespace Velmor {

/// 2,000 sprites from every atlas, with 200 outlined labels between them.
inline void MakeCrowdedScene() {
    Catalogue::Current().AddTemplate("Crowd", R"(<Object><Camera size="19" position="0,0,-100"/></Object>)");
    Catalogue::Current().AddTemplate("Crowder", R"(<SpriteRenderer size="0.8" contain="true"/>)");
    // The sprite tag's opening bracket is escaped because it stands inside an attribute value.
    Catalogue::Current().AddTemplate("Tag", R"(<WorldLabel text="&lt;sprite name=gem> 120 / 500" outline="0.1"/>)");
    const Handle<Transform> crowd = Instantiate("Crowd")->GetTransform();
    const auto& sprites = Assets::Sprites().All();
    for (size_t index = 0; index < 2000; ++index) {
        // Index 85 gives (5, 2, 14) / 2 - (10, 12, 0) = (-7.5, -11, 7). The remainder by 101
        // scatters the depths, so they do not follow the order of creation.
        const Vector3 place = Vector3(index % 40, index / 40, index * 37 % 101) / 2.0f - Vector3(10, 12, 0);
        Instantiate<SpriteRenderer>("Crowder", crowd, Placement{place})
            ->SetSprite(&std::next(sprites.begin(), index * 7 % sprites.size())->second);
        if (index % 10 == 0) {
            Instantiate("Tag", crowd, Placement{place});
        }
    }
}

/// 1,600 tiles, and 1,000 groups of four sprites on them.
inline void MakeCrowdedBoard() {
    Catalogue::Current().AddTemplate("Board", R"(<Object><Camera size="52" position="0,0,-100"/></Object>)");
    Catalogue::Current().AddTemplate("Tile", R"(<SpriteRenderer sprite="tile_grass_0" layer="Ground"/>)");
    Catalogue::Current().AddTemplate("Piece", R"(<SortGroup component="Collider">
        <SpriteRenderer sprite="fx_glow"/> <SpriteRenderer sprite="area_sign"/>
        <SpriteRenderer sprite="fx_star" order="2"/> <SpriteRenderer sprite="item_bubble" order="1"/></SortGroup>)");
    const Handle<Transform> board = Instantiate("Board")->GetTransform();
    for (int index = 0; index < 1600; ++index) {
        const int x = index % 40;
        const int y = index / 40;
        // Turns the square grid into a diamond about the origin: tile (0, 0) lands at x = -27.6,
        // and tile (0, 39) at y = 13.8, z = 23.9. Depth grows with height.
        const Placement place{Vector3(x + y - 39, y - x, y - x) * Vector3(0.707f, 0.354f, 0.612f)};
        Instantiate("Tile", board, place);
        // Five of every eight tiles get a piece: 1600 / 8 * 5 = 1,000.
        if (index % 8 < 5) {
            Instantiate("Piece", board, place);
        }
    }
}

} // namespace Velmor
