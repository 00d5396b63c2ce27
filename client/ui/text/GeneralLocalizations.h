/*
 * Declares shared texts that are looked up when called, not when declared. The template arguments
 * are the parameters of the call: CatalogueText<> takes none, and CatalogueText<int> takes one
 * number. A returned string does not change with the language, so code that keeps one must ask
 * again after a switch.
 */
#pragma once

#include "client/ui/text/CatalogueText.h"
#include "core/time/TimeSpan.h"

/// The words of buttons and menus. Each is called like a function: `GeneralLocalizations::Ok()`.
namespace Velmor::GeneralLocalizations {

// Type and name must match the definition in GeneralLocalizations.cpp, which gives the sheet and
// entry. These objects are built during static initialization, so they must not be called from
// another file's static initializers, whose order is not fixed.
extern const CatalogueText<> MaxCaps;
extern const CatalogueText<> LockedCaps;
extern const CatalogueText<> Ok;
extern const CatalogueText<> Yes;
extern const CatalogueText<> No;
extern const CatalogueText<> Info;
extern const CatalogueText<> Free;
extern const CatalogueText<> FreeCaps;
extern const CatalogueText<> Max;
extern const CatalogueText<> Ready;
extern const CatalogueText<> ReadyCaps;
extern const CatalogueText<> Claim;
extern const CatalogueText<> ClaimCaps;
extern const CatalogueText<> Locked;
extern const CatalogueText<> Replay;
extern const CatalogueText<> Play;
extern const CatalogueText<> Today;
extern const CatalogueText<> InfinityCaps;
extern const CatalogueText<> Travelling;
extern const CatalogueText<> Loading;
extern const CatalogueText<> Refresh;
extern const CatalogueText<> RefreshCaps;
extern const CatalogueText<> Time;
extern const CatalogueText<> TimeCaps;
extern const CatalogueText<> RefreshTime;
extern const CatalogueText<> ConfirmAction;
extern const CatalogueText<> ConfirmPickup;
extern const CatalogueText<> ConfirmProceed;
extern const CatalogueText<> ConfirmReject;
extern const CatalogueText<> Confirm;
extern const CatalogueText<> CrossLink;
extern const CatalogueText<> TimeOut;
extern const CatalogueText<> Harvest;
extern const CatalogueText<> DeliverMoreMaterials;
extern const CatalogueText<> AllRecipesUnlock;
extern const CatalogueText<> CraftingSlots;
// From here on the texts take arguments, so RecipesLeft(3) compiles and RecipesLeft() does not.
extern const CatalogueText<int> RecipesLeft;
extern const CatalogueText<int> FloorTilesReachedLimit;
/// The most that fits, and what is lost.
extern const CatalogueText<int, int> TooMuchCash;
extern const CatalogueText<int> UnlocksAtPlayerLevel;
extern const CatalogueText<int> UnlocksAtPrestigeLevel;
/// The kind of level, and the level.
extern const CatalogueText<std::string, int> UnlocksAtGenericLevel;
extern const CatalogueText<int> AmountLeft;
extern const CatalogueText<int> LevelDisplay;
extern const CatalogueText<int> LevelDisplayShort;
extern const CatalogueText<int> Tier;

// A function and not a constant, because the span has to be turned into display text before it can
// fill the place in the sentence.
std::string TimeLeft(TimeSpan timeLeft);

} // namespace Velmor::GeneralLocalizations
