
/*
 * Covers the client's small helpers: managers and singletons, configuration, logging, links,
 * timers, icons, layout and lists. The tests do not build on each other, but they share the
 * fixture's scene, its clock and a host that records the addresses opened. The configuration is
 * held by reference to its one instance, so a field that a test sets takes effect at once in the
 * code being tested.
 */
#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/services/URLUtility.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/time/Timer.h"
#include "client/frame/time/UITimer.h"
#include "client/frame/views/RectTransformExtensions.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/frame/views/TransformExtensions.h"
#include "core/Files.h"
#include "platform/ui/Label.h"
#include "tests/support/Scratch.h"
#include "tests/support/Throws.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FrameToolsTest : public ClientTest {
protected:
    KettlewickConfigurationScriptable& settings = KettlewickConfigurationScriptable::Instance();
};

TEST_F(FrameToolsTest, AManagerOutlivesScenesAndAnAssetNeverEntersOne) {
    const Task<> loading = Timer::Load();
    // Loading is asynchronous, so there is no instance until the task has been awaited.
    EXPECT_FALSE(Timer::Instance());
    Await(loading);
    EXPECT_EQ(Timer::Instance()->Owner()->Name(), "[S] Timer");
    EXPECT_TRUE(Timer::Instance()->Owner()->IsKeptAcrossScenes());

    Await(SpriteContainer::Load());
    EXPECT_EQ(SpriteContainer::Instance()->m_energySprite.Key(), "energy");
    // Instance() finds this one although the search, which includes inactive objects, finds none
    // in the scene.
    EXPECT_FALSE(World::Find<SpriteContainer>(Inactive::Include));
}

TEST_F(FrameToolsTest, ATemplateWithoutItsManagerFailsTheLoad) {
    // Puts a template in place that makes an object but has no Timer on it. The load must fail and
    // name the missing class.
    AddTemplate("Timer", "<Object/>");
    EXPECT_THROW_WITH(Await(Timer::Load()), InvalidOperationException, "Timer");
}

TEST_F(FrameToolsTest, ThereIsOnlyEverOneLazySingleton) {
    const Handle<AnalyticsManager> first = AnalyticsManager::Instance();
    const Handle<SceneObject> second = Make("<AnalyticsManager/>");
    RunFrames();
    // The handle turns false because the second object is gone after the frame, while the first
    // remains the instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(AnalyticsManager::Instance(), first);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Attempted to set AnalyticsManager")));

    first->Owner()->DestroyNow();
    // InstanceLoaded only asks, whereas Instance() makes a new one if needed. The order of these
    // two lines matters.
    EXPECT_FALSE(AnalyticsManager::InstanceLoaded());
    EXPECT_TRUE(AnalyticsManager::Instance());
}

TEST_F(FrameToolsTest, AConfigurationFileOverridesOnlyTheFieldsThatItNames) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "config.json";
    EXPECT_EQ(settings.m_clientType, ClientType::Mock);
    EXPECT_EQ(settings.m_remoteURL + settings.m_productionRemoteURL, "");
    // These two fields are set before the override and are not in the file. The version string
    // below, with its 1.4.27 and 57, shows that they are kept.
    settings.m_engineVersion = {1, 4, 27};
    settings.m_bundleVersionCode = 57;

    WriteWholeFile(file, R"({"m_clientType": "HTTP", "m_urlType": "Dev_Remote", "m_remoteURL": "https://a.test/"})");
    settings.OverrideFrom(file);
    EXPECT_EQ(settings.m_clientType, ClientType::HTTP);
    // The file sets the URL type to Dev_Remote, so the current address comes from m_remoteURL.
    EXPECT_EQ(settings.CurrentURL(), "https://a.test/");
    EXPECT_EQ(settings.VersionString(), "1.4.27 (" + std::string(ApplicationVersion()) + "(57))");

    WriteWholeFile(file, R"({"m_clientTipe": "HTTP"})");
    // A misspelt field is an error that names it, so a setting cannot be lost unnoticed.
    EXPECT_THROW_WITH(settings.OverrideFrom(file), FormatException, "m_clientTipe");
    EXPECT_THROW(settings.OverrideFrom(folder.Path() / "none.json"), IOException);
}

