#include "client/characters/cutscenes/CutsceneManager.h"

#include "client/characters/cutscenes/CutsceneCharacterController.h"
#include "client/characters/cutscenes/CutsceneManagerShared.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/StringUtility.h"
#include "client/ui/tweens/LocalMoveTween.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "core/Type.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/TextAsset.h"
#include "platform/dialogue/DialogueCheck.h"
#include "platform/input/Input.h"
#include "platform/math/Color.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace CutsceneManagerShared;
namespace {

constexpr float _showTimeoutMax = 5;

PerRun<Statics> s_run;

/// The part of a script's name before the first "_".
std::string CharacterOf(const std::string& scriptName) {
    return scriptName.substr(0, scriptName.find('_'));
}

} // namespace

Statics& CutsceneManagerShared::Run() {
    return *s_run;
}

void CutsceneManager::Describe(Type<CutsceneManager>& type) {
    using Manager = CutsceneManager;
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
    manager->m_customizeCutsceneCharacter = std::move(customizeCharacter);
    manager->m_playCustomized = true;
    manager->m_currentCustomizableText = lineString.value_or(manager->m_defaultCustomizeCutsceneText);
    manager->StartLoading({});
}

void CutsceneManager::SetShowDelay(float showDelay) {
    if (!StateManager::HasState(StateString)) {
        StateManager::AddState(StateString);
    }
    Run()._showDelay = showDelay;
}

bool CutsceneManager::IsPlaying() {
    const Handle<CutsceneManager>& manager = Instance();
    return manager && (Run()._waitingForDelay || Run()._isPlaying || manager->m_dialogueRunner->IsRunning());
}

