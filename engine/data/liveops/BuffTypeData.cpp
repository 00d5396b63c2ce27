/*
 * Turns the amounts of a buff into one line of comma-separated text and back, and looks up a
 * single amount by its BuffType. The converter writes through ToString and reads through Parse, so
 * those two must agree on the order of the parts. That order is not the order of declaration, as
 * the investment tokens stand second. Authored content may also come as a record, with the keys
 * that Describe names.
 */
#include "engine/data/liveops/BuffTypeData.h"

#include "core/Format.h"
#include "core/Type.h"

namespace Velmor {

void BuffTypeData::Describe(Type<BuffTypeData>& type) {
    type.Field("TrustCharBonus", &BuffTypeData::TrustCharBonus)
        .Field("ExtraHaggleEnergyPerMinute", &BuffTypeData::ExtraHaggleEnergyPerMinute)
        .Field("ExtraEnergyPerMinute", &BuffTypeData::ExtraEnergyPerMinute)
        .Field("FastCrafting", &BuffTypeData::FastCrafting)
        .Field("WorkerSpeed", &BuffTypeData::WorkerSpeed)
        .Field("ExtraWorkers", &BuffTypeData::ExtraWorkers)
        .Field("ExtraButterflyAmount", &BuffTypeData::ExtraButterflyAmount)
        .Field("FastButterflyPercentageCooldown", &BuffTypeData::FastButterflyPercentageCooldown)
        .Field("ExtraInvestmentTokens", &BuffTypeData::ExtraInvestmentTokens);
}

// Whole-number amounts become floats, so that a caller can handle the boosts alike. A value
// outside the enumerators matches no case and reaches the throw.
float BuffTypeData::GetBuffAmount(BuffType type) const {
    switch (type) {
        case BuffType::TrustCharBonus: return static_cast<float>(TrustCharBonus);
        case BuffType::ExtraHaggleEnergyPerMinute: return ExtraHaggleEnergyPerMinute;
        case BuffType::ExtraEnergyPerMinute: return ExtraEnergyPerMinute;
        case BuffType::FastCrafting: return FastCrafting;
        case BuffType::WorkerSpeed: return WorkerSpeed;
        case BuffType::ExtraWorkers: return static_cast<float>(ExtraWorkers);
        case BuffType::ExtraButterflyAmount: return static_cast<float>(ExtraButterflyAmount);
        case BuffType::FastButterflyPercentageCooldown: return FastButterflyPercentageCooldown;
        case BuffType::ExtraInvestmentTokens: return static_cast<float>(ExtraInvestmentTokens);
    }
    throw NotImplementedException(Format("There is no buff type {0}", type));
}

std::string BuffTypeData::ToString() const {
    return Format("{0},{1},{2},{3},{4},{5},{6},{7},{8}", TrustCharBonus, ExtraInvestmentTokens,
                  ExtraHaggleEnergyPerMinute, ExtraEnergyPerMinute, FastCrafting, WorkerSpeed, ExtraWorkers,
                  ExtraButterflyAmount, FastButterflyPercentageCooldown);
}

// Takes eight or nine parts; the ninth, the butterfly cooldown, becomes 0 when absent. For
// example, 5,2,0,1.5,25,0,1,0 gives a trust bonus of 5, 2 investment tokens, 1.5 extra energy, 25
// fast crafting, 1 extra worker and 0 for the rest.
BuffTypeData BuffTypeData::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 8 && parts.size() != 9) {
        throw ArgumentException(Format("can not parse string with {0} parameters into BuffTypeData", parts.size()));
    }
    // Designated initializers must follow the order of declaration, which is why parts[1] comes
    // last. Velmor:: is needed because the plain name Parse would find this method here.
    return {
        .TrustCharBonus = Velmor::Parse<int>(parts[0]),
        .ExtraHaggleEnergyPerMinute = Velmor::Parse<float>(parts[2]),
        .ExtraEnergyPerMinute = Velmor::Parse<float>(parts[3]),
        .FastCrafting = Velmor::Parse<float>(parts[4]),
        .WorkerSpeed = Velmor::Parse<float>(parts[5]),
        .ExtraWorkers = Velmor::Parse<int>(parts[6]),
        .ExtraButterflyAmount = Velmor::Parse<int>(parts[7]),
        .FastButterflyPercentageCooldown = parts.size() == 9 ? Velmor::Parse<float>(parts[8]) : 0,
        .ExtraInvestmentTokens = Velmor::Parse<int>(parts[1]),
    };
}

void BuffTypeData::BuffTypeDataConverter::Write(Writer& writer, const BuffTypeData& value) {
    writer.String(value.ToString());
}

void BuffTypeData::BuffTypeDataConverter::Read(Reader& reader, Node node, BuffTypeData& value) {
    // A record is accepted only in authored content. Elsewhere the node is taken as text, whatever
    // its kind.
    if (reader.Settings().authored && !node.IsString()) {
        reader.ReadRecord(node, TypeOf<BuffTypeData>(), &value);
    } else {
        value = Parse(node.AsString());
    }
}

} // namespace Velmor
