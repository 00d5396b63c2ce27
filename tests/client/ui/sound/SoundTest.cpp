/*
 * These tests drive SoundManager and MusicManager and judge them by the AudioSource objects that
 * exist or play in the world. A sound is loaded before it is first heard, so a test runs a few
 * frames between a first play and its checks. Scene changes are imitated by raising the events of
 * SceneLoader by hand. Volumes are those of the template times the player's setting, which the
 * expected numbers put at one half to begin with.
 */
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/sound/MusicManager.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Lists.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundTest : public ClientTest {
protected:
    SoundTest() { PlayerSettings::Init(); }

    static std::vector<Handle<AudioSource>> Sources() { return World::FindAll<AudioSource>(); }
    static std::vector<Handle<AudioSource>> Playing() {
        return Where(Sources(), [](const auto& source) { return source->IsPlaying(); });
    }
    static Ptr<const AudioClip> Clip(std::string_view key) { return Assets::Get<AudioClip>(key); }

    // Registers two tracks and a manager whose m_musicRefs list is built from the given text, such
    // as "One, Two". The templates have to exist before the manager is loaded, and the raised
    // event stands for the scene activation that starts the music.
    void StartPlaylist(const std::string& tracks) {
        AddTemplate("One", R"(<AudioSource clip="merge" volume="0.8"/>)");
        AddTemplate("Two", R"(<AudioSource clip="reward" volume="0.8"/>)");
        AddTemplate("MusicManager", "<MusicManager m_musicRefs=\"[" + tracks + "]\"/>");
        Load({"MusicManager"});
        SceneLoader::OnSceneActivatedPermanent->Raise();
    }

    // Waits for silence first and for sound second, so a track that is playing at the call is
    // never the one returned. When nothing plays yet, the first wait is over at once and the
    // result is the first track.
    Ptr<const AudioClip> NextTrack() {
        RunUntil([] { return Playing().empty(); });
        RunUntil([] { return !Playing().empty(); });
        return Playing().front()->Clip();
    }
};

TEST_F(SoundTest, OverlappingPlaysShareALoadAndLaterOnesReuseACopy) {
    AddTemplate("Quiet", R"(<AudioSource clip="merge" volume="0.4" pitch="2"/>)");
    Load({"SoundManager"});
    // All three plays come before any frame has run, so they wait for the same load. Three sources
    // then play, but the template is in use only once.
    for (int play = 0; play < 3; ++play) {
        SoundManager::Play("Quiet");
    }
    RunFrames(4);
    ASSERT_THAT(Playing(), SizeIs(3));
    EXPECT_EQ(Assets::UseCount(Assets::Get<Template>("Quiet")), 1);
    // 0.4 from the template times one half from the settings gives 0.2. The pitch is taken over
    // unchanged.
    EXPECT_FLOAT_EQ(Playing()[0]->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Playing()[0]->Pitch(), 2);

    // Five seconds let the three sounds end. The next play starts without a frame in between, and
    // the number of sources stays at 3 because one that has finished is used again.
    RunSeconds(5);
    SoundManager::Play("Quiet");
    EXPECT_THAT(Playing(), SizeIs(1));
    EXPECT_THAT(Sources(), SizeIs(3));
}

TEST_F(SoundTest, EveryButtonClicksUnlessItAsksForAnotherSoundOrNone) {
    Load({"SoundManager"});
    // An empty sound attribute means silence, a missing one means the usual click, and a name
    // means that sound. Three taps therefore leave two sources.
    Make(R"(<Canvas><Column>
              <Image name="Mute" component="Button" click="none" size="200" sound=""/>
              <Image name="Plain" component="Button" click="none" size="200"/>
              <Image name="Tab" component="Button" click="none" size="200" sound="tab"/>
            </Column></Canvas>)");
    for (const char* button : {"Mute", "Plain", "Tab"}) {
        Tap(MiddleOf(button));
    }
    RunFrames(4);
    EXPECT_THAT(Select(Sources(), [](const auto& source) { return source->Clip(); }),
                ElementsAre(Clip("click"), Clip("tab")));
}

TEST_F(SoundTest, ASceneChangeDropsAndReleasesEverySound) {
    Load({"SoundManager"});
    SoundManager::Play("merge");
    RunFrames(4);
    // No frame runs after this play, so the scene change meets one sound that has been loaded and
    // one that is still loading. The gem sound is asked for between the start of the change and
    // the activation, and must not be heard either.
    SoundManager::Play("coin");
    SceneLoader::OnStartSceneChangePermanent->Raise();
    SoundManager::Play("gem");
    SceneLoader::OnSceneActivatedPermanent->Raise();
    RunFrames(4);
    EXPECT_THAT(Sources(), IsEmpty());
    EXPECT_EQ(Assets::UseCount(Clip("merge")) + Assets::UseCount(Clip("coin")), 0);

    // Sounds work again once the new scene is active, even one whose load was dropped.
    SoundManager::Play("coin");
    RunFrames(4);
    EXPECT_THAT(Playing(), SizeIs(1));
}

TEST_F(SoundTest, AFailedLoadIsForgottenAndTriedAgain) {
    Load({"SoundManager"});
    // There is no template of this name yet, so the load fails with one complaint. The failure
    // must not be remembered, or the second play would stay silent although the template exists by
    // then.
    SoundManager::Play("Late");
    RunFrames(4);
    EXPECT_THAT(complaints, SizeIs(1));
    AddTemplate("Late", R"(<AudioSource clip="merge"/>)");
    SoundManager::Play("Late");
    RunFrames(4);
    EXPECT_THAT(Playing(), SizeIs(1));
}

TEST_F(SoundTest, TwoTracksAlternateAtThePlayersVolume) {
    StartPlaylist("One, Two");
    // Later tracks are compared with this one and not with a name, so the test holds whichever
    // track comes first.
    const Ptr<const AudioClip> first = NextTrack();
    EXPECT_FLOAT_EQ(Playing()[0]->Volume(), 0.4f);
    PlayerSettings::SetRealMusicVolume(1);
    SceneLoader::OnSceneActivatedPermanent->Raise();
    EXPECT_FLOAT_EQ(Playing().at(0)->Volume(), 0.8f);
    EXPECT_NE(NextTrack(), first);
    EXPECT_EQ(NextTrack(), first);
}

TEST_F(SoundTest, MusicThatIsSwitchedOffWhileItLoadsLeavesNothingBehind) {
    StartPlaylist("One");
    // Follows the start directly, while the track is still loading. When that load ends it must
    // not create a source, yet switching music on again must still bring the track.
    PlayerSettings::SetMusicEnabled(false);
    RunSeconds(2);
    EXPECT_THAT(Sources(), IsEmpty());
    PlayerSettings::SetMusicEnabled(true);
    EXPECT_EQ(NextTrack(), Clip("merge"));
}

TEST_F(SoundTest, APlaylistWithNothingToPlayStaysSilent) {
    StartPlaylist("");
    RunSeconds(3);
    Restart();
    PlayerSettings::Init();
    // Neither name has a template. Ten seconds bring exactly two complaints, one for each track,
    // so the manager does not keep retrying a list in which everything fails.
    StartPlaylist("Lost, Gone");
    RunSeconds(10);
    EXPECT_THAT(Sources(), IsEmpty());
    EXPECT_THAT(complaints, SizeIs(2));
}

} // namespace
} // namespace Velmor
