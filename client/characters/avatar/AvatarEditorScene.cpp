/*
 * Runs the avatar editor's scene: it places the camera, turns the avatar under a drag, and keeps
 * or drops the edited avatar. Once the scene has loaded, the initializer looks up the one
 * registered AvatarEditorCameraPositions and moves the camera to its full view. Accepting takes
 * the avatar from the editor menu through a parse check and an unlock check, by way of a name
 * popup where there is one, to the server call. The answer's callback writes the sent copy to
 * PlayerAvatarSaveData and then loads the shop scene, while rejecting loads that scene without a
 * write. The rotator shares no state with the rest.
 */
#include "client/characters/avatar/AvatarEditorScene.h"

#include "client/characters/avatar/AvatarEditorMenus.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/profile/PlayerNamePopup.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Errors.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "engine/logic/avatar/PlayerAvatarValidationDataExtensions.h"
#include "engine/protocol/requests/AvatarRequests.h"
#include "engine/save/SaveSections.h"
#include "engine/state/player/PlayerAvatar.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/TouchInputController.h"

namespace Velmor {
namespace {

constexpr const char* InvalidAvatarText = "Invalid Avatar Parts!";
constexpr float InvalidAvatarSeconds = 2;

// Every refusal in AcceptButtonPressed and SetPlayerAvatar comes through here, so the player sees
// the same message whichever check failed.
void ShowInvalidAvatar() {
    TooltipManager::GlobalMessage(InvalidAvatarText, std::nullopt, InvalidAvatarSeconds, true);
}

/// The angle in degrees, from -180 to 180.
float Signed(float degrees) {
    // 350 becomes -10, while 90 and 180 stay as they are. One turn at most is taken off, so the
    // input must already lie between 0 and 360.
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

void AvatarEditorSceneInitializer::Describe(Type<AvatarEditorSceneInitializer>& type) {
    type.Base<SceneInitBehaviour>();
}

Routine AvatarEditorSceneInitializer::InitializeScene() {
    // The camera is moved by the handler, not here, so that the move waits for the loader's
    // signal.
    SceneLoader::OnSceneLoaded->Add(this, &AvatarEditorSceneInitializer::SceneLoader_OnSceneLoaded);
    co_await NextFrame();
}

void AvatarEditorSceneInitializer::SceneLoader_OnSceneLoaded() {
    if (const Handle<AvatarEditorCameraPositions> positions = AvatarEditorCameraPositions::Instance()) {
        AvatarEditorCameraPositions::MoveCameraTo(positions->m_fullViewPosition);
    }
    // The handler takes itself off after its first call; otherwise later scene loads would call it
    // again.
    SceneLoader::OnSceneLoaded->Remove(this, &AvatarEditorSceneInitializer::SceneLoader_OnSceneLoaded);
}

void AvatarEditorCameraPositions::Describe(Type<AvatarEditorCameraPositions>& type) {
    type.Base<Component>()
        .Field("m_fullViewPosition", &AvatarEditorCameraPositions::m_fullViewPosition)
        .Field("m_fullViewMenuPosition", &AvatarEditorCameraPositions::m_fullViewMenuPosition);
}

void AvatarEditorCameraPositions::OnWake() {
    // The same component may wake again without harm, but a second one throws before it can
    // replace the first.
    if (*s_instance && s_instance->Get() != this) {
        throw InvalidOperationException("More than one AvatarEditorCameraPositions instantiated!");
    }
    *s_instance = this;
}

void AvatarEditorCameraPositions::OnDestroy() {
    // Only the registered component clears the slot, so destroying a rejected duplicate leaves the
    // first one in place.
    if (s_instance->Get() == this) {
        *s_instance = nullptr;
    }
}

void AvatarEditorCameraPositions::MoveCameraTo(const Handle<Transform>& point) {
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    // With no camera or no point the call does nothing, so callers need not check either.
    if (!camera || !point) {
        return;
    }
    const Vector3 euler = point->EulerAngles();
    // The tilt goes in signed and the turn as it was read: a point with x 350 and y 270 gives a
    // tilt of -10 and a yRotation of 270.
    camera->MoveToTarget(point->Position(), CameraMoveOptions{
                                                .saveCurrentValues = true,
                                                .useFasterSpeed = false,
                                                .waitUntilCanMove = false,
                                                .tilt = Signed(euler.x),
                                                .stayAtCurrentYPos = false,
                                                .enableControllerAfterMove = true,
                                                .yRotation = euler.y,
                                                .waitUntilCanMoveSeconds = 0.5f,
                                                .startDelaySeconds = 0,
                                                .maxMoveTimeSeconds = -1,
                                            });
}

void AvatarRotator::Describe(Type<AvatarRotator>& type) {
    type.Base<Component>()
        .Field("m_rotationSensitivity", &AvatarRotator::m_rotationSensitivity)
        .Field("m_avatar", &AvatarRotator::m_avatar);
}

void AvatarRotator::OnStart() {
    m_touchInputController = Owner()->Require<TouchInputController>();
    m_touchInputController->OnDragStart.Add(this, &AvatarRotator::OnDragStart);
    m_touchInputController->OnDragUpdate.Add(this, &AvatarRotator::OnDragUpdate);
}

void AvatarRotator::OnDragStart(Vector3 position) {
    // Gives the first update its starting point. Without it the avatar would jump by the distance
    // between the end of the last drag and the start of this one.
    m_prevUpdatePos = position;
}

// At the default sensitivity of 0.4, a drag from x 100 to x 150 turns the avatar by -20 degrees.
// Vertical movement has no effect.
void AvatarRotator::OnDragUpdate(Vector3 position) {
    // A drag to the right turns the avatar the negative way about its own up axis.
    m_avatar->Rotate({0, -(position.x - m_prevUpdatePos.x) * m_rotationSensitivity, 0});
    // Each update turns by the step since the one before. If this stayed at the drag's start,
    // moving from 100 to 110 to 120 would turn by -4 and then -8 instead of -4 twice.
    m_prevUpdatePos = position;
}

void AvatarEditorOverview::Describe(Type<AvatarEditorOverview>& type) {
    // The name popup alone is optional, because AcceptButtonPressed takes its absence to mean that
    // the avatar is saved without asking for a name.
    type.Base<Component>()
        .Field("m_shopScene", &AvatarEditorOverview::m_shopScene)
        .Field("m_avatarEditorMenu", &AvatarEditorOverview::m_avatarEditorMenu)
        .Field("acceptButton", &AvatarEditorOverview::acceptButton)
        .Field("rejectButton", &AvatarEditorOverview::rejectButton)
        .Field("editButton", &AvatarEditorOverview::editButton)
        .OptionalField("m_playerNamePopup", &AvatarEditorOverview::m_playerNamePopup)
        .Operation("AcceptButtonPressed", &AvatarEditorOverview::AcceptButtonPressed)
        .Operation("RejectButtonPressed", &AvatarEditorOverview::RejectButtonPressed)
        .Operation("EditButtonPressed", &AvatarEditorOverview::EditButtonPressed);
}

void AvatarEditorOverview::OnStart() {
    acceptButton->OnClick().Add(this, &AvatarEditorOverview::AcceptButtonPressed);
    rejectButton->OnClick().Add(this, &AvatarEditorOverview::RejectButtonPressed);
    editButton->OnClick().Add(this, &AvatarEditorOverview::EditButtonPressed);
}

void AvatarEditorOverview::EditButtonPressed() {
    m_avatarEditorMenu->Show();
    Owner()->SetActive(false);
}

// Leaves without touching the save data, so the avatar stored there stays as it was.
void AvatarEditorOverview::RejectButtonPressed() {
    ChangeScene();
}

void AvatarEditorOverview::ChangeScene() {
    SceneLoader::LoadScene(m_shopScene, 0, false);
}

void AvatarEditorOverview::AcceptButtonPressed() {
    const AvatarUnlockState& unlocks = *PlayerAvatarSaveData::Instance().avatarUnlockState;
    const PlayerAvatar& avatar = *m_avatarEditorMenu->AvatarReference()->m_avatarState;
    const Ref<PlayerAvatarValidationData> data =
        PlayerAvatarValidationWrapper::TurnPlayerAvatarIntoValidationData(avatar);
    // This check comes before both paths, with or without a popup.
    if (!PlayerAvatarValidationDataExtensions::TryParsePlayerAvatarValidationData(*data)) {
        ShowInvalidAvatar();
        return;
    }
    // Returning before the unlock check below skips nothing, since SetPlayerAvatar makes that
    // check itself.
    if (!m_playerNamePopup) {
        SetPlayerAvatar();
        return;
    }
    // Checked before the popup opens, so that the player is not asked for a name for an avatar
    // that would then be refused.
    if (!PlayerAvatarLogic::PlayerAvatarValid(avatar, unlocks)) {
        ShowInvalidAvatar();
        return;
    }
    m_playerNamePopup->Show();
    // Whichever event comes first takes both handlers off. Hiding the popup without confirming a
    // name therefore sends nothing, and the next accept subscribes again.
    m_playerNamePopup->m_onNameConfirmed.Add(this, &AvatarEditorOverview::InitialEditorNameConfirmed);
    m_playerNamePopup->m_onHide.Add(this, &AvatarEditorOverview::OnNamePopupHide);
}

void AvatarEditorOverview::UnsubscribeFromNamePopup() {
    m_playerNamePopup->m_onNameConfirmed.Remove(this, &AvatarEditorOverview::InitialEditorNameConfirmed);
    m_playerNamePopup->m_onHide.Remove(this, &AvatarEditorOverview::OnNamePopupHide);
}

void AvatarEditorOverview::InitialEditorNameConfirmed() {
    UnsubscribeFromNamePopup();
    SetPlayerAvatar();
}

void AvatarEditorOverview::OnNamePopupHide() {
    UnsubscribeFromNamePopup();
}

void AvatarEditorOverview::SetPlayerAvatar() {
    const Ref<PlayerAvatar>& avatar = m_avatarEditorMenu->AvatarReference()->m_avatarState;
    // Repeated after the popup path's own check, because the avatar is read afresh from the editor
    // here, after the name was confirmed.
    if (!PlayerAvatarLogic::PlayerAvatarValid(*avatar, *PlayerAvatarSaveData::Instance().avatarUnlockState)) {
        ShowInvalidAvatar();
        return;
    }
    // The player may go on editing until the answer comes, and what is stored must be what the server agreed to.
    const Ref<PlayerAvatar> sent = avatar->Copy();
    // The callback may run after this component is gone, so it holds a handle and tests it before
    // changing the scene. Storing comes first and needs no instance, so the record is kept even
    // then.
    PlayerAvatarValidationWrapper::SetPlayerAvatar(*sent,
                                                   [overview = Handle<AvatarEditorOverview>(this), sent](const auto&) {
                                                       StoreSentAvatar(sent);
                                                       if (overview) {
                                                           overview->ChangeScene();
                                                       }
                                                   });
}

void AvatarEditorOverview::StoreSentAvatar(const Ref<PlayerAvatar>& sent) {
    PlayerAvatarSaveData::Instance().playerAvatar = sent;
}

} // namespace Velmor
