#pragma once

#include "engine/data/resources/CraftRecipe.h"

// The one small design set that the tests of the rules share. A test that needs more adds it with AddDesign, and one
// that needs it otherwise changes it with Edit.
namespace Velmor {

/// All five below, in their order: each may refer to those before it.
void AddTestDesign();

/// The resources, recipes and levels listed here, and CraftData: two free slots, a third for 500 silver or 20 gems
/// from level 2, quality factors 1, 1.25, 2 and 5, five workbench charges that return after 30 minutes each.
/// Every level takes 100 experience but the last two (level 4: 200, level 5: 500), and 6 is the highest. No level has a
/// reward. Prestige levels take 10, 20 and 30.
void AddResourceDesign();
void AddBoardDesign();
/// No missions, and a city from `TownHall` to `Bank`. Each building reaches level 1 at 100 tokens and level 2 at 300,
/// through batches of two orders of 50 silver for 40 tokens. At level n the town hall allows level n + 1 and 1 + 4n
/// members, the barracks add n workers, the power plant 10n energy, and the bank holds 100,000(n + 1) silver. The
/// lighthouse sends 1 or 2 butterflies every 10 to 20 minutes. A day has 2 + 1 + 1 missions; streaks pay 1, then 5
/// gems.
void AddMissionDesign();
void AddShopDesign();
/// No trust characters. Up to 50 floor tiles hold 3 customers, and more hold 5. Haggle energy grows by 0.5 a minute up
/// to 100; serving earns 3 and a chat wins or loses 8. A discount halves the rewards and earns a third of the good's
/// value, a surcharge doubles them and costs two thirds, and a proposal costs a sixth. Three trust orders come in a
/// day, one in each 8 hours and 30 minutes apart, stay for an hour, and earn 0, 10, 25 or 50 trust.
void AddCustomerDesign();

namespace TestResource {

// Currencies, each of value 1, named in lower case.
inline constexpr int Silver = 1;
inline constexpr int Gem = 2;
inline constexpr int Experience = 3;
inline constexpr int ExpansionOrb = 4;
inline constexpr int Blueprint = 5;
inline constexpr int FloorTile = 6;

// Materials, of value 5, 10 and 20.
inline constexpr int AlchemyHerbs = 11;
inline constexpr int Iron = 12;
inline constexpr int MagePaper = 13;

// Crafted goods. The recipe of each has the same Id, reaches level 2 after 2 crafts and level 3 after 3 more, and has
// neither boosts nor quality chances.
/// Alchemy, value 30. Tier 1: 4 herbs, 10 minutes.
inline constexpr int Potion = 21;
/// Alchemy, value 90. Tier 2: 1 potion and 2 iron, 30 minutes.
inline constexpr int Elixir = 22;
/// Arcana, value 60. Tier 1: 2 paper, 20 minutes.
inline constexpr int Tome = 23;
/// Jewelry, value 45. Tier 1: 3 iron, 15 minutes.
inline constexpr int Ring = 24;

} // namespace TestResource

/// An amount of the kind that the resource calls for: `Amount(TestResource::Iron, 3)`.
ResourceAmount Amount(int resourceId, int amount, ItemQuality quality = ItemQuality::None);

void PrintTo(const ResourceAmount& amount, std::ostream* out);

} // namespace Velmor
