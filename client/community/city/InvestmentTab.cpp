/*
 * Shows what a city building gives at its current level and what the next level would give.
 * Opening the tab and alliance updates both go through OnAllianceUpdated, which fetches the
 * building state from the save, to LevelCheck, which resets the rows and cap notices. Below the
 * top level, BoostRows then builds the texts once for each of the two levels, and ShowRows puts
 * them on the labels. The reset has to come first, because ShowRows only switches rows on.
 */
#include "client/community/city/InvestmentTab.h"

#include <cmath>

#include "client/designdata/liveops/CityScriptables.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/TextArguments.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Keeps two decimals at most: 0.125 becomes 1250, is rounded, and is divided to 12.5, which reads
// 12.5%.
std::string Percent(float share) {
    return Format("{0}%", std::round(static_cast<double>(share) * 10000) / 100);
}

// Rows count from 0 in code but from 1 in the text keys: row 0 of Bank looks up bank_identifier1.
std::string Pattern(InvestmentBuildingType building, int row) {
    return Localization::GetString(Localization::CITY_SHEET,
                                   Format("{0}_identifier{1}", ToLower(EnumName(building)), row + 1));
}

} // namespace

void InvestmentTab::Describe(Type<InvestmentTab>& type) {
    type.Base<Tab>()
        .Field("m_levelCapObject", &InvestmentTab::m_levelCapObject)
        .Field("m_tutorialLevelCapObject", &InvestmentTab::m_tutorialLevelCapObject)
        .Field("m_buildingDescription", &InvestmentTab::m_buildingDescription)
        .Field("m_defaultColor", &InvestmentTab::m_defaultColor)
        .Field("m_currentBoostColor", &InvestmentTab::m_currentBoostColor)
        .Field("m_boostColor", &InvestmentTab::m_boostColor)
        .Field("m_uncommonColor", &InvestmentTab::m_uncommonColor)
        .Field("m_rareColor", &InvestmentTab::m_rareColor)
        .Field("m_epicColor", &InvestmentTab::m_epicColor)
        .Field("m_currentLevelText", &InvestmentTab::m_currentLevelText)
        .Field("m_currentBoostHolders", &InvestmentTab::m_currentBoostHolders)
        .Field("m_currentIdentifiers", &InvestmentTab::m_currentIdentifiers)
        .Field("m_nextLevelText", &InvestmentTab::m_nextLevelText)
        .Field("m_nextBoostHolders", &InvestmentTab::m_nextBoostHolders)
        .Field("m_nextIdentifiers", &InvestmentTab::m_nextIdentifiers);
}

// Builds only the opening colour tag, which BoostRows passes to the text patterns as an ordinary
// argument.
std::string InvestmentTab::GetColorHash(Color color) {
    return Format("<#{0}>", color.ToHexRgb());
}

// A row that is not set stays empty, which makes ShowRows leave its holder hidden. The energy
// limit is a parameter because the caller works it out differently for the current and the next
// level.
InvestmentTab::Rows InvestmentTab::BoostRows(InvestmentBuildingType building, const CityUpgrade& upgrade,
                                             const Palette& palette, bool multiplayer, int maxEnergy) {
    // The values fill the localized pattern by position, so their order must match the text sheet:
    // colours first, then the figure.
    const auto row = [&](int index, const auto&... values) {
        return std::optional(FormatText(Pattern(building, index), MakeTextArguments(values...)));
    };
    Rows rows;
    switch (building) {
        case InvestmentBuildingType::TownHall:
            rows[0] = row(0, palette.boost, upgrade.InvestmentLevelCap);
            // Outside a multiplayer alliance the capacity row stays empty.
            if (multiplayer) {
                rows[1] = row(1, palette.boost, upgrade.CityCapacity);
            }
            break;
        case InvestmentBuildingType::WorkerBarracks:
            rows[0] = row(0, palette.boost, Percent(upgrade.WorkerSpeed));
            // Shows the total, not the bonus: a base of 2 workers and 1 extra give 3.
            rows[1] = row(1, palette.boost, WorkManagerData::instance->BaseMaxWorkers + upgrade.ExtraWorkers);
            break;
        case InvestmentBuildingType::PowerPlant:
            rows[0] = row(0, palette.boost, maxEnergy);
            rows[1] = row(1, palette.boost, Percent(upgrade.ExtraEnergyPerMinute));
            break;
        case InvestmentBuildingType::Academy:
            rows[0] = row(0, palette.uncommon, palette.boost, Percent(upgrade.BonusUncommonCraftChance));
            rows[1] = row(1, palette.rare, palette.boost, Percent(upgrade.BonusRareCraftChance));
            rows[2] = row(2, palette.epic, palette.boost, Percent(upgrade.BonusEpicCraftChance));
            break;
        case InvestmentBuildingType::Lighthouse: {
            const std::string& minutes = TimeSpanUtilities::MinuteSuffix();
            // The suffix is used twice: 5 to 10 with the suffix m reads 5m-10m.
            rows[0] = row(0, palette.boost,
                          Format("{0}{1}-{2}{1}", upgrade.ButterflySpawnCooldownMinutesMin, minutes,
                                 upgrade.ButterflySpawnCooldownMinutesMax));
            rows[1] = row(1, palette.boost,
                          Format("{0}-{1}", upgrade.ButterflySpawnAmountMin, upgrade.ButterflySpawnAmountMax));
            break;
        }
        case InvestmentBuildingType::Bank: rows[0] = row(0, palette.boost, upgrade.ExtraGoldCapacity); break;
        default:
            // These buildings tell what they do in words alone.
            rows[0] = Pattern(building, 0);
            break;
    }
    return rows;
}

