/*
 * Drives the profile and settings windows of a running game and checks what they show, store and
 * send. A test opens a window through Open, finds controls by object name, changes them or calls
 * their handlers, and then compares PlayerSettings, the save or the labels with what is expected.
 * Anything that needs an answer from the server is waited for with RunUntil. Several tests end the
 * game and start it again, since a value in memory does not prove that it was written.
 */
#include "client/characters/profile/PlayerNamePopup.h"
#include "client/characters/profile/ProfileTab.h"
#include "client/characters/profile/ProfileWindow.h"
#include "client/characters/profile/SettingsTab.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class ProfileScreensTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Show does not finish at once, so this waits until the window exists and no window is
    // loading, then runs one more second before handing it out. Tests can look up the window's
    // children by name right after it returns.
    template <class T>
    Handle<T> Open() {
        WindowManager::Show<T>();
        RunUntil([] { return WindowManager::GetExistingWindow<T>(true) && !WindowManager::IsLoadingWindow(); });
        RunSeconds(1);
        return WindowManager::GetExistingWindow<T>(true);
    }

    // The data is looked up on each call and returned by reference, so a write through it changes
    // the live save that ProfileWindow reads.
    static PlayerData& Player() { return *SaveManager::SaveInstance().playerData; }
    static int Gems() {
        return ResourceSaveData::Instance().inventory->GetAmount(Resource::GetInstanceOrDefaultByString("gem"));
    }
};

TEST_F(ProfileScreensTest, PrestigeFillsTowardsTheNextLevelAndIsFullAtTheTop) {
    const std::vector<int>& steps = PrestigeLevelData::instance->nextLevelExperiences;
    ASSERT_GE(steps.size(), 2u);
    int total = 0;
    for (const int step : steps) {
        total += step;
    }
    // With steps of 100 and 200 the total is 300. Then 50 gives level 0 at fill 0.5, 100 gives
    // level 1 at 0, and 299 gives level 1 at 199/200. 300 gives level 2, full and at the maximum,
    // and 900 gives the same. The level counts finished steps, and the fill measures only the step
    // in progress.
    const struct {
        int experience;
        int level;
        float fill;
        bool isMax;
    } cases[] = {
        {0, 0, 0, false},
        {steps[0] / 2, 0, static_cast<float>(steps[0] / 2) / static_cast<float>(steps[0]), false},
        {steps[0], 1, 0, false},
        {total - 1, static_cast<int>(steps.size()) - 1,
         static_cast<float>(steps.back() - 1) / static_cast<float>(steps.back()), false},
        {total, static_cast<int>(steps.size()), 1, true},
        {total * 3, static_cast<int>(steps.size()), 1, true},
    };
    for (const auto& each : cases) {
        Player().prestigeExperience = each.experience;
        const PrestigeProgress progress = GetPrestigeProgress(Player());
        EXPECT_EQ(progress.level, each.level) << each.experience;
        EXPECT_FLOAT_EQ(progress.fill, each.fill) << each.experience;
        EXPECT_EQ(progress.isMax, each.isMax) << each.experience;
    }

    // The window is opened after the experience is set to the exact top, the lowest value that
    // counts as maximum.
    Player().prestigeExperience = total;
    Open<ProfileWindow>();
    EXPECT_TRUE(Shows("Max"));
    for (const Handle<Image>& image : Named("Prestige")->FindAllInChildren<Image>()) {
        if (image->Owner()->Name() == "Fill") {
            EXPECT_FLOAT_EQ(image->FillAmount(), 1);
        }
    }
}

