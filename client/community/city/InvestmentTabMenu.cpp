/*
 * Drives a city building's window from the alliance state in the save. Setup must run first: it
 * picks the building, hands its state to both tabs and subscribes to alliance updates, then draws
 * once through the same handler that later updates use. That handler fetches the state anew,
 * redraws the level and token bar, and passes the update on to the tabs. The last token total is
 * kept between draws so that the counter can run from the old number to the new. Hiding removes
 * the building's custom state, and disabling ends the subscription.
 */
#include "client/community/city/InvestmentTabMenu.h"

#include "client/community/city/BatchOrderTab.h"
#include "client/community/city/InvestmentTab.h"
#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Format.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void BuildingTokenDisplay::Describe(Type<BuildingTokenDisplay>& type) {
    type.Base<AmountDisplay>();
}

// The maximum is stored before the count starts, because SetText prints it beside the amount it is
// given.
void BuildingTokenDisplay::SetTokenAmount(int oldAmount, int currentAmount, int maxAmount) {
    m_maxAmount = maxAmount;
    CountChange(oldAmount, currentAmount);
}

void BuildingTokenDisplay::SetTextString(std::string_view text) const {
    m_amountText->SetText(text);
}

// With 40 tokens of 100 the label reads as the token sprite followed by "40/ 100".
void BuildingTokenDisplay::SetText(int amount) {
    m_amountText->SetText(Format("{0} {1}/ {2}", _buildingTokenTextSpriteString, amount, m_maxAmount));
}

void InvestmentTabMenu::Describe(Type<InvestmentTabMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_investmentTab", &InvestmentTabMenu::m_investmentTab)
        .Field("m_batchOrderTab", &InvestmentTabMenu::m_batchOrderTab)
        .Field("m_levelHeaderText", &InvestmentTabMenu::m_levelHeaderText)
        .Field("m_investFillBar", &InvestmentTabMenu::m_investFillBar)
        .Field("m_investedText", &InvestmentTabMenu::m_investedText)
        .Field("m_currentLevelBarText", &InvestmentTabMenu::m_currentLevelBarText)
        .Field("m_nextLevelBarText", &InvestmentTabMenu::m_nextLevelBarText);
}

// Costs and tokens are running totals, so the bar shows only the part that lies between two
// levels. With 150 tokens, a current cost of 100 and a next cost of 300, it stands at 50 / 200 =
// 0.25.
float InvestmentTabMenu::TokenBarFill(int level, int tokens, int currentCost, int nextCost) {
    if (level < 1) {
        // Below level 1 the bar starts from zero tokens and currentCost is ignored: 30 tokens
        // towards 120 give 0.25. A next cost of zero or less gives a full bar instead of a
        // division by zero.
        return nextCost > 0 ? std::clamp(static_cast<float>(tokens) / static_cast<float>(nextCost), 0.f, 1.f) : 1;
    }
    const int span = nextCost - currentCost;
    if (span <= 0) {
        return 1;
    }
    return std::clamp(static_cast<float>(tokens - currentCost) / static_cast<float>(span), 0.f, 1.f);
}

// At level 3 the town hall gets 4 and 5, while another building gets 3 and 4.
std::pair<int, int> InvestmentTabMenu::BarLevels(InvestmentBuildingType building, int level) {
    const int left = building == InvestmentBuildingType::TownHall ? level + 1 : level;
    return {left, left + 1};
}

void InvestmentTabMenu::OnWake() {
    TabMenu::OnWake();
    // SetupMenu walks and returns this list in this order, so it has to be filled before the menu
    // is set up.
    m_allTabs = {m_batchOrderTab, m_investmentTab};
}