void InvestmentTab::OnShow(bool /*firstCall*/) {
    m_buildingDescription->SetText(
        Localization::GetString(Localization::CITY_SHEET, Format("{0}_desc", EnumName(m_buildingType))));
    OnAllianceUpdated();
}

void InvestmentTab::OnAllianceUpdated() {
    m_buildingState = AllianceSaveData::Instance().alliance->GetInvestmentState(m_buildingType);
    LevelCheck();
}

void InvestmentTab::LevelCheck() {
    const int level = m_buildingState->CurrentLevel();
    m_currentLevelText->SetText(Format("{0}", level));
    m_nextLevelText->SetText(Format("{0}", level + 1));
    // Everything goes off first, so that rows of a former level do not linger.
    for (const Handle<SceneObject>& holder : m_currentBoostHolders) {
        holder->SetActive(false);
    }
    for (const Handle<SceneObject>& holder : m_nextBoostHolders) {
        holder->SetActive(false);
    }
    m_levelCapObject->SetActive(false);
    m_tutorialLevelCapObject->SetActive(false);
    // This return also guards UpdateBoostTexts, which dereferences the next level's data; the top
    // level has none.
    if (m_buildingState->MaxLevelReached()) {
        return;
    }
    const Alliance& alliance = *AllianceSaveData::Instance().alliance;
    const int tutorialCap =
        InvestmentLevelsScriptable::Instances[static_cast<int>(m_buildingType)]->m_tutorialMaxLevelCap;
    // With a tutorial cap of 3, a player outside a multiplayer alliance sees the tutorial notice
    // from level 3 on. At level 2, or in a multiplayer alliance, only the town hall cap decides
    // whether a notice shows.
    if (alliance.MultiplayerAlliance() || level < tutorialCap) {
        m_levelCapObject->SetActive(m_buildingState->TownHallCapReached());
    } else {
        m_tutorialLevelCapObject->SetActive(true);
    }
    // A reached cap does not stop this: the next level's boosts are still shown.
    UpdateBoostTexts();
}

void InvestmentTab::UpdateBoostTexts() {
    const bool multiplayer = AllianceSaveData::Instance().alliance->MultiplayerAlliance();
    Palette palette{.boost = GetColorHash(m_currentBoostColor),
                    .uncommon = GetColorHash(m_uncommonColor),
                    .rare = GetColorHash(m_rareColor),
                    .epic = GetColorHash(m_epicColor)};
    // The current limit is the work manager's own figure, while the next one is the base plus that
    // level's extra: 100 and 20 give 120.
    const int currentEnergy = ToInt(ResourceSaveData::Instance().workManager->CurrentMaxEnergy());
    ShowRows(
        BoostRows(m_buildingType, m_buildingState->CurrentLevelData()->Reward, palette, multiplayer, currentEnergy),
        m_currentBoostHolders, m_currentIdentifiers);
    // Only the boost colour changes for the second pass; the rarity colours stay.
    palette.boost = GetColorHash(m_boostColor);
    const CityUpgrade& next = m_buildingState->NextLevelData()->Reward;
    ShowRows(BoostRows(m_buildingType, next, palette, multiplayer,
                       WorkManagerData::instance->BaseMaxEnergy + next.ExtraEnergy),
             m_nextBoostHolders, m_nextIdentifiers);
}

void InvestmentTab::ShowRows(const Rows& rows, const std::vector<Handle<SceneObject>>& holders,
                             const std::vector<Handle<Label>>& identifiers) const {
    for (int index = 0; index < RowCount; ++index) {
        // Only the length of holders is checked, so identifiers needs an entry for each holder
        // that can be shown.
        if (!rows.at(index) || !HasIndex(holders, index)) {
            continue;
        }
        holders.at(index)->SetActive(true);
        identifiers.at(index)->SetText(*rows.at(index));
    }
}

} // namespace Velmor
