/*
 * Checks how parts are fitted to a character's rig, how the rig turns its neck and body, and how
 * tails and animated poses move its bones. The first group builds a small rig in markup and hangs
 * parts on it that bring bones of their own. It fits a part, turns or moves a bone, runs frames
 * and compares world places. The second group makes a CharacterRig and drives its Animator by
 * triggers, flags and integers, then reads the current state or looks bones up by name to see
 * where the pose has put them.
 */
#include "platform/math/Rotations.h"
#include "platform/rig/BoneSkin.h"
#include "platform/rig/Rig.h"
#include "platform/rig/TailMotion.h"
#include "tests/support/measuring/AllocationCounter.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

class RigTest : public WorldTest {
protected:
    RigTest() {
        // Hips lies at 0.5 and Head 0.4 above it, so the head rests at (0, 0.9, 0), where Part
        // puts its own second bone. TailRoot is left out of the bones list and is known to the rig
        // only as the tail attachment.
        character = Make(R"(
            <Rig name="Character" bones="[@Root, @Hips, @Head]" neckJoint="@Head" tailAttachment="@TailRoot">
              <Object name="Root"><Object name="Hips" position="0,0.5,0">
                <Object name="Head" position="0,0.4,0"/>
                <Object name="TailRoot" position="0,0,-0.2"/>
              </Object></Object>
            </Rig>)");
        rig = character->Require<Rig>();
        head = rig->FindBone("Head");
    }

    /// A part on bones of its own: "Root", and one below it where the rig's head would be.
    Handle<SceneObject> Part(std::string_view bone, std::string_view root = "Root", bool active = true) {
        // Mesh is a sibling of the bones, so a bone can carry it only through the BoneSkin. It
        // starts 0.2 above and 0.1 in front of the bone at 0.9, and the places expected after a
        // fit are worked out from that offset.
        return Make(Format(R"(
            <Object name="Part" active="{2}">
              <Object name="{1}"><Object name="{0}" position="0,0.9,0"/></Object>
              <Object name="Mesh" component="BoneSkin" bones="[@{0}]" rootBone="@{1}" position="0,1.1,0.1"/>
            </Object>)",
                           bone, root, active),
                    character->GetTransform());
    }
    static Vector3 MeshPlace(const Handle<SceneObject>& part) {
        return part->GetTransform()->FindChild("Mesh")->Position();
    }

    Handle<SceneObject> character;
    Handle<Rig> rig;
    Handle<Transform> head;
};

TEST_F(RigTest, APartBoundToTheHeadMovesWithTheHeadBone) {
    for (const std::string_view bone : {"Head", "Head_"}) {
        const Handle<SceneObject> part = Part(bone);
        ASSERT_TRUE(rig->Fit(*part, PartFitting::Rebind)) << bone;
        EXPECT_EQ(part->GetTransform()->FindChild("Mesh")->Owner()->Require<BoneSkin>()->Bones().front(), head);
        // The quarter turn takes up to +z and +z to down, so the offset (0, 0.2, 0.1) becomes (0,
        // -0.1, 0.2). Added to the head at 0.9, with the rig moved 2 along x, it gives (2, 0.8,
        // 0.2).
        head->SetLocalRotation(FromEulerAngles({90, 0, 0}));
        rig->GetTransform()->SetPosition({2, 0, 0});
        RunFrames();
        // 0.2 above the head and 0.1 in front of it, turned a quarter about x.
        EXPECT_THAT(MeshPlace(part), IsNear(Vector3(2, 0.8f, 0.2f))) << bone;
        EXPECT_THAT(part->GetTransform()->FindChild("Mesh")->Up(), IsNear(Vector3(0, 0, 1)));
        // Both passes share one rig, which has to be back at rest before the next part is made and
        // fitted.
        head->SetLocalRotation({});
        rig->GetTransform()->SetPosition({});
        part->Destroy();
    }
}

