/*
 * Shows one building in the city scene and opens its window on a click. OnStart fills in the name,
 * level, bookmark and progress bar from the alliance in the save and subscribes to alliance
 * updates, which refresh all of these but the name. A release of the world button leads to
 * OpenInvestMenu, which picks the window by building type. Two static helpers hold the rules for
 * the bar and the bookmark.
 */
#include "client/community/city/InvestmentBuildingMB.h"

#include "client/community/city/InvestmentTabMenu.h"
#include "client/community/city/ProductionMenu.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/views/ShaderProperties.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void InvestmentBuildingMB::Describe(Type<InvestmentBuildingMB>& type) {
    type.Base<Component>()
        .Field("m_buildingType", &InvestmentBuildingMB::m_buildingType)
        .Field("m_button", &InvestmentBuildingMB::m_button)
        .Field("m_nameText", &InvestmentBuildingMB::m_nameText)
        .Field("m_levelBackground", &InvestmentBuildingMB::m_levelBackground)
        .Field("m_levelText", &InvestmentBuildingMB::m_levelText)
        .Field("m_bookmarkImage", &InvestmentBuildingMB::m_bookmarkImage)
        .Field("m_progressBackground", &InvestmentBuildingMB::m_progressBackground)
        .Field("m_progressionFill", &InvestmentBuildingMB::m_progressionFill);
}

// Measures progress within the current level, not from zero. If the current level costs 100
// tokens, the next 300, and 150 are in, the bar gets (150 - 100) / (300 - 100) = 0.25.
float InvestmentBuildingMB::ProgressionFill(const InvestmentBuildingState& state) {
    const Ptr<const InvestmentLevel> next = state.NextLevelData();
    if (!next) {
        return 1;
    }
    const int reached = state.CurrentLevelData()->PointCost;
    const int span = next->PointCost - reached;
    // Keeps a zero span out of the division below, and a negative one from turning the sign of the
    // share.
    if (span <= 0) {
        return 1;
    }
    // The casts come before the division, as integers would give 0 for 50 / 200. The clamp holds
    // the bar at 1 when more tokens are in than the next level costs.
    return std::clamp(static_cast<float>(state.TotalBuildingTokens() - reached) / static_cast<float>(span), 0.f, 1.f);
}

bool InvestmentBuildingMB::HoldsOpenClaim(const Alliance& alliance, InvestmentBuildingType building) {
    const Ref<AllianceBatchOrder> batch = alliance.GetBatchOrder(building);
    // A building can be without a batch, which counts as no claim.
    if (!batch) {
        return false;
    }
    return std::ranges::any_of(batch->bigOrders, [](const Ref<AllianceBigOrder>& order) {
        return order->claimedByPlayer == PlayerSettings::PlayerID() && !order->Completed();
    });
}

void InvestmentBuildingMB::OnStart() {
    // Has to come before UpdateNamePlate, which reads this member instead of taking an alliance.
    m_allianceData = AllianceSaveData::Instance().alliance;
    m_nameText->SetText(LocalizationExtensions::GetLocalizedBuildingName(
        *InvestmentLevels::instances[static_cast<int>(m_buildingType)]));
    UpdateLevelText(*m_allianceData);
    UpdateBookmark(*m_allianceData);
    UpdateNamePlate();
    // The flag keeps a repeated OnStart from adding the handler to the alliance event twice.
    if (!m_setup) {
        AllianceSaveData::OnAllianceUpdated.Add(this, &InvestmentBuildingMB::OnAllianceUpdated);
        m_setup = true;
    }
    m_button->MouseUpEvent.Add(this, &InvestmentBuildingMB::ButtonReleased);
}

void InvestmentBuildingMB::OnDestroy() {
    // The event is static and outlives this building; without this, it would go on calling a
    // destroyed component.
    AllianceSaveData::OnAllianceUpdated.Remove(this, &InvestmentBuildingMB::OnAllianceUpdated);
}

void InvestmentBuildingMB::OnAllianceUpdated(const Ref<Alliance>& /*alliance*/) {
    // The offline backend's copies raise this with an alliance of their own, so the one of the save is shown.
    const Ref<Alliance> current = AllianceSaveData::Instance().alliance;
    // With no alliance in the save, the building keeps showing its last values.
    if (!current) {
        return;
    }
    m_allianceData = current;
    UpdateBookmark(*current);
    UpdateLevelText(*current);
    UpdateProgression(*current);
}

void InvestmentBuildingMB::UpdateLevelText(const Alliance& alliance) const {
    m_levelText->SetText(Format("{0}", alliance.GetInvestmentState(m_buildingType)->CurrentLevel()));
}

void InvestmentBuildingMB::UpdateBookmark(const Alliance& alliance) const {
    m_bookmarkImage->SetEnabled(HoldsOpenClaim(alliance, m_buildingType));
}

void InvestmentBuildingMB::UpdateNamePlate() {
    // The plate, the bookmark and the bar keep their places in the scene, which fit the longest name.
    UpdateProgression(*m_allianceData);
}

void InvestmentBuildingMB::UpdateProgression(const Alliance& alliance) const {
    m_progressionFill->OwnMaterial().SetFloat(ShaderProperties::FillAmount,
                                              ProgressionFill(*alliance.GetInvestmentState(m_buildingType)));
}

void InvestmentBuildingMB::ButtonReleased() {
    OpenInvestMenu(false);
}

void InvestmentBuildingMB::OpenInvestMenu(bool /*openBuildingSpecificTab*/) {
    const InvestmentBuildingType building = m_buildingType;
    if (building == InvestmentBuildingType::Tailor) {
        WindowManager::Show<ProductionMenu>([building](ProductionMenu& menu) { menu.Setup(building); });
        return;
    }
    WindowManager::Show<InvestmentTabMenu>([building](InvestmentTabMenu& menu) {
        // Drops any startup tab left on the menu before Setup runs.
        menu.StartupTab = nullptr;
        menu.Setup(building);
    });
}

} // namespace Velmor