void CutsceneManager::StopCutscene() {
    // The routines go first: whoever hears of the end may start the next cutscene at once.
    StopAllRoutines();
    m_revealRoutine = {};
    if (m_dialogueRunner->IsRunning()) {
        m_dialogueRunner->Stop();
    } else {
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

// Starting

void CutsceneManager::StartLoading(AssetReference cutsceneReference) {
    StartRoutine(LoadCutsceneInternal(std::move(cutsceneReference), ++m_start));
}

Routine CutsceneManager::LoadCutsceneInternal(AssetReference cutsceneReference, int start) {
    if (Run()._showDelay > 0) {
        const float delay = std::exchange(Run()._showDelay, 0.0f);
        Run()._waitingForDelay = true;
        EventSystemController::StartDisableInputTimer(delay);
        co_await Seconds(std::round(delay * 1000) / 1000);
        Run()._waitingForDelay = false;
        if (start != m_start) {
            co_return;
        }
    }
    if (m_dialogueRunner->IsRunning()) {
        // The scene that still runs ends as if it had been stopped, and whoever hears of that may start another.
        m_dialogueRunner->Stop();
        if (start != m_start) {
            co_return;
        }
    }
    ShowCutsceneManager();
    Run()._isPlaying = true;
    m_dialogueRunner->Clear();

    const bool isCustomizable = std::exchange(m_playCustomized, false);
    const Ref<Ref<const DialogueScript>> program = MakeRef<Ref<const DialogueScript>>();
    if (isCustomizable) {
        Log::Info("Playing customizable cutscene");
        *program = m_customizableScript;
    } else {
        m_customizeCutsceneCharacter = std::string();
        co_await LoadScript(cutsceneReference, start, program);
        if (start != m_start) {
            co_return;
        }
    }
    if (!*program) {
        Log::Error(Format("CutsceneManager.LoadCutsceneInternal | There is no cutscene \"{0}\"", cutsceneReference));
        AbandonStart();
        co_return;
    }
    const std::string characterID = isCustomizable ? std::string() : CharacterOf((*program)->Name());
    co_await PlayCutsceneInternal(*program, isCustomizable, characterID, start);
}

Routine CutsceneManager::LoadScript(AssetReference cutsceneReference, int start,
                                    Ref<Ref<const DialogueScript>> program) {
    if (!cutsceneReference.IsValid()) {
        co_return;
    }
    const Task<Ptr<const TextAsset>> load = Assets::Load<TextAsset>(cutsceneReference);
    // A start that was stopped or overtaken meanwhile, and so its routine, lets the script go.
    load.Then([self = Handle<CutsceneManager>(this), start](const Task<Ptr<const TextAsset>>& loaded) {
        if (!loaded.Error() && (!self || self->m_start != start)) {
            Assets::Release(loaded.Result());
        }
    });
    co_await load.Completion();
    if (start != m_start || load.Error()) {
        co_return;
    }
    // The script of a cutscene that this one followed from its end is still held.
    if (const Ptr<const TextAsset> previous = std::exchange(m_loadedScript, load.Result())) {
        Assets::Release(previous);
    }
    *program = ReadScript(m_loadedScript);
}

Ref<const DialogueScript> CutsceneManager::ReadScript(Ptr<const TextAsset> file) const {
    try {
        return MakeRef<const DialogueScript>(DialogueScript::Load(file->File(), "content/cutscenes"));
    } catch (const Exception& error) {
        Log::Error(Format("CutsceneManager | The cutscene {0} cannot be read: {1}", file->Key(), error.what()));
        return nullptr;
    }
}

Routine CutsceneManager::PlayCutsceneInternal(Ref<const DialogueScript> program, bool isCustomizable,
                                              std::string characterID, int start) {
    m_currentProgram = program;
    if (m_useScriptText && !isCustomizable) {
        VelLogger::LogStyle(Format("Cutscene {0} shows the texts of its own table", program->Name()),
                            Color{0, 1, 1, 1});
        m_dialogueRunner->AddScript(*program);
    } else {
        LocalizationDictionary dictionary;
        if (!isCustomizable) {
            const Task<Ptr<const TextAsset>> load = Localization::LoadCutsceneLocalization(characterID);
            co_await load.Completion();
            if (start != m_start) {
                co_return;
            }
            const Ptr<const TextAsset> texts = load.Error() ? nullptr : load.Result();
            if (!texts) {
                Log::Error(
                    Format("CutsceneManager | The cutscene {0} has no texts for {1}", program->Name(), characterID));
                AbandonStart();
                co_return;
            }
            dictionary = Localization::ConvertJsonTextAssetToLocalizationDictionary(*texts);
            Localization::ReleaseJSONLocalization(texts);
        }
        m_lines.clear();
        const std::string prefix = program->Name() + "-";
        const CsvTable& table = program->Table();
        for (const CsvTable::Record& record : table.Records()) {
            const std::string& id = table.Field(record, "id");
            const std::string key = ReplaceAll(id, prefix, "");
            const std::string text =
                isCustomizable ? m_currentCustomizableText : Localization::GetString(dictionary, characterID, key);
            m_lines.insert_or_assign(id, StringUtility::ReplacePlaceHolders(text));
        }
        m_dialogueRunner->AddProgram(program->Program());
        m_dialogueRunner->AddLineTable(m_lines);
    }
    m_dialogueRunner->startNode = program->Program()->FirstNode();
    m_dialogueRunner->Start();
    m_currentCustomizableText = m_defaultCustomizeCutsceneText;
    OnCutsceneStarted->Raise();
    OnCutsceneStartedPermanent->Raise();
}

void CutsceneManager::ShowCutsceneManager() {
    Run()._showTimeout.reset();
    if (!StateManager::HasState(StateString)) {
        StateManager::AddState(StateString);
    }
    m_dialogueCanvas->SetActive(true);
    m_leftController->ResetController();
    m_rightController->ResetController();
    m_fadeImg->SetEnabled(false);
    m_stopPlayingButton->Owner()->SetActive(true);
    m_textBox->SetActive(false);
    for (const Handle<Label>& name : m_nameText) {
        name->SetText("");
    }
}

// Ending

void CutsceneManager::AbandonStart() {
    const bool pending = Run()._waitingForDelay || Run()._isPlaying;
    Run()._waitingForDelay = false;
    Run()._showDelay = 0;
    m_currentCustomizableText = m_defaultCustomizeCutsceneText;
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
        Assets::Release(std::exchange(m_loadedScript, nullptr));
    }
    m_currentProgram = nullptr;
}

void CutsceneManager::ClearEvents() {
    OnCutsceneStarted->Clear();
    OnCutsceneFinished->Clear();
    if (const Handle<CutsceneManager>& manager = Instance(); manager && IsPlaying()) {
        manager->StopCutscene();
    }
}

// Lines

void CutsceneManager::OnLineStarted() {
    m_revealRoutine = {};
    m_mainText->SetVisibleCharacters(0);
    m_textBox->SetActive(true);
}

void CutsceneManager::OnLineUpdate(std::string_view line) {
    m_mainText->SetVisibleCharacters(0);
    m_mainText->SetText(m_useScriptText ? StringUtility::ReplacePlaceHolders(line) : std::string(line));
}

void CutsceneManager::OnLineFinishDisplaying() {
    m_revealRoutine = StartRoutine(RevealText());
}

Routine CutsceneManager::RevealText() {
    while (m_mainText->VisibleCharacters() < CountOf(m_mainText->PlainText())) {
        m_mainText->SetVisibleCharacters(m_mainText->VisibleCharacters() + 1);
        co_await Seconds(m_revealTextSpeed);
    }
}

void CutsceneManager::NextLineButtonClicked() {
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
    if (!text.starts_with("Stop")) {
        Log::Error(Format("Not a valid command: {0}", text));
    }
}

void CutsceneManager::OptionSelected(int index) {
    m_optionsBox->SetActive(false);
    m_dialogueUI->SelectOption(index);
}

// The frame

void CutsceneManager::OnInit() {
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
    if (const Ptr<const TextAsset> file = Assets::Find<TextAsset>(m_customizableCutscene.Key())) {
        m_customizableScript = ReadScript(file);
    }
    WindowManager::SetCutscenePlayer(this);
    OnCutsceneFinishedPermanent->Add(WindowManager::OnCutsceneFinished);
    m_dialogueCanvas->SetActive(false);
}

void CutsceneManager::Update() {
    UpdateShowTimeout();
    HandleButtons();
}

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
        StateManager::RemoveState(StateString);
        StopCutscene();
        Run()._showTimeout.reset();
    }
}

