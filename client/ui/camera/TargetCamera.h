#pragma once

#include <functional>
#include <optional>

#include "platform/animation/Curve.h"
#include "platform/math/Rect.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Camera;
class TouchCameraController;

/// How the parts of a camera move progress over its time, from 0 to 1.
struct CameraCurves {
    static void Describe(Type<CameraCurves>& type);

    /// For the position and the field of view.
    Curve m_moveCurve = Ease::InOutSine;
    Curve m_orthoCurve = Ease::InOutSine;
    Curve m_eulerCurve = Ease::InOutSine;
};

/// All that a move changes about a camera.
struct CameraPose {
    Vector3 position;
    float ortho = 0;
    Vector3 euler;
    float fov = 0;
};

struct CameraMoveOptions {
    /// The size that an orthographic camera zooms to, which keeps its own if this is negative. For a perspective
    /// camera, how far below the target it stands.
    std::optional<float> targetDistance;
    std::optional<float> speed;
    /// Not run if another move takes over. It runs in a later frame, so it must not capture a bare `this`.
    std::function<void()> moveFinishAction;
    bool saveCurrentValues = true;
    bool useFasterSpeed = false;
    /// Behind a window, the move waits until it can be seen.
    bool waitUntilCanMove = false;
    std::optional<float> tilt;
    bool stayAtCurrentYPos = false;
    bool enableControllerAfterMove = true;
    std::optional<float> yRotation;
    /// For a target that is FARTHER than this, the camera only turns and zooms.
    std::optional<float> minMoveDist;
    /// Behind a window, a move that does not wait to be seen snaps after this long.
    float waitUntilCanMoveSeconds = 0.5f;
    std::optional<float> targetFov;
    float startDelaySeconds = 0;
    /// Without a positive one, a move lasts 0.1 s at most.
    float maxMoveTimeSeconds = -1;
};

/// Moves the scene's camera, on whose object it sits, to what the player should see. Input is held while it moves.
class TargetCamera final : public Component {
public:
    static void Describe(Type<TargetCamera>& type);

    /// None in a scene without one.
    static const Handle<TargetCamera>& Instance() { return *s_instance; }

    void MoveToTarget(Vector3 pos, CameraMoveOptions options = {});
    /// Moves just far enough to bring the point into the middle part of the view: by default, the camera's own.
    void FocusInViewPort(Vector3 positionToFocus, std::function<void()> moveFinishAction = {},
                         std::optional<float> maxViewPortDistFromMiddleOfScreen = std::nullopt);
    /// As FocusInViewPort, and on if need be until what is seen at `shown`, on the screen, is clear of the interface.
    void FocusClearOfHud(Vector3 positionToFocus, const Rect& shown,
                         std::optional<float> maxViewPortDistFromMiddleOfScreen = std::nullopt);
    /// Moves there, and then follows it.
    void MoveToTargetAndAttach(Handle<Transform> target, CameraMoveOptions options = {});
    void DetachFromTarget(bool enableController = true);
    /// Hands the camera back to the player, here or where it was before the last move that saved its place.
    void BackToCameraController(bool stayAtCurrentPos, float startDelaySeconds = 0, float maxMoveTimeSeconds = -1);
    /// At its own height, keeping the floor point in the middle of a perspective view there. Without a tilt, back to
    /// the first that a move saw.
    void TiltCamera(std::optional<float> tilt, bool waitUntilCanMove = false);
    void ResetTilt(bool waitUntilCanMove = false) { TiltCamera(std::nullopt, waitUntilCanMove); }
    void MoveCameraImmediate(const CameraPose& pose);
    /// Casts this component's vote on the touch controller.
    void SetCameraFlag(bool enabled);

    /// On the level plane through the origin.
    Vector3 GetWorldPosAtViewportPoint(float vx, float vy) const;
    bool IsTargetCameraVisible() const;
    bool IsMoving() const { return static_cast<bool>(m_runningMove); }
    const Handle<Camera>& GetCamera() const { return m_camera; }

private:
    struct Move {
        CameraPose start;
        CameraPose target;
        std::function<void()> finishAction;
        bool enableControllerAfterMove = true;
        float delaySeconds = 0;
        bool inverseCurves = false;
        float maxMoveTimeSeconds = -1;
    };

    void OnWake() override;
    void OnEnable() override { *s_instance = this; }
    void OnStart() override;
    void OnDisable() override;

    CameraPose CurrentPose() const;
    CameraPose TargetPose(Vector3 pos, const CameraMoveOptions& options);
    Vector3 PositionToSee(Vector3 pos, Vector3 euler, const CameraMoveOptions& options);
    float DurationOf(const Move& move) const;
    void StartMove(Move move);
    void ShowProgress(const Move& move, float t);
    void EndMove(bool enableController);

    // These run on the input gate's object, so that they outlast a camera that is switched off.
    static Routine MoveCameraToPosition(Handle<TargetCamera> self, Ref<Move> move);
    static Routine EndRunningMove(Handle<TargetCamera> self);
    static Routine WaitToMoveCamera(Handle<TargetCamera> self, CameraPose target, std::function<void()> finishAction,
                                    float waitSeconds);
    Routine MoveAndAttach(Handle<Transform> target, CameraMoveOptions options);

    float m_defaultSpeed = 200;
    float m_fasterDefaultSpeed = 400;
    float m_tiltSpeed = 100;
    float m_vertPadding = -0.7f;
    float m_targetOrtho = 10;
    CameraCurves m_moveCurve;
    float m_maxViewPortDistFromMiddleOfScreen = 0.3f;
    Handle<Camera> m_camera;
    Handle<TouchCameraController> m_cameraController;

    CameraPose m_saved;
    CameraPose m_currentTarget;
    float m_orgFov = 0;
    /// The first tilt that a move saw; 0 until then.
    float m_orgTilt = 0;
    float m_currentSpeed = 0;
    bool m_waitToCancel = false;
    Ref<Move> m_runningMove;

    static inline PerRun<Handle<TargetCamera>> s_instance;
};

} // namespace Velmor
