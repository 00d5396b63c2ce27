/*
 * Shows a question with one or two buttons and runs the function that belongs to the one clicked.
 * Setup stores both functions and fills the texts; the click handlers pass the chosen one to
 * RunAndHide, which calls it and closes the window. OnHide releases the picture and drops both
 * functions, so each showing needs its own Setup.
 */
#include "client/merge/windows/ConfirmPopupWindow.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ConfirmPopupWindow::Describe(Type<ConfirmPopupWindow>& type) {
    type.Base<Window>()
        .Field("m_contentText", &ConfirmPopupWindow::m_contentText)
        .Field("m_confirmButtonText", &ConfirmPopupWindow::m_confirmButtonText)
        .Field("m_optionalButtonText", &ConfirmPopupWindow::m_optionalButtonText)
        .Field("m_image", &ConfirmPopupWindow::m_image)
        .Field("m_showcase", &ConfirmPopupWindow::m_showcase)
        .Field("m_optionalButton", &ConfirmPopupWindow::m_optionalButton)
        .Operation("ClickConfirm", &ConfirmPopupWindow::ClickConfirm)
        .Operation("ClickOptional", &ConfirmPopupWindow::ClickOptional);
}

void ConfirmPopupWindow::Setup(std::function<void()> confirmAction, const AssetReference& sprite,
                               const std::string& headerText, const std::string& contentText,
                               const std::string& confirmButtonText, const std::string& optionalButtonText,
                               std::function<void()> optionalAction) {
    m_confirmAction = std::move(confirmAction);
    m_optionalAction = std::move(optionalAction);
    // The function decides, not the text: a caption without an action leaves the second button
    // hidden.
    m_optionalButton->Owner()->SetActive(m_optionalAction != nullptr);
    m_headline->SetText(headerText);
    m_contentText->SetText(contentText);
    m_confirmButtonText->SetText(confirmButtonText);
    m_optionalButtonText->SetText(optionalButtonText);
    m_showcase->SetActive(sprite.IsValid());
    if (sprite.IsValid()) {
        ContentLoader::SetSprite(sprite, m_image);
    }
}

void ConfirmPopupWindow::SetupSample() {
    Setup({}, "gem", GeneralLocalizations::ConfirmAction(), GeneralLocalizations::ConfirmPickup(),
          GeneralLocalizations::Confirm());
}

void ConfirmPopupWindow::OnHide() {
    ContentLoader::ReleaseSprite(m_image);
    // Clearing the functions also frees whatever they captured, which would otherwise live on
    // until the next Setup.
    m_confirmAction = nullptr;
    m_optionalAction = nullptr;
}

void ConfirmPopupWindow::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

// The function comes by value, so it stays intact even if it closes the window itself and OnHide
// clears the members while it runs. An empty one is skipped, as calling it would throw, and the
// window just closes.
void ConfirmPopupWindow::RunAndHide(std::function<void()> action) {
    if (action) {
        action();
    }
    Hide();
}

} // namespace Velmor
