#include "client/missions/tutorials/ShopTutorialManager.h"

#include <algorithm>

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/models/CharacterModelController.h"
#include "client/characters/models/CustomerModelController.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/missions/screens/MissionScreens.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/RecipeUnlockedWindow.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/base/TimeWrapper.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/protocol/responses/CustomerResponses.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

/// How long an announcement may take to show before the step goes on without it.
constexpr float AnnouncementWaitSeconds = 5;
constexpr float NextStepWait = 0.1f;

bool IsCompleted(const MissionDescriptionScriptable& mission) {
    return MissionSaveData::Instance().MissionContainer->IsMissionCompleted(
        Cast<MissionDescription>(mission.GetBaseData()));
}

} // namespace

void ShopTutorialManager::Describe(Type<ShopTutorialManager>& type) {
    type.Base<StateBehaviour>()
        .OptionalField("m_shopGridManagerMB", &ShopTutorialManager::m_shopGridManagerMB)
        .OptionalField("m_customerManagerMB", &ShopTutorialManager::m_customerManagerMB)
        .Field("m_helpText", &ShopTutorialManager::m_helpText)
        .Field("m_fakeUpgradeParent", &ShopTutorialManager::m_fakeUpgradeParent)
        .Field("m_fakeUpgradeButton", &ShopTutorialManager::m_fakeUpgradeButton)
        .Field("m_customerSellParent", &ShopTutorialManager::m_customerSellParent)
        .Field("m_customerSellButton", &ShopTutorialManager::m_customerSellButton)
        .Field("m_objectCameraDistance", &ShopTutorialManager::m_objectCameraDistance)
        .Field("m_cameraSpeed", &ShopTutorialManager::m_cameraSpeed)
        .Field("m_customerCameraDistance", &ShopTutorialManager::m_customerCameraDistance)
        .OptionalField("m_firstCustomerPreset", &ShopTutorialManager::m_firstCustomerPreset)
        .Field("m_buttonClickSound", &ShopTutorialManager::m_buttonClickSound)
        .Field("m_clickOnCustomerSound", &ShopTutorialManager::m_clickOnCustomerSound);
}

// Stays true in the pause between two steps, because m_stepIndex still names the finished step
// until RunStep sets the next one.
bool ShopTutorialManager::HasActiveTutorial() {
    const Handle<ShopTutorialManager>& manager = Instance();
    return manager && manager->m_tutorial && manager->CurrentStep();
}

// Null when no tutorial runs or the index is outside its steps. With three steps, 0 to 2 give a
// step and 3 gives null, which RunStep takes as the end of the tutorial.
const ShopTutorialStep* ShopTutorialManager::CurrentStep() const {
    if (!m_tutorial || m_stepIndex < 0 || m_stepIndex >= std::ssize(m_tutorial->m_steps)) {
        return nullptr;
    }
    return &m_tutorial->m_steps[m_stepIndex];
}

Handle<SceneObject> ShopTutorialManager::FakeObjectFor(Ptr<const MainFloorShopObjectScriptable> design) const {
    const Ptr<const Handle<SceneObject>> fake = m_fakeStartShopObjects.Find(design);
    return fake ? *fake : nullptr;
}

void ShopTutorialManager::OnWake() {
    *s_instance = this;
}

// A tutorial cut short here is neither marked as completed nor announced as finished. The steps
// saved so far remain, and a later start goes on after them.
void ShopTutorialManager::OnDestroy() {
    if (m_tutorial) {
        StateManager::RemoveState(GetStateString(), false);
        m_tutorial = nullptr;
    }
    // Another manager may have taken the place in the meantime, and its entry must not be wiped.
    if (*s_instance == this) {
        *s_instance = nullptr;
    }
}

// The routine runs on the event system's controller because the shop's manager may not exist yet
// when the tutorial is asked for.
void ShopTutorialManager::QueueTutorial(Ptr<const ShopTutorial> shopTutorial) {
    EventSystemController::Instance()->StartRoutine(WaitForManager(shopTutorial));
}

Routine ShopTutorialManager::WaitForManager(Ptr<const ShopTutorial> shopTutorial) {
    // There is no time limit: the request waits until a manager has woken.
    co_await While([] { return !Instance(); });
    Instance()->QueueTutorialInternal(shopTutorial);
}

