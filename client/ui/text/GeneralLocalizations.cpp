/*
 * Binds each constant to the sheet and entry of its text, mostly in the General sheet.
 * Construction only stores the two names and registers the object; the text itself is looked up at
 * each call, so it follows the current language. The names are plain strings that the compiler
 * cannot check, so a renamed entry must be changed here as well.
 */
#include "client/ui/text/GeneralLocalizations.h"

#include "client/ui/text/TimeSpanExtensions.h"

namespace Velmor::GeneralLocalizations {
namespace {

// Kept out of the header, so that other code goes through TimeLeft, which turns the time into text
// first.
const CatalogueText<std::string> TimeLeftText{"General", "menu_timeLeft"};

} // namespace

// A const at namespace scope is private to its file by default. The extern declarations in the
// header are what make these visible elsewhere, so a new constant needs a line in both files. The
// place recorded for each text is its line here, not the one in the header.
const CatalogueText<> MaxCaps{"General", "menu_maxCaps"};
const CatalogueText<> LockedCaps{"General", "menu_lockedCaps"};
const CatalogueText<> Ok{"General", "button_ok"};
const CatalogueText<> Yes{"General", "button_yes"};
const CatalogueText<> No{"General", "button_no"};
const CatalogueText<> Info{"General", "text_info"};
const CatalogueText<> Free{"General", "main_free"};
const CatalogueText<> FreeCaps{"General", "main_freeCaps"};
const CatalogueText<> Max{"General", "menu_max"};
const CatalogueText<> Ready{"General", "menu_ready"};
const CatalogueText<> ReadyCaps{"General", "menu_readyCaps"};
const CatalogueText<> Claim{"General", "menu_claim"};
const CatalogueText<> ClaimCaps{"General", "menu_claimCaps"};
const CatalogueText<> Locked{"General", "menu_locked"};
const CatalogueText<> Replay{"General", "button_replay"};
const CatalogueText<> Play{"General", "main_play"};
const CatalogueText<> Today{"General", "menu_today"};
const CatalogueText<> InfinityCaps{"General", "menu_infinityCaps"};
const CatalogueText<> Travelling{"General", "menu_travelling"};
const CatalogueText<> Loading{"General", "menu_loading"};
const CatalogueText<> Refresh{"General", "menu_refresh"};
const CatalogueText<> RefreshCaps{"General", "menu_refreshCaps"};
const CatalogueText<> Time{"General", "menu_time"};
const CatalogueText<> TimeCaps{"General", "menu_timeCaps"};
const CatalogueText<> RefreshTime{"General", "menu_refreshTime"};
const CatalogueText<> ConfirmAction{"General", "confirmAction_confirmAction"};
const CatalogueText<> ConfirmPickup{"General", "confirmAction_pickup"};
const CatalogueText<> ConfirmProceed{"General", "confirmAction_proceed"};
const CatalogueText<> ConfirmReject{"General", "confirmAction_reject"};
const CatalogueText<> Confirm{"General", "button_confirm"};
const CatalogueText<> CrossLink{"General", "button_crossLink"};
const CatalogueText<> TimeOut{"General", "menu_timeOut"};
// Texts from other sheets start here. The first argument must name the sheet that holds the entry,
// or the lookup does not find it.
const CatalogueText<> Harvest{"MergeMap", "merge_harvest"};
const CatalogueText<> DeliverMoreMaterials{"Resources", "research_deliverMore"};
const CatalogueText<> AllRecipesUnlock{"Resources", "research_allUnlocked"};
const CatalogueText<> CraftingSlots{"Resources", "craft_craftingSlots"};
// The template arguments fix what a caller must pass, and their number is stored as ArgumentCount:
// 1 here, 2 for TooMuchCash and 0 for the texts above.
const CatalogueText<int> RecipesLeft{"Resources", "research_recipesLeft"};
const CatalogueText<int> FloorTilesReachedLimit{"Shop", "shop_floortilesReachedLimit"};
const CatalogueText<int, int> TooMuchCash{"Shop", "shop_tooMuchCash"};
const CatalogueText<int> UnlocksAtPlayerLevel{"General", "menu_playerReq"};
const CatalogueText<int> UnlocksAtPrestigeLevel{"General", "menu_prestigeReq"};
const CatalogueText<std::string, int> UnlocksAtGenericLevel{"General", "menu_genericLevelReq"};
const CatalogueText<int> AmountLeft{"General", "menu_amountLeft"};
const CatalogueText<int> LevelDisplay{"General", "menu_levelDisplay"};
const CatalogueText<int> LevelDisplayShort{"General", "menu_levelDisplay_short"};
const CatalogueText<int> Tier{"General", "menu_tier"};

// The span is formatted first, and the resulting string becomes the single argument of the text.
std::string TimeLeft(TimeSpan timeLeft) {
    return TimeLeftText(TimeSpanExtensions::GetDisplayString(timeLeft));
}

} // namespace Velmor::GeneralLocalizations
