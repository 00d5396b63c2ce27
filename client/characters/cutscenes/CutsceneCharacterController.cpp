/*
 * Shows one cutscene character by loading its model under this object, letting the slot's camera
 * draw into a render texture and putting that texture in a UI image. SetCharacter starts the load,
 * and the routines that move the model wait on IsLoadingCharacter first. Each load has a number
 * taken from m_load, and a result whose number is out of date is released instead of used.
 * ResetController stops the routines and empties the slot for the next cutscene.
 */
#include "client/characters/cutscenes/CutsceneCharacterController.h"

#include <filesystem>

#include "client/characters/models/CharacterModelController.h"
#include "client/ui/orientation/OrientationSizeDeltaController.h"
#include "client/ui/tweens/LocalMoveTween.h"
#include "client/ui/tweens/UIColorTween.h"
#include "core/Format.h"
#include "core/Type.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/math/Rotations.h"
#include "platform/rig/TailMotion.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

constexpr const char* TemplateSuffix = ".xml";

/// A character's model is the template at "Characters/<name>_ModelController.xml", which the catalogue knows by its
/// file's name.
std::string ModelKey(const std::string& character) {
    // The stem drops the folder and the last extension, so the character "Fox" gives the key
    // "Fox_ModelController".
    const std::string address = "Characters/" + character + "_ModelController" + TemplateSuffix;
    return std::filesystem::path(address).stem().string();
}

} // namespace

void CutsceneCharacterController::Describe(Type<CutsceneCharacterController>& type) {
    using Slot = CutsceneCharacterController;
    type.Base<Component>()
        .Field("m_renderTextureMaxRes", &Slot::m_renderTextureMaxRes)
        .Field("m_nameBox", &Slot::m_nameBox)
        .Field("m_rawImage", &Slot::m_rawImage)
        .Field("m_sizeDeltaController", &Slot::m_sizeDeltaController)
        .Field("m_camera", &Slot::m_camera)
        .Field("m_appearTween", &Slot::m_appearTween)
        .Field("m_idleTween", &Slot::m_idleTween)
        .Field("m_useCharacterWalkAnimation", &Slot::m_useCharacterWalkAnimation)
        .Field("m_useRawImageColorTween", &Slot::m_useRawImageColorTween)
        .Field("m_rawImageTween", &Slot::m_rawImageTween)
        .Field("m_rotation", &Slot::m_rotation);
}

void CutsceneCharacterController::OnWake() {
    m_sizeDeltaController->OnUpdate.Add(this, &CutsceneCharacterController::UpdateRenderTexture);
}

void CutsceneCharacterController::OnDestroy() {
    ReleaseModel();
}

// Returns true when the slot was empty or its character had not appeared yet, as it stood before
// this call. A new name starts a load and keeps the pose until the model arrives; the same name
// only triggers the pose on a model already there.
bool CutsceneCharacterController::SetCharacter(const std::string& character, const std::string& pose) {
    // Has to come first, because UpdateRenderTexture returns at once while the object is inactive.
    Owner()->SetActive(true);
    const bool isNew = CurrentCharacter.empty() || !Appeared;
    if (m_useRawImageColorTween) {
        SetImageColor(!isNew);
    }
    if (character != CurrentCharacter) {
        UpdateRenderTexture(OrientationManager::Orientation());
        ReleaseModel();
        IsLoadingCharacter = true;
        CurrentCharacter = character;
        m_spawnPose = pose;
        // If A is load 1 and B is asked for before A arrives, B becomes load 2. A's callback then
        // compares its 1 with 2 and releases its model. ResetController raises the number for the
        // same reason.
        const int load = ++m_load;
        Assets::InstantiateAsync(ModelKey(character), GetTransform())
            .Then([self = Handle<CutsceneCharacterController>(this), load](const Task<Handle<SceneObject>>& created) {
                if (created.IsFaulted()) {
                    Log::Error(Format("CutsceneCharacterController | The model cannot be made: {0}",
                                      MessageOf(created.Error())));
                }
                // A failed load carries on as a null model, so ModelControllerLoaded still runs
                // and ends the loading state.
                const Handle<SceneObject> model = created.IsSucceeded() ? created.Result() : nullptr;
                if (!self || self->m_load != load) {
                    // The slot was emptied or given another character meanwhile.
                    Assets::ReleaseInstance(model);
                    return;
                }
                self->ModelControllerLoaded(model);
            });
    } else if (m_characterModelController && !pose.empty()) {
        TriggerAnimation(pose);
    }
    return isNew;
}