TEST_F(FrameToolsTest, TheLoggerDropsCommunityChatterAndEverythingWithoutDebugLogging) {
    EXPECT_TRUE(VelLogger::Passes(LogLevel::Info, "hello"));
    EXPECT_FALSE(VelLogger::Passes(LogLevel::Info, "CommunitySdk: hello"));
    // The prefix alone does not silence a message: an error that carries it still passes.
    EXPECT_TRUE(VelLogger::Passes(LogLevel::Error, "CommunitySdk: hello"));
    settings.m_enableDebugLogging = false;
    // Without debug logging the level no longer counts, and even an exception is dropped.
    EXPECT_FALSE(VelLogger::Passes(LogLevel::Exception, "hello"));

    VelLogger::LogStyle("{0}", Color{1, 0, 0, 1}, true, true, 12);
    // The tags nest from size outside to colour inside, and the red of 1, 0, 0, 1 becomes
    // FF0000FF. The {0} stays as it is, because the text is not treated as a format.
    EXPECT_EQ(logged.back(), "<size=12><i><b><color=#FF0000FF>{0}</color></b></i></size>");
}

TEST_F(FrameToolsTest, WithDebugLoggingOnThePlainLinesReachTheOutputOutsideTestModeToo) {
    VelLogger::InitializeVelLogger();
    // The output is written only while nobody listens.
    Log::OnMessage().RemoveAll(this);
    // Makes sure of the premise: with a handler left, nothing would be written and the comparison
    // at the end would fail for another reason.
    ASSERT_FALSE(Log::OnMessage().HasHandlers());
    settings.m_isTestMode = false;

    testing::internal::CaptureStderr();
    Log::Info("a plain line {0}");
    Log::Info("CommunitySdk: chatter");
    Log::Warning("a warning");
    // From here on neither line may reach the output, not even the error.
    settings.m_enableDebugLogging = false;
    Log::Info("unheard");
    Log::Error("unheard");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "info: a plain line {0}\nwarning: a warning\n");
}

TEST_F(FrameToolsTest, ThePlayersNameCannotBreakOutOfTheSupportMail) {
    PlayerSettings::Init();
    // The name holds characters that have a meaning in a mail link. Left as it is, "&cc=" would
    // begin a further field of the mail; encoded as %26cc%3D it stays part of the subject.
    PlayerSettings::SetPlayerName("A b&cc=x+y");
    URLUtility::OpenSupport();
    URLUtility::OpenPrivacyPolicy();
    EXPECT_THAT(host.OpenedUrls(), testing::IsEmpty()) << "No address is built in";

    settings.m_supportMailAddress = "help@a.test";
    URLUtility::OpenSupport();
    EXPECT_THAT(host.OpenedUrls(), ElementsAre(testing::StartsWith(
                                       "mailto:help@a.test?subject=KettleWick%20Support%20-%20A%20b%26cc%3Dx%2By"
                                       "&body=Describe%20your%20issue%20or%20bug%20here%3A%0A%0A%0A%0A---")));
    EXPECT_THAT(URLUtility::GenerateSupportBody(), testing::EndsWith("FID:  (Anonymous)\nSRV: -1\nAndroid"));
}

TEST_F(FrameToolsTest, OnlyWebAndMailLinksInALabelAreOpened) {
    const Handle<Label> label =
        Make(R"(<Canvas><Label component="TextLinkOpener"/></Canvas>)")->FindInChildren<Label>();
    // Two of the four links have a web or mail scheme, and only those may be opened. A frame runs
    // after each change of text so that the tap meets the new link.
    for (const std::string link : {"file:///etc/passwd", "https://a.test/", "; reboot", "mailto:a@a.test"}) {
        label->SetText("<link=\"" + link + "\">mmmmm</link>");
        RunFrames();
        Tap({540, 960});
    }
    EXPECT_THAT(host.OpenedUrls(), ElementsAre("https://a.test/", "mailto:a@a.test"));
}