TEST_F(RigTest, APartFittedBeforeItWakesTakesItsPlaceFromItsOwnBones) {
    // The head is turned before the fit. An offset measured against the turned head would leave
    // the mesh at (0, 1.1, 0.1); measured against the part's own unturned bones, it brings the
    // mesh to (0, 0.8, 0.2).
    head->SetLocalRotation(FromEulerAngles({90, 0, 0}));
    const Handle<SceneObject> part = Part("Head", "Root", false);
    ASSERT_TRUE(rig->Fit(*part, PartFitting::Rebind));
    part->SetActive(true);
    RunFrames();
    EXPECT_THAT(MeshPlace(part), IsNear(Vector3(0, 0.8f, 0.2f)));
}

TEST_F(RigTest, ASkinGivenItsFirstBonesInCodeKeepsItsPlaceAgainstThem) {
    const Handle<SceneObject> part = Make(R"(
        <Object name="Part"><Object name="Root"><Object name="Head" position="0,0.9,0">
          <Object name="Mesh" position="0,0.2,0.1"/>
        </Object></Object></Object>)",
                                          character->GetTransform());
    const Handle<Transform> mesh = part->GetTransform()->FindChild("Root/Head/Mesh");
    // The skin has no bones until this call, so its offset comes from where the mesh stands now
    // against its parent. Setting them must not move the mesh, and the rebind below carries the
    // same offset over to the rig's head.
    mesh->Owner()->Add<BoneSkin>()->SetBones({mesh->Parent()});
    EXPECT_THAT(mesh->Position(), IsNear(Vector3(0, 1.1f, 0.1f)));
    ASSERT_TRUE(rig->Fit(*part, PartFitting::Rebind));
    head->SetLocalRotation(FromEulerAngles({90, 0, 0}));
    RunFrames();
    EXPECT_THAT(mesh->Position(), IsNear(Vector3(0, 0.8f, 0.2f)));
}

TEST_F(RigTest, TheFirstRigBoneInTheListThatMatchesWins) {
    // The list puts B before A, against the order of the objects, so a search by hierarchy would
    // give A for "Head_". The name asked for may have one underscore more than the bone's:
    // "Head__" reaches "Head_", while "Head___" is two away and finds nothing.
    const Handle<Rig> two = Make(R"(<Rig bones="[@B/Head, @A/Head_]">
                                      <Object name="A"><Object name="Head_"/></Object>
                                      <Object name="B"><Object name="Head"/></Object></Rig>)")
                                ->Require<Rig>();
    EXPECT_EQ(two->FindBone("Head_")->Parent()->Owner()->Name(), "B");
    EXPECT_EQ(two->FindBone("Head")->Parent()->Owner()->Name(), "B");
    EXPECT_EQ(two->FindBone("Head__"), two->Bones()[1]);
    EXPECT_FALSE(two->FindBone("Head___"));
    EXPECT_FALSE(two->FindBone("Hea"));
}

TEST_F(RigTest, AnUnmatchedPartDrawsOnItsOwnBones) {
    // Three ways to fail: an unknown bone, a known bone under an unknown root, and a name two
    // underscores away from "Head". The second shows that one unmatched bone is enough to refuse
    // the fit.
    for (const auto& [bone, root] : {std::pair("Tentacle", "Root"), {"Head", "Stem"}, {"Head__", "Root"}}) {
        const Handle<SceneObject> part = Part(bone, root);
        logged.clear();
        EXPECT_FALSE(rig->Fit(*part, PartFitting::Rebind));
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("has no bone"))) << bone;
        head->SetLocalRotation(FromEulerAngles({90, 0, 0}));
        RunFrames();
        EXPECT_THAT(MeshPlace(part), IsNear(Vector3(0, 1.1f, 0.1f))) << bone;
        // Moving the part's own bone by 1 along x must still move the mesh, so a refused fit
        // leaves the skin working on the bones it came with.
        part->GetTransform()->FindChild(Format("{0}/{1}", root, bone))->SetLocalPosition({1, 0.9f, 0});
        RunFrames();
        EXPECT_THAT(MeshPlace(part), IsNear(Vector3(1, 1.1f, 0.1f))) << bone;
        head->SetLocalRotation({});
        part->Destroy();
    }
}

