#pragma once

#include <functional>

#include "client/ui/windows/Window.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Button;
class Image;
class Label;
class SceneObject;

/// Asks whether the player means it, with a picture and perhaps a second choice.
class ConfirmPopupWindow final : public Window {
public:
    static void Describe(Type<ConfirmPopupWindow>& type);

    void Setup(std::function<void()> confirmAction, const AssetReference& sprite, const std::string& headerText,
               const std::string& contentText, const std::string& confirmButtonText,
               const std::string& optionalButtonText = {}, std::function<void()> optionalAction = {});
    void SetupSample() override;
    void ClickConfirm() { RunAndHide(m_confirmAction); }
    void ClickOptional() { RunAndHide(m_optionalAction); }

private:
    void OnHide() override;
    void OnDestroy() override;
    void RunAndHide(std::function<void()> action);

    Handle<Label> m_contentText;
    Handle<Label> m_confirmButtonText;
    Handle<Label> m_optionalButtonText;
    Handle<Image> m_image;
    /// What stands round the picture, and goes when there is none.
    Handle<SceneObject> m_showcase;
    Handle<Button> m_optionalButton;
    std::function<void()> m_confirmAction;
    std::function<void()> m_optionalAction;
};

} // namespace Velmor
