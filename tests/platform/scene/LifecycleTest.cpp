/*
 * Checks the order in which components hear their hooks, what destruction and a restart leave
 * behind, and how transforms follow their parents. Diarist writes each hook it hears into one
 * shared list and can then run an action set by the test, such as throwing or destroying a
 * neighbour. A test changes the scene, runs frames and compares the list, and Heard empties it so
 * that each check covers only what came since the last. The transform tests need no diary: they
 * work out places and angles and compare them.
 */
#include "platform/assets/Authoring.h"
#include "platform/math/Rotations.h"
#include "platform/scene/FrameTime.h"
#include "tests/support/measuring/AllocationCounter.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by every Diarist and outlives the single test, so the Lifecycle constructor clears it.
std::vector<std::string> hooks;

/// Notes each of its hooks, and then does whatever the test has set for it.
class Diarist final : public Component {
public:
    static void Describe(Type<Diarist>& type) { type.Base<Component>(); }

    // Keyed by the hook's short name, such as "wake" or "destroy"; a hook without an entry is only
    // noted.
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        // Noted before the action runs, so a hook that throws still shows up in the list.
        hooks.push_back(Owner()->Name() + " " + hook);
        if (on.contains(hook)) {
            on.at(hook)();
        }
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class Idler final : public Component {
public:
    static void Describe(Type<Idler>& type) { type.Base<Component>(); }

    // Never ends, and alternates between a timed wait and a wait for the end of the frame, so both
    // kinds are exercised for as long as frames run.
    Routine Tick() {
        while (true) {
            co_await Seconds(0.02f);
            co_await EndOfFrame();
        }
    }
};

class Lifecycle : public WorldTest {
protected:
    Lifecycle() { hooks.clear(); }

    static std::vector<std::string> Heard() { return std::exchange(hooks, {}); }

    Handle<SceneObject> MakeFamily() {
        // One of each case: b is ready to run, c sits disabled on an active object, and d is
        // inactive itself. When a is switched on, c therefore wakes without being enabled, and d
        // hears nothing.
        return Make(R"(<Diarist name="a" active="false"><Diarist name="b"/><Diarist name="c" enabled="false"/>
                       <Diarist name="d" active="false"/></Diarist>)");
    }
};

TEST_F(Lifecycle, HooksRunInOrderAndNotBeforeTheFirstActivation) {
    const Handle<SceneObject> root = MakeFamily();
    RunFrames();
    EXPECT_THAT(Heard(), IsEmpty());

    root->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("a wake", "b wake", "c wake", "a enable", "b enable"));
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    // The second activation brings enable again but neither wake nor start, which come once in a
    // component's life.
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a update", "b update", "a late",
                                     "b late"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameAndThenEmptiesHandlesAndSubscriptions) {
    const Handle<SceneObject> root = MakeFamily();
    root->SetActive(true);
    const Handle<Diarist> child = root->GetTransform()->FindChild("b")->Require<Diarist>();
    const Ref<Diarist> kept = Keep(child);
    Event<> event;
    // The subscription belongs to the child, so it must end with it: the Raise at the end of the
    // test fails if the callback still runs.
    event.Add(child.Get(), [] { ADD_FAILURE(); });
    RunFrames();
    Heard();

    root->Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    // The doomed objects still get their whole frame before they are disabled and destroyed. c was
    // never enabled, so it has no disable, but it did wake and so hears destroy; d never woke and
    // hears neither.
    EXPECT_THAT(Heard(), ElementsAre("a update", "b update", "a late", "b late", "a disable", "b disable", "a destroy",
                                     "b destroy", "c destroy"));
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_THROW(kept->Owner()->Name(), NullReferenceException);
    event.Raise();
}

TEST_F(Lifecycle, ADelayedDestructionAndThatOfOneComponent) {
    const Handle<SceneObject> object = Make("<Diarist/>");
    object->Destroy(0.5f);
    object->Require<Diarist>()->DestroyComponent();
    RunSeconds(0.4);
    EXPECT_FALSE(object->Find<Diarist>());
    RunSeconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, HooksMayThrowSwitchOffAndDestroyWhatIsBeingWalked) {
    const Handle<SceneObject> root = MakeFamily();
    const auto diarists = root->FindAllInChildren<Diarist>(Inactive::Include);
    diarists[0]->on["wake"] = [] { throw InvalidOperationException("no tea"); };
    // Runs before c's turn to wake, so c must be passed over. The exception from a, by contrast,
    // stops neither the others nor a's own enable.
    diarists[1]->on["wake"] = [&] { diarists[2]->Owner()->SetActive(false); };
    root->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("no tea (in Diarist)"));

    diarists[0]->on["update"] = [&] { diarists[1]->Owner()->DestroyNow(); };
    // Destroys the root while b is already being destroyed from within a's update. Each hook must
    // still come only once, and b gets no update.
    diarists[1]->on["disable"] = [&] { root->DestroyNow(); };
    RunFrames(2);
    EXPECT_THAT(Heard(),
                ElementsAre("a start", "b start", "a update", "b disable", "a disable", "a destroy", "b destroy"));
    EXPECT_THAT(World::Roots(), IsEmpty());
}

