/*
 * Reads spawn tables written in a short text form and converts them to the engine's spawn data.
 * Tiers hold charges, charges hold groups, and groups hold an amount and weighted entries; each
 * level's AsBaseData converts the level below and passes the list along, so that errors are logged
 * against that asset. Malformed text throws while it is parsed, whereas an entry without a board
 * item is logged and dropped at conversion. OnAllRead has to run before the mapping, because it
 * adds the first tier.
 */
#include "client/designdata/board/DynamicSpawnListScriptable.h"

#include "client/designdata/Link.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"

namespace Velmor {

using InspectorSpawnGroup = DynamicSpawnListScriptable::InspectorSpawnGroup;
using InspectorSpawnCharge = DynamicSpawnListScriptable::InspectorSpawnCharge;
using InspectorDynamicSpawnTier = DynamicSpawnListScriptable::InspectorDynamicSpawnTier;
using SpawnItemChanceScriptable = DynamicSpawnListScriptable::SpawnItemChanceScriptable;

// These specialisations must be declared before anything that would instantiate the general Codec
// for the same types, so they stay above the Describe methods.
template <>
struct Codec<InspectorSpawnGroup> : ShorthandCodec<InspectorSpawnGroup> {};
template <>
struct Codec<InspectorSpawnCharge> : ShorthandCodec<InspectorSpawnCharge> {};

/// A single group needs no brackets.
template <>
struct Codec<std::vector<InspectorSpawnGroup>> : ArrayCodec<std::vector<InspectorSpawnGroup>> {
    static void Read(Reader& reader, Node node, std::vector<InspectorSpawnGroup>& groups) {
        if (node.IsArray()) {
            ArrayCodec::Read(reader, node, groups);
        } else {
            groups = {reader.Read<InspectorSpawnGroup>(node)};
        }
    }
};

namespace {

constexpr float Percent = 100;

/// "2", "2-4" or "2-4 25%".
SpawnItemAmount ParseAmount(std::string_view text) {
    // "2-4 25%" gives the words "2-4" and "25%", then the range 2 and 4. For a plain "2" the range
    // has one part, so front and back are the same and both limits become 2.
    const std::vector<std::string_view> words = Words(text);
    const std::vector<std::string_view> range = Split(words.empty() ? "" : words.front(), '-');
    if (words.size() > 2 || range.size() > 2 || (words.size() == 2 && !words.back().ends_with('%'))) {
        throw FormatException(Format("An amount to spawn is \"2\", \"2-4\" or \"2-4 25%\", not \"{0}\"", text));
    }
    SpawnItemAmount amount;
    amount.minItemsToSpawn = Parse<int>(range.front());
    amount.maxItemsToSpawn = Parse<int>(range.back());
    // The percentage is stored as a fraction: "25%" becomes 0.25. Without one, the chance keeps
    // the default of SpawnItemAmount.
    if (words.size() == 2) {
        amount.increaseAmountChance = Parse<float>(words.back().substr(0, words.back().size() - 1)) / Percent;
    }
    if (amount.minItemsToSpawn > amount.maxItemsToSpawn) {
        throw FormatException(Format("The range \"{0}\" runs backwards", words.front()));
    }
    return amount;
}

/// "herb 4" or "herb"; a bare weight names no item.
SpawnItemChanceScriptable ParseEntry(std::string_view text) {
    std::vector<std::string_view> words = Words(text);
    SpawnItemChanceScriptable entry{1, nullptr};
    // Only the last word can be a weight. "herb 4" gives 4 and leaves "herb", while "herb" alone
    // keeps the weight 1. An item whose whole name reads as a number would be taken for a weight.
    if (const std::optional<float> weight = words.empty() ? std::nullopt : TryParse<float>(words.back())) {
        entry.m_chance = *weight;
        words.pop_back();
    }
    // Checked after the weight has been removed, so at most the item's name may remain. A weight
    // of zero is accepted, a negative one is not.
    if (words.size() > 1 || entry.m_chance < 0) {
        throw FormatException(Format("An entry to spawn is \"item\" or \"item weight\", not \"{0}\"", Trim(text)));
    }
    if (!words.empty()) {
        // A board item of this name comes first. Failing that, an asset of another kind is
        // accepted here, and AsBaseData reports it later with the list it belongs to.
        entry.m_gridItem = FindAsset<IGridItemScriptable>(words.front());
        entry.m_gridItem = entry.m_gridItem ? entry.m_gridItem : GetAsset<BaseDataScriptable>(words.front());
    }
    return entry;
}

} // namespace

std::optional<SpawnItemChance> SpawnItemChanceScriptable::AsBaseData(const BaseDataScriptable& list) const {
    // The cast comes out null both for a missing item and for an asset of another kind; the
    // message below tells the two apart.
    if (const Ptr<const IGridItemScriptable> item = As<IGridItemScriptable>(m_gridItem)) {
        return SpawnItemChance{m_chance, item->GetItemData()};
    }
    list.LogError(m_gridItem ? Format("SpawnItemChance {0} is not a gridItem!", m_gridItem)
                             : "SpawnItemChance has a nullvalue as spawn");
    return std::nullopt;
}

void InspectorSpawnGroup::Describe(Type<InspectorSpawnGroup>& type) {
    type.Property("spawn", &InspectorSpawnGroup::SpawnText, &InspectorSpawnGroup::SetSpawnText)
        .OptionalField("until", &InspectorSpawnGroup::m_disablingMission);
}

// Writes the full form that SetSpawnText reads, even where a shorter one would do: limits of 2 and
// 2 with no extra chance come out as "2-2 0%: " and the entries.
std::string InspectorSpawnGroup::SpawnText() const {
    const auto entries =
        Select(m_spawnList, [](const auto& entry) { return Format("{0} {1}", entry.m_gridItem, entry.m_chance); });
    return Format("{0}-{1} {2}%: {3}", m_spawnItemAmount.minItemsToSpawn, m_spawnItemAmount.maxItemsToSpawn,
                  m_spawnItemAmount.increaseAmountChance * Percent, Join(entries, ", "));
}

void InspectorSpawnGroup::SetSpawnText(std::string_view text) {
    // Exactly one colon parts the amount from the entries, and commas part the entries, so neither
    // character can be used in an item's name.
    const std::vector<std::string_view> halves = Split(text, ':');
    if (halves.size() != 2) {
        throw FormatException(Format("A spawn group is written as \"2-3: herb 4, fern 1\", not as \"{0}\"", text));
    }
    m_spawnItemAmount = ParseAmount(halves[0]);
    m_spawnList = Select(Split(halves[1], ','), ParseEntry);
}

SpawnGroup InspectorSpawnGroup::AsBaseData(const BaseDataScriptable& list) const {
    SpawnGroup group;
    // Dropping an entry leaves the other weights as they are, so their shares grow: with weights
    // 4, 1 and 5, losing the 5 raises the first from 4 in 10 to 4 in 5.
    for (const SpawnItemChanceScriptable& entry : m_spawnList) {
        if (const std::optional<SpawnItemChance> chance = entry.AsBaseData(list)) {
            group.spawnList.push_back(*chance);
        }
    }
    // With no entry left there is nothing to draw from, so nothing is asked for.
    group.itemAmount = group.spawnList.empty() ? SpawnItemAmount() : m_spawnItemAmount;
    Link(group.disablingMission, m_disablingMission);
    return group;
}

void InspectorSpawnCharge::Describe(Type<InspectorSpawnCharge>& type) {
    type.Field("groups", &InspectorSpawnCharge::m_spawnGroups).Field("repeat", &InspectorSpawnCharge::m_repeat);
}

// The repeat count is not part of the result; the tier applies it when it collects its charges.
SpawnCharge InspectorSpawnCharge::AsBaseData(const BaseDataScriptable& list) const {
    return {Select(m_spawnGroups, [&](const InspectorSpawnGroup& group) { return group.AsBaseData(list); })};
}

void InspectorDynamicSpawnTier::Describe(Type<InspectorDynamicSpawnTier>& type) {
    type.OptionalField("after", &InspectorDynamicSpawnTier::m_requiredMission)
        .Field("charges", &InspectorDynamicSpawnTier::m_spawnCharges);
}

DynamicSpawnTier InspectorDynamicSpawnTier::AsBaseData(const BaseDataScriptable& list) const {
    DynamicSpawnTier tier;
    Link(tier.requiredMission, m_requiredMission);
    for (const InspectorSpawnCharge& charge : m_spawnCharges) {
        // A repeat of 3 adds three equal charges in a row, and zero or less adds none. The clamp
        // matters because a negative count would turn into a huge unsigned one. The charge is
        // converted once whatever the count, so a bad entry is logged once and not for each copy.
        tier.spawnCharges.insert(tier.spawnCharges.end(), std::max(charge.m_repeat, 0), charge.AsBaseData(list));
    }
    return tier;
}

void DynamicSpawnListScriptable::Describe(Type<DynamicSpawnListScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("charges", &DynamicSpawnListScriptable::m_firstCharges)
        .Field("tiers", &DynamicSpawnListScriptable::m_dynamicSpawnTiers);
}

void DynamicSpawnListScriptable::MapScriptableReferencesToBaseData() {
    // The whole list is assigned, not appended to, so mapping again does not double the tiers.
    m_baseData->dynamicSpawnTiers =
        Select(m_dynamicSpawnTiers, [this](const InspectorDynamicSpawnTier& tier) { return tier.AsBaseData(*this); });
}

void DynamicSpawnListScriptable::OnAllRead() {
    if (!m_firstCharges.empty()) {
        // The short form becomes the tier at index 0, with no required mission, ahead of the tiers
        // written out in full. The exchange empties m_firstCharges, so another call would not add
        // it again.
        m_dynamicSpawnTiers.insert(m_dynamicSpawnTiers.begin(), {nullptr, std::exchange(m_firstCharges, {})});
    }
}

} // namespace Velmor
