/*
 * Starts and ends cutscenes, and ties the dialogue runner and its view to the rest of the game.
 * The static calls find the one player and hand it a script, or a speaker and a line, while OnInit
 * routes script commands and view events to its methods. An end has two halves:
 * DialogueCompleteCallback stops the commands, empties the slots and raises the finish events, and
 * OnDialogueComplete hides the canvas and gives up the state and the script. AbandonStart runs
 * both for a start that never reached its dialogue. Since a finish handler may start the next
 * cutscene, flags are reset before the events are raised.
 */
#include "client/characters/cutscenes/CutsceneManager.h"

#include "client/characters/cutscenes/CutsceneCharacterController.h"
#include "client/characters/cutscenes/CutsceneManagerShared.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Type.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace CutsceneManagerShared;
namespace {

// How long the cutscene state may be held while the canvas stays hidden, counted down in frame
// deltas by UpdateShowTimeout.
constexpr float _showTimeoutMax = 5;

PerRun<Statics> s_run;

} // namespace

// Kept outside the instance, so that SetShowDelay can store a delay even when no player exists.
Statics& CutsceneManagerShared::Run() {
    return *s_run;
}

void CutsceneManager::Describe(Type<CutsceneManager>& type) {
    using Manager = CutsceneManager;
    // The strings are separate from the member names, so renaming a member does not rename its
    // entry here. The click sound is optional, which is why HandleButtons tests it with IsValid
    // before playing it.
    type.Base<StateBehaviour>()
        .Field("m_dialogueCanvas", &Manager::m_dialogueCanvas)
        .Field("m_revealTextSpeed", &Manager::m_revealTextSpeed)
        .Field("m_leftController", &Manager::m_leftController)
        .Field("m_rightController", &Manager::m_rightController)
        .Field("m_textBox", &Manager::m_textBox)
        .Field("m_mainText", &Manager::m_mainText)
        .Field("m_speakerBox", &Manager::m_speakerBox)
        .Field("m_nameText", &Manager::m_nameText)
        .Field("m_stopPlayingButton", &Manager::m_stopPlayingButton)
        .Field("m_fadeImg", &Manager::m_fadeImg)
        .Field("m_fadeTime", &Manager::m_fadeTime)
        .Field("m_fadeCurve", &Manager::m_fadeCurve)
        .OptionalField("m_buttonClickSound", &Manager::m_buttonClickSound)
        .Field("m_buttons", &Manager::m_buttons)
        .Field("m_optionTexts", &Manager::m_optionTexts)
        .Field("m_optionsBox", &Manager::m_optionsBox)
        .Field("m_customizableCutscene", &Manager::m_customizableCutscene)
        .OptionalField("m_testProgramRef", &Manager::m_testProgramRef)
        .Field("m_defaultCustomizeCutsceneText", &Manager::m_defaultCustomizeCutsceneText)
        .Field("m_defaultCustomizableCharacter", &Manager::m_defaultCustomizableCharacter)
        .Field("m_defaultSpeakerBox", &Manager::m_defaultSpeakerBox)
        .Field("m_useScriptText", &Manager::m_useScriptText)
        .Operation("StopCutscene", &Manager::StopCutscene)
        .Operation("NextLineButtonClicked", &Manager::NextLineButtonClicked)
        .Operation("OptionSelected", &Manager::OptionSelected)
        .Operation("PlaySelectedCutscene", &Manager::PlaySelectedCutscene);
}

CutsceneManager::CutsceneManager()
    : m_dialogueRunner(MakeRef<DialogueRunner>()), m_dialogueUI(MakeRef<DialogueView>()) {
    // The state is handled by hand instead: SetShowDelay adds it ahead of a play, and
    // OnDialogueComplete removes it.
    m_addStateWhenEnabled = false;
    m_dialogueRunner->SetView(m_dialogueUI);
}

// What others call

void CutsceneManager::PlayCutscene(const AssetReference& cutsceneReference) {
    if (const Handle<CutsceneManager>& manager = Instance()) {
        manager->m_playCustomized = false;
        manager->StartLoading(cutsceneReference);
    } else {
        Log::Error(Format("CutsceneManager.PlayCutscene | There is no cutscene player for {0}", cutsceneReference));
    }
}

