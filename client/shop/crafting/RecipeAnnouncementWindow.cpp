/*
 * Holds what the recipe windows share: the delayed continue button, the back key and the release
 * of the picture. A derived window calls HideContinue in its Setup and starts ShowContinueLater in
 * its OnShow; the base does neither by itself.
 */
#include "client/shop/crafting/RecipeAnnouncementWindow.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void RecipeAnnouncementWindow::Describe(Type<RecipeAnnouncementWindow>& type) {
    using W = RecipeAnnouncementWindow;
    type.Base<Window>().Field("m_continueButton", &W::m_continueButton).Field("m_recipeImg", &W::m_recipeImg);
}

bool RecipeAnnouncementWindow::ContinueShown() const {
    return m_continueButton->Owner()->IsActiveSelf();
}

void RecipeAnnouncementWindow::OnWake() {
    Window::OnWake();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &RecipeAnnouncementWindow::OnBackButton);
}

void RecipeAnnouncementWindow::OnDestroy() {
    // Pairs with the Add in OnWake, so a destroyed window gets no more back key events.
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &RecipeAnnouncementWindow::OnBackButton);
    ContentLoader::ReleaseSprite(m_recipeImg);
}

void RecipeAnnouncementWindow::HideContinue() {
    m_continueButton->Owner()->SetActive(false);
}

Routine RecipeAnnouncementWindow::ShowContinueLater(float seconds) {
    // The routine gives up control here and switches the button on when it resumes.
    co_await Seconds(seconds);
    m_continueButton->Owner()->SetActive(true);
}

void RecipeAnnouncementWindow::OnBackButton() {
    // Checking the button ties the back key to the same delay, so the key cannot skip it.
    if (Owner()->IsActiveInHierarchy() && !WindowManager::PlayingCutscene() && ContinueShown()) {
        Hide();
    }
}

} // namespace Velmor
