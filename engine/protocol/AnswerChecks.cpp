/*
 * Turns a failed check on a server answer into an exception that names the field and the reason.
 * Each check ends in Refuse when it fails and returns silently otherwise, so the first failure
 * ends the checking.
 */
#include "engine/protocol/AnswerChecks.h"

#include "core/Format.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/liveops/RedeemCodeAmountData.h"
#include "engine/state/city/Alliance.h"

namespace Velmor::AnswerChecks {

void Refuse(std::string_view field, std::string_view why) {
    throw ArgumentOutOfRangeException(Format("The answer's {0} {1}", field, why));
}

// Both bounds are allowed values.
void Within(std::string_view field, int64_t value, int64_t least, int64_t most) {
    if (value < least || value > most) {
        Refuse(field, Format("is {0}, outside {1} to {2}", value, least, most));
    }
}

void Detail::KnownId(std::string_view field, int id, bool known) {
    // Known passes 0 for a null reference, so this case comes first to tell a missing object from
    // an unknown one.
    if (id == 0) {
        Refuse(field, "is missing");
    }
    if (!known) {
        Refuse(field, Format("names {0}, which this game does not know", id));
    }
}

void Detail::NamedValue(std::string_view field, int64_t value, bool named, const std::type_info& type) {
    if (!named) {
        Refuse(field, Format("is {0}, which is no {1}", value, SimpleName(type)));
    }
}

void Gift(std::string_view field, const RedeemCodeAmountData& gift) {
    int64_t items = 0;
    for (const GridItemAmount& entry : gift.gridItemAmounts) {
        Known(Format("{0} board item", field), entry.gridItemData);
        // The upper bound is the room that is left: after 60 items, the next entry may bring 40.
        // Checking before adding keeps the sum within the limit.
        Within(Format("{0} count of board items", field), entry.amount, 0, MaxGiftItems - items);
        items += entry.amount;
    }
    for (const ResourceAmount& amount : gift.resourceAmounts) {
        // Must precede the next check, which reads the resource's name.
        Known(Format("{0} resource", field), amount.resource);
        Within(Format("{0} amount of {1}", field, amount.resource->Name), amount.amount, 0, INT32_MAX);
    }
    for (const TokenAmount& tokens : gift.tokenAmounts) {
        Within(Format("{0} tokens", field), tokens.amount, 0, INT32_MAX);
    }
}

void WholeAlliance(std::string_view field, const Alliance& alliance) {
    if (!alliance.IsWhole()) {
        Refuse(field, Format("{0} lacks a part", alliance.Id));
    }
}

} // namespace Velmor::AnswerChecks
