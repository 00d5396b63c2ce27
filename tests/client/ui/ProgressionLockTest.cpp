/*
 * These tests drive progression locks through the markup-built UI they guard and check what the
 * player would find: objects shown or hidden, buttons that react or stay greyed, and tooltips. A
 * test builds a lock holder on a canvas, changes the mission or guide save data, and then reads
 * the scene again. The fixture shares one set of save data with the lock manager, so recording a
 * mission there is what opens or closes a lock. Design data has to be loaded before missions are
 * looked up by asset name, and has to outlive the world that uses it.
 */
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/locks/MissionLock.h"
#include "client/ui/locks/ProgressionLockHolder.h"
#include "client/ui/locks/ProgressionLockManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/Tooltip.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/ScopedValue.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

class ProgressionLockTest : public GatedTest {
protected:
    ProgressionLockTest() {
        BaseDataScriptableCollection::LoadAndInitialize(KETTLEWICK_SOURCE_DIR "/tests/client/designdata/sample");
        MissionSaveData::AddInstanceIfNull(missionSave);
        ClientGuideSaveData::AddInstanceIfNull(guideSave);
        // The configuration is a shared instance that outlives a test, so the flag is put back
        // here; the test without the tutorial leaves it set to true.
        KettlewickConfigurationScriptable::Instance().m_disableTutorial = false;
        Load({"ProgressionLockManager"});
    }
    ~ProgressionLockTest() override {
        // The world goes first, so that its objects are destroyed while the design data they were
        // set up from is still loaded.
        world.reset();
        BaseDataScriptableCollection::Unload();
    }

    /// A holder with one lock, on a canvas with the objects.
    void MakeLock(const std::string& lock, const std::string& objects) {
        // The lock becomes the content of m_locks and the objects become children of the same
        // canvas, so a reference such as "@S" in the lock finds the object named S. The frames run
        // afterwards give the holder time to apply its lock before the test looks.
        Make(R"(<Canvas component="ProgressionLockHolder"><m_locks>)" + lock + "</m_locks>" + objects + "</Canvas>");
        RunFrames();
    }
    static Ptr<const MissionDescription> Mission(std::string_view name) {
        return GetAsset<MissionDescriptionScriptable>(name)->m_baseData;
    }
    void StartMission(std::string_view name) const {
        missionSave->MissionContainer->AddMissions({Mission(name)}, {}, false);
    }
    void CompleteMission(std::string_view name) const {
        missionSave->MissionContainer->AddCompletedMission(Mission(name)->Id, {}, {}, Mission(name), false);
    }
    /// Of objects whose names are single letters.
    static std::string ActiveAmong(std::string names) {
        // The names are erased from a copy and keep their order, so the result compares directly
        // with a literal: of "SCWG" with G inactive, "SCW" is left. What counts is an object's own
        // flag, not that of its parents.
        std::erase_if(names, [](char name) { return !Named(std::string(1, name))->IsActiveSelf(); });
        return names;
    }

    // One lock with four elements, which differ only in the condition that opens them. They depend
    // on first_merge, while completing meet_clip makes the whole lock ignored. The lock has no
    // guide, so G has nothing of its own that could open it.
    static constexpr const char* OneOfEachCondition = R"(
        <Item m_missionDescriptionScriptable="first_merge" m_ignoreLockMission="meet_clip"><m_elements>
          <Item m_object="@S" m_missionStateType="MissionStarted"/>
          <Item m_object="@C" m_missionStateType="MissionCompleted"/>
          <Item m_object="@W" m_missionStateType="LockWhileMissionIsActive"/>
          <Item m_object="@G" m_missionStateType="FirstTimeGuideCompleted"/>
        </m_elements></Item>)";
    static constexpr const char* FourObjects =
        R"(<Group name="S"/><Group name="C"/><Group name="W"/><Group name="G"/>)";

    // Members are initialised in the order they are declared and before the constructor's body.
    // Both flags are therefore set before the save data below is made and before the body
    // registers it.
    ScopedValue<bool> events{CallEventState::CallEvents, true};
    ScopedValue<bool> staticInstances{SaveData<>::ThrowErrorIfStaticInstanceUsed, false};
    Ref<MissionSaveData> missionSave = MakeRef<MissionSaveData>();
    Ref<ClientGuideSaveData> guideSave = MakeRef<ClientGuideSaveData>();
};

