/*
 * Shows a waiting screen together with a hard input block, and animates its dots while it updates.
 * Show and Hide pass the same screen to both switches, so they must be changed as a pair; without
 * an instance they do nothing.
 */
#include "client/frame/scenes/LoadingScreen.h"

#include "client/frame/ObjectFlagManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Base<StateBehaviour>()
        .Field("m_loadingText", &LoadingScreen::m_loadingText)
        .Field("m_loadingDotsTime", &LoadingScreen::m_loadingDotsTime);
}

void LoadingScreen::Show() {
    if (const Handle<LoadingScreen>& screen = Instance()) {
        EventSystemController::SetHardBlock(true, screen);
        ObjectFlagManager::SetActive(screen->Owner(), true, screen.Get());
        screen->m_loadingDots.count = 0;
    }
}

void LoadingScreen::Hide() {
    if (const Handle<LoadingScreen>& screen = Instance()) {
        EventSystemController::SetHardBlock(false, screen);
        ObjectFlagManager::SetActive(screen->Owner(), false, screen.Get());
    }
}

void LoadingScreen::OnInit() {
    Owner()->SetActive(false);
    // The start of a scene change also hides the screen and lifts its block, even if whoever
    // called Show has not called Hide.
    SceneLoader::OnStartSceneChangePermanent->Add(Hide);
}

void LoadingScreen::Update() {
    m_loadingDots.Advance(m_loadingDotsTime);
    m_loadingText->SetText(m_loadingDots.Text());
}

} // namespace Velmor
