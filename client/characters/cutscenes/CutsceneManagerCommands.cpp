// The cutscene's commands: who speaks and stands where, in which pose, and the fades.
#include "client/characters/cutscenes/CutsceneCharacterController.h"
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/text/Localization.h"
#include "client/ui/tweens/LocalMoveTween.h"
#include "core/Text.h"
#include "platform/dialogue/DialogueCheck.h"
#include "platform/math/Color.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr const char* CustomizeName = "CUSTOMIZE";
constexpr const char* NoSpeakerName = "NONE";
constexpr const char* TrustCharacterSuffix = "_TCD";

/// Everyone who may speak: the neighbours, and the default speaker of the customised scene.
std::vector<std::string> SpeakerNames() {
    std::vector<std::string> names{CustomizeName, "Zavoderar"};
    for (const Ptr<const TrustCharacterData>& character : BaseData<TrustCharacterData>::instances.Values()) {
        if (character->Name.ends_with(TrustCharacterSuffix)) {
            // Cuts the suffix off the data name, so "Mira_TCD" (8 characters, less 4) gives
            // "Mira", the form used in scripts. SetCharacter and SetSpeakerBox add the suffix back
            // for their lookups.
            names.push_back(character->Name.substr(0, character->Name.size() - std::strlen(TrustCharacterSuffix)));
        }
    }
    return names;
}

// SpeakerNames is passed uncalled. Calling it on this line would read the character data during
// static initialisation, before the program has loaded any.
const DialogueVocabulary s_words({"char", "pose", "in", "out", "fade", "hidestop"}, SpeakerNames);

// Trailing arguments may be left out of a command: a missing one reads as empty, which
// GetController takes as no side given.
std::string Argument(const std::vector<std::string>& parameters, size_t index) {
    return index < parameters.size() ? parameters[index] : std::string();
}

} // namespace

// Commands

std::string CutsceneManager::ResolveName(const std::string& name) const {
    // The comparison is exact, including case. A resolved name passes through unchanged, so
    // HandleMovementCommand can resolve again what SetCharacter has already resolved.
    if (name != CustomizeName) {
        return name;
    }
    return m_customizeCutsceneCharacter.value_or(m_defaultCustomizableCharacter);
}

Handle<CutsceneCharacterController> CutsceneManager::GetController(const std::string& character,
                                                                   const std::string& position) const {
    // A character already in a slot keeps it, whatever side is asked for: with Mira on the left,
    // "char Mira right" still yields the left slot. This keeps one character from standing in
    // both.
    for (const Handle<CutsceneCharacterController>& slot : {m_leftController, m_rightController}) {
        if (slot->CurrentCharacter == character) {
            return slot;
        }
    }
    const std::string side = ToLower(position);
    if (side == "left" || side == "l") {
        return m_leftController;
    }
    if (side == "right" || side == "r") {
        return m_rightController;
    }
    for (const Handle<CutsceneCharacterController>& slot : {m_leftController, m_rightController}) {
        if (slot->CurrentCharacter.empty()) {
            return slot;
        }
    }
    // Both slots are taken and no side was named. The left one is handed out, and SetCharacter
    // walks its occupant out first.
    return m_leftController;
}

void CutsceneManager::SetSpeakerBox(const std::string& character) {
    const Ptr<const TrustCharacterData> design =
        BaseData<TrustCharacterData>::GetInstanceOrDefaultByString(character + TrustCharacterSuffix);
    const Ptr<const TrustCharacterDataScriptable> asset = TrustCharacterDataScriptable::Of(design);
    // Falls back to the default box when the character has no asset or the asset names no box.
    const AssetReference sprite =
        asset && asset->m_speakerBoxRef.IsValid() ? AssetReference(asset->m_speakerBoxRef) : m_defaultSpeakerBox;
    for (const Handle<Image>& box : m_speakerBox) {
        ContentLoader::SetSprite(sprite, box);
    }
}

// Puts a character in a slot, names it on the plates and makes it the speaker. The command
// completes only after the walk out of a former occupant and the walk in of the newcomer, if
// either is needed.
void CutsceneManager::SetCharacter(std::vector<std::string> parameters, DialogueCompletion onComplete) {
    const std::string name = ResolveName(Argument(parameters, 0));
    if (name == NoSpeakerName) {
        for (const Handle<Label>& plate : m_nameText) {
            plate->SetText("");
        }
        // No slot is passed, so both characters step back to idle and stay where they are while
        // nobody is named.
        StartCommandRoutine(WaitToComplete({}, std::move(onComplete), nullptr, 0));
        return;
    }
    const std::string position = Argument(parameters, 1);
    const std::string pose = Argument(parameters, 2);
    const Handle<CutsceneCharacterController> slot = GetController(name, position);
    const std::string shownName =
        Localization::GetString(Localization::TRUSTCHARACTER_SHEET, name + TrustCharacterSuffix);
    for (const Handle<Label>& plate : m_nameText) {
        plate->SetText(shownName);
    }
    SetSpeakerBox(name);
    if (slot->Appeared && !slot->CurrentCharacter.empty() && slot->CurrentCharacter != name) {
        // The one who stands there leaves first.
        HandleMovementCommand(false, {slot->CurrentCharacter, position},
                              [self = Handle<CutsceneManager>(this), parameters, onComplete] {
                                  if (self) {
                                      self->SetCharacter(parameters, onComplete);
                                  }
                              });
        return;
    }
    // The pose has to be given here, as HandleMovementCommand sets the character again with an
    // empty one.
    if (SetControllerCharacter(*slot, name, pose)) {
        HandleMovementCommand(true, std::move(parameters), std::move(onComplete));
    } else {
        StartCommandRoutine(WaitToComplete({}, std::move(onComplete), slot, 0));
    }
}

