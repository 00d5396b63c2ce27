/*
 * The window replays a gain that has already been booked: it counts from the old amount upwards,
 * one token per step, and then End writes the character's real progress. Setup has to come before
 * showing, since OnShow and the animation read the character and the amounts it stores. The
 * continue button doubles as the state of the animation: Setup hides it, End shows it last, and
 * the back key is ignored until then.
 */
#include "client/characters/trust/TrustTokenReceivedWindow.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float FirstStepDelay = 0.1f;
constexpr float ContinueDelay = 0.2f;

// The filled part of the bar, kept between 0 and 1: 3 of 12 gives 0.25 and 15 of 12 gives 1. A
// requirement of zero or less counts as full, which also avoids dividing by zero.
float Share(int part, int whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 1;
}

} // namespace

void TrustTokenReceivedWindow::Describe(Type<TrustTokenReceivedWindow>& type) {
    using Tokens = TrustTokenReceivedWindow;
    type.Base<Window>()
        .Field("m_tokenImg", &Tokens::m_tokenImg)
        .Field("m_tokensReceivedText", &Tokens::m_tokensReceivedText)
        .Field("m_tokenProgressBar", &Tokens::m_tokenProgressBar)
        .Field("m_tokenProgressText", &Tokens::m_tokenProgressText)
        .Field("m_levelUpText", &Tokens::m_levelUpText)
        .Field("m_continueButton", &Tokens::m_continueButton)
        .Field("m_tokenFillBarMinTime", &Tokens::m_tokenFillBarMinTime)
        .Field("m_tokenFillbarStepTime", &Tokens::m_tokenFillbarStepTime)
        .Field("m_tokenFillBarMaxTime", &Tokens::m_tokenFillBarMaxTime);
}

void TrustTokenReceivedWindow::OnWake() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &TrustTokenReceivedWindow::OnBackKey);
}

void TrustTokenReceivedWindow::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    ContentLoader::ReleaseSprite(m_tokenImg);
}

// The back key is announced to all listeners, so the window has to check for itself that it is
// visible, that no cutscene is playing and that the count is over.
void TrustTokenReceivedWindow::OnBackKey() {
    if (Owner()->IsActiveInHierarchy() && !CutsceneManager::IsPlaying() && Finished()) {
        Hide();
    }
}

bool TrustTokenReceivedWindow::Finished() const {
    // Asks for the button's own flag, which stays true even while a parent is switched off.
    return m_continueButton->IsActiveSelf();
}

void TrustTokenReceivedWindow::Setup(Ref<UnlockedTrustCharacter> trustCharacter, int oldTokenAmount,
                                     int tokensReceived) {
    m_trustCharacter = std::move(trustCharacter);
    m_oldTokenAmount = oldTokenAmount;
    m_tokensReceived = tokensReceived;
    m_levelUpText->SetActive(false);
    m_continueButton->SetActive(false);
    m_tokensReceivedText->SetText(Format("x {0}", tokensReceived));
}

// Shows the step that completes a level: with a requirement of 10 it starts at 7, counts 8, 9 and
// 10, and ends with the level-up text.
void TrustTokenReceivedWindow::SetupSample() {
    const auto character = MakeRef<UnlockedTrustCharacter>(TrustCharacterData::instances.Values().front());
    character->trustProgress = character->CurrentLevelRequirement().requiredExperience;
    Setup(character, character->trustProgress - 3, 3);
}

void TrustTokenReceivedWindow::OnShow() {
    ContentLoader::SetSprite(TrustCharacterDataScriptable::Of(m_trustCharacter->trustCharacter)->m_tokenRef,
                             m_tokenImg);
    // Two animations at once would both use up m_tokensReceived and write the same bar, so one
    // left from an earlier showing is stopped first.
    StopAllRoutines();
    StartRoutine(Animate());
}

// The maximum text carries the character's total progress, not currentTokens. At 10 of 10 it
// appears only when allowed; otherwise the label reads "10 / 10".
void TrustTokenReceivedWindow::UpdateTokenProgressText(int currentTokens, int requiredTokens, bool allowMaxText) {
    if (currentTokens >= requiredTokens && allowMaxText) {
        m_tokenProgressText->SetText(Format("{0}({1})", GeneralLocalizations::Max(), m_trustCharacter->trustProgress));
    } else {
        m_tokenProgressText->SetText(Format("{0} / {1}", currentTokens, requiredTokens));
    }
}

float TrustTokenReceivedWindow::StepSeconds(int counter, int required) const {
    const int remaining = std::clamp(required - counter, 1, std::max(required, 1));
    const float fill = std::clamp(m_tokenFillbarStepTime * static_cast<float>(remaining), m_tokenFillBarMinTime,
                                  m_tokenFillBarMaxTime);
    return fill / static_cast<float>(remaining);
}

Routine TrustTokenReceivedWindow::Animate() {
    // The top level has no requirement to fill, and no tokens leave nothing to count.
    if (m_trustCharacter->IsMaxLevel() || m_tokensReceived <= 0) {
        co_await End(true);
        co_return;
    }
    const int required = m_trustCharacter->CurrentLevelRequirement().requiredExperience;
    int counter = m_oldTokenAmount;
    // The requirement was met before these tokens came, so the bar has no room to move and the end
    // state is shown at once.
    if (counter >= required) {
        co_await End(true);
        co_return;
    }
    UpdateTokenProgressText(counter, required, true);
    m_tokenProgressBar->SetFillAmount(Share(counter, required));
    co_await Seconds(FirstStepDelay);
    const float stepSeconds = StepSeconds(counter, required);
    while (true) {
        const float from = Share(counter, required);
        const float to = Share(counter + 1, required);
        // Raised before the inner loop, so that the text changes to the new number halfway through
        // the step while the bar is still moving towards it.
        ++counter;
        for (float timer = 0; timer < stepSeconds; timer += FrameTime::Delta()) {
            m_tokenProgressBar->SetFillAmount(std::lerp(from, to, timer / stepSeconds));
            if (timer >= stepSeconds / 2) {
                UpdateTokenProgressText(counter, required, false);
            }
            co_await NextFrame();
        }
        UpdateTokenProgressText(counter, required, true);
        --m_tokensReceived;
        // Stops at whichever comes first, the last token or the full bar: from 8 with 5 tokens and
        // a requirement of 10 it counts 9 and 10, and the other 3 are left to End.
        if (m_tokensReceived <= 0 || counter >= required) {
            break;
        }
    }
    co_await End(false);
}

// Writes the final state from the character itself, whatever the animation reached. Animate passes
// true where it skipped the count and false after counting, so a bar just filled shows its numbers
// beside the level-up text. The top level is handled apart, without asking for a requirement.
Routine TrustTokenReceivedWindow::End(bool allowMaxText) {
    const UnlockedTrustCharacter& character = *m_trustCharacter;
    if (character.IsMaxLevel()) {
        m_tokenProgressBar->SetFillAmount(1);
        m_tokenProgressText->SetText(Format("{0}({1})", GeneralLocalizations::Max(), character.trustProgress));
    } else {
        const int required = character.CurrentLevelRequirement().requiredExperience;
        UpdateTokenProgressText(character.trustProgress, required, allowMaxText);
        m_tokenProgressBar->SetFillAmount(Share(character.trustProgress, required));
        m_levelUpText->SetActive(character.trustProgress >= required);
    }
    co_await Seconds(ContinueDelay);
    m_continueButton->SetActive(true);
}

} // namespace Velmor