void CutsceneManager::HandleButtons() {
    if (!m_dialogueCanvas->IsActiveSelf() || Input::IsUiEnabled()) {
        // While the interface takes input, the buttons hear the pointer themselves.
        ReleaseSelectedButton();
        return;
    }
    if (EventSystemController::HardBlock()) {
        ReleaseSelectedButton();
        return;
    }
    const Pointers& pointers = Input::Raw();
    const Touch* touch = pointers.Primary();
    if (!touch) {
        ReleaseSelectedButton();
        return;
    }
    // What a finger would touch there, whether the interface listens or not.
    const Handle<SceneObject> touched = Input::UiAt(touch->position);
    const auto contains = [&touched](const Handle<Button>& button) {
        return touched && touched->GetTransform()->IsWithin(*button->GetTransform());
    };
    if (touch->began) {
        m_selectedButton = FirstOrDefault(m_buttons, [&](const Handle<Button>& button) {
            return button && button->IsActiveAndEnabled() && contains(button);
        });
        if (m_selectedButton) {
            m_selectedButton->OnPointerDown(*touch);
        }
    }
    if (!m_selectedButton) {
        return;
    }
    const bool inside = contains(m_selectedButton);
    if (!inside) {
        ReleaseSelectedButton();
    } else if (touch->ended) {
        const Handle<Button> button = std::exchange(m_selectedButton, nullptr);
        button->OnPointerUp(*touch, !touch->canceled);
        if (m_buttonClickSound.IsValid()) {
            SoundManager::Play(m_buttonClickSound);
        }
    } else {
        m_selectedButton->OnPointerHeld(*touch, true);
    }
}

void CutsceneManager::ReleaseSelectedButton() {
    if (const Handle<Button> button = std::exchange(m_selectedButton, nullptr)) {
        Touch none;
        button->OnPointerUp(none, false);
    }
}

void CutsceneManager::OnDestroy() {
    for (const Handle<Image>& box : m_speakerBox) {
        ContentLoader::ReleaseSprite(box);
    }
}

} // namespace Velmor