TEST_F(ProfileScreensTest, TheNameTakesSomethingNewAndSendsOnlyThat) {
    Open<ProfileWindow>();
    const std::string before = PlayerSettings::PlayerName();
    const Handle<PlayerNamePopup> popup = Named("NamePopup")->Require<PlayerNamePopup>();
    const Handle<Button> confirm = Named("ConfirmName")->Require<Button>();
    TapOn("RenamePlayer");
    RunSeconds(1); // past the short block that a change of state brings
    ASSERT_TRUE(popup->Owner()->IsActiveSelf());
    // Empty text, blanks alone and the name already in use must leave the button disabled; only a
    // real change enables it.
    const std::pair<std::string, bool> cases[] = {{"", false}, {"   ", false}, {before, false}, {"Wren", true}};
    for (const auto& [text, allowed] : cases) {
        popup->OnInputFieldChanged(text);
        EXPECT_EQ(confirm->IsInteractable(), allowed) << text;
    }

    int confirmed = 0;
    popup->m_onNameConfirmed.Add(popup.Get(), [&confirmed] { ++confirmed; });
    // The loop gave "Wren" to the handler but never wrote it into the field, so this press finds
    // no new name even though the button was left enabled.
    popup->ConfirmButtonPressed();
    EXPECT_FALSE(EventSystemController::DisableTimerActive()) << "Nothing was sent, so input stays open";
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(popup->Owner()->IsActiveSelf());

    // With the text in the field itself, the same press now sends the name and blocks input until
    // the answer has come.
    Named("NameField")->Require<InputField>()->SetText("Wren");
    popup->ConfirmButtonPressed();
    EXPECT_TRUE(EventSystemController::DisableTimerActive());
    RunUntil([] { return PlayerSettings::PlayerName() == "Wren"; });
    RunSeconds(1);
    EXPECT_FALSE(EventSystemController::DisableTimerActive());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(popup->Owner()->IsActiveSelf());
    EXPECT_TRUE(Shows("Wren"));

    // The game is killed here without closing the window first, so the name survives only if it
    // was saved when it was confirmed.
    KillGame();
    StartGame();
    EXPECT_EQ(PlayerSettings::PlayerName(), "Wren") << "A confirmed name waited for a scene change to be written";
}

TEST_F(ProfileScreensTest, APopupThatAllowsTheSameNameConfirmsItWithoutAsking) {
    Open<ProfileWindow>();
    const Handle<PlayerNamePopup> popup = Named("NamePopup")->Require<PlayerNamePopup>();
    // The flag is set before Show, and the field is left with the present name. That name would
    // keep the button disabled in the test above, but here it must be accepted.
    popup->m_allowConfirmOnSameName = true;
    popup->Show();
    RunSeconds(1);
    EXPECT_TRUE(Named("ConfirmName")->Require<Button>()->IsInteractable());
    int confirmed = 0;
    popup->m_onNameConfirmed.Add(popup.Get(), [&confirmed] { ++confirmed; });
    popup->ConfirmButtonPressed();
    // The count is read with no frame run in between, so the confirmation has to come within the
    // press and cannot depend on a server's answer.
    EXPECT_EQ(confirmed, 1);
    RunSeconds(1);
    EXPECT_FALSE(EventSystemController::DisableTimerActive());
    EXPECT_FALSE(popup->Owner()->IsActiveSelf());
}

TEST_F(ProfileScreensTest, AHiddenProfileNoLongerFollowsTheName) {
    const Handle<ProfileWindow> window = Open<ProfileWindow>();
    // The label is fetched while the window is open, and the same handle is read after hiding. It
    // must still say "Moss" then, which shows that the hidden window ignored the second change.
    const Handle<Label> name = Named("PlayerName")->Require<Label>();
    PlayerSettings::SetPlayerName("Moss");
    EXPECT_EQ(name->Text(), "Moss");
    window->Hide();
    RunSeconds(1);
    PlayerSettings::SetPlayerName("Fern");
    EXPECT_EQ(name->Text(), "Moss");
}

