#pragma once

#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"

// The board of the shared design set: 10 by 10 land tiles from 0,0, with no areas and nothing on it. A player has 2
// workers of speed 1, and 100 energy that grows by 0.5 a minute. A discovery pays 10 silver. The market is renewed
// every 6 hours from 08:00, and has no stages. Butterflies stay 10 minutes, and have no spawn lists.
namespace Velmor {

namespace TestItem {

// Plain chains, with an Id for each rank. "plant" ends at rank 3, "stone" and "gold" at rank 2.
inline constexpr int Seed = 101;
inline constexpr int Sprout = 102;
inline constexpr int Flower = 103;
inline constexpr int Pebble = 111;
inline constexpr int Rock = 112;
inline constexpr int Coin = 121;
inline constexpr int Purse = 122;

// The chain "cottage".
/// Rank 1, worth 4 points.
inline constexpr int Plank = 131;
/// Rank 2, worth 12 points and built in 5 minutes.
inline constexpr int Hut = 132;
/// Rank 3, the top, worth 40 points and built in 10 minutes.
inline constexpr int Cottage = 133;
/// Takes 2 cottages.
inline constexpr int CottageFoundation = 134;
/// Built in 60 minutes. Its 3 levels lie 10 and 20 points apart. Each has 2 harvests in 4 hours: a seed for 5 energy
/// and 10 minutes, and a pebble for 8 and 20.
inline constexpr int Manor = 135;

/// Holds a seed, a pebble and a coin, rolled in that order.
inline constexpr int Box = 141;
/// A scrapyard with 2 steps: a pebble for 10 energy and 2 minutes, and a rock for 15 and 4. Leaves a coin.
inline constexpr int Quarry = 142;
/// A consumable farm: 2 seeds for 5 energy and 1 minute.
inline constexpr int Bush = 143;
/// A production farm with 2 batches, a seed and then a sprout, 30 minutes apart. Leaves nothing.
inline constexpr int Orchard = 144;
/// An instant worker with 3 minutes. Leaves a pebble.
inline constexpr int Helper = 145;
inline constexpr int Crystal = 146;
/// An obstacle.
inline constexpr int Boulder = 147;

// Collectables worth 5 each.
inline constexpr int HerbPile = 151;
inline constexpr int IronPile = 152;
inline constexpr int SilverPile = 153;

} // namespace TestItem

/// Registers the tiles of a rectangle, but for those that are land already.
void AddTiles(Point first, Point last, bool water = false);

/// A group that always gives that many of the item.
SpawnGroup Always(int itemId, int amount = 1);
/// A spawn list of one tier, with a charge for each list of groups.
DynamicSpawnList& AddSpawnList(const std::vector<std::vector<SpawnGroup>>& charges);

} // namespace Velmor
