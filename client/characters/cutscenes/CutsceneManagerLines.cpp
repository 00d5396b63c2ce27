// The cutscene's lines as they are told, shown letter by letter, and the answers offered and picked.
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/ui/text/StringUtility.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

// Lines

void CutsceneManager::OnLineStarted() {
    // A new line starts with no routine held and no letter visible, so nothing of the line before
    // shows when the box appears.
    m_revealRoutine = {};
    m_mainText->SetVisibleCharacters(0);
    m_textBox->SetActive(true);
}

void CutsceneManager::OnLineUpdate(std::string_view line) {
    // The count goes to zero before the text is replaced, so the new text never appears with
    // letters already revealed.
    m_mainText->SetVisibleCharacters(0);
    m_mainText->SetText(m_useScriptText ? StringUtility::ReplacePlaceHolders(line) : std::string(line));
}

void CutsceneManager::OnLineFinishDisplaying() {
    m_revealRoutine = StartRoutine(RevealText());
}

Routine CutsceneManager::RevealText() {
    // The label itself holds the progress. m_revealTextSpeed is the wait for each letter in
    // seconds, so a larger value is slower: at 0.05, forty letters take about two seconds.
    while (m_mainText->VisibleCharacters() < CountOf(m_mainText->PlainText())) {
        m_mainText->SetVisibleCharacters(m_mainText->VisibleCharacters() + 1);
        co_await Seconds(m_revealTextSpeed);
    }
}

void CutsceneManager::NextLineButtonClicked() {
    // A click while letters are missing only shows the whole line, and the next click completes
    // it. An empty line counts as shown, 0 >= 0, so its first click completes it.
    if (m_mainText->VisibleCharacters() >= CountOf(m_mainText->PlainText())) {
        m_dialogueUI->MarkLineComplete();
    } else {
        m_revealRoutine.Stop();
        m_revealRoutine = {};
        m_mainText->SetVisibleCharacters(CountOf(m_mainText->PlainText()));
    }
}

void CutsceneManager::OnLineEnded() {
    m_revealRoutine.Stop();
    m_revealRoutine = {};
    m_textBox->SetActive(false);
}

void CutsceneManager::OnOptionsStart(const std::vector<ShownOption>& options) {
    m_optionsBox->SetActive(true);
    // The loop runs over the labels and not the options, so with four labels and two options the
    // last two buttons are hidden.
    for (size_t index = 0; index < m_optionTexts.size(); ++index) {
        const Handle<Label>& label = m_optionTexts[index];
        const bool shown = index < options.size();
        label->FindInParents<Button>()->Owner()->SetActive(shown);
        if (shown) {
            label->SetText(m_useScriptText ? StringUtility::ReplacePlaceHolders(options[index].text)
                                           : options[index].text);
        }
    }
}

void CutsceneManager::OnCommand(std::string_view text) {
    // Text that begins with "Stop" passes silently and nothing is carried out here; other text is
    // only logged.
    if (!text.starts_with("Stop")) {
        Log::Error(Format("Not a valid command: {0}", text));
    }
}

void CutsceneManager::OptionSelected(int index) {
    m_optionsBox->SetActive(false);
    m_dialogueUI->SelectOption(index);
}

} // namespace Velmor
