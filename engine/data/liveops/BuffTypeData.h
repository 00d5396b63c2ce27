#pragma once

#include "core/serial/Codecs.h"

namespace Velmor {

/// The boosts that a daily buff can give.
enum class BuffType {
    TrustCharBonus,
    ExtraHaggleEnergyPerMinute,
    ExtraEnergyPerMinute,
    FastCrafting,
    WorkerSpeed,
    ExtraWorkers,
    ExtraButterflyAmount,
    FastButterflyPercentageCooldown,
    ExtraInvestmentTokens,
};
BOOST_DESCRIBE_ENUM(BuffType, TrustCharBonus, ExtraHaggleEnergyPerMinute, ExtraEnergyPerMinute, FastCrafting,
                    WorkerSpeed, ExtraWorkers, ExtraButterflyAmount, FastButterflyPercentageCooldown,
                    ExtraInvestmentTokens)

/// How much of each boost a daily buff gives. Active buffs add up.
struct BuffTypeData {
    struct BuffTypeDataConverter;

    static void Describe(Type<BuffTypeData>& type);

    float GetBuffAmount(BuffType type) const;

    /// The amounts between commas, with the investment tokens in second place.
    std::string ToString() const;
    /// The last amount may be left out.
    static BuffTypeData Parse(std::string_view text);

    int TrustCharBonus = 0;
    float ExtraHaggleEnergyPerMinute = 0;
    /// A multiple of the base rate.
    float ExtraEnergyPerMinute = 0;
    /// The percentage by which crafting time falls.
    float FastCrafting = 0;
    float WorkerSpeed = 0;
    int ExtraWorkers = 0;
    int ExtraButterflyAmount = 0;
    float FastButterflyPercentageCooldown = 0;
    int ExtraInvestmentTokens = 0;
};

/// The text form. Authored content may name the amounts instead.
struct BuffTypeData::BuffTypeDataConverter {
    static void Write(Writer& writer, const BuffTypeData& value);
    static void Read(Reader& reader, Node node, BuffTypeData& value);
};

template <>
struct Codec<BuffTypeData> : BuffTypeData::BuffTypeDataConverter {};

} // namespace Velmor