void CutsceneManager::PlayCustomizedCutscene(std::optional<std::string> customizeCharacter,
                                             std::optional<std::string> lineString) {
    const Handle<CutsceneManager>& manager = Instance();
    if (!manager) {
        Log::Error("CutsceneManager.PlayCustomizedCutscene | There is no cutscene player");
        return;
    }
    // A missing character is stored as missing and becomes the default speaker in ResolveName. A
    // missing line is replaced at once, two lines below. An empty string counts as given in both
    // cases.
    manager->m_customizeCutsceneCharacter = std::move(customizeCharacter);
    manager->m_playCustomized = true;
    manager->m_currentCustomizableText = lineString.value_or(manager->m_defaultCustomizeCutsceneText);
    manager->StartLoading({});
}

void CutsceneManager::SetShowDelay(float showDelay) {
    // Added once however often a delay is set, so the single RemoveState at the end is enough. If
    // no canvas follows, UpdateShowTimeout takes the state away again.
    if (!StateManager::HasState(StateString)) {
        StateManager::AddState(StateString);
    }
    Run()._showDelay = showDelay;
}

bool CutsceneManager::IsPlaying() {
    const Handle<CutsceneManager>& manager = Instance();
    // The instance is tested first, so the runner is never reached without a player.
    // OnDialogueComplete relies on all three conditions being false once a cutscene is over; one
    // left true would keep the canvas and the state in place.
    return manager && (Run()._waitingForDelay || Run()._isPlaying || manager->m_dialogueRunner->IsRunning());
}

void CutsceneManager::StopCutscene() {
    // The routines go first: whoever hears of the end may start the next cutscene at once.
    StopAllRoutines();
    m_revealRoutine = {};
    if (m_dialogueRunner->IsRunning()) {
        m_dialogueRunner->Stop();
    } else {
        // With no dialogue running, the runner has no end to report, so both halves of the end are
        // called by hand.
        AbandonStart();
    }
}

void CutsceneManager::PlaySelectedCutscene() {
    PlayCutscene(m_testProgramRef);
}

bool CutsceneManager::SetControllerCharacter(CutsceneCharacterController& controller, const std::string& character,
                                             const std::string& pose) {
    return controller.SetCharacter(character, pose);
}

// Ending

void CutsceneManager::AbandonStart() {
    // Read before the flags are cleared. Without a start on its way no finish event is raised, and
    // only the state and the canvas are tidied up.
    const bool pending = Run()._waitingForDelay || Run()._isPlaying;
    Run()._waitingForDelay = false;
    Run()._showDelay = 0;
    m_currentCustomizableText = m_defaultCustomizeCutsceneText;
    // Must come before the callback, like the resets above it: a finish handler may begin a new
    // start, and counting up or clearing the delay and the text afterwards would spoil that one.
    ++m_start;
    if (pending) {
        DialogueCompleteCallback();
    }
    // Also the state that a show delay announced.
    OnDialogueComplete();
}

void CutsceneManager::DialogueCompleteCallback() {
    // What the commands were doing must not go on in the slots, the text box or the fade of the next cutscene.
    for (const RoutineHandle& routine : std::exchange(m_commandRoutines, {})) {
        routine.Stop();
    }
    // Cleared before the events are raised; otherwise IsPlaying would still answer true to the
    // handlers, and OnDialogueComplete would take the finished cutscene for a new one.
    Run()._isPlaying = false;
    // The slots are emptied before anyone hears of the end, who may start the next cutscene and fill them at once.
    m_leftController->ResetController();
    m_rightController->ResetController();
    OnCutsceneFinished->Raise();
    OnCutsceneFinishedPermanent->Raise();
}

void CutsceneManager::OnDialogueComplete() {
    if (IsPlaying()) {
        // A handler of the end has started the next cutscene already.
        return;
    }
    m_dialogueCanvas->SetActive(false);
    m_activeController = nullptr;
    if (StateManager::HasState(StateString)) {
        StateManager::RemoveState(StateString);
    }
    if (m_loadedScript) {
        // The pointer is emptied as the file is released, so a second call, such as a stop when
        // nothing plays, releases nothing twice.
        Assets::Release(std::exchange(m_loadedScript, nullptr));
    }
    m_currentProgram = nullptr;
}

