/*
 * Checks that scenes put into the window queue play one after the other, with the shipped scripts
 * and texts. QueueCutscene wraps a play call in a queued action, and the queue holds the second
 * back until the first scene is over. The test reads each line from the text box and taps it away
 * to let the queue go on.
 */
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/ui/Label.h"
#include "tests/support/client/WindowTest.h"

namespace Velmor {
namespace {

/// The shipped scenes, as the window queue brings them.
class CutsceneQueueTest : public WindowTest {
protected:
    CutsceneQueueTest() {
        Load({"OrientationManager", "CutsceneManager"});
        Await(Localization::LoadMainLocalizationDictionary("en"));
    }

    // The action keeps only the pointer and may run much later, so the script's name has to
    // outlive the queue, as a string literal does.
    static void QueueCutscene(const char* script) {
        WindowManager::QueueAction([script] { CutsceneManager::PlayCutscene(script); }, "CutsceneManager",
                                   QueueInfo::GetBasePriority("CutsceneManager"), false);
    }

    static std::string Line() { return Named("SpokenLine")->Require<Label>()->PlainText(); }
    /// The scenes here have a line each: a tap shows all of it, and another ends it.
    void ReadTheLine() {
        RunUntil([] { return Named("TextBox")->IsActiveInHierarchy(); });
        Tap(MiddleOf("NextLine"));
        Tap(MiddleOf("NextLine"));
    }
};

TEST_F(CutsceneQueueTest, QueuedScenesPlayOneAfterTheOther) {
    QueueCutscene("Clip_Response_Complete");
    QueueCutscene("Rirarid_Response_Complete");
    RunUntil([] { return Named("TextBox")->IsActiveInHierarchy(); });
    EXPECT_EQ(Line(), "Just what I needed. Nothing's broken yet!");
    // No tap is made in this second, so the first scene stays open.
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::IsQueueEmpty()) << "the second waits for the first";

    ReadTheLine();
    RunUntil([] { return Named("TextBox")->IsActiveInHierarchy(); });
    EXPECT_EQ(Line(), "Perfect. Exactly what the healer ordered.");
    ReadTheLine();
    RunUntil([] { return !CutsceneManager::IsPlaying(); });
    Settle();
    EXPECT_TRUE(WindowManager::IsQueueEmpty());
    EXPECT_FALSE(WindowManager::InvokingQueuedActions());
    EXPECT_THAT(complaints, testing::IsEmpty());
}

} // namespace
} // namespace Velmor