// The first two refusals raise OnTutorialFinished, so that a caller waiting for the end can go on.
// The third does not, since the running tutorial raises the event at its own end and an early one
// would be mistaken for it.
bool ShopTutorialManager::Refuses(const ShopTutorial& tutorial, bool checkCompletion) const {
    if (Configuration().m_disableTutorial) {
        Log::Warning("KettlewickConfigurationScriptable.m_disableTutorial is active, don't start tutorial");
        OnTutorialFinished->Raise();
        return true;
    }
    if (checkCompletion && TutorialSaveData::Instance().HasCompletedTutorial(tutorial.m_id)) {
        Log::Info("Has already completed tutorial: " + tutorial.m_id);
        OnTutorialFinished->Raise();
        return true;
    }
    if (m_tutorial) {
        Log::Info(
            Format("Already running a tutorial: {0} (tried to play tutorial: {1})", m_tutorial->m_id, tutorial.m_id));
        return true;
    }
    return false;
}

void ShopTutorialManager::QueueTutorialInternal(Ptr<const ShopTutorial> tutorial) {
    // A guide that fired on every visit to the board has asked more than once.
    if (Refuses(*tutorial, true) || WindowManager::DoesQueueContainType({"ShopTutorial"})) {
        return;
    }
    LoadFakeObjects(*tutorial);
    // The action may run after the manager is destroyed, so it holds a handle that can be tested
    // rather than a bare this.
    const Handle<ShopTutorialManager> self = this;
    WindowManager::QueueAction(
        [self, tutorial] {
            if (self) {
                self->StartInternal(tutorial);
            }
        },
        "ShopTutorial", QueueInfo::GetBasePriority("ShopTutorial"), true, false);
}

// Goes past the window queue. With ignoreCompletion set, a finished tutorial is let through, but
// the other two refusals still apply.
void ShopTutorialManager::StartTutorialManual(Ptr<const ShopTutorial> tutorial, bool ignoreCompletion) {
    if (Refuses(*tutorial, !ignoreCompletion)) {
        return;
    }
    LoadFakeObjects(*tutorial);
    StartInternal(tutorial);
}

void ShopTutorialManager::StartInternal(Ptr<const ShopTutorial> tutorial) {
    // Tested again because another tutorial may have started between the queueing and this call.
    // Refuses is used here only for its log and event, its result being known.
    if (m_tutorial) {
        // The queue goes on without this one.
        Refuses(*tutorial, false);
        WindowManager::OnTutorialFinished();
        return;
    }
    StateManager::AddState(GetStateString(), true);
    m_tutorial = tutorial;
    // The saved step is the last finished one, so a saved 1 starts the run at index 2. m_tutorial
    // has to be set before this, as RunStep reads it through CurrentStep.
    StartRoutine(RunStep(TutorialSaveData::Instance().CurrentTutorialStep(tutorial->m_id) + 1));
    LogStep("Started tutorial");
}

// Plays the step at the index, in fixed order: cutscene, upgrade, customer, announcements. A step
// that is passed over still goes through EndStep, so it is saved and the chain does not break.
Routine ShopTutorialManager::RunStep(int index) {
    m_stepIndex = index;
    // Holds the step until no window is open, which includes an announcement left open by the step
    // before.
    co_await While([] { return WindowManager::IsShowing(); });
    const ShopTutorialStep* current = CurrentStep();
    // The index is past the last step, so there is nothing left to play.
    if (!current) {
        EndTutorial();
        co_return;
    }
    const ShopTutorialStep& step = *current;
    // A step finished earlier is not played twice; EndStep moves on to the next index.
    if (TutorialSaveData::Instance().HasCompletedStep(m_tutorial->m_id, index)) {
        LogStep(Format("Has already completed step index: {0}", index));
        EndStep();
        co_return;
    }
    if (step.m_blockingMission && IsCompleted(*step.m_blockingMission)) {
        LogStep(Format("Blocking mission for this tutorial step has already been completed (step index: {0})", index),
                true);
        // The player will not upgrade the piece now, so it must not stay hidden behind its stand-in.
        RestoreFurniture(step);
        EndStep();
        co_return;
    }
    LogStep(Format("Starting tutorial step: {0}", index));
    if (step.m_startCutsceneRef.IsValid()) {
        CutsceneManager::PlayCutscene(step.m_startCutsceneRef);
        co_await While([] { return CutsceneManager::IsPlaying(); });
    }
    if (step.m_fakeUpgradeObject) {
        co_await Upgrade(step);
    }
    if (step.m_finishOrder) {
        co_await ServeCustomer(step);
    }

    bool announces = false;
    if (step.m_unlockedRecipeToDisplay) {
        RecipeUnlockedWindow::QueueRecipeUnlocked(
            MakeRef<CraftRecipeRecord>(Ptr<const CraftRecipe>(step.m_unlockedRecipeToDisplay->m_baseData)), true);
        announces = true;
    }
    if (step.m_newMissionToDisplay) {
        // This mission is made only to be shown, and gets just the id of its description.
        const Ref<ActiveMission> mission = MakeRef<ActiveMission>();
        mission->MissionDescriptionId = step.m_newMissionToDisplay->GetBaseData()->Id;
        NewMissionScreen::QueueNewMissionScreen({mission}, false, true);
        announces = true;
    }
    if (announces) {
        // An announcement that is dropped, as with the popups off, must not hold the tutorial.
        float waited = 0;
        // The window is queued and may open some frames later. Without this wait the next step
        // could find no window open and start underneath the announcement. At 0.02 seconds a
        // frame, the loop gives up after about 250 frames.
        while (!WindowManager::IsShowing() && waited < AnnouncementWaitSeconds) {
            co_await NextFrame();
            waited += FrameTime::Delta();
        }
    }
    EndStep();
}