void CutsceneCharacterController::ModelControllerLoaded(Handle<SceneObject> created) {
    // Cleared before the early returns, since Appear, Move and SetExistingCharacterVisibility wait
    // on it and would not go on after a failed load.
    IsLoadingCharacter = false;
    if (!created) {
        return;
    }
    m_characterModelController = created->Find<CharacterModelController>();
    if (!m_characterModelController) {
        // Released directly, because ReleaseModel reaches an instance only through
        // m_characterModelController, which is null here.
        Assets::ReleaseInstance(created);
        return;
    }
    // It stands where it comes in from, turned as the slot wants it, before it looks anywhere.
    created->GetTransform()->SetLocalRotation(FromEulerAngles(m_rotation));
    MoveToOutPosition();
    const Handle<Animator>& animator = m_characterModelController->m_animator;
    if (m_useCharacterWalkAnimation) {
        if (animator) {
            animator->SetController(m_characterModelController->m_realAnimatorController);
        }
        CharacterLookAt(m_camera->GetTransform()->Position());
    } else {
        if (const Handle<TailMotion>& tail = m_characterModelController->m_tailAnimator) {
            tail->SetEnabled(false);
        }
        if (animator) {
            animator->SetController(m_characterModelController->m_cutsceneAnimatorController);
        }
    }
    m_rawImage->SetEnabled(true);
    if (!m_spawnPose.empty()) {
        // The exchange empties m_spawnPose, so the pose is triggered once. It comes after
        // SetController so that the trigger goes to the controller chosen above.
        TriggerAnimation(std::exchange(m_spawnPose, {}));
    }
}

// Keeps one texture for each orientation, made when first needed and reused until ResetController
// drops both. The size is therefore that of the image at the time of making.
void CutsceneCharacterController::UpdateRenderTexture(ScreenOrientation orientation) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    TextureRef& texture = IsLandscape(orientation) ? m_landscapeRenderTexture : m_portraitRenderTexture;
    if (!texture) {
        const Vector2 size = m_rawImage->GetRect()->Size();
        // An image that has no size yet gets a square picture.
        const float aspect = size.x > 0 && size.y > 0 ? size.x / size.y : 1;
        // m_renderTextureMaxRes is the width, and the height follows from the image's shape. With
        // 1024 and an image of 400 by 800 the aspect is 0.5 and the height 2048, so the height can
        // exceed it. The max keeps a very wide image from giving a height of 0.
        const int height = std::max(1, static_cast<int>(static_cast<float>(m_renderTextureMaxRes) / aspect));
        texture = Texture::RenderTarget({m_renderTextureMaxRes, height}, TargetDepth::Bits16);
    }
    m_camera->SetTargetTexture(texture);
    m_rawImage->SetTexture(texture);
}

void CutsceneCharacterController::TriggerAnimation(std::string_view trigger) const {
    if (m_characterModelController) {
        m_characterModelController->SetAnimatorTrigger(trigger);
    }
}

void CutsceneCharacterController::CharacterLookAt(Vector3 lookPos) const {
    if (m_characterModelController) {
        const Handle<Transform>& model = m_characterModelController->GetTransform();
        // The target is taken at the model's own height, so the model turns towards it without
        // tilting up or down.
        model->LookAt({lookPos.x, model->Position().y, lookPos.z});
    }
}

void CutsceneCharacterController::MoveToOutPosition() const {
    if (m_characterModelController) {
        // The low end of the appear tween is where an unflipped Appear starts, so the model does
        // not jump when it is played.
        m_characterModelController->GetTransform()->SetLocalPosition(m_appearTween->m_minVal);
    }
}

void CutsceneCharacterController::HideCharacter() {
    Owner()->SetActive(false);
    m_rawImage->SetEnabled(false);
}

