#include "client/characters/models/CharacterModelController.h"
#include "platform/animation/Animator.h"
#include "platform/math/Rotations.h"
#include "platform/rig/Rig.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

class CharacterModelTest : public ClientTest {
protected:
    CharacterModelTest() {
        model = Make(R"(<CharacterRig component="CharacterModelController"/>)")->Require<CharacterModelController>();
        RunFrames();
    }

    Vector3 Facing() const { return model->GetTransform()->Forward(); }

    Handle<CharacterModelController> model;
};

TEST_F(CharacterModelTest, AWalkerFacesTheWayItGoesAndKeepsThatWayWhileItStands) {
    model->SetWalking(true);
    EXPECT_TRUE(model->m_animator->Flag("Walking"));
    const Ptr<Transform> transform = model->GetTransform();
    for (int step = 0; step < 60; ++step) {
        transform->SetPosition(transform->Position() + Vector3(0.02f, 0, 0));
        RunFrames();
    }
    EXPECT_GT(Facing().x, 0.99f);
    // Standing still while walking is on gives no direction: the turn before stands, and nothing becomes NaN.
    RunFrames(30);
    ASSERT_TRUE(model->TurnTarget());
    EXPECT_GT(Facing().x, 0.99f);

    model->Owner()->SetActive(false);
    model->m_animator->SetFlag("Walking", false);
    model->Owner()->SetActive(true);
    EXPECT_TRUE(model->m_animator->Flag("Walking"));
}

TEST_F(CharacterModelTest, APointAboveOrBelowTurnsTheModelOnlyAboutTheUpright) {
    model->UpdateLookAtPosition({0, 5, -3});
    RunFrames(60);
    EXPECT_NEAR(Facing().y, 0, 1e-4f);
    EXPECT_LT(Facing().z, -0.99f);
    // Straight overhead there is no way to turn, so the model keeps facing as it did.
    model->UpdateLookAtPosition(model->GetTransform()->Position() + Vector3(0, 2, 0));
    RunFrames(10);
    EXPECT_LT(Facing().z, -0.99f);
}

TEST_F(CharacterModelTest, TheNeckFollowsItsTargetAndWithoutANeckTheModelSaysSo) {
    const Ptr<Transform> neck = model->m_neckJoint;
    const Quaternion atWake = neck->LocalRotation();
    const Handle<SceneObject> target = Make(R"(<Object position="3,0.5,0"/>)");
    model->SetNeckLookAt(target->GetTransform());
    RunFrames(30);
    EXPECT_GT(neck->Forward().x, 0.9f);
    // Let go after the body has turned: the head comes back straight on the body at once, not as it lay in the world.
    model->UpdateLookAtPosition({-3, 0, 0});
    RunFrames(60);
    model->SetNeckLookAt(nullptr);
    EXPECT_NEAR(std::abs(glm::dot(neck->LocalRotation(), atWake)), 1, 1e-5f);
    EXPECT_GT(glm::dot(neck->Forward(), model->GetTransform()->Forward()), 0.9f);

    const Handle<CharacterModelController> headless =
        Make(R"(<CharacterRig component="CharacterModelController"/>)")->Require<CharacterModelController>();
    headless->m_neckJoint = nullptr;
    for (int call = 0; call < 2; ++call) {
        headless->SetNeckLookAt(target->GetTransform());
    }
    EXPECT_EQ(
        std::ranges::count_if(
            complaints, [](const std::string& line) { return line.starts_with("NeckJoint is NULL. Character: "); }),
        2);
    // It still turns as a whole.
    headless->UpdateLookAtPosition(headless->GetTransform()->Position() + Vector3(3, 0, 0));
    RunFrames(60);
    EXPECT_GT(headless->GetTransform()->Forward().x, 0.99f);
}

} // namespace
} // namespace Velmor
