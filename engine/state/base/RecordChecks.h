#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/Enums.h"
#include "core/Errors.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

class Alliance;
class GridItem;
class ResourceRecord;
struct RedeemCodeAmountData;

} // namespace Velmor

/// What the game asks of a record from outside before it lets it into play: references to design objects that this
/// build knows, enumerations that hold a named value, counts of the right sign and within what the game can hold, and
/// the parts that the rules read without asking. The same checks run at every door that a record comes in by: an
/// answer of the server, the save inside an answer, and the save on disk.
///
/// A check that fails throws `BadRecord`. Where a record can be left out of play on its own (one letter, one gift, one
/// craft slot, an alliance), its owner asks `FaultOf` and sets the record aside: it stays where it is kept, so that it
/// is written back as it came, takes no part in play and shows nowhere, and `SetAside` tells the log once. Only where
/// nothing of an answer can be taken without the record does the answer's after-read step let `BadRecord` through,
/// and the reader refuses the whole answer with the check's message, as it refuses one that names an unknown resource.
namespace Velmor::RecordChecks {

/// A record that fails one of the checks. Its message reads "The RECORD's FIELD WHY".
class BadRecord : public ArgumentOutOfRangeException {
public:
    using ArgumentOutOfRangeException::ArgumentOutOfRangeException;
};

/// The most board items that one gift may bring. They all come in one bubble.
inline constexpr int64_t MaxGiftItems = 100;

/// Throws "The FIELD WHY". A field names its record first: "answer's craftAmount", "letter's gift".
[[noreturn]] void Refuse(std::string_view field, std::string_view why);

void Within(std::string_view field, int64_t value, int64_t least, int64_t most);

namespace Detail {

void KnownId(std::string_view field, int id, bool known);
void NamedValue(std::string_view field, int64_t value, bool named, const std::type_info& type);

} // namespace Detail

/// A placeholder, which the reader makes for an Id that is not registered, is unknown. None is missing.
template <class T>
void Known(std::string_view field, Ptr<const T> design) {
    Detail::KnownId(field, design ? design->Id : 0, design && T::GetInstanceOrDefault(design->Id) == design);
}

/// A value without a name is written as its number. No flag at all is a value of a set of flags.
template <NamedEnum E>
void Named(std::string_view field, E value) {
    const auto number = static_cast<int64_t>(value);
    Detail::NamedValue(field, number, (FlagsEnum<E> && number == 0) || EnumName(value) != std::to_string(number),
                       typeid(E));
}

/// Known board items and resources of named qualities, no count below zero, and at most MaxGiftItems board items in
/// all.
void Gift(std::string_view field, const RedeemCodeAmountData& gift);
/// A count of what the player holds of a resource, as read from any door: one below zero holds nothing that the player
/// has, so it reads as none and the log is told once. `field` names the count in its record.
void CountAsRead(const ResourceRecord& record, std::string_view field, int& count);
/// An item that is to stand on the board: there, of a known design that makes items of its class, and on tiles of the
/// board. Where it stands among other items is for the rule that places it.
void BoardItem(std::string_view field, Ptr<const GridItem> item);
/// Every building with its state and its batch of big orders, and every order with what it asks for.
void WholeAlliance(std::string_view field, const Alliance& alliance);

/// What the first check of `checks` that fails finds, or none when the record passes them all. Other errors pass.
template <class Checks>
std::optional<std::string> FaultOf(Checks&& checks) {
    try {
        std::forward<Checks>(checks)();
        return std::nullopt;
    } catch (const BadRecord& bad) {
        return bad.what();
    }
}

/// Tells the log that a record is set aside, and why: once in a run for each record and fault, however often the
/// same record comes in again (a polled answer brings it at every poll). `record` names it: "letter 7".
void SetAside(std::string_view record, std::string_view fault);
/// A new run of the game, as a test starts one, tells of every record again.
void ForgetSetAside();

} // namespace Velmor::RecordChecks
