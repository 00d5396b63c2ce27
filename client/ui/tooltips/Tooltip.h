#pragma once

#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Image;
class Label;
class UIScaleTween;
class UiRect;

/// A box that grows in with one message, stays for a while and shrinks out. A new message replaces the old one. With a
/// time of 0 or less it stays until it is replaced or hidden.
class Tooltip : public Component {
public:
    static void Describe(Type<Tooltip>& type);

    void ShowMessage(std::string_view message, float time, bool showBackground);
    /// Shows a copy of the original in place of a text.
    Handle<SceneObject> ShowObject(Ptr<SceneObject> original, float time, bool showBackground);
    /// None brings back the authored colour.
    void SetTextColor(std::optional<Color> color);

    void Show();
    /// Does nothing unless the box was last shrinking.
    void Hide();
    void HideImmediate();
    bool IsShowing() const { return m_isShowing; }
    /// The last text that was shown.
    const std::string& Message() const;

protected:
    Handle<UiRect> m_tooltip;

private:
    void ShowInternal(float time, bool showBackground);
    Routine CountDown();

    /// Active while the box shows. It lies below this component's object.
    Handle<SceneObject> m_parent;
    Handle<Image> m_bgImage;
    Handle<UIScaleTween> m_scaleTweener;
    Handle<Label> m_text;
    Handle<Transform> m_templateHolder;

    float m_timer = 0;
    RoutineHandle m_countdown;
    std::optional<Color> m_orgTextColor;
    Handle<SceneObject> m_instantiatedTemplate;
    bool m_isShowing = false;
};

/// A tooltip with a picture.
class ImageTooltip final : public Tooltip {
public:
    static void Describe(Type<ImageTooltip>& type);

    void ShowMessage(const AssetReference& sprite, std::string_view message, float time, bool showBackground);

private:
    Handle<Image> m_hintImage;
};

/// Marks what a tooltip shows as taking the size of its content.
class TooltipDynamicSize final : public Component {
public:
    static void Describe(Type<TooltipDynamicSize>& type);
};

} // namespace Velmor
