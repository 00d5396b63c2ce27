/*
 * Leaves the game at the click of a button, after holding off further input and leaving a note
 * with the crash reporter.
 */
#include "client/ui/windows/ExitGameWindow.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/services/PlayModeUtility.h"
#include "platform/assets/Authoring.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Service.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float LeavingSeconds = 5;

} // namespace

void ExitGameWindow::Describe(Type<ExitGameWindow>& type) {
    type.Base<Window>()
        .Field("m_button", &ExitGameWindow::m_button)
        .Operation("ExitGameButton", &ExitGameWindow::ExitGameButton);
}

void ExitGameWindow::ExitGameButton() {
    EventSystemController::StartDisableInputTimer(LeavingSeconds);
    m_button->SetInteractable(false);
    Service<CrashReporter>::Get().Note("Starting to exit game from ExitGameWindow");
    PlayModeUtility::ExitApplication();
}

// The click has made the button dead, so it is given back when the application regains focus, in
// case the exit did not go through.
void ExitGameWindow::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        m_button->SetInteractable(true);
    }
}

} // namespace Velmor