// Runs at every scene change. The lists are emptied before the stop, so a cutscene cut off by the
// change is reported only to the permanent finish listeners.
void CutsceneManager::ClearEvents() {
    OnCutsceneStarted->Clear();
    OnCutsceneFinished->Clear();
    if (const Handle<CutsceneManager>& manager = Instance(); manager && IsPlaying()) {
        manager->StopCutscene();
    }
}

// The frame

void CutsceneManager::OnInit() {
    // Each handler gets a completion to call once its effect is over. The same six command words
    // are listed in s_words, beside the handlers, and the two lists have to be kept in step.
    m_dialogueRunner->AddCommandHandler(this, "char", [this](auto arguments, auto complete) {
        SetCharacter(std::move(arguments), std::move(complete));
    });
    m_dialogueRunner->AddCommandHandler(this, "pose", [this](auto arguments, auto complete) {
        SetCharacterPose(std::move(arguments), std::move(complete));
    });
    m_dialogueRunner->AddCommandHandler(this, "in", [this](auto arguments, auto complete) {
        MoveCharacterIn(std::move(arguments), std::move(complete));
    });
    m_dialogueRunner->AddCommandHandler(this, "out", [this](auto arguments, auto complete) {
        MoveCharacterOut(std::move(arguments), std::move(complete));
    });
    m_dialogueRunner->AddCommandHandler(
        this, "fade", [this](auto arguments, auto complete) { FadeScreen(std::move(arguments), std::move(complete)); });
    m_dialogueRunner->AddCommandHandler(this, "hidestop", [this](auto arguments, auto complete) {
        HideStopButton(std::move(arguments), std::move(complete));
    });
    SceneLoader::OnStartSceneChangePermanent->Add(ClearEvents);
    m_dialogueRunner->OnDialogueComplete.Add(this, &CutsceneManager::DialogueCompleteCallback);
    m_dialogueUI->OnLineStarted.Add(this, [this](const DialogueLine&) { OnLineStarted(); });
    m_dialogueUI->OnLineUpdate.Add(this, &CutsceneManager::OnLineUpdate);
    m_dialogueUI->OnLineFinishDisplaying.Add(this, &CutsceneManager::OnLineFinishDisplaying);
    m_dialogueUI->OnLineEnded.Add(this, &CutsceneManager::OnLineEnded);
    m_dialogueUI->OnOptionsStart.Add(this, &CutsceneManager::OnOptionsStart);
    m_dialogueUI->OnDialogueComplete.Add(this, &CutsceneManager::OnDialogueComplete);
    m_dialogueUI->OnCommand.Add(this, &CutsceneManager::OnCommand);
    // Read once here and reused for each customised play. If the file is not found,
    // m_customizableScript stays null.
    if (const Ptr<const TextAsset> file = Assets::Find<TextAsset>(m_customizableCutscene.Key())) {
        m_customizableScript = ReadScript(file);
    }
    WindowManager::SetCutscenePlayer(this);
    // Bound to the permanent event because ClearEvents empties the other one at each scene change,
    // which would cut the window manager off after the first.
    OnCutsceneFinishedPermanent->Add(WindowManager::OnCutsceneFinished);
    m_dialogueCanvas->SetActive(false);
}

void CutsceneManager::Update() {
    UpdateShowTimeout();
    HandleButtons();
}

// Gives up a cutscene that was announced but never shown. The first frame with the state held and
// the canvas hidden only arms the counter at 5; later frames subtract their delta, so at 0.02 a
// frame the stop comes after about 250 of them.
void CutsceneManager::UpdateShowTimeout() {
    if (m_dialogueCanvas->IsActiveSelf() || !StateManager::HasState(StateString)) {
        return;
    }
    if (!Run()._showTimeout) {
        Run()._showTimeout = _showTimeoutMax;
        return;
    }
    *Run()._showTimeout -= FrameTime::Delta();
    if (*Run()._showTimeout < 0) {
        // The state goes first, so it is dropped whatever the stop does; OnDialogueComplete tests
        // for it and does not remove it a second time.
        StateManager::RemoveState(StateString);
        StopCutscene();
        Run()._showTimeout.reset();
    }
}

void CutsceneManager::OnDestroy() {
    // Matches the SetSprite calls in SetSpeakerBox, which load a sprite into each of these boxes.
    for (const Handle<Image>& box : m_speakerBox) {
        ContentLoader::ReleaseSprite(box);
    }
}

} // namespace Velmor