// Ends at once when there is no camera instance.
Routine ShopTutorialManager::WaitForCamera() {
    co_await While([] { return TargetCamera::Instance() && TargetCamera::Instance()->IsMoving(); });
}

// The label's parent is switched, not the label, so a step without a text shows no empty panel.
void ShopTutorialManager::ShowHelpText(const ShopTutorialStep& step) {
    const Handle<SceneObject> panel = m_helpText->GetTransform()->Parent()->Owner();
    panel->SetActive(step.m_helpText.HasValue());
    if (step.m_helpText.HasValue()) {
        m_helpText->SetText(step.m_helpText.GetLocalizedString());
    }
}

void ShopTutorialManager::HideHelpText() {
    m_helpText->GetTransform()->Parent()->Owner()->SetActive(false);
}

// Waits for a full click by reading the raw pointer instead of the button's own events. The press
// and the release must both fall inside the area: pressing inside, sliding off and letting go does
// not count, nor does a press from outside released on the button.
Routine ShopTutorialManager::WaitForRaycastButtonClick(Handle<Button> button) {
    const Handle<Graphic> graphic = button->TargetGraphic();
    const Color color = graphic ? graphic->GetColor() : Color::White;
    // A button without a target graphic is tested by its own rectangle and gets no tint.
    const Handle<UiRect> area = graphic ? graphic->GetRect() : button->GetRect();
    bool pressed = false;
    while (true) {
        co_await NextFrame();
        // The button can be destroyed during the wait. The routine then ends just as after a
        // click, and the caller is not told which it was.
        if (!button) {
            co_return;
        }
        const Pointers& pointers = Input::Raw();
        const bool inside = area->ContainsScreenPoint(pointers.Position());
        if (pointers.WentDown() && inside) {
            pressed = true;
            if (graphic) {
                graphic->SetColor(color * button->PressedTint());
            }
        } else if (pointers.WentUp()) {
            // The colour read at the start comes back on a release anywhere, so a press that slid
            // off leaves no tint behind.
            if (graphic) {
                graphic->SetColor(color);
            }
            if (pressed && inside) {
                // One more frame passes, so the caller does not go on in the same frame as the
                // release.
                co_await NextFrame();
                co_return;
            }
            pressed = false;
        }
    }
}

// Saves the step before anything else starts, so that a tutorial cut short afterwards does not
// repeat it.
void ShopTutorialManager::EndStep() {
    TutorialSaveData& progress = TutorialSaveData::Instance();
    progress.AddCompletedStep(m_tutorial->m_id, m_stepIndex);
    // With three steps, index 1 leads on to 2, while index 2 gives 3, which is not below the
    // count, and the tutorial ends.
    if (m_stepIndex + 1 < std::ssize(m_tutorial->m_steps)) {
        StartRoutine(NextStepLater());
    } else {
        EndTutorial();
    }
    // Sent last, so that the progress also holds the completion EndTutorial may just have added.
    // m_tutorial can be null by now and must not be read here.
    TutorialValidationWrapper::SetTutorialProgress(progress);
}

Routine ShopTutorialManager::NextStepLater() {
    co_await Seconds(NextStepWait);
    StartRoutine(RunStep(m_stepIndex + 1));
}

// The log line needs the tutorial's id, so it comes before the reset. The reset comes before the
// event, so a listener that starts another tutorial is not refused because this one still seems to
// run.
void ShopTutorialManager::EndTutorial() {
    TutorialSaveData::Instance().AddCompletedTutorial(m_tutorial->m_id);
    StateManager::RemoveState(GetStateString(), true);
    LogStep("Ended tutorial");
    m_tutorial = nullptr;
    m_stepIndex = -1;
    OnTutorialFinished->Raise();
    WindowManager::OnTutorialFinished();
}

// Can be called without a tutorial; a fixed text then stands in the place of the id.
void ShopTutorialManager::LogStep(const std::string& message, bool error) const {
    const std::string line =
        Format("ShopTutorialManager {0} {1}", m_tutorial ? m_tutorial->m_id : "NULL TUTORIAL", message);
    if (error) {
        Log::Error(line);
    } else {
        Log::Info(line);
    }
}

} // namespace Velmor