TEST_F(ProfileScreensTest, VolumesAndTheirSwitchesKeepEachOtherTrue) {
    const Handle<SettingsTab> settings = Open<SettingsTab>();
    const Handle<Slider> music = Named("Music")->FindInChildren<Slider>();
    const Handle<Toggle> musicSwitch = Named("Music")->FindInChildren<Toggle>();
    const Handle<Toggle> soundSwitch = Named("Sound")->FindInChildren<Toggle>();

    // Music is switched off and its volume set to 0 first, so that the rise to 0.4 has something
    // to switch back on.
    musicSwitch->SetOn(false);
    music->SetValue(0);
    EXPECT_FALSE(PlayerSettings::MusicEnabled());
    music->SetValue(0.4f);
    EXPECT_TRUE(PlayerSettings::MusicEnabled()) << "Raising the volume switches music on";
    EXPECT_TRUE(musicSwitch->IsOn());

    music->SetValue(0);
    EXPECT_FALSE(musicSwitch->IsOn()) << "On at volume 0 shows as off";
    // Switching on at volume 0 would stay silent, so the volume becomes 0.5. The last audible
    // volume was 0.4, so this is a fixed value and not a restored one.
    musicSwitch->SetOn(true);
    EXPECT_FLOAT_EQ(PlayerSettings::RealMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music->Value(), 0.5f);

    soundSwitch->SetOn(false);
    EXPECT_FALSE(PlayerSettings::SoundEnabled());
    EXPECT_FLOAT_EQ(PlayerSettings::RealSoundVolume(), Named("Sound")->FindInChildren<Slider>()->Value())
        << "Switching off keeps the volume for later";

    Named("Tips")->FindInChildren<Toggle>()->SetOn(false);
    Named("GameNotifications")->FindInChildren<Toggle>()->SetOn(false);
    EXPECT_FALSE(PlayerSettings::TipsAndTricksEnabled());
    EXPECT_FALSE(PlayerSettings::GameplayNotificationsEnabled());
    // This part closes the tab and restarts the game in the ordinary way. The last part of the
    // test kills the game with the tab still open, so there the change must already be written.
    settings->Hide();
    RunSeconds(1);
    RestartGame();
    EXPECT_FALSE(PlayerSettings::TipsAndTricksEnabled());
    EXPECT_FALSE(PlayerSettings::GameplayNotificationsEnabled());
    EXPECT_FALSE(PlayerSettings::SoundEnabled());
    EXPECT_FLOAT_EQ(PlayerSettings::RealMusicVolume(), 0.5f);

    Open<SettingsTab>();
    Named("Tips")->FindInChildren<Toggle>()->SetOn(true);
    KillGame();
    StartGame();
    EXPECT_TRUE(PlayerSettings::TipsAndTricksEnabled()) << "A change waited for the tab to close to be written";
}

TEST_F(ProfileScreensTest, ASocialPageVisitedAndLeftForPaysOnceOnReturn) {
    Open<ProfileWindow>();
    // The expected payment is read from the offer's first reward, so the test holds when the
    // amount in the design data changes.
    const Ptr<const ResourceBuyable> offer = ResourceBuyableScriptable::Instances["social_chat_reward"]->m_baseData;
    const int reward = offer->rewards.front().amount;
    const Handle<SceneObject> display = Named("Discord")->FindInChildren<ResourceAmountTextDisplay>()->Owner();
    const Handle<Button> button = Named("Discord")->FindInChildren<Button>();
    ASSERT_TRUE(display->IsActiveSelf());
    const int gems = Gems();

    // Losing the focus without a press rewards nothing.
    host.Push({.kind = HostEvent::Kind::FocusLost});
    host.Push({.kind = HostEvent::Kind::FocusGained});
    RunSeconds(1);
    EXPECT_EQ(Gems(), gems);

    // The press marks the visit, and the loss and return of focus stand for leaving for the page
    // and coming back. Frames run after each event so that the game handles them one by one.
    button->OnClick().Invoke();
    host.Push({.kind = HostEvent::Kind::FocusLost});
    RunFrames();
    host.Push({.kind = HostEvent::Kind::FocusGained});
    RunFrames();
    // The display goes as soon as the player returns, before the gems are waited for.
    EXPECT_FALSE(display->IsActiveSelf());
    RunUntil([&] { return Gems() == gems + reward; });
    EXPECT_TRUE(BuyableSaveData::Instance().buyableContainer->NonConsumableHasBeenPurchased(offer));
    RunFrames();
    EXPECT_FALSE(display->IsActiveSelf()) << "The server's answer does not bring the display back";

    // The offer is now recorded as purchased, so the same round of press, leaving and return must
    // add nothing. With 10 gems and a reward of 5, the count stays at 15 and does not reach 20.
    button->OnClick().Invoke();
    host.Push({.kind = HostEvent::Kind::FocusLost});
    host.Push({.kind = HostEvent::Kind::FocusGained});
    RunSeconds(1);
    EXPECT_EQ(Gems(), gems + reward) << "A reward given once is not given again";
}

} // namespace
} // namespace Velmor
