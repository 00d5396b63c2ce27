#pragma once

#include <functional>

#include "platform/scene/PerRun.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

class ButtonPrompt;
class Canvas;
class Image;
class Label;
class Material;

struct BlockButtonOptions {
    /// The screen stays dark after the press, until the change of state that it causes has settled.
    bool waitToRemoveBlockPrompt = false;
    /// Empty for no message box.
    std::string text;
    /// Until it passes, the button cannot be pressed and has no marker. It must not capture a bare `this`.
    std::function<bool(Button&)> buttonReadyForActivationFunction;
    bool useCutout = true;
};

/// Darkens all of the screen but one button, and lets the player press nothing else. The interface is gated meanwhile,
/// so it reads the pointer itself. The PromptManager drives it.
class BlockPrompt final : public Component {
public:
    static void Describe(Type<BlockPrompt>& type);

    /// Before the button's own handlers.
    static inline PerRun<Event<>> OnButtonClicked;
    /// The block button, while its handlers run.
    static const Handle<Button>& CurrentExecuteButton() { return s_run->currentExecuteButton; }
    /// A handler sets this to keep the prompt until it calls PromptManager::ClearBlockButton.
    static void SetBlockButtonWillBeClearedManually(bool manually) { s_run->willBeClearedManually = manually; }
    static bool BlockButtonWillBeClearedManually() { return s_run->willBeClearedManually; }

    /// Carries a rectangle, given as x1, y1, x2, y2, from an area of one size to one of another.
    static Vector4 RemapVector(Vector4 rectangle, Vector2 sourceSize, Vector2 targetSize);

    /// The button that is set already keeps its options.
    void SetButton(Handle<Button> blockButton, const BlockButtonOptions& options);
    void ClearButton();
    const Handle<Button>& BlockButton() const { return m_blockButton; }
    const Handle<Button>& MessageButton() const { return m_messageButton; }

    void SetFade();
    void DeactivateFade();
    bool IsFadeOn() const;
    Material& CutOutMat() const;

    void UpdatePromptVisuals();
    void ReadPromptInput();

private:
    struct Statics {
        Handle<Button> currentExecuteButton;
        bool willBeClearedManually = false;
    };

    bool IsButtonReady() const;
    Handle<UiRect> ButtonArea() const;
    bool IsPointerOnButton() const;
    void TintButton(Color tint) const;
    void BlockButtonPressed();
    void UpdateCutout();
    void SetCutoutMatVector(Vector4 vector) const;
    void RemoveHole();
    void SetTextBoxes() const;
    float TextBoxOffset() const;

    Handle<Canvas> m_canvas;
    Handle<Image> m_fadeImg;
    Handle<UiRect> m_fadeTransform;
    Handle<UiRect> m_cutoutRepresentation;
    Handle<ButtonPrompt> m_fakePrompt;
    Handle<UiRect> m_textHolder;
    Handle<Label> m_textBoxText;
    Handle<Button> m_messageButton;

    Handle<Button> m_blockButton;
    std::function<bool(Button&)> m_buttonReadyForActivationFunction;
    bool m_pressedBlockButton = false;
    Color m_blockButtonOrgColor;
    std::string m_currentTextString;
    bool m_useCutout = true;
    /// The hole's lower left and upper right corners in screen pixels; all 0 for none.
    Vector4 m_lastCutoutScreenDimensions;

    static inline PerRun<Statics> s_run;
};

} // namespace Velmor