TEST_F(ProgressionLockTest, ElementsFollowTheirMissionUntilTheLockIsIgnored) {
    MakeLock(OneOfEachCondition, FourObjects);
    // Before the mission starts, only W is open, because there is no active mission to lock it.
    // Starting the mission opens S and closes W. Completing it leaves S open, opens C and gives W
    // back. G stays shut until meet_clip makes the lock ignored.
    EXPECT_EQ(ActiveAmong("SCWG"), "W");
    StartMission("first_merge");
    EXPECT_EQ(ActiveAmong("SCWG"), "S");
    CompleteMission("first_merge");
    EXPECT_EQ(ActiveAmong("SCWG"), "SCW");
    CompleteMission("meet_clip");
    EXPECT_EQ(ActiveAmong("SCWG"), "SCWG");
}

TEST_F(ProgressionLockTest, NothingIsLockedWithoutTheTutorial) {
    // The flag is set before the lock is made. Even G is then active, although no guide and no
    // meet_clip has been completed.
    KettlewickConfigurationScriptable::Instance().m_disableTutorial = true;
    MakeLock(OneOfEachCondition, FourObjects);
    StartMission("first_merge");
    EXPECT_EQ(ActiveAmong("SCWG"), "SCWG");
}

TEST_F(ProgressionLockTest, AGuideUnlocksWhatIsOutOfReach) {
    MakeLock(R"(<Item><m_firstTimeGuide m_identifier="shovel"/><m_elements>
                  <Item m_button="@B" m_lockType="Interactability" m_missionStateType="FirstTimeGuideCompleted"/>
                  <Item m_onMouseBehaviour="@T" m_lockType="Interactability" m_missionStateType="FirstTimeGuideCompleted"/>
                </m_elements></Item>)",
             R"(<Image name="B" component="Button" click="none"/><OnMouseTest name="T"/>)");
    // The condition is a negated "or", so both the button and the mouse object must be locked for
    // it to hold.
    EXPECT_FALSE(On<Button>("B")->IsInteractable() || On<OnMouseBehaviour>("T")->Interactable());
    guideSave->AddCompletedFirstTimeGuide({.m_identifier = "shovel"});
    // The manager is asked to evaluate its locks again once the guide is recorded; the tests that
    // change missions manage without this call.
    ProgressionLockManager::Instance()->UpdateActualElementsAndLocks();
    EXPECT_TRUE(On<Button>("B")->IsInteractable() && On<OnMouseBehaviour>("T")->Interactable());
}

TEST_F(ProgressionLockTest, AGreyedButtonIsDimmedOnceAndKeepsItsClickBackEvenUnderAPrompt) {
    MakeLock(R"(<Item m_missionDescriptionScriptable="first_merge"><m_elements>
                  <Item m_button="@B" m_lockType="GreyOut"/><Item m_onMouseBehaviour="@T" m_lockType="GreyOut"/>
                </m_elements></Item>)",
             R"x(<Image name="B" color="#fff" component="Button" click="@Holder.Log(bought)" disabledTint="#888"/>
                <Group name="Holder" component="ProgressionLockHolder"/><OnMouseTest name="T"/>)x");
    // The button's click writes "bought" to the log, so counting the lines that contain it tells
    // how often the original click handler ran.
    const auto purchases = [this] {
        return std::ranges::count_if(logged,
                                     [](const std::string& line) { return line.find("bought") != std::string::npos; });
    };
    const auto button = On<Button>("B");
    StartMission("first_merge");
    // The graphic is white, so one dimming gives exactly the disabled tint, about 0.53 for #888. A
    // second one on top would give about 0.28 and fail here. The button was already locked before
    // the mission started, which gave the lock a second occasion to dim it.
    EXPECT_EQ(button->TargetGraphic()->GetColor(), button->DisabledTint());
    EXPECT_TRUE(On<OnMouseBehaviour>("T")->MouseDownOverrideEvent.HasHandlers());
    PromptManager::AddPrompt(button);
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(purchases(), 0);

    CompleteMission("first_merge");
    Tap(Middle);
    // Exactly one purchase: the tap after the mission arrives, and the two taps made while the
    // button was grey are not made up for.
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(button->TargetGraphic()->GetColor(), Color::White);
    EXPECT_FALSE(On<OnMouseBehaviour>("T")->MouseDownOverrideEvent.HasHandlers());
}

