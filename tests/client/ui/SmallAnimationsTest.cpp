/*
 * One test runs over a table of small components that animate or follow the screen's orientation.
 * A row gives the markup for a scene, a function that reads one number from the object named "It",
 * and the values expected at three moments. The second wait comes after the screen has turned, so
 * tweens that ignore orientation simply run on, while the orientation controllers switch to their
 * landscape values.
 */
#include "client/ui/tweens/MaterialColorTween.h"
#include "platform/render/Material.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

/// A component that changes one property of the object named "It", by time or because the screen turns.
struct Animation {
    const char* name;
    const char* markup;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    float (*read)(SceneObject& it);
    /// At first, half a second later, and half a second after the screen has then turned to landscape.
    std::array<float, 3> expected;
};

// GoogleTest uses this text in failure messages and, through PrintToStringParamName, as the last
// part of the test's name.
void PrintTo(const Animation& animation, std::ostream* out) {
    *out << animation.name;
}

float WorldX(SceneObject& it) {
    // The world position, so a parent that stands elsewhere is included in what is read.
    return it.GetTransform()->Position().x;
}

float Angle(SceneObject& it) {
    return it.GetTransform()->EulerAngles().z;
}

// Without m_duration a tween here takes one second: the material goes 1, 0.5, 0, while the sprite
// with two seconds is at 0.75 and 0.5. Spin turns 30 degrees at speed 2, so 60 a second, and a
// negative speed does not turn at all. The camera stops at (6, 0, 4), seen from (3, 0, 0) as (3,
// 0, 4) with length 5, hence 3 / 5 = 0.6. The move started by the turning screen is halfway from 2
// to 12 at the end, at 7.
const Animation Animations[] = {
    {"MaterialColour",
     R"(<MaterialColorTween name="It" m_mat="_Additive=1" m_maxVal="#000" m_playOnEnable="true"/>)",
     [](SceneObject& it) { return it.Require<MaterialColorTween>()->m_mat->GetColor(Material::BaseColor).r; },
     {1, 0.5f, 0}},
    {"SpriteColour",
     R"(<SpriteRenderer name="It" component="SpriteRendererColorTween" m_maxVal="#000" m_duration="2" m_playOnAwake="true"/>)",
     [](SceneObject& it) { return it.Require<SpriteRenderer>()->GetColor().r; },
     {1, 0.75f, 0.5f}},
    {"WorldMoveIgnoresTheParent",
     R"(<Object position="50,0"><WorldMoveTween name="It" m_maxVal="10,0,0" m_playOnEnable="true"/></Object>)",
     WorldX,
     {0, 5, 10}},
    {"WorldScaleFlippedOnAnother",
     R"(<WorldScaleTween m_targetTransform="@It" m_flipMinMax="true" m_playOnEnable="true"><Object name="It"/></WorldScaleTween>)",
     [](SceneObject& it) { return it.GetTransform()->LocalScale().x; },
     {2, 1.5f, 1}},
    {"Spin", R"(<Transformer name="It" m_rotationAmount="0,0,30" m_rotationSpeed="2"/>)", Angle, {0, 30, 60}},
    {"NoSpinBackwards", R"(<Transformer name="It" m_rotationAmount="0,0,30" m_rotationSpeed="-1"/>)", Angle, {0, 0, 0}},
    {"LookAtAMovingCamera",
     R"(<Object>
          <Camera name="Eye" component="WorldMoveTween" m_minVal="0,0,4" m_maxVal="6,0,4" m_duration="0.4" m_playOnEnable="true"/>
          <LookAtCamera name="It" m_camera="@Eye" position="3,0,0"/>
        </Object>)",
     [](SceneObject& it) { return (it.GetTransform()->Rotation() * Vector3(0, 0, 1)).x; },
     {0, 0.6f, 0.6f}},
    {"FieldOfView",
     R"(<Camera name="It" component="OrientationCameraController" m_camera="@." m_portraitFov="70" m_landscapeFov="40"/>)",
     [](SceneObject& it) { return it.Require<Camera>()->FieldOfView(); },
     {70, 70, 40}},
    {"LeastSize",
     R"(<Canvas><Row><Group name="It" component="OrientationLayoutElementController" size="10" m_layoutElement="@."
          m_portraitMinSize="100,20" m_landscapeMinSize="300,20"/></Row></Canvas>)",
     [](SceneObject& it) { return it.Require<UiRect>()->Size().x; },
     {100, 100, 300}},
    {"Size",
     R"(<Canvas><Group name="It" component="OrientationSizeDeltaController" m_rectTransform="@."
          m_portraitSize="100,20" m_landscapeSize="300,20"/></Canvas>)",
     [](SceneObject& it) { return it.Require<UiRect>()->Size().x; },
     {100, 100, 300}},
    {"TravelWhenTheScreenTurns",
     R"(<WorldMoveTween name="It" component="OrientationWorldMoveTweenController" m_moveTween="@." m_minVal="2,0,0" m_maxVal="12,0,0"/>)",
     WorldX,
     {2, 2, 7}},
};

class SmallAnimationsTest : public GatedTest, public testing::WithParamInterface<Animation> {};

TEST_P(SmallAnimationsTest, PassesThroughItsValues) {
    const Animation& animation = GetParam();
    Make(animation.markup);
    const auto value = [&] { return animation.read(*Named("It")); };
    // Read straight after the scene is made, before the test runs any frames, so a tween must
    // already show its starting value.
    EXPECT_NEAR(value(), animation.expected[0], 0.01);
    RunFrames(30);
    EXPECT_NEAR(value(), animation.expected[1], 0.01);
    // The size goes from portrait to landscape. No tween is restarted by the test itself, so a
    // one-second tween reaches its end in the frames that follow.
    host.Resize({1920, 1080});
    RunFrames(30);
    EXPECT_NEAR(value(), animation.expected[2], 0.01);
}

// The names from the table become parts of test names, so they must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SmallAnimationsTest, testing::ValuesIn(Animations), testing::PrintToStringParamName());

} // namespace
} // namespace Velmor
