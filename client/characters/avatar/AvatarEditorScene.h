#pragma once

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class AvatarEditorSuperMenu;
class Button;
class PlayerAvatar;
class PlayerNamePopup;
class TouchInputController;

/// Sets up the avatar editor: the camera goes to the whole avatar once the scene has come.
class AvatarEditorSceneInitializer final : public SceneInitBehaviour {
public:
    static void Describe(Type<AvatarEditorSceneInitializer>& type);

    Routine InitializeScene() override;

private:
    void SceneLoader_OnSceneLoaded();
};

/// The points that the editor's camera goes to. Each is a transform: its position is where the camera looks, its turn
/// about the upright axis the camera's turn, and its turn about the level axis the camera's tilt.
class AvatarEditorCameraPositions final : public Component {
public:
    static void Describe(Type<AvatarEditorCameraPositions>& type);

    /// None while the editor is not open.
    static Handle<AvatarEditorCameraPositions> Instance() { return *s_instance; }
    /// Moves the scene's camera to the point, as every move of the editor does.
    static void MoveCameraTo(const Handle<Transform>& point);

    /// The whole avatar, with nothing beside it, or with the head's pages open.
    Handle<Transform> m_fullViewPosition;
    /// The whole avatar beside the open menu.
    Handle<Transform> m_fullViewMenuPosition;

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline PerRun<Handle<AvatarEditorCameraPositions>> s_instance;
};

/// Turns the avatar about its own upright axis as a finger drags sideways over the scene.
class AvatarRotator final : public Component {
public:
    static void Describe(Type<AvatarRotator>& type);

    void OnDragStart(Vector3 position);
    void OnDragUpdate(Vector3 position);

private:
    void OnStart() override;

    /// Degrees for each pixel of sideways drag.
    float m_rotationSensitivity = 0.4f;
    Handle<Transform> m_avatar;
    Handle<TouchInputController> m_touchInputController;
    Vector3 m_prevUpdatePos;
};

/// The editor's first view: the avatar, and the ways to keep it, to leave it as it was, or to change it.
class AvatarEditorOverview final : public Component {
public:
    static void Describe(Type<AvatarEditorOverview>& type);

    void AcceptButtonPressed();
    void RejectButtonPressed();
    void EditButtonPressed();
    void ChangeScene();

private:
    void OnStart() override;

    void InitialEditorNameConfirmed();
    void OnNamePopupHide();
    void UnsubscribeFromNamePopup();
    void SetPlayerAvatar();
    /// A record is stored as it stood when it was sent, not as the player has gone on editing it since.
    static void StoreSentAvatar(const Ref<PlayerAvatar>& sent);

    SceneReference m_shopScene;
    Handle<AvatarEditorSuperMenu> m_avatarEditorMenu;
    Handle<Button> acceptButton;
    Handle<Button> rejectButton;
    Handle<Button> editButton;
    Handle<PlayerNamePopup> m_playerNamePopup;
};

} // namespace Velmor
