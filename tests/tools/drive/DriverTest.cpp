/*
 * Plays scripts through the Driver on a small game with one scene, and judges them by the result,
 * the printed output and the pictures. TeaGame supplies the start, two extra verbs and a place to
 * aim at. In the fixture each Play has a new Driver but the same file store, so the cups saved
 * when the game quits are there for the next play of that test. The last test goes through
 * RunDriveProgram instead, with its data in a folder on disk.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/assets/Authoring.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/Scenes.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Log.h"
#include "platform/services/files/MemoryFileStore.h"
#include "platform/ui/Label.h"
#include "tests/support/Scratch.h"
#include "tools/drive/DriveProgram.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

using testing::HasSubstr;

// The curtain comes last and stretches over everything, so while it is active it covers the other
// controls. The list is 300 high and its two labels 320 each, so "Last" is out of sight until the
// list is dragged.
constexpr std::string_view Stall = R"xml(
<Scene>
  <Object component="Camera" position="0,0,-100" size="5" background="#335577"/>
  <Object name="Stone" component="Collider" position="0,-4"/>
  <Object component="Canvas TeaCounter" m_curtain="@Curtain">
    <Object component="Label" bind="m_count" at="0,700" size="800,100"/>
    <Object name="Pour" component="Image Button" sprite="button_green" click="Pour" size="400,140" at="0,400">
      <Object component="Label" text="&lt;b>More&lt;/b> tea" stretch="both"/>
    </Object>
    <Object name="Close" component="Image Button" sprite="button_sky" click="DrawCurtain" size="400,140" at="0,200"/>
    <Object name="Name" component="Image InputField" color="#888" size="400,140">
      <Object component="Label" stretch="both"/>
    </Object>
    <Object name="List" component="ScrollView" size="400,300" at="0,-300">
      <Object component="Column" align="top">
        <Object component="Label" text="First" size="400,320"/>
        <Object component="Label" text="Last" size="400,320"/>
      </Object>
    </Object>
    <Object name="Curtain" component="Image" color="#0008" stretch="both" active="false"/>
  </Object>
</Scene>)xml";

/// Counts cups, and keeps the count in a file when the game quits.
class TeaCounter final : public Component {
public:
    // The scene refers to these by name in m_curtain, bind and click, so a renamed entry must be
    // renamed there too.
    static void Describe(Type<TeaCounter>& type) {
        type.Base<Component>()
            .Field("m_count", &TeaCounter::m_count)
            .Field("m_curtain", &TeaCounter::m_curtain)
            .Operation("Pour", &TeaCounter::Pour)
            .Operation("DrawCurtain", &TeaCounter::DrawCurtain);
    }

    // Throws half a second after it is started, when the verb that started it is long done. The
    // failure thus falls on the line being played by then.
    Routine Spill() {
        co_await Seconds(0.5f);
        throw InvalidOperationException("Spilt");
    }

private:
    // Without a saved file the count starts at 0.
    void OnWake() override { m_cups = Parse<int>(World::Files().Read("cups").value_or("0")); }
    // Rewritten at every update, so a skip of the clock shows in the text as a new day.
    void Update() override { m_count->SetText(Format("Cups: {0}, day {1}", m_cups, Clock::Current().UtcNow().Day())); }
    // The only place where the count is saved, so a later start sees it only after the game has
    // quit.
    void OnApplicationQuit() override { World::Files().Write("cups", ToText(m_cups)); }

    void Pour() { ++m_cups; }
    void DrawCurtain() { StartRoutine(ShowCurtain()); }
    // For two seconds a tap on a covered control has to wait, or fails if the play's patience is
    // shorter.
    Routine ShowCurtain() {
        m_curtain->SetActive(true);
        co_await Seconds(2);
        m_curtain->SetActive(false);
    }

    Handle<Label> m_count;
    Handle<SceneObject> m_curtain;
    int m_cups = 0;
};

DriveGame TeaGame() {
    DriveGame game;
    game.start = [](Driver&) {
        Catalogue::Current().AddTemplate("Stall", std::string(Stall));
        Scenes::Open("Stall");
        return nullptr;
    };
    game.verbs["spill"] = [](Driver&, PlayLine&) {
        const Handle<TeaCounter> counter = World::Find<TeaCounter>();
        counter->StartRoutine(counter->Spill());
    };
    game.verbs["warn"] = [](Driver&, PlayLine& line) { Log::Warning(line.Word()); };
    // The point is read from the line at once, but where it lies on the screen is worked out at
    // each call of the returned function.
    game.places["ground"] = [](PlayLine& line) { return [point = line.Pair()] { return AimAtWorld({point, 0}); }; };
    return game;
}

class Driving : public testing::Test {
protected:
    // Clears the printed output first, so that a test sees the last play alone. The files and the
    // picture folder are left as they were.
    bool Play(const std::string& script, int seed = 1) {
        std::istringstream input(script);
        output.str("");
        return Driver(TeaGame(), {.seed = seed, .out = out.Path()}, files, output).Play(input, "tea.play");
    }

    ScratchFolder out;
    MemoryFileStore files;
    std::ostringstream output;
};

// The two taps on the same button, by text and by name, make 2 cups. Day 6, one day skipped and a
// restart after two more make day 9, and the count outlives the restart. The tap at 270,280 hits
// Pour by its place and makes 3.
TEST_F(Driving, PlaysThroughPointersKeysAndTheClock) {
    EXPECT_TRUE(Play(R"(
        expect scene Stall
        tap "More tea"      # by its text
        tap "Close"
        tap "Pour"          # once the curtain is gone
        expect text "Cups: 2, day 6"
        tap "Name"
        type "Ada \"A\""
        enter
        expect text "Ada \"A\""
        expect no text "Last"
        drag "List" by 0,-120
        expect text "Last"
        tap "Stone"
        drag ground 0,-4 to 1,-4
        skip 1d
        restart after 2d
        expect text "Cups: 2, day 9"
        tap 270,280
        expect text "Cups: 3"
        tree
        shot stall
    )")) << output.str();
    // Pour is 400x140 at 0,400 in the scene. On the screen that is halved, and heights count
    // downwards: from a middle of 270,480, 200 up gives 270,280.
    EXPECT_THAT(output.str(), HasSubstr("  Pour [Image Button] at 270,280 size 200x70\n"));
    EXPECT_THAT(output.str(), testing::Not(HasSubstr("Curtain")));
    // A corner that no control reaches shows the camera's plain background; a drawn curtain would
    // have darkened it.
    EXPECT_EQ(ReadPng(out / "stall.png").At(5, 5).ToHexRgb(), "335577");
}

// In the second case the patience of one second runs out before the curtain's two, so the
// complaint names what covers the button.
TEST_F(Driving, AFailureNamesItsLineAndLeavesAPicture) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nexpect text \"Coffee\"", "tea.play:2: expect text \"Coffee\"\nFAILED: \"Coffee\" is not on the screen"},
        {"patience 1s\ntap \"Close\"\ntap \"Pour\"", "\"Pour\" is covered by Object/Curtain"},
        {"tap ground 0,90", "The place is off the screen"},
        {"spill\nwait 1s", "tea.play:2: wait 1s\nFAILED: The game threw: Spilt"},
        {"wait 2", "\"2\" is no duration"},
        {"back twice", "Did not expect twice"},
        {"expect miracles", "There is no such verb"},
        {"shot ../stall", "plain file name"},
    };
    for (const auto& [script, complaint] : cases) {
        EXPECT_FALSE(Play(script));
        EXPECT_THAT(output.str(), HasSubstr(complaint));
        // Removing the picture makes the next case prove that it leaves one of its own.
        EXPECT_TRUE(std::filesystem::remove(out / "failure.png"));
    }
}

// The expectation works from its line onwards and by a part of the text: the first "Steam" was
// printed before it, "Steam rises" holds the word, and "Smoke" does not.
TEST_F(Driving, AWarningThePlayExpectsIsToldApart) {
    EXPECT_TRUE(Play("warn \"Steam\"\nexpect warning \"Steam\"\nwarn \"Steam rises\"\nwarn \"Smoke\"")) << output.str();
    EXPECT_THAT(output.str(), HasSubstr("warning: Steam\nexpected warning: Steam rises\nwarning: Smoke\n"));
}

TEST_F(Driving, TheMonkeyDoesTheSameForTheSameSeed) {
    const auto outcome = [this](int seed) {
        // Cups saved by the run before would change the text of this one, so each starts without
        // them.
        files.Remove("cups");
        EXPECT_TRUE(Play("monkey 300\ntree", seed)) << output.str();
        EXPECT_NE(files.Read("cups"), "0");
        return output.str();
    };
    const std::string first = outcome(7);
    EXPECT_EQ(outcome(7), first);
    EXPECT_NE(outcome(8), first);
}

// The same arguments are run twice. The first run goes from 0 cups to 1 and succeeds; the second
// finds 1 in the data folder, pours to 2 and never shows "Cups: 1", so it fails and leaves a
// picture of the size asked for.
TEST_F(Driving, TheProgramKeepsItsDataFolderAndTellsByItsStatus) {
    out.Write("tea.play", "tap \"Pour\"\nexpect text \"Cups: 1\"");
    const std::string script = out / "tea.play";
    const std::string data = out / "data";
    const char* arguments[] = {"drive", script.c_str(),     "--data", data.c_str(),
                               "--out", out.Path().c_str(), "--size", "600x900"};
    EXPECT_EQ(RunDriveProgram(std::size(arguments), arguments, TeaGame()), 0);
    EXPECT_EQ(RunDriveProgram(std::size(arguments), arguments, TeaGame()), 1);
    EXPECT_EQ(ReadPng(out / "failure.png").size, (PixelSize{600, 900}));
}

} // namespace
} // namespace Velmor