TEST_F(ProgressionLockTest, ATapOnAGreyedButtonSaysOnlyWhatThereIsToSay) {
    Load({"TooltipManager"});
    Localization::SetLanguage("en");
    MakeLock(
        R"(<Item><m_elements>
                  <Item m_button="@Mute" m_lockType="GreyOut"/>
                  <Item m_button="@Frank" m_lockType="GreyOut" m_tryToClickString="NonGameplay/info_pleaseRestart"/>
                </m_elements></Item>)",
        R"(<Image name="Mute" component="Button" click="none"/><Image name="Frank" component="Button" click="none"/>)");
    const Tooltip& tooltip = *TooltipManager::Instance()->m_globalTooltip;
    // Mute has no text for a refused click, so its tap must not open an empty tooltip. Frank's
    // text is given as "NonGameplay/info_pleaseRestart", which the last check looks up as table
    // and key.
    On<Button>("Mute")->OnClick().Invoke();
    EXPECT_FALSE(tooltip.IsShowing());
    On<Button>("Frank")->OnClick().Invoke();
    EXPECT_EQ(tooltip.Message(), Localization::GetString("NonGameplay", "info_pleaseRestart"));
}

TEST_F(ProgressionLockTest, AMissionLockHearsOfMissionsOnlyWhileItIsOn) {
    struct CountingLock final : MissionLock {
        void Lock() override { ++applied; }
        void Unlock() override { applied = 0; }
        void OnMissionsChanged() override { ++applied; }
        int applied = 0;
    };
    const auto lock = MakeRef<CountingLock>();
    lock->AddLock();
    lock->AddLock();
    StartMission("first_merge");
    CompleteMission("first_merge");
    // The first AddLock counts one, the second adds nothing because the lock is already on, and
    // the two mission changes bring the count to three.
    EXPECT_EQ(lock->applied, 3);
    lock->RemoveLock();
    StartMission("meet_clip");
    // A single RemoveLock undoes both AddLock calls. Unlock sets the count to zero, so a zero here
    // also shows that the mission started afterwards was not heard.
    EXPECT_EQ(lock->applied, 0);

    for (const std::string kind : {"MissionButtonLock", "MissionOnMouseBehaviourLock"}) {
        const auto unfinished = Make("<" + kind + "/>")->Require<MissionLock>();
        EXPECT_THROW(unfinished->AddLock(), NotImplementedException);
        EXPECT_FALSE(unfinished->HasLock());
    }
}

TEST_F(ProgressionLockTest, TheVoteToHideIsCastAndWithdrawnWhateverTheObjectsState) {
    MakeLock(
        R"(<Item m_missionDescriptionScriptable="first_merge"><m_elements><Item m_object="@A"/></m_elements></Item>)",
        R"(<Group name="A" active="false"/>)");
    // The object was inactive before the lock came, so hiding it changed nothing visible. The
    // lock's vote must be there all the same, or this vote to show the object would win.
    ObjectFlagManager::SetActive(Named("A"), true, this);
    EXPECT_EQ(ActiveAmong("A"), "");

    // Now the object is switched on directly, past the votes, before the lock opens. The lock must
    // still withdraw its vote although there is nothing left to show; otherwise the next vote
    // would hide the object again.
    Named("A")->SetActive(true);
    CompleteMission("first_merge");
    ObjectFlagManager::SetActive(Named("A"), true, this);
    EXPECT_EQ(ActiveAmong("A"), "A");
}

TEST_F(ProgressionLockTest, AShortageSaysWhatIsLacking) {
    Load({"TooltipManager"});
    Localization::SetLanguage("en");
    const Tooltip& tooltip = *TooltipManager::Instance()->m_globalTooltip;
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it could not supply one. Iron stands for a resource without a text
    // of its own and gets the general one.
    for (const auto& [name, text] : {std::pair{"gem", &TooltipLocalizations::NotEnoughGem},
                                     {"gold", &TooltipLocalizations::NotEnoughGold},
                                     {"silver", &TooltipLocalizations::NotEnoughSilver},
                                     {"iron", &TooltipLocalizations::CantAfford}}) {
        Resource resource;
        resource.Name = name;
        GuideHelper::NotEnoughResource(&resource, 1);
        EXPECT_EQ(tooltip.Message(), (*text)()) << name;
    }
}

} // namespace
} // namespace Velmor
