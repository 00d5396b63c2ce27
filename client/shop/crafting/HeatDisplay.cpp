/*
 * Shows a workbench's used charges and the time to its next refill as two fills and a text.
 * SetWorkbenchState must come first, because both update methods read the state it stores. After
 * AddOnTick, each timer tick runs UpdateTimer, which refreshes the charges as well.
 */
#include "client/shop/crafting/HeatDisplay.h"

#include "client/frame/time/Timer.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/CraftData.h"
#include "engine/save/CraftSaveData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void HeatDisplay::Describe(Type<HeatDisplay>& type) {
    type.Base<Component>()
        .Field("m_workbenchCategory", &HeatDisplay::m_workbenchCategory)
        .Field("m_heatFill", &HeatDisplay::m_heatFill)
        .Field("m_heatText", &HeatDisplay::m_heatText)
        .Field("m_timerFill", &HeatDisplay::m_timerFill);
}

void HeatDisplay::SetWorkbenchState() {
    m_workbenchState = CraftSaveData::Instance().workbenchManager->GetWorkBenchState(m_workbenchCategory);
}

void HeatDisplay::AddOnTick() {
    // Removing first keeps a repeated call from subscribing twice.
    Timer::OnTimerTick->Remove(this, &HeatDisplay::UpdateTimer);
    Timer::OnTimerTick->Add(this, &HeatDisplay::UpdateTimer);
}

void HeatDisplay::RemoveOnTick() {
    Timer::OnTimerTick->Remove(this, &HeatDisplay::UpdateTimer);
}

void HeatDisplay::UpdateChargesTexts() {
    const int max = CraftData::instance->maxWorkbenchCharges;
    // With a maximum of 5 and 3 charges left, the text reads x2 and the fill is 0.4.
    const int used = max - m_workbenchState->GetCharges();
    m_heatText->SetText("x" + std::to_string(used));
    m_heatFill->SetFillAmount(max > 0 ? static_cast<float>(used) / static_cast<float>(max) : 0.0f);
}

void HeatDisplay::UpdateTimer() {
    UpdateChargesTexts();
    const double minutes = (m_workbenchState->nextRefresh - TimeWrapper::UtcNow()).TotalMinutes();
    const float interval = CraftData::instance->workbenchChargeRefreshTimeMinutes;
    // The fill is the share of the interval still to wait, so it shrinks towards the refill: 12
    // minutes left of 30 give 0.4.
    m_timerFill->SetFillAmount(interval > 0 ? static_cast<float>(minutes / interval) : 0.0f);
}

} // namespace Velmor