TEST_F(FrameToolsTest, ACountdownHidesOnceItsTimeHasPassed) {
    Load({"Timer"});
    const Handle<SceneObject> canvas =
        Make(R"(<Canvas><Label component="UITimer" bind="m_timeText" m_inputArguments="[left]"/></Canvas>)");
    const Handle<UITimer> timer = canvas->FindInChildren<UITimer>();
    const Handle<Label> label = canvas->FindInChildren<Label>();
    timer->SetTime(clock.UtcNow() + TimeSpan::FromSeconds(3));
    timer->Show();
    EXPECT_THAT(label->Text(), testing::AllOf(testing::StartsWith("<sprite name=time> 3"), testing::EndsWith(" left")));
    // After 2.5 of the 3 seconds the label must still show. Two more make 4.5, which is past the
    // end, and it must be hidden.
    RunSeconds(2.5);
    EXPECT_TRUE(label->IsEnabled());
    RunSeconds(2);
    EXPECT_FALSE(label->IsEnabled());
}

TEST_F(FrameToolsTest, CategoriesHaveIcons) {
    using SubType = Resource::ResourceSubType;
    Load({"SpriteContainer"});
    const SpriteContainer& sprites = *SpriteContainer::Instance();
    EXPECT_EQ(sprites.GetCraftingSubTypeSprite(SubType::Ring), sprites.m_ringsSprite);
    EXPECT_EQ(sprites.GetCraftingSubTypeSprite(SubType::ALL), sprites.m_allSprite);
    EXPECT_EQ(sprites.GetCraftingSubTypeTextSprite(SubType::Medicine), "<sprite name=\"medicin\"> ");
    EXPECT_EQ(sprites.GetInventoryTextSprite(Resource::ResourceType::CraftedItem), "<sprite name=potion> ");
    // These values have no icon. For the sort option the result is an empty string, while the
    // category still gives a tag, with nothing as its name.
    EXPECT_EQ(sprites.GetCraftingSortTextSprite(CraftSortOption{5}), "");
    EXPECT_EQ(sprites.GetInfoCategoryTextSprite(InfoCategory{7}), "<sprite name=> ");
}

TEST_F(FrameToolsTest, PresetsAreRecognisedAgain) {
    using namespace RectTransformExtensions;
    UiRect& rect = *UiRect::Of(Make("<Group/>")->GetTransform());
    // Setting each preset and reading it back would also fail if two presets had the same anchors,
    // as only one of them could be recognised.
    for (const AnchorPreset preset : EnumValues<AnchorPreset>) {
        SetAnchor(rect, preset);
        EXPECT_EQ(GetAnchorPreset(rect), preset);
    }
    SetPivot(rect, PivotPreset::TopRight);
    EXPECT_EQ(rect.Pivot(), Vector2(1, 1));
    EXPECT_EQ(GetPivot(PivotPreset::BottomCenter), Vector2(0.5f, 0));
    rect.SetPivot({0.2f, 0});
    // A pivot of 0.2 and 0 fits no preset, and MiddleCenter is the answer in that case.
    EXPECT_EQ(GetPivotPreset(rect), PivotPreset::MiddleCenter);
}

TEST_F(FrameToolsTest, ADeepSearchFindsTheShallowestMatch) {
    // One X lies two levels down in the first child, the other is the second child itself. A
    // search that went to the bottom of each branch first would find the deeper one, so expecting
    // root as the parent shows that it goes level by level.
    const Handle<Transform> root =
        Make(R"(<Object><Object><Object name="X"/></Object><Object name="X"/></Object>)")->GetTransform();
    EXPECT_EQ(TransformExtensions::FindDeepChild(root, "X")->Parent(), root);
    EXPECT_FALSE(TransformExtensions::FindDeepChild(root, "Y"));
}

TEST_F(FrameToolsTest, AShuffleReachesEveryOrder) {
    // Three numbers have six orders. With an even shuffle, a given order is missed in all 100
    // attempts with a chance of (5/6)^100, about one in 80 million, so the test does not fail by
    // bad luck in practice.
    std::set<std::vector<int>> orders;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::vector list{1, 2, 3};
        IEnumerableExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    // An empty list has no element to give, which is an exception and not a default value.
    EXPECT_THROW(IEnumerableExtensions::RandomElement(std::vector<int>()), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Velmor
