#pragma once

#include "client/ui/windows/Window.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Button;
class Image;

/// A window that announces news of a recipe under the recipe's picture. Its continue button comes a moment after the
/// window, and until then the back key leaves the window open too.
class RecipeAnnouncementWindow : public Window {
public:
    static void Describe(Type<RecipeAnnouncementWindow>& type);

    bool ContinueShown() const;
    const Handle<Button>& ContinueButton() const { return m_continueButton; }

protected:
    void OnWake() override;
    void OnDestroy() override;

    void HideContinue();
    Routine ShowContinueLater(float seconds);

    Handle<Image> m_recipeImg;

private:
    void OnBackButton();

    Handle<Button> m_continueButton;
};

} // namespace Velmor