TEST_F(RigTest, APartShownAsMadeOrHungAsATailKeepsItsBones) {
    const Handle<SceneObject> hat = Part("Head");
    // The name would match the rig's Head, yet AsMade succeeds without rebinding to it.
    EXPECT_TRUE(rig->Fit(*hat, PartFitting::AsMade));
    EXPECT_NE(hat->GetTransform()->FindChild("Mesh")->Owner()->Require<BoneSkin>()->Bones().front(), head);

    const Handle<SceneObject> tail = Part("Tail1");
    const Handle<Transform> tailRoot = tail->GetTransform()->FindChild("Root");
    // Tail1 has no counterpart in the rig, and the fit succeeds all the same: the part's root bone
    // is moved under the attachment instead of being matched by name. Mesh stays a child of the
    // part, so MeshPlace still finds it. Its place becomes (0, 1.1, 0.1) + (0, 0.5, -0.2) = (0,
    // 1.6, -0.1).
    EXPECT_TRUE(rig->Fit(*tail, PartFitting::Tail));
    EXPECT_EQ(tailRoot->Parent(), rig->TailAttachment());
    // It keeps its place against the attachment, which lies 0.5 up and 0.2 back.
    RunFrames();
    EXPECT_THAT(MeshPlace(tail), IsNear(Vector3(0, 1.6f, -0.1f)));
    rig->GetTransform()->SetEulerAngles({0, 90, 0});
    RunFrames();
    EXPECT_THAT(MeshPlace(tail), IsNear(Vector3(-0.1f, 1.6f, 0)));
}

TEST_F(RigTest, TheNeckAndTheBodyCloseAShareOfTheirTurnEachFrameAfterThePose) {
    const Handle<Transform> target = Make(R"(<Object position="10,0.9,0"/>)")->GetTransform();
    rig->SetNeckTarget(target);
    // The height of 5 must be ignored, so that the body turns about the upright axis only and its
    // forward stays level. The neck target is level with the head for the same reason: its turn is
    // a plain quarter.
    rig->TurnTowards({0, 5, -10});
    RunFrames();
    // 0.7 of a quarter turn for the neck, 0.2 of a half turn for the body.
    const float neck = glm::degrees(glm::angle(head->Rotation()));
    const float body = glm::degrees(glm::angle(rig->GetTransform()->Rotation()));
    EXPECT_NEAR(neck, 63, 0.5);
    EXPECT_NEAR(body, 36, 0.5);
    EXPECT_NEAR(rig->GetTransform()->Forward().y, 0, 1e-5);
    RunSeconds(1);
    EXPECT_THAT(rig->GetTransform()->Forward(), IsNear(Vector3(0, 0, -1)));
    // The body now faces -z while the head faces +x, so the neck aims in world space and the turn
    // of the body isn't added to its own.
    EXPECT_THAT(head->Forward(), IsNear(Vector3(1, 0, 0)));

    // Clearing the target takes effect at once, before another frame runs: the head lines up with
    // the body again without easing back.
    rig->SetNeckTarget(nullptr);
    EXPECT_THAT(head->Forward(), IsNear(Vector3(0, 0, -1)));
    RunFrames();
    EXPECT_THAT(head->Forward(), IsNear(Vector3(0, 0, -1)));
}

