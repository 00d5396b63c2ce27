#pragma once

#include <optional>

#include "client/frame/state/StateBehaviour.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "core/Event.h"
#include "platform/animation/Curve.h"
#include "platform/assets/AssetReference.h"
#include "platform/dialogue/DialogueRunner.h"

namespace Velmor {

class AudioClip;
class Button;
class CutsceneCharacterController;
class DialogueScript;
class Image;
class Label;
struct Sprite;
class TextAsset;

/// Plays the story's short dialogue scenes over whatever scene is open: a script run line by line, two speaker slots
/// that show the characters who talk, a text box, answers to pick, a fade and a stop button. There is one, kept for the
/// whole run; most callers queue a play in the window queue, so that a cutscene waits for the windows before it.
class CutsceneManager final : public SingletonStateBehaviour<CutsceneManager>, public CutscenePlayer {
public:
    using CutsceneDelegate = Event<>;

    static void Describe(Type<CutsceneManager>& type);

    CutsceneManager();

    /// Loads the script and plays it. Callers test that the reference is valid first.
    static void PlayCutscene(const AssetReference& cutsceneReference);
    /// Plays the built-in one-line scene. No character stands for the default speaker, no line for the default text.
    static void PlayCustomizedCutscene(std::optional<std::string> customizeCharacter,
                                       std::optional<std::string> lineString);
    /// The next play waits that long, and the cutscene's state is held from now on.
    static void SetShowDelay(float showDelay);
    /// From a play call, or a show delay, until the dialogue is over. False when there is no player.
    static bool IsPlaying();

    /// After a cutscene's dialogue has started. Emptied at every scene change.
    static inline PerRun<CutsceneDelegate> OnCutsceneStarted;
    static inline PerRun<CutsceneDelegate> OnCutsceneStartedPermanent;
    /// When a cutscene's dialogue is over, however it ended. Emptied at every scene change.
    static inline PerRun<CutsceneDelegate> OnCutsceneFinished;
    static inline PerRun<CutsceneDelegate> OnCutsceneFinishedPermanent;

    /// Ends the cutscene where it stands, or the start that is on its way, through the usual end.
    void StopCutscene() override;
    void NextLineButtonClicked();
    /// One of the option buttons.
    void OptionSelected(int index);
    /// Plays the test script.
    void PlaySelectedCutscene();
    /// True when the character still has to come into view.
    bool SetControllerCharacter(CutsceneCharacterController& controller, const std::string& character,
                                const std::string& pose);

    // What the dialogue view tells.
    void OnLineStarted();
    void OnLineUpdate(std::string_view line);
    void OnLineFinishDisplaying();
    void OnLineEnded();
    void OnDialogueComplete();
    void OnCommand(std::string_view text);

    bool IsCutscenePlaying() const override { return IsPlaying(); }
    bool IsDialogueRunning() const override { return m_dialogueRunner->IsRunning(); }

    const Ref<DialogueRunner>& Runner() const { return m_dialogueRunner; }
    const Ref<DialogueView>& View() const { return m_dialogueUI; }

private:
    void OnInit() override;
    void Update() override;
    void OnDestroy() override;

    void StartLoading(AssetReference cutsceneReference);
    Routine LoadCutsceneInternal(AssetReference cutsceneReference, int start);
    /// Sets the script that the reference names, once loaded; none for none, or when the start was overtaken.
    Routine LoadScript(AssetReference cutsceneReference, int start, Ref<Ref<const DialogueScript>> program);
    Routine PlayCutsceneInternal(Ref<const DialogueScript> program, bool isCustomizable, std::string characterID,
                                 int start);
    void ShowCutsceneManager();
    /// The end of a start that never reached its dialogue: the same events as at a dialogue's end.
    void AbandonStart();
    Ref<const DialogueScript> ReadScript(Ptr<const TextAsset> file) const;
    void DialogueCompleteCallback();
    void OnOptionsStart(const std::vector<ShownOption>& options);
    static void ClearEvents();

    // Commands
    void SetCharacter(std::vector<std::string> parameters, DialogueCompletion onComplete);
    void SetCharacterPose(std::vector<std::string> parameters, DialogueCompletion onComplete);
    void MoveCharacterIn(std::vector<std::string> parameters, DialogueCompletion onComplete);
    void MoveCharacterOut(std::vector<std::string> parameters, DialogueCompletion onComplete);
    void HandleMovementCommand(bool appear, std::vector<std::string> parameters, std::function<void()> onComplete);
    void FadeScreen(std::vector<std::string> parameters, DialogueCompletion onComplete);
    void HideStopButton(std::vector<std::string> parameters, DialogueCompletion onComplete);

    std::string ResolveName(const std::string& name) const;
    Handle<CutsceneCharacterController> GetController(const std::string& character, const std::string& position) const;
    void SetSpeakerBox(const std::string& character);
    /// Runs a command's routine, which the end of the dialogue stops.
    void StartCommandRoutine(Routine routine);
    Routine WaitToComplete(Routine effect, std::function<void()> onComplete,
                           Handle<CutsceneCharacterController> controller, float time);
    Routine WaitForCharacterPlacement(Handle<CutsceneCharacterController> controller);
    Routine Fade();
    Routine RevealText();
    void HandleButtons();
    void ReleaseSelectedButton();
    void UpdateShowTimeout();

    Handle<SceneObject> m_dialogueCanvas;
    Ref<DialogueRunner> m_dialogueRunner;
    Ref<DialogueView> m_dialogueUI;
    float m_revealTextSpeed = 0.25f;
    Handle<CutsceneCharacterController> m_leftController;
    Handle<CutsceneCharacterController> m_rightController;
    Handle<SceneObject> m_textBox;
    Handle<Label> m_mainText;
    std::vector<Handle<Image>> m_speakerBox;
    std::vector<Handle<Label>> m_nameText;
    Handle<Button> m_stopPlayingButton;
    Handle<Image> m_fadeImg;
    float m_fadeTime = 2;
    Curve m_fadeCurve;
    AssetReferenceT<AudioClip> m_buttonClickSound;
    std::vector<Handle<Button>> m_buttons;
    std::vector<Handle<Label>> m_optionTexts;
    Handle<SceneObject> m_optionsBox;
    AssetReference m_customizableCutscene;
    AssetReference m_testProgramRef;
    std::string m_defaultCustomizeCutsceneText = "...";
    std::string m_defaultCustomizableCharacter = "Zavoderar";
    AssetReferenceT<Sprite> m_defaultSpeakerBox;
    bool m_useScriptText = false;

    LineTexts m_lines;
    Handle<CutsceneCharacterController> m_activeController;
    Ref<const DialogueScript> m_currentProgram;
    /// Read from `m_customizableCutscene` once, and kept.
    Ref<const DialogueScript> m_customizableScript;
    /// The file of the script being played, which is let go at the end unless it is the customisable one.
    Ptr<const TextAsset> m_loadedScript;
    std::string m_currentCustomizableText = "...";
    std::optional<std::string> m_customizeCutsceneCharacter;
    bool m_playCustomized = false;
    /// The button keeps its own press tint, which it drops again when it is let go.
    Handle<Button> m_selectedButton;
    RoutineHandle m_revealRoutine;
    std::vector<RoutineHandle> m_commandRoutines;
    /// Counts the starts, so that a start that was stopped or overtaken on its way gives up.
    int m_start = 0;
};

} // namespace Velmor
