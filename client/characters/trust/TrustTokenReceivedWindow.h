#pragma once

#include "client/ui/windows/Window.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

class Button;
class Image;
class Label;

/// Counts the trust tokens that a neighbour has just given into their trust bar, one by one.
class TrustTokenReceivedWindow final : public Window {
public:
    static void Describe(Type<TrustTokenReceivedWindow>& type);

    /// The character's progress already holds the tokens; `oldTokenAmount` is what it was before them.
    void Setup(Ref<UnlockedTrustCharacter> trustCharacter, int oldTokenAmount, int tokensReceived);
    void UpdateTokenProgressText(int currentTokens, int requiredTokens, bool allowMaxText);
    void SetupSample() override;

    /// Seconds of one token's step, from the progress that it starts at.
    float StepSeconds(int counter, int required) const;
    bool Finished() const;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnBackKey();

    Routine Animate();
    Routine End(bool allowMaxText);

    Handle<Image> m_tokenImg;
    Handle<Label> m_tokensReceivedText;
    Handle<Image> m_tokenProgressBar;
    Handle<Label> m_tokenProgressText;
    Handle<SceneObject> m_levelUpText;
    Handle<SceneObject> m_continueButton;
    float m_tokenFillBarMinTime = 2.5f;
    float m_tokenFillbarStepTime = 2.5f;
    float m_tokenFillBarMaxTime = 2.5f;
    Ref<UnlockedTrustCharacter> m_trustCharacter;
    int m_oldTokenAmount = 0;
    int m_tokensReceived = 0;
};

} // namespace Velmor