TEST_F(RigTest, ATailSwingsAsTheCharacterTurnsAndLiesStillWhenSwitchedOff) {
    const Handle<SceneObject> tail = Make(R"(
        <Object name="Tail"><Object name="Tail1" position="0,0,-0.2"><Object name="Tail2" position="0,0,-0.2"/>
        </Object></Object>)",
                                          rig->TailAttachment());
    const Handle<TailMotion> motion = rig->TailAttachment()->Owner()->Add<TailMotion>();
    motion->sway = 0;
    const Handle<Transform> tip = tail->GetTransform()->FindChild("Tail1/Tail2");
    for (int frame = 0; frame < 20; ++frame) {
        // Twenty steps of 6 degrees make a turn of 120, spread over frames so that the tail has
        // time to fall behind.
        rig->GetTransform()->Rotate({0, 6, 0});
        RunFrames();
    }
    // Turning to the right, the tail lags behind, to the character's right.
    EXPECT_GT(glm::dot(tip->Position() - rig->TailAttachment()->Position(), rig->GetTransform()->Right()), 0);
    EXPECT_GT(glm::degrees(glm::angle(tip->Parent()->LocalRotation())), 1);
    // Switching the motion off has to put the joints back exactly and without a further frame, or
    // the tail would freeze in its last bend.
    motion->SetEnabled(false);
    EXPECT_EQ(tip->Parent()->LocalRotation(), Quaternion());
    EXPECT_EQ(tip->LocalRotation(), Quaternion());
}

using CharacterRigTest = WorldTest;

TEST_F(CharacterRigTest, EveryStateOfBothControllersTurnsBonesOfTheRig) {
    const Handle<Rig> rig = Make("<CharacterRig/>")->Require<Rig>();
    const Handle<Animator> animator = rig->GetAnimator();
    ASSERT_TRUE(rig->NeckJoint() && rig->TailAttachment());
    // Looks up every track of every state first, since a track whose bone the rig lacks would have
    // nothing to turn. Only then does it put the controller on the shared animator and fire the
    // triggers, each of which must change the state without waiting for a frame.
    const auto check = [&](std::string_view controller, const std::vector<std::string>& names) {
        const Handle<AnimatorController> states = Make(Format("<{0}/>", controller))->Require<AnimatorController>();
        for (const AnimationState& state : states->states) {
            EXPECT_FALSE(state.bones.empty()) << state.name;
            for (const BoneTrack& track : state.bones) {
                EXPECT_TRUE(rig->FindBone(track.bone)) << controller << " " << state.name << " " << track.bone;
            }
        }
        animator->SetController(states);
        for (const std::string& name : names) {
            animator->SetTrigger(name);
            EXPECT_EQ(animator->CurrentState(), name) << controller;
        }
    };
    check("ShopCharacterAnimation", {"Upgrade", "Click"});
    check("CutsceneCharacterAnimation", {"Talk", "Wave", "Surprised", "Happy", "Sad", "Think"});

    animator->SetController(Make("<ShopCharacterAnimation/>")->Require<AnimatorController>());
    std::vector<std::string> actions;
    for (int action = 1; action <= 6; ++action) {
        // Each action starts from Idle and is read after 2.5 seconds, while it's still playing.
        // The integer then goes back to 0, so that no action is being asked for when the next pass
        // begins.
        animator->Play("Idle");
        animator->SetInteger("IdleAction", action);
        RunSeconds(2.5);
        actions.emplace_back(animator->CurrentState());
        animator->SetInteger("IdleAction", 0);
    }
    EXPECT_THAT(actions, testing::ElementsAre("Stretch", "LookAround", "TapFoot", "Yawn", "Sway", "LookAtHands"));
    animator->SetFlag("Walking", true);
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(CharacterRigTest, AFrameOfWalkingLookingAndIdleActionsTakesNoMemory) {
    Make(R"(<Camera perspective="true" position="0,3,-4" rotation="30,0,0"/>)");
    const Handle<Rig> rig = Make("<CharacterRig/>")->Require<Rig>();
    Make(R"(<Object name="Tail"><Object name="Tail1" position="0,0,-0.1"><Object name="Tail2" position="0,0.05,-0.05"/>
            </Object></Object>)",
         rig->TailAttachment());
    Make(R"(<WorldCanvas facesCamera="true" position="0,0.8,0"><Button size="100"/></WorldCanvas>)",
         rig->GetTransform());
    rig->SetNeckTarget(Make(R"(<Object position="1,0.5,1"/>)")->GetTransform());
    const Handle<Animator> animator = rig->GetAnimator();
    int frame = 0;
    const auto play = [&] {
        // Through every idle action, a walk that turns, and back.
        ++frame;
        // Each value lasts 150 frames, and the walk takes frames 1051 to 1199 of a round. In the
        // warm-up it falls on action 0 (1051 / 150 = 7, 7 % 7 = 0), in the counted round on action
        // 1 (2251 / 150 = 15, 15 % 7 = 1).
        animator->SetInteger("IdleAction", frame / 150 % 7);
        animator->SetFlag("Walking", frame % 1200 > 1050);
        rig->TurnTowards(Vector3(std::sin(frame * 0.01f), 0, std::cos(frame * 0.01f)));
        RunFrames();
    };
    // One full round goes by uncounted, through all seven values and the walk, so that storage
    // which grows on first use has grown before the count starts.
    for (int warm = 0; warm < 1200; ++warm) {
        play();
    }
    EXPECT_EQ(CountAllocations([&] {
                  for (int more = 0; more < 1200; ++more) {
                      play();
                  }
              }),
              0);
}

