#pragma once

#include <vector>

#include "core/Pointers.h"
#include "core/time/DateTime.h"

namespace Velmor {

class GridItemBubble;
class RelicPackData;
class RelicPackState;

/// The timed offer of a pack of board items. It runs in cycles: one starts when the offer is shown, the pack can be
/// taken for some hours, and the next may start once the refresh period, counted from the same start, has passed.
namespace RelicPacksLogic {

struct TimeLeft {
    bool available = false;
    /// Negative once the window has closed.
    TimeSpan timeLeft;
};

// Both start a new cycle if one is due, and return whether they did.
bool ShowOffer(RelicPackState& state, Ptr<const RelicPackData> pack);
bool UpdateState(RelicPackState& state, Ptr<const RelicPackData> pack);

bool IsAdAvailable(const RelicPackState& state, Ptr<const RelicPackData> pack);
bool IsPurchaseAvailable(const RelicPackState& state, Ptr<const RelicPackData> pack);
/// The window is open, or a new cycle is due.
bool InternalIsAvailable(const RelicPackState& state, Ptr<const RelicPackData> pack);
bool HasBeenShowCurrentOffer(const RelicPackState& state, Ptr<const RelicPackData> pack);

TimeLeft AvailableTimeLeft(const RelicPackState& state, Ptr<const RelicPackData> pack);
/// Despite its name, the time after which a new cycle may start.
DateTime RefreshTimeLeft(const RelicPackState& state, Ptr<const RelicPackData> pack);

/// The caller has asked IsAdAvailable.
void GiveAdReward(RelicPackState& state, Ptr<const RelicPackData> pack, std::vector<Ref<GridItemBubble>>& bubbles);
/// The items arrive on the board in one bubble.
void GiveReward(Ptr<const RelicPackData> pack, std::vector<Ref<GridItemBubble>>& bubbles);

} // namespace RelicPacksLogic

} // namespace Velmor