void CutsceneManager::SetCharacterPose(std::vector<std::string> parameters, DialogueCompletion onComplete) {
    const std::string name = ResolveName(Argument(parameters, 0));
    const Handle<CutsceneCharacterController> slot = GetController(name, "");
    // The pose is the second argument here but the third in "char". The result is ignored: a
    // character not yet in view is given its pose but is not walked in.
    SetControllerCharacter(*slot, name, Argument(parameters, 1));
    StartCommandRoutine(WaitToComplete({}, std::move(onComplete), slot, 0));
}

void CutsceneManager::MoveCharacterIn(std::vector<std::string> parameters, DialogueCompletion onComplete) {
    HandleMovementCommand(true, std::move(parameters), std::move(onComplete));
}

void CutsceneManager::MoveCharacterOut(std::vector<std::string> parameters, DialogueCompletion onComplete) {
    HandleMovementCommand(false, std::move(parameters), std::move(onComplete));
}

// Shared by "in", "out" and "char". The completion is a plain function so that SetCharacter can
// chain its second pass onto a walk out.
void CutsceneManager::HandleMovementCommand(bool appear, std::vector<std::string> parameters,
                                            std::function<void()> onComplete) {
    const std::string name = ResolveName(Argument(parameters, 0));
    const Handle<CutsceneCharacterController> slot = GetController(name, Argument(parameters, 1));
    SetControllerCharacter(*slot, name, "");
    StartCommandRoutine(WaitToComplete(slot->Appear(appear), std::move(onComplete), slot, 0));
}

void CutsceneManager::FadeScreen(std::vector<std::string> /*parameters*/, DialogueCompletion onComplete) {
    StartCommandRoutine(WaitToComplete(Fade(), std::move(onComplete), nullptr, 0));
}

void CutsceneManager::HideStopButton(std::vector<std::string> /*parameters*/, DialogueCompletion onComplete) {
    m_stopPlayingButton->Owner()->SetActive(false);
    // Completes at once, without a routine, so the text box is not hidden and the slots do not
    // move.
    onComplete();
}

void CutsceneManager::StartCommandRoutine(Routine routine) {
    // Drops the handles of finished routines, so the list does not grow through a long dialogue.
    // Effects have to start through here, because DialogueCompleteCallback stops only what is
    // listed.
    std::erase_if(m_commandRoutines, [](const RoutineHandle& running) { return !running; });
    m_commandRoutines.push_back(StartRoutine(std::move(routine)));
}

// Hides the text box, lets the slots settle, runs the effect and then reports completion. A time
// other than 0 replaces the effect with a plain wait. If the dialogue ends first, the routine is
// stopped and the completion is not called.
Routine CutsceneManager::WaitToComplete(Routine effect, std::function<void()> onComplete,
                                        Handle<CutsceneCharacterController> controller, float time) {
    const bool textBoxShown = m_textBox->IsActiveSelf();
    m_textBox->SetActive(false);
    co_await WaitForCharacterPlacement(controller);
    if (time != 0) {
        co_await Seconds(time);
    } else {
        co_await std::move(effect);
    }
    // Restored before the completion, which may start the next command at once; that command would
    // otherwise record the box as hidden and leave it so.
    m_textBox->SetActive(textBoxShown);
    onComplete();
}

Routine CutsceneManager::WaitForCharacterPlacement(Handle<CutsceneCharacterController> controller) {
    m_activeController = controller;
    for (const Handle<CutsceneCharacterController>& slot : {m_leftController, m_rightController}) {
        // Every slot but the speaker's is sent to idle; with no speaker that is both. The loop
        // below tests IsSettingVisiblity in this same frame, so a slot that has to move must have
        // set it by the time this call returns.
        StartCommandRoutine(slot->SetExistingCharacterVisibility(slot != controller));
    }
    // Half of the step's length, so the drawing order changes midway: with a duration of 0.5 the
    // swap comes after 0.25. If neither slot has to move, the loop is skipped and the order stays
    // as it is.
    float timer = m_rightController->IdleTween()->m_duration / 2;
    bool sorted = false;
    const Handle<CutsceneCharacterController> front = controller ? controller : m_rightController;
    const Handle<CutsceneCharacterController> back = front == m_leftController ? m_rightController : m_leftController;
    while (m_leftController->IsSettingVisiblity || m_rightController->IsSettingVisiblity) {
        if (timer <= 0 && !sorted) {
            // The speaker is drawn over the other.
            sorted = true;
            front->RawImage()->GetTransform()->SetSiblingIndex(1);
            back->RawImage()->GetTransform()->SetSiblingIndex(0);
        }
        co_await NextFrame();
        timer -= FrameTime::Delta();
    }
    // At least one frame passes even when nothing moves, so a command that waits here does not
    // complete inside its own handler.
    co_await NextFrame();
}

Routine CutsceneManager::Fade() {
    m_fadeImg->SetEnabled(true);
    m_fadeImg->SetColor(Color::Clear);
    // The curve is read from 0 up to just below 1: with a fade time of 2, one second in reads it
    // at 0.5. A time of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < m_fadeTime; elapsed += FrameTime::Delta()) {
        m_fadeImg->SetColor(Lerp(Color::Clear, Color::Black, m_fadeCurve.Evaluate(elapsed / m_fadeTime)));
        co_await NextFrame();
    }
    // The picture is switched off whatever its last colour, so a curve that ends on black cuts
    // back to the scene in one step.
    m_fadeImg->SetEnabled(false);
}

} // namespace Velmor