TEST_F(CharacterRigTest, PosesPutTheHandsWhereTheyShould) {
    const Handle<Rig> rig = Make("<CharacterRig/>")->Require<Rig>();
    const Handle<Animator> animator = rig->GetAnimator();
    const auto place = [&](std::string_view bone) { return rig->FindBone(bone)->Position(); };
    // Raised, the short arms reach beside the big head, and not into it.
    const auto besideTheHead = [&](std::string_view hand) {
        // The bone sits below the middle of the head, so the distance is taken from 0.15 above it.
        // A hand must be more than 0.185 from there: one at 0.18 would fail.
        const Vector3 middle = place("Head") + Vector3(0, 0.15f, 0);
        return place(hand).y > place("ArmL").y + 0.05f && glm::distance(place(hand), middle) > 0.165f + 0.02f;
    };

    animator->SetTrigger("Upgrade");
    RunSeconds(0.2);
    EXPECT_TRUE(besideTheHead("HandL"));
    EXPECT_TRUE(besideTheHead("HandR"));
    EXPECT_LT(place("HandL").x, -0.15f);
    EXPECT_GT(place("HandR").x, 0.15f);

    animator->SetTrigger("Click");
    RunSeconds(0.1);
    EXPECT_GT(place("Head").z, 0.01f) << "leans forward";

    animator->SetController(Make("<CutsceneCharacterAnimation/>")->Require<AnimatorController>());
    animator->SetTrigger("Wave");
    RunSeconds(0.25);
    EXPECT_TRUE(besideTheHead("HandR"));
    EXPECT_GT(place("HandR").x, 0.15f);
    EXPECT_LT(place("HandL").y, place("Hips").y + 0.1f);

    animator->SetTrigger("Think");
    RunSeconds(0.6);
    // A hand at the chin, in front of the body.
    EXPECT_GT(place("HandR").y, place("Neck").y - 0.03f);
    EXPECT_GT(place("HandR").z, 0.05f);
    // The same hand was beyond 0.15 to the right when waving; here it has to come within 0.08 of
    // the middle.
    EXPECT_LT(std::abs(place("HandR").x), 0.08f);

    animator->SetTrigger("Sad");
    RunSeconds(0.9);
    EXPECT_GT(place("Head").z, 0.005f) << "hangs its head";

    animator->SetController(Make("<ShopCharacterAnimation/>")->Require<AnimatorController>());
    animator->SetFlag("Walking", true);
    RunSeconds(0.25);
    // Half a stride in, the left foot is back and the right one forward, and the arms swing against them.
    EXPECT_LT(place("FootL").z, -0.02f);
    EXPECT_GT(place("FootR").z, 0.02f);
    EXPECT_GT(place("HandL").z, 0.02f);
    EXPECT_LT(place("HandR").z, -0.02f);
}

} // namespace
} // namespace Velmor
