#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/Enums.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

class Alliance;
struct RedeemCodeAmountData;

} // namespace Velmor

/// What the client asks of an answer of the server before it takes it in: references to design objects that this build
/// knows, enumerations that hold a named value, counts of the right sign and within what the game can hold, and the
/// parts that the rules read without asking. An answer class runs its checks in its after-read step: those of what an
/// answer brings to apply for an OK answer only, as a refusal carries nothing to apply, and those of an alliance for
/// every answer, since even a refusal's alliance is installed. A failed check throws, and the reader refuses the whole
/// answer with the check's message, as it refuses one that names an unknown resource.
namespace Velmor::AnswerChecks {

/// The most board items that one gift may bring. They all come in one bubble.
inline constexpr int64_t MaxGiftItems = 100;

/// Throws the refusal: "The answer's FIELD WHY".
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

/// Known board items and resources, no count below zero, and at most MaxGiftItems board items in all.
void Gift(std::string_view field, const RedeemCodeAmountData& gift);
/// Every building with its state and its batch of big orders, and every order with what it asks for.
void WholeAlliance(std::string_view field, const Alliance& alliance);

} // namespace Velmor::AnswerChecks