// Waits for a running move or load, so that two moves do not pull at the model together. Appeared
// changes only once the move has ended; until then SetCharacter still reports an entering
// character as new.
Routine CutsceneCharacterController::Appear(bool appear) {
    co_await While([this] { return IsMoving || IsLoadingCharacter; });
    if (m_useRawImageColorTween) {
        // Sets the image to the colour its tween is about to start from: the low end before
        // appearing, the high end before leaving.
        SetImageColor(!appear);
    }
    co_await Move(m_appearTween, !appear, !appear, 1);
    Appeared = appear;
}

Routine CutsceneCharacterController::Move(Handle<LocalMoveTween> moveTween, bool reverseMove, bool reverseColor,
                                          float colorFactor) {
    // Raised before the wait for the load, so an Appear called meanwhile holds back until this
    // move is over.
    IsMoving = true;
    co_await While([this] { return IsLoadingCharacter; });
    if (!m_characterModelController) {
        // Needed on this path too, or the next Appear would wait on a move that never took place.
        IsMoving = false;
        co_return;
    }
    moveTween->m_flipMinMax = reverseMove;
    moveTween->Play(m_characterModelController->GetTransform());
    if (m_useCharacterWalkAnimation) {
        m_characterModelController->SetWalking(true);
    }
    if (m_useRawImageColorTween) {
        // The colour change takes its length from the move so that the two run side by side; only
        // the move is waited for below.
        m_rawImageTween->m_duration = moveTween->CurrentDuration();
        m_rawImageTween->m_flipMinMax = reverseColor;
        m_rawImageTween->Play(colorFactor);
    } else {
        m_rawImageTween->SetToMaxVal();
    }
    co_await While([moveTween] { return moveTween && moveTween->IsPlaying(); });
    // The model is checked again because it may have been released during the wait.
    if (m_useCharacterWalkAnimation && m_characterModelController) {
        m_characterModelController->SetWalking(false);
        CharacterLookAt(m_camera->GetTransform()->Position());
    }
    IsMoving = false;
}

// The name box is switched even for a character that has not appeared, but the rest is for those
// that have. The idle tween plays only when idle differs from the last setting, flipped and with a
// colour factor of 0.75 on the way into idle, and unflipped with 1 on the way back.
Routine CutsceneCharacterController::SetExistingCharacterVisibility(bool idle) {
    m_nameBox->SetActive(!idle);
    if (!Appeared) {
        co_return;
    }
    IsSettingVisiblity = true;
    co_await While([this] { return IsLoadingCharacter; });
    if (!m_characterModelController) {
        m_rawImage->SetEnabled(false);
        co_await NextFrame();
        IsSettingVisiblity = false;
        co_return;
    }
    if (idle != Idle) {
        Idle = idle;
        co_await Move(m_idleTween, idle, idle, idle ? 0.75f : 1);
    }
    IsSettingVisiblity = false;
}

void CutsceneCharacterController::ResetController() {
    // What was under way for the last cutscene must not hold up the next one.
    StopAllRoutines();
    m_appearTween->Stop();
    m_idleTween->Stop();
    m_rawImageTween->Stop();
    ++m_load;
    CurrentCharacter.clear();
    Appeared = false;
    Idle = false;
    // A stopped routine does not reach the lines that clear its flags, so they are cleared here.
    // Left true, IsMoving would keep the next Appear waiting.
    IsMoving = false;
    IsSettingVisiblity = false;
    IsLoadingCharacter = false;
    m_spawnPose.clear();
    ReleaseModel();
    // Dropping both textures makes the next UpdateRenderTexture create one at the image's size at
    // that time. The camera and the image let go of theirs just below.
    m_portraitRenderTexture.reset();
    m_landscapeRenderTexture.reset();
    m_camera->SetTargetTexture(nullptr);
    m_rawImage->SetTexture(nullptr);
    m_rawImageTween->SetToMinVal();
    HideCharacter();
}

void CutsceneCharacterController::ReleaseModel() {
    if (m_characterModelController) {
        Assets::ReleaseInstance(m_characterModelController->Owner());
        // Clearing the handle makes a second call do nothing, as when OnDestroy follows
        // ResetController.
        m_characterModelController = nullptr;
    }
}

void CutsceneCharacterController::SetImageColor(bool shown) const {
    if (shown) {
        m_rawImageTween->SetToMaxVal();
    } else {
        m_rawImageTween->SetToMinVal();
    }
}

} // namespace Velmor
