// A cutscene's start: its show delay waited out, its script and texts loaded, and the dialogue begun.
#include "client/characters/cutscenes/CutsceneCharacterController.h"
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/cutscenes/CutsceneManagerShared.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/StringUtility.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/math/Color.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace CutsceneManagerShared;
namespace {

/// The part of a script's name before the first "_".
std::string CharacterOf(const std::string& scriptName) {
    // "Anna_Intro" gives "Anna". Without a "_", find returns npos and substr takes the whole name.
    return scriptName.substr(0, scriptName.find('_'));
}

} // namespace

// Starting

void CutsceneManager::StartLoading(AssetReference cutsceneReference) {
    // Each start takes its own number. The routines compare it with m_start after their waits and
    // return when it has moved on, so an overtaken start does not go on to play over the newer
    // one.
    StartRoutine(LoadCutsceneInternal(std::move(cutsceneReference), ++m_start));
}

Routine CutsceneManager::LoadCutsceneInternal(AssetReference cutsceneReference, int start) {
    if (Run()._showDelay > 0) {
        // The exchange clears the delay as it is read, so it holds back one start only.
        const float delay = std::exchange(Run()._showDelay, 0.0f);
        Run()._waitingForDelay = true;
        EventSystemController::StartDisableInputTimer(delay);
        // The delay is rounded to whole milliseconds: 1.23456 becomes 1.235.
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

    // Reading the flag also clears it, so it applies to a single start. It is read after the
    // checks above, so a start overtaken before this point leaves it for its successor.
    const bool isCustomizable = std::exchange(m_playCustomized, false);
    // A routine hands back no value here, so LoadScript writes through this shared box. It
    // outlives the wait, and a null inside means that no script came.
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
    // Null stands for an invalid reference, a failed load or an unreadable file alike. The window
    // is already shown and _isPlaying is set, so the failure goes through AbandonStart and not a
    // bare return.
    if (!*program) {
        Log::Error(Format("CutsceneManager.LoadCutsceneInternal | There is no cutscene \"{0}\"", cutsceneReference));
        AbandonStart();
        co_return;
    }
    const std::string characterID = isCustomizable ? std::string() : CharacterOf((*program)->Name());
    co_await PlayCutsceneInternal(*program, isCustomizable, characterID, start);
}

// Fills the box only when the load succeeds and this start is still the current one. On success
// m_loadedScript holds the asset, which must then be released once.
Routine CutsceneManager::LoadScript(AssetReference cutsceneReference, int start,
                                    Ref<Ref<const DialogueScript>> program) {
    if (!cutsceneReference.IsValid()) {
        co_return;
    }
    const Task<Ptr<const TextAsset>> load = Assets::Load<TextAsset>(cutsceneReference);
    // A start that was stopped or overtaken meanwhile, and so its routine, lets the script go.
    load.Then([self = Handle<CutsceneManager>(this), start](const Task<Ptr<const TextAsset>>& loaded) {
        // This runs even if the manager is gone, hence the handle instead of a bare this. A loaded
        // script that no current start will take is released here; otherwise the routine below
        // takes it over.
        if (!loaded.Error() && (!self || self->m_start != start)) {
            Assets::Release(loaded.Result());
        }
    });
    co_await load.Completion();
    // There is nothing to release on this path: the callback above has dealt with an overtaken
    // load, and a failed one has no script.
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
    // A parse failure is logged and becomes null, so the caller treats it like a missing script
    // and no exception leaves the routine.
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
    // There are two sources of text. The script can bring its own table, or m_lines is filled here
    // and given to the runner beside the program. A customizable scene takes the second way even
    // when script texts are switched on.
    if (m_useScriptText && !isCustomizable) {
        VelLogger::LogStyle(Format("Cutscene {0} shows the texts of its own table", program->Name()),
                            Color{0, 1, 1, 1});
        m_dialogueRunner->AddScript(*program);
    } else {
        LocalizationDictionary dictionary;
        // A customizable scene loads no texts: the dictionary stays empty, and each line below
        // gets m_currentCustomizableText instead.
        if (!isCustomizable) {
            const Task<Ptr<const TextAsset>> load = Localization::LoadCutsceneLocalization(characterID);
            co_await load.Completion();
            if (start != m_start) {
                co_return;
            }
            // A failed load and a load without a result are handled as one case.
            const Ptr<const TextAsset> texts = load.Error() ? nullptr : load.Result();
            if (!texts) {
                Log::Error(
                    Format("CutsceneManager | The cutscene {0} has no texts for {1}", program->Name(), characterID));
                AbandonStart();
                co_return;
            }
            // The texts are converted before the asset is released, since the conversion reads
            // from it.
            dictionary = Localization::ConvertJsonTextAssetToLocalizationDictionary(*texts);
            Localization::ReleaseJSONLocalization(texts);
        }
        // Emptied first, so that no line of an earlier cutscene stays in the table.
        m_lines.clear();
        const std::string prefix = program->Name() + "-";
        const CsvTable& table = program->Table();
        for (const CsvTable::Record& record : table.Records()) {
            const std::string& id = table.Field(record, "id");
            // The dictionary key lacks the script's name: in a script "Anna_Intro", the id
            // "Anna_Intro-line3" is looked up as "line3".
            const std::string key = ReplaceAll(id, prefix, "");
            const std::string text =
                isCustomizable ? m_currentCustomizableText : Localization::GetString(dictionary, characterID, key);
            // Lines are stored under the full id, not the shortened key. If an id occurs twice,
            // the later record wins.
            m_lines.insert_or_assign(id, StringUtility::ReplacePlaceHolders(text));
        }
        m_dialogueRunner->AddProgram(program->Program());
        m_dialogueRunner->AddLineTable(m_lines);
    }
    // The node to begin at must be set before Start, and the program and its lines have been added
    // by now.
    m_dialogueRunner->startNode = program->Program()->FirstNode();
    m_dialogueRunner->Start();
    // The custom text is already copied into m_lines, so it can fall back to the default here and
    // serves one cutscene only.
    m_currentCustomizableText = m_defaultCustomizeCutsceneText;
    // Listeners are told last, when the dialogue has begun. A start that was abandoned or
    // overtaken raises neither event.
    OnCutsceneStarted->Raise();
    OnCutsceneStartedPermanent->Raise();
}

void CutsceneManager::ShowCutsceneManager() {
    Run()._showTimeout.reset();
    // The state may still be there from a cutscene that this one follows, and it must not be added
    // twice.
    if (!StateManager::HasState(StateString)) {
        StateManager::AddState(StateString);
    }
    m_dialogueCanvas->SetActive(true);
    // Both character controllers, the fade, the text box and the names are reset, as the cutscene
    // before may have left them changed. The text box stays hidden until OnLineStarted shows it.
    m_leftController->ResetController();
    m_rightController->ResetController();
    m_fadeImg->SetEnabled(false);
    m_stopPlayingButton->Owner()->SetActive(true);
    m_textBox->SetActive(false);
    for (const Handle<Label>& name : m_nameText) {
        name->SetText("");
    }
}

} // namespace Velmor
