/*
 * Exercises routines that a component runs across frames and the tasks they await. The routines
 * append short notes stamped with the frame count, so one list shows both the order of the steps
 * and the frame each ran in. The fixture gives a test one component and one unfinished task
 * source; the test starts routines or tasks, runs the world on by frames or seconds, and compares
 * the notes, handles and tasks. Time here runs at 60 frames to the second.
 */
#include "core/Format.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Task.h"
#include "tests/support/Throws.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Runner final : public Component {
public:
    void Note(std::string_view what) { notes.push_back(Format("{0}@{1}", what, FrameTime::Count())); }

    Routine Tour(Task<int> task) {
        Note("begun");
        co_await NextFrame();
        Note("frame");
        co_await EndOfFrame();
        Note("drawn");
        co_await Pause(0.5f);
        co_await Until([] { return true; });
        Note(ToText(co_await task));
    }
    Routine Pause(float seconds) {
        co_await Seconds(seconds);
        Note("paused");
    }
    Routine Fail() {
        co_await NextFrame();
        throw InvalidOperationException("spilt");
    }
    Routine CallFail() {
        co_await Fail();
        Note("unreachable");
    }
    Routine SwitchOff() {
        Owner()->SetActive(false);
        Note("off");
        co_await NextFrame();
        Note("unreachable");
    }
    // The parameter is stored in the coroutine's own frame, so the token's use count tells from
    // outside whether that frame still exists.
    Routine Hold(std::shared_ptr<int> /*token*/) { co_await Seconds(100); }

    Task<int> Double(Task<int> task) {
        const int value = co_await task;
        Note("doubled");
        co_return 2 * value;
    }

    std::vector<std::string> notes;
};

class Routines : public WorldTest {
protected:
    Handle<Runner> runner = SceneObject::Create("Runner")->Add<Runner>();
    TaskSource<int> source;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndThenAsEachWaitEnds) {
    const RoutineHandle handle = runner->StartRoutine(runner->Tour(source.GetTask()));
    EXPECT_THAT(runner->notes, ElementsAre("begun@0"));
    // The 0.5 seconds begin in frame 1 and last 30 frames, hence 31. The result is set after frame
    // 40 and picked up in frame 41.
    RunFrames(40);
    source.SetResult(7);
    EXPECT_TRUE(handle);
    RunFrames();
    EXPECT_THAT(runner->notes, ElementsAre("begun@0", "frame@1", "drawn@1", "paused@31", "7@41"));
    EXPECT_FALSE(handle);
}

TEST_F(Routines, EndWithTheirObjectsActivityButNotWithTheEnabledFlag) {
    const auto token = std::make_shared<int>();
    const RoutineHandle holding = runner->StartRoutine(runner->Hold(token));
    // Stopped before its 0.1 seconds are over, so no "paused" may turn up in the final list.
    runner->StartRoutine(runner->Pause(0.1f)).Stop();
    runner->SetEnabled(false);
    RunSeconds(1);
    EXPECT_TRUE(holding);

    // The routine switches off its own object while it is being started. It still runs on to its
    // next wait, so "off" is noted, and then ends together with the one holding the token.
    runner->StartRoutine(runner->SwitchOff());
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(runner->StartRoutine(runner->Pause(0)));
    runner->Owner()->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(runner->notes, ElementsAre("off@60"));
}

TEST_F(Routines, AnExceptionEndsTheCallersTooAndNothingElse) {
    // The exception skips the note after the inner call and is reported with the object's name.
    // The second routine still ends in frame 1.
    runner->StartRoutine(runner->CallFail());
    runner->StartRoutine(runner->Pause(0));
    RunFrames(2);
    EXPECT_THAT(TakeExceptions(), ElementsAre("spilt (in Runner)"));
    EXPECT_THAT(runner->notes, ElementsAre("paused@1"));
}

TEST_F(Routines, OneThatIsLentToAnotherComponentKeepsItsObjectsMemory) {
    const std::weak_ptr<Runner> memory = Keep(runner).Shared();
    // The lender drives a routine whose body uses the other component, so that memory must last
    // until the pause is over, though the handle is already empty.
    SceneObject::Create("Lender")->Add<Runner>()->StartRoutine(runner->Pause(0.5f));
    runner->Owner()->Destroy();
    RunFrames(2);
    EXPECT_FALSE(runner);
    EXPECT_FALSE(memory.expired());
    RunSeconds(1);
    EXPECT_TRUE(memory.expired());
}

using Tasks = Routines;

TEST_F(Tasks, ContinueInTheFrameAndNotInsideSetResult) {
    // The inner call turns 5 into 10 and the outer one 10 into 20.
    const Task<int> task = runner->Double(runner->Double(source.GetTask()));
    int heard = 0;
    task.Then([&](const Task<int>& done) { heard = done.Result(); });
    EXPECT_THROW(task.Result(), InvalidOperationException);

    EXPECT_TRUE(source.SetResult(5));
    EXPECT_FALSE(source.SetCanceled());
    EXPECT_THAT(runner->notes, IsEmpty());
    RunFrames();
    EXPECT_EQ(heard, 20);
}

TEST_F(Tasks, FaultsAndCancellationsPassToWhoeverWaits) {
    const TaskSource<int> canceled;
    const Task<int> first = runner->Double(canceled.GetTask());
    const auto all = WhenAll(std::vector{CompletedTask(1), source.GetTask()});
    canceled.SetCanceled();
    source.SetError(IOException("torn"));
    RunFrames(2);
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(first.IsFaulted());
    EXPECT_THROW_WITH(all.Result(), IOException, "torn");
}

TEST_F(Tasks, AFaultThatNobodyLooksAtIsLogged) {
    // The returned task is dropped. One entry is expected, although the fault passed through two
    // tasks.
    runner->Double(source.GetTask());
    source.SetError(IOException("torn"));
    RunFrames();
    EXPECT_THAT(TakeExceptions(), ElementsAre("torn"));
}

TEST_F(Tasks, ADelayCountsFrameTime) {
    const Task<> delay = Delay(TimeSpan::FromSeconds(1));
    RunFrames(59);
    EXPECT_FALSE(delay.IsCompleted());
    RunFrames();
    EXPECT_TRUE(delay.IsSucceeded());
}

TEST_F(Tasks, WhatStillWaitsEndsWithTheRun) {
    const std::weak_ptr<Runner> memory = Keep(runner).Shared();
    const Task<int> task = runner->Double(source.GetTask());
    // Ending the run destroys the suspended coroutine and with it the hold on the component, so
    // the later result has nobody to resume.
    Restart();
    EXPECT_TRUE(memory.expired());
    source.SetResult(1);
    RunFrames();
    EXPECT_FALSE(task.IsCompleted());
}

} // namespace
} // namespace Velmor
