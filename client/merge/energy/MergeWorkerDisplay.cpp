/*
 * Shows how many workers are idle and out of how many, with colours for bonus workers and for
 * expired ones who are still at work. Worker events, timer ticks and the per-frame check go
 * through UpdateUIFromEvent, which can hold back increases; UpdateUIManually shows the count
 * regardless. Both compare or count from m_oldWorkers, the number last shown.
 */
#include "client/merge/energy/MergeWorkerDisplay.h"

#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/merge/grid/Board.h"
#include "client/merge/windows/InfoPopups.h"
#include "client/ui/text/TextFormatter.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {

void MergeWorkerDisplay::Describe(Type<MergeWorkerDisplay>& type) {
    type.Base<AmountDisplay>()
        .Field("m_amountTextFormatter", &MergeWorkerDisplay::m_amountTextFormatter)
        .Field("m_icon", &MergeWorkerDisplay::m_icon)
        .Field("m_manualAddUpdate", &MergeWorkerDisplay::m_manualAddUpdate)
        .Field("m_normalColor", &MergeWorkerDisplay::m_normalColor)
        .Field("m_bonusColor", &MergeWorkerDisplay::m_bonusColor)
        .Field("m_missingColor", &MergeWorkerDisplay::m_missingColor)
        .Operation("MergeWorkerInfoButtonPressed", &MergeWorkerDisplay::MergeWorkerInfoButtonPressed);
}

void MergeWorkerDisplay::UpdateUIFromEvent() {
    // If increases are held, a change from 2 to 3 waits while one from 2 to 1 shows at once. An
    // equal count passes, so that a tick can redraw a changed maximum.
    if (!m_manualAddUpdate || Board::Work().IdleWorkers() <= m_oldWorkers) {
        UpdateUIManually();
    }
}

void MergeWorkerDisplay::UpdateUIManually() {
    const int idle = Board::Work().IdleWorkers();
    // The exchange hands over the old count and stores the new one in a single step: going from 3
    // to 2 passes 3 and 2, and leaves 2 stored.
    CountChange(std::exchange(m_oldWorkers, idle), idle);
}

void MergeWorkerDisplay::MergeWorkerInfoButtonPressed() {
    WindowManager::Show<WorkerInfoPopup>();
}

void MergeWorkerDisplay::OnStart() {
    WorkManager::WorkerChangedEvent.Add(this, &MergeWorkerDisplay::UpdateUIFromEvent);
    // When a buff runs out while everybody is busy, only the maximum changes.
    Timer::OnTimerTick->Add(this, &MergeWorkerDisplay::UpdateUIFromEvent);
    // Makes the first count start at the present number instead of 0.
    m_oldWorkers = Board::Work().IdleWorkers();
    UpdateUIManually();
}

void MergeWorkerDisplay::Update() {
    // Loaded goes first, because the workers are read from the save.
    if (SaveManager::Loaded() && Board::Work().IdleWorkers() != m_oldWorkers) {
        UpdateUIFromEvent();
    }
}

void MergeWorkerDisplay::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && SaveManager::Loaded()) {
        UpdateUIManually();
    }
}

void MergeWorkerDisplay::SetText(int amount) {
    const WorkManager& work = Board::Work();
    const Color amountColor = work.HasExpiredBonusWorkersAsActiveWorkers() ? m_missingColor : m_normalColor;
    const Color maximumColor = work.HasBonusWorkers() ? m_bonusColor : m_normalColor;
    m_amountTextFormatter->UpdateText(amount, work.CurrentMaxWorkers(), amountColor.ToHexRgb(),
                                      maximumColor.ToHexRgb());
}

} // namespace Velmor
