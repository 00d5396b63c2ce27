#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/designdata/BaseDataScriptable.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Button;
class Image;
class Label;
class ScrollView;

/// What keeps a button of the customisation window locked.
enum class ButtonLockedType { None = 0, Level = 1, Gems = 2, Prestige = 4 };
BOOST_DESCRIBE_ENUM(ButtonLockedType, None, Level, Gems, Prestige)

struct AvatarGroupButtonInfo {
    bool IsColorButton() const { return m_color.has_value(); }

    std::function<void()> m_callback;
    /// Its place in its row.
    int m_index = 0;
    /// Set for a colour button.
    std::optional<Color> m_color;
    ButtonLockedType m_lockedType = ButtonLockedType::None;
    /// The level, price or prestige level that unlocks it.
    int m_requiredAmount = 0;
};

/// A colour or a numbered pattern, with the lock that keeps it in its corner.
class AvatarCustomizationGroupButton final : public Component {
public:
    static void Describe(Type<AvatarCustomizationGroupButton>& type);

    void Setup(const AvatarGroupButtonInfo& info);
    /// None for `None`.
    SpriteReference GetSpriteFromLockedType(ButtonLockedType lockedType) const;
    const AvatarGroupButtonInfo& Info() const { return m_info; }

private:
    void Tapped();

    SpriteReference m_colorButtonSprite;
    SpriteReference m_nonColorButtonSprite;
    SpriteReference m_levelLockedSprite;
    SpriteReference m_gemsLockedSprite;
    SpriteReference m_prestigeLockedSprite;
    Handle<Button> m_button;
    Handle<Label> m_text;
    Handle<Image> m_cornerImage;
    Handle<Label> m_cornerText;
    AvatarGroupButtonInfo m_info;
};

/// Two rows of buttons that scroll sideways, the left hand's and the right hand's. A row's arrow shows while there is
/// enough of it still out of sight to the right.
class AvatarCustomizationGroup final : public Component {
public:
    static void Describe(Type<AvatarCustomizationGroup>& type);

    /// Either list may be none.
    void Setup(const std::vector<AvatarGroupButtonInfo>* left, const std::vector<AvatarGroupButtonInfo>* right);
    /// The width of the row that lies beyond the view's right edge.
    static float Overflow(const ScrollView& scroll);

    const std::vector<Handle<AvatarCustomizationGroupButton>>& LeftItems() const { return m_leftHandContainerItems; }
    const std::vector<Handle<AvatarCustomizationGroupButton>>& RightItems() const { return m_rightHandContainerItems; }

private:
    void OnEnable() override;
    void StartPendingScrollSetup();
    static Routine SetupScrolls(Handle<AvatarCustomizationGroup> self);
    void SetupScroll(const Handle<ScrollView>& scroll, const Handle<SceneObject>& arrow);
    void Fill(const std::vector<AvatarGroupButtonInfo>& infos, const Handle<Transform>& container,
              std::vector<Handle<AvatarCustomizationGroupButton>>& items);

    float m_scrollArrowVisibilityDistance = 40;
    Handle<Transform> m_leftHandContainer;
    Handle<Transform> m_rightHandContainer;
    Handle<AvatarCustomizationGroupButton> m_buttonTemplate;
    Handle<ScrollView> m_leftScroll;
    Handle<SceneObject> m_leftScrollArrow;
    Handle<ScrollView> m_rightScroll;
    Handle<SceneObject> m_rightScrollArrow;
    std::vector<Handle<AvatarCustomizationGroupButton>> m_leftHandContainerItems;
    std::vector<Handle<AvatarCustomizationGroupButton>> m_rightHandContainerItems;
    bool m_scrollsPending = false;
};

} // namespace Velmor
