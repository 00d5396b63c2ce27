/*
 * Checks the functions that turn durations, enum values and missions into text for the player. The
 * first two tests compare fixed inputs with fixed texts. The mission test instead edits a mission
 * asset and adds its own small sheets to the loaded texts, so that it knows which texts exist and
 * which do not.
 */
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "tests/support/client/PlayerTest.h"

namespace Velmor {
namespace {

using CataloguesTest = PlayerTest;
using namespace LocalizationExtensions;

TEST_F(CataloguesTest, DurationsShowTheirLargerUnits) {
    // Spans are written as d.hh:mm:ss, and each unit shown ends with a space. Seconds are dropped
    // from the plain form only when the hours part is not zero: 02:05:30 gives 2h 5m, but
    // 1.00:05:30 gives 1d 5m 30s. The two-unit form takes the largest unit and the one right below
    // it, so 1.00:05:30 gives just 1d, as its hours are zero.
    const struct {
        const char *span, *plain, *withSeconds, *twoUnits;
    } cases[] = {
        {"00:00:00", "0s ", "0s ", ""},
        {"00:00:45", "45s ", "45s ", "45s "},
        {"00:05:00", "5m ", "5m ", "5m "},
        {"02:05:30", "2h 5m ", "2h 5m 30s ", "2h 5m "},
        {"1.00:00:00", "1d 0s ", "1d 0s ", "1d "},
        {"1.00:05:30", "1d 5m 30s ", "1d 5m 30s ", "1d "},
        {"1.03:05:00", "1d 3h 5m ", "1d 3h 5m ", "1d 3h "},
    };
    for (const auto& [span, plain, withSeconds, twoUnits] : cases) {
        EXPECT_EQ(TimeSpanExtensions::GetDisplayString(TimeSpan::Parse(span)), plain);
        EXPECT_EQ(TimeSpanExtensions::GetDisplayString(TimeSpan::Parse(span), true), withSeconds);
        EXPECT_EQ(TimeSpanExtensions::GetDisplayString2Units(TimeSpan::Parse(span)), twoUnits);
    }
    EXPECT_EQ(GeneralLocalizations::TimeLeft(TimeSpan::FromMinutes(90)), "1h 30m left");
}

TEST_F(CataloguesTest, KindsHaveTheirTextsAndFixedFallBacks) {
    EXPECT_EQ(GetLocalized(ResourceSubType::Ring), "Rings");
    EXPECT_EQ(GetLocalized(ResourceSubType::ALL), "All");
    EXPECT_EQ(GetFilterString(ResourceType::Currency), "NOT IMPLEMENTED");
    EXPECT_EQ(GetWorkbenchName(CraftCategory::NONE), "NONE");
    EXPECT_EQ(GetCraftBoostLocalization({CraftBoostType::IncreaseRare, 0.07f}), "+7% chance of finer quality");
    // The results are ignored on purpose. A value without a text would be reported as a complaint,
    // and the check after the loops demands that there are none, so new enum values are covered
    // too.
    for (const auto category : EnumValues<MergeMarketBuyable::Category>) {
        GetLocalized(category);
    }
    for (const auto quality : EnumValues<ItemQuality>) {
        GetLocalized(quality);
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(CataloguesTest, AMissionIsNamedByItsOwnTextOrByItsTypeAndTarget) {
    // An asset without a description of its own is needed, since such a description would win over
    // the type and target.
    const auto asset = FirstOrDefault(MissionDescriptionScriptable::Instances.Values(),
                                      [](const auto& each) { return !each->m_description.HasValue(); });
    MissionDescription& mission = *asset->m_baseData;
    // Overwrites both fields in the asset's own data, so no call depends on what the one before it
    // left there. The bar separates the text from the target name, which makes an empty name
    // visible, as in "Any|".
    const auto title = [&](MissionType type, int target) {
        mission.MissionType = type;
        mission.TargetSpecifier = target;
        const auto [text, targetName] = GetLocalizedMissionDescription(mission);
        return text + "|" + targetName;
    };
    LocalizationDictionary texts;
    // The plain key serves a target that has a name, and the key ending in _generic serves the
    // rest. MergeItem gets only the generic one, so it drops the name even for the penny.
    texts["MissionTypes"] = {
        {"MergeCreateItem", "Make"}, {"MergeCreateItem_generic", "Any"}, {"MergeItem_generic", "Merge"}};
    texts["GridItems"] = {{"gold_1", "Penny"}};
    Localization::AddLocalizationDictionaryToExisting(texts);
    const int penny = GridItemData::instances["gold_1"]->Id;

    EXPECT_EQ(title(MissionType::MergeCreateItem, penny), "Make|Penny");
    EXPECT_EQ(title(MissionType::MergeCreateItem, 0), "Any|");
    EXPECT_EQ(title(MissionType::MergeItem, penny), "Merge|");
    // This item exists but has no text, so the mission falls back to the generic wording. An id
    // that belongs to no item throws instead.
    EXPECT_EQ(title(MissionType::MergeCreateItem, GridItemData::instances["gold_2"]->Id), "Any|");
    EXPECT_ANY_THROW(title(MissionType::MergeCreateItem, 987654));
    // This setting is shared by all lookups. If it were left on after the throw, later lookups of
    // missing texts would return nothing instead of the entry.
    EXPECT_FALSE(Localization::ReturnEmptyIfStringCouldNotBeFound());

    // Once the asset has a description, it is used whatever the type and target say, and no target
    // name is given.
    const_cast<LocalizationString&>(asset->m_description) = {"General", "button_ok"};
    EXPECT_EQ(title(MissionType::MergeCreateItem, penny), "OK|");
}

} // namespace
} // namespace Velmor
