/*
 * Tests records from outside and turns the first failure into a `BadRecord` whose text names the
 * field and the reason. The checks build on each other: those for gifts and board items call the
 * small ones for ids, ranges and enumerations, and all of them end in `Refuse`. Callers either let
 * the exception through or catch it with `FaultOf` and pass the text to `SetAside`, which shares
 * one locked set of lines already logged.
 */
#include "engine/state/base/RecordChecks.h"

#include <mutex>
#include <set>

#include "core/Format.h"
#include "engine/base/LogEngine.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/liveops/RedeemCodeAmountData.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/resources/ResourceRecord.h"

namespace Velmor::RecordChecks {

void Refuse(std::string_view field, std::string_view why) {
    throw BadRecord(Format("The {0} {1}", field, why));
}

void Within(std::string_view field, int64_t value, int64_t least, int64_t most) {
    if (value < least || value > most) {
        Refuse(field, Format("is {0}, outside {1} to {2}", value, least, most));
    }
}

void Detail::KnownId(std::string_view field, int id, bool known) {
    // `Known` passes 0 when there is no design at all, so a missing reference and an unknown one
    // get different messages.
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
        // The limit is what is left of `MaxGiftItems`: after entries of 60 and 30, the next may
        // bring 0 to 10. Checking before adding also keeps the sum from growing past the limit.
        Within(Format("{0} count of board items", field), entry.amount, 0, MaxGiftItems - items);
        items += entry.amount;
    }
    for (const ResourceAmount& amount : gift.resourceAmounts) {
        Known(Format("{0} resource", field), amount.resource);
        // `Known` has already thrown for a null resource, so its Name can be read here.
        Within(Format("{0} amount of {1}", field, amount.resource->Name), amount.amount, 0, INT32_MAX);
        Named(Format("{0} quality of {1}", field, amount.resource->Name), amount.quality);
    }
    for (const TokenAmount& tokens : gift.tokenAmounts) {
        Within(Format("{0} tokens", field), tokens.amount, 0, INT32_MAX);
    }
}

void CountAsRead(const ResourceRecord& record, std::string_view field, int& count) {
    // An int cannot exceed `INT32_MAX`, so only a negative count fails: -5 is logged and becomes
    // 0, and the rest of the record stays in use.
    if (const std::optional<std::string> fault =
            FaultOf([&] { Within(Format("resource record's {0}", field), count, 0, INT32_MAX); })) {
        SetAside(Format("The {0} of resource record {1} ({2})", field, record.Id,
                        record.resource ? record.resource->Name : std::string("none")),
                 *fault);
        count = 0;
    }
}

void BoardItem(std::string_view field, Ptr<const GridItem> item) {
    if (!item) {
        Refuse(field, "is missing");
    }
    Known(Format("{0} design", field), item->componentData);
    const GridItem& kind = *item;
    // The classes must be equal, so an item of a class derived from the expected one is refused
    // too.
    if (typeid(kind) != item->componentData->ItemClass()) {
        Refuse(field,
               Format("is a {0}, which cannot carry the design {1}", item->ClassName(), item->ComponentDataId()));
    }
    if (item->gridTiles.empty()) {
        Refuse(field, "stands on no tile");
    }
    for (const Ptr<const GridTile> tile : item->gridTiles) {
        // The position is looked up again and the result compared with the tile itself, so a
        // separate tile object with a valid position is refused as well.
        if (!tile || GridTile::GetTile(tile->position) != tile) {
            Refuse(field, "stands on a tile that the board does not have");
        }
    }
}

void WholeAlliance(std::string_view field, const Alliance& alliance) {
    if (!alliance.IsWhole()) {
        Refuse(field, Format("{0} lacks a part", alliance.Id));
    }
}

namespace {

struct Told {
    std::mutex guard;
    std::set<std::string, std::less<>> lines;
};

Told& TheTold() {
    static Told told;
    return told;
}

} // namespace

void SetAside(std::string_view record, std::string_view fault) {
    Told& told = TheTold();
    std::string line = Format("{0} is set aside: {1}", record, fault);
    {
        const std::scoped_lock lock(told.guard);
        // The whole line is the key, so the same record with a different fault is logged again.
        // The lock ends before the logging, so other threads need not wait for it.
        if (!told.lines.insert(line).second) {
            return;
        }
    }
    LogEngine::DebugLogError(line);
}

void ForgetSetAside() {
    Told& told = TheTold();
    const std::scoped_lock lock(told.guard);
    told.lines.clear();
}

} // namespace Velmor::RecordChecks
