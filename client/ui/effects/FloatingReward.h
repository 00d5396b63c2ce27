#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class AnchoredMoveTween;
class Image;
class Label;
class UIColorTween;
class UiRect;

/// An icon with a short text that rises and fades where something was collected, and then destroys itself.
class FloatingReward final : public Component {
public:
    static void Describe(Type<FloatingReward>& type);

    void StartFloating(Vector2 position, const AssetReference& spriteRef, std::string_view text, float duration);

private:
    void OnDestroy() override;
    void Rise();

    /// Holds all that is seen.
    Handle<SceneObject> m_parent;
    Handle<UiRect> m_rectTransform;
    Handle<Image> m_image;
    Handle<Label> m_text;
    Handle<AnchoredMoveTween> m_moveTween;
    Vector2 m_moveDistance;
    Handle<UIColorTween> m_imageColorTween;
    Handle<UIColorTween> m_textColorTween;
};

} // namespace Velmor
