#pragma once

#include "client/ui/effects/AmountDisplay.h"
#include "client/ui/windows/tabs/TabMenu.h"
#include "engine/data/city/InvestmentBuildingType.h"

namespace Velmor {

class Alliance;
class BatchOrderTab;
class Image;
class InvestmentBuildingState;
class InvestmentTab;

/// The tokens put into a building, against those that its next level needs.
class BuildingTokenDisplay final : public AmountDisplay {
public:
    static constexpr const char* _buildingTokenTextSpriteString = "<sprite name=buildingtoken>";

    static void Describe(Type<BuildingTokenDisplay>& type);

    void SetTokenAmount(int oldAmount, int currentAmount, int maxAmount);
    /// For the text at the top level.
    void SetTextString(std::string_view text) const;

protected:
    void SetText(int amount) override;

private:
    int m_maxAmount = 0;
};

/// The window of a city building: its big orders, and what its levels do.
class InvestmentTabMenu final : public TabMenu {
public:
    static void Describe(Type<InvestmentTabMenu>& type);

    /// Where the token bar stands, from 0 to 1, with the tokens and the costs of the level and the next. At level 0 a
    /// building with neither tokens nor cost is full; two levels of one cost give a full bar.
    static float TokenBarFill(int level, int tokens, int currentCost, int nextCost);
    /// The numbers at the two ends of the bar. The town hall's read one higher than its level.
    static std::pair<int, int> BarLevels(InvestmentBuildingType building, int level);

    void Setup(InvestmentBuildingType investmentBuildingType);
    void UpdateLevelAndBar();

    const Handle<BuildingTokenDisplay>& InvestedText() const { return m_investedText; }
    const Handle<InvestmentTab>& InformationTab() const { return m_investmentTab; }

private:
    void OnWake() override;
    void OnDisable() override;
    void OnHide() override;
    std::vector<Handle<Tab>> SetupMenu() override;
    void SetupSample() override;

    void OnAllianceUpdated(const Ref<Alliance>& alliance);
    void UpdateTokenBar();
    void UpdateTokenAmount();
    void RemoveAllianceListener();

    Handle<InvestmentTab> m_investmentTab;
    Handle<BatchOrderTab> m_batchOrderTab;
    Handle<Label> m_levelHeaderText;
    Handle<Image> m_investFillBar;
    Handle<BuildingTokenDisplay> m_investedText;
    Handle<Label> m_currentLevelBarText;
    Handle<Label> m_nextLevelBarText;
    bool m_onAllianceEventRegistered = false;
    Ref<InvestmentBuildingState> m_buildingState;
    InvestmentBuildingType m_buildingType = InvestmentBuildingType::None;
    std::vector<Handle<Tab>> m_allTabs;
    int m_oldCurrentTokens = 0;
};

} // namespace Velmor