void InvestmentTabMenu::Setup(InvestmentBuildingType investmentBuildingType) {
    StateManager::AddState(CustomStates::InvestmentBuildingTypeString(investmentBuildingType));
    // Setup can run again while the window is still subscribed; removing first keeps one update
    // from being handled twice.
    RemoveAllianceListener();
    const Ptr<const InvestmentLevels> levels = InvestmentLevels::instances[static_cast<int>(investmentBuildingType)];
    m_headline->SetText(LocalizationExtensions::GetLocalizedBuildingName(*levels));
    if (investmentBuildingType != m_buildingType) {
        SetupAgain = true;
    }
    m_buildingType = investmentBuildingType;
    m_buildingState = AllianceSaveData::Instance().alliance->GetInvestmentState(investmentBuildingType);
    // Starting from the building's own total keeps the first draw from counting up or down from
    // the tokens of the building shown before.
    m_oldCurrentTokens = m_buildingState->TotalBuildingTokens();
    m_batchOrderTab->SetBuildingState(m_buildingState);
    m_batchOrderTab->SetBuildingType(investmentBuildingType);
    m_investmentTab->SetBuildingState(m_buildingState);
    m_investmentTab->SetBuildingType(investmentBuildingType);
    if (!m_onAllianceEventRegistered) {
        AllianceSaveData::OnAllianceUpdated.Add(this, &InvestmentTabMenu::OnAllianceUpdated);
        m_onAllianceEventRegistered = true;
    }
    // Draws the window at once instead of waiting for the next alliance update.
    OnAllianceUpdated(AllianceSaveData::Instance().alliance);
}

void InvestmentTabMenu::OnAllianceUpdated(const Ref<Alliance>& /*alliance*/) {
    // Offline copies raise this with their own alliance; the save's is the one to show.
    m_buildingState = AllianceSaveData::Instance().alliance->GetInvestmentState(m_buildingType);
    UpdateLevelAndBar();
    m_batchOrderTab->OnAllianceUpdated();
    m_investmentTab->OnAllianceUpdated();
}

void InvestmentTabMenu::UpdateLevelAndBar() {
    m_levelHeaderText->SetText(Format("{0}", m_buildingState->CurrentLevel()));
    UpdateTokenBar();
}

void InvestmentTabMenu::UpdateTokenBar() {
    const int level = m_buildingState->CurrentLevel();
    const auto [left, right] = BarLevels(m_buildingType, level);
    m_currentLevelBarText->SetText(Format("{0}", left));
    m_nextLevelBarText->SetText(Format("{0}", right));
    // The next level's data is read only below the top level. At the top, the cap text and a full
    // bar take the place of the count.
    if (level < m_buildingState->InvestmentLevels()->MaxLevel()) {
        UpdateTokenAmount();
        m_investFillBar->SetFillAmount(TokenBarFill(level, m_buildingState->TotalBuildingTokens(),
                                                    m_buildingState->CurrentLevelData()->PointCost,
                                                    m_buildingState->NextLevelData()->PointCost));
    } else {
        m_investedText->SetTextString(GeneralLocalizations::MaxCaps());
        m_investFillBar->SetFillAmount(1);
    }
}

// If the total goes from 40 to 55, the display counts from 40 to 55, and 55 is kept as the start
// of the next count.
void InvestmentTabMenu::UpdateTokenAmount() {
    m_investedText->SetTokenAmount(m_oldCurrentTokens, m_buildingState->TotalBuildingTokens(),
                                   m_buildingState->NextLevelData()->PointCost);
    m_oldCurrentTokens = m_buildingState->TotalBuildingTokens();
}

// The current tab is closed through its own Hide, while the others just have their scene objects
// switched off.
std::vector<Handle<Tab>> InvestmentTabMenu::SetupMenu() {
    for (const Handle<Tab>& tab : m_allTabs) {
        if (tab == CurrentTab()) {
            tab->Hide();
        } else {
            tab->Owner()->SetActive(false);
        }
    }
    return m_allTabs;
}

void InvestmentTabMenu::OnHide() {
    TabMenu::OnHide();
    // Setup added this state by building type, so m_buildingType must still name the same building
    // here.
    StateManager::RemoveState(CustomStates::InvestmentBuildingTypeString(m_buildingType));
}

void InvestmentTabMenu::OnDisable() {
    TabMenu::OnDisable();
    RemoveAllianceListener();
}

// The flag is cleared together with the subscription, so that the next Setup subscribes again.
void InvestmentTabMenu::RemoveAllianceListener() {
    AllianceSaveData::OnAllianceUpdated.Remove(this, &InvestmentTabMenu::OnAllianceUpdated);
    m_onAllianceEventRegistered = false;
}

void InvestmentTabMenu::SetupSample() {
    Setup(InvestmentBuildingType::PowerPlant);
}

} // namespace Velmor
