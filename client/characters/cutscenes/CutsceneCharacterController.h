#pragma once

#include "client/ui/orientation/OrientationManager.h"
#include "platform/render/Texture.h"

namespace Velmor {

class Camera;
class CharacterModelController;
class LocalMoveTween;
class OrientationSizeDeltaController;
class TextureImage;
class UIColorTween;

/// One of a cutscene's two speaker slots. It loads the model of the character it is given, films it with a camera of
/// its own into a picture on the dialogue panel, walks it in and out of view, and steps it forward while it speaks and
/// back, dimmed, while it listens.
class CutsceneCharacterController final : public Component {
public:
    static void Describe(Type<CutsceneCharacterController>& type);

    /// True when the character still has to come into view.
    bool SetCharacter(const std::string& character, const std::string& pose);
    /// Empties the slot, from whatever it was doing.
    void ResetController();
    Routine SetExistingCharacterVisibility(bool idle);
    /// Into view, or out of it.
    Routine Appear(bool appear);
    Routine Move(Handle<LocalMoveTween> moveTween, bool reverseMove, bool reverseColor, float colorFactor);
    void UpdateRenderTexture(ScreenOrientation orientation);
    void TriggerAnimation(std::string_view trigger) const;
    void CharacterLookAt(Vector3 lookPos) const;
    void MoveToOutPosition() const;
    void HideCharacter();

    const Handle<TextureImage>& RawImage() const { return m_rawImage; }
    const Handle<LocalMoveTween>& IdleTween() const { return m_idleTween; }
    const Handle<CharacterModelController>& Model() const { return m_characterModelController; }

    std::string CurrentCharacter;
    bool IsLoadingCharacter = false;
    bool Appeared = false;
    bool Idle = false;
    bool IsMoving = false;
    bool IsSettingVisiblity = false;

private:
    void OnWake() override;
    void OnDestroy() override;

    void ReleaseModel();
    void ModelControllerLoaded(Handle<SceneObject> created);
    void SetImageColor(bool shown) const;

    int m_renderTextureMaxRes = 1024;
    Handle<SceneObject> m_nameBox;
    Handle<TextureImage> m_rawImage;
    Handle<OrientationSizeDeltaController> m_sizeDeltaController;
    Handle<Camera> m_camera;
    Handle<LocalMoveTween> m_appearTween;
    Handle<LocalMoveTween> m_idleTween;
    bool m_useCharacterWalkAnimation = false;
    bool m_useRawImageColorTween = false;
    Handle<UIColorTween> m_rawImageTween;
    Vector3 m_rotation;
    Handle<CharacterModelController> m_characterModelController;
    TextureRef m_portraitRenderTexture;
    TextureRef m_landscapeRenderTexture;
    std::string m_spawnPose;
    /// Counts the loads, so that a model which arrives after the slot was emptied or given another is let go.
    int m_load = 0;
};

} // namespace Velmor