TEST_F(Lifecycle, FocusAndQuitReachRunningComponents) {
    MakeFamily()->SetActive(true);
    host.Push({.kind = HostEvent::Kind::FocusLost});
    host.RequestQuit();
    Heard();
    world->Run();
    const std::vector<std::string> heard = Heard();
    EXPECT_THAT(std::span(heard).first(4), ElementsAre("a blur", "b blur", "a quit", "b quit"));
}

TEST_F(Lifecycle, ARestartDestroysEverythingAndResetsStatics) {
    static PerRun<int> visits;
    const Handle<SceneObject> object = Make(R"(<Diarist name="a"/>)");
    object->KeepAcrossScenes();
    // Runs during the restart and expects 3, so objects must be destroyed before the statics are
    // reset.
    object->Require<Diarist>()->on["destroy"] = [] { EXPECT_EQ(*visits, 3); };
    *visits = 3;
    RunFrames(5);

    Restart();
    EXPECT_FALSE(object);
    EXPECT_EQ(hooks.back(), "a destroy");
    EXPECT_EQ(*visits, 0);
    EXPECT_EQ(FrameTime::Count(), 0);
}

TEST_F(Lifecycle, AnIdleFrameAllocatesNothing) {
    for (int count = 0; count < 100; ++count) {
        // Require finds the outer Idler, so 100 routines run among 200 components.
        const Handle<Idler> idler = Make("<Idler><Idler/></Idler>")->Require<Idler>();
        idler->StartRoutine(idler->Tick());
    }
    RunFrames(3);
    EXPECT_EQ(CountAllocations([this] { RunFrames(10); }), 0u);
}

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

using Transforms = WorldTest;

TEST_F(Transforms, ChildrenFollowTheirParentAndCanLeaveItWithoutMoving) {
    const Handle<Transform> parent =
        Make(R"(<Object position="10,0" rotation="0,90,0" scale="2"><Object position="0,0,1"/></Object>)")
            ->GetTransform();
    const Handle<Transform> child = parent->Child(0);
    EXPECT_THAT(child->Position(), IsAt(12, 0, 0));
    parent->SetLocalPosition({0, 5, 0});
    EXPECT_THAT(child->Position(), IsAt(2, 5, 0));
    EXPECT_THAT(child->PointToLocal(child->PointToWorld({1, 2, 3})), IsAt(1, 2, 3));
    EXPECT_THROW(parent->SetParent(child), ArgumentException);

    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsAt(2, 5, 0));
    EXPECT_THAT(child->LocalScale(), IsAt(2, 2, 2));
    EXPECT_THAT(child->Forward(), IsAt(1, 0, 0));
}

TEST_F(Transforms, AnglesReadBackWithinOneTurn) {
    EXPECT_THAT(ToEulerAngles(FromEulerAngles({30, -45, 370})), IsAt(30, 315, 10));
    // Looking straight down, yaw and roll turn about the same line, so the split between them is a
    // choice: all of it is read back as yaw.
    EXPECT_THAT(ToEulerAngles(FromEulerAngles({90, 40, 0})), IsAt(90, 40, 0));
    EXPECT_THAT(ToEulerAngles(LookRotation({0, -1, 1})), IsAt(45, 0, 0));
    EXPECT_THAT(LookRotation({0, 1, 0}) * Vector3(0, 0, 1), IsAt(0, 1, 0));
}

TEST_F(Transforms, SiblingIndexesAreClamped) {
    const Handle<Transform> parent = Make("<Object><Object/><Object/><Object/></Object>")->GetTransform();
    const Handle<Transform> first = parent->Child(0);
    // Three children have the indexes 0 to 2, so 99 becomes 2 and -4 becomes 0. Child doesn't
    // clamp: 3 throws.
    first->SetSiblingIndex(99);
    EXPECT_EQ(first->SiblingIndex(), 2);
    first->SetSiblingIndex(-4);
    EXPECT_EQ(parent->Child(0), first);
    EXPECT_THROW(parent->Child(3), IndexOutOfRangeException);
}

} // namespace
} // namespace Velmor
