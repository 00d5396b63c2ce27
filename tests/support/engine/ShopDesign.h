#pragma once

// The Ids in AddShopDesign. The shop area is 10 by 10 tiles, and the floor may grow to 40. It stores 10 goods of each
// category and 100 of each material; a container adds 5, 10, 20 or 40 by level, and a crate ten times that.
// A new shop is the hall, from (0, 0) to (3, 3), with:
//
//     y=3   cauldron   desk     tinkerer   rack       the benches at level 1, the rack at level 0
//     y=1              table    table                 with the rug beneath
namespace Velmor::TestShop {

// Room modules, anchored at their lowest corner.
/// 4 by 4.
inline constexpr int Hall = 1;
/// 2 by 2.
inline constexpr int Nook = 2;

// Shop objects, of one tile unless said otherwise. Each is sold for 100 silver and has 7 prestige.
inline constexpr int Bookshelf = 1;
inline constexpr int PotionRack = 2;
inline constexpr int DisplayCase = 3;
inline constexpr int Crate = 4;
inline constexpr int MageDesk = 5;
inline constexpr int Cauldron = 6;
inline constexpr int TinkererTable = 7;
/// Covers (0, 0) and (1, 0), as does the rug.
inline constexpr int Table = 8;
inline constexpr int Rug = 9;
/// Hangs on the `Up` side of its tile.
inline constexpr int Painting = 10;
/// Hangs on the `Up` sides of (0, 0) and (1, 0).
inline constexpr int Banner = 11;
inline constexpr int Bush = 12;

// Skins. Planks and plaster are the defaults. Each is sold for 100 silver and gives 3 prestige.
inline constexpr int Planks = 21;
inline constexpr int Marble = 22;
inline constexpr int Plaster = 23;
inline constexpr int Damask = 24;

/// The buyable that sells a shop object or a skin.
constexpr int OfferOf(int id) {
    return 4000 + id;
}

/// Upgrades any container or workbench for 100, 150 and 300 silver, the last from player level 3.
inline constexpr int Upgrade = 4100;
/// 4 floor tiles for 100 silver or 5 gems. After a purchase of either, both cost twice that.
inline constexpr int TilesForSilver = 4101;
inline constexpr int TilesForGems = 4102;
/// Costs a tenth of the good's value in gems, times 1.5 to make it rare and times 3 to make it epic.
inline constexpr int QualityUpgrade = 4103;

} // namespace Velmor::TestShop
