/*
 * Builds the two button rows of the avatar window and decides when their scroll arrows show.
 * AvatarCustomizationGroup::Setup clones a button for each info, and each button draws its colour
 * or number and its lock, then calls the info's callback when tapped. The arrows depend on the
 * laid-out width of the rows, so that part waits in m_scrollsPending until the group is active,
 * and then one frame more.
 */
#include "client/characters/avatar/AvatarCustomizationGroup.h"

#include "client/frame/assets/ContentLoader.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {

void AvatarCustomizationGroupButton::Describe(Type<AvatarCustomizationGroupButton>& type) {
    type.Base<Component>()
        .Field("m_colorButtonSprite", &AvatarCustomizationGroupButton::m_colorButtonSprite)
        .Field("m_nonColorButtonSprite", &AvatarCustomizationGroupButton::m_nonColorButtonSprite)
        .Field("m_levelLockedSprite", &AvatarCustomizationGroupButton::m_levelLockedSprite)
        .Field("m_gemsLockedSprite", &AvatarCustomizationGroupButton::m_gemsLockedSprite)
        .Field("m_prestigeLockedSprite", &AvatarCustomizationGroupButton::m_prestigeLockedSprite)
        .Field("m_button", &AvatarCustomizationGroupButton::m_button)
        .Field("m_text", &AvatarCustomizationGroupButton::m_text)
        .Field("m_cornerImage", &AvatarCustomizationGroupButton::m_cornerImage)
        .Field("m_cornerText", &AvatarCustomizationGroupButton::m_cornerText);
}

void AvatarCustomizationGroupButton::Setup(const AvatarGroupButtonInfo& info) {
    // Kept as a copy, since Tapped needs the callback long after Setup has returned.
    m_info = info;
    // Clearing first leaves a single listener when a button is set up again; otherwise one tap
    // would run the callback twice.
    m_button->OnClick().Clear();
    m_button->OnClick().Add(this, &AvatarCustomizationGroupButton::Tapped);
    const Handle<Image> picture = m_button->Owner()->Require<Image>();
    if (m_info.IsColorButton()) {
        ContentLoader::SetSprite(m_colorButtonSprite, picture);
        picture->SetColor(*m_info.m_color);
        m_text->SetText("");
    } else {
        ContentLoader::SetSprite(m_nonColorButtonSprite, picture);
        picture->SetColor(Color::Black);
        // The index counts from 0 but players see numbers from 1, so index 0 shows "1".
        m_text->SetText(Format("{0}", m_info.m_index + 1));
    }
    const bool locked = m_info.m_lockedType != ButtonLockedType::None;
    m_cornerImage->Owner()->SetActive(locked);
    m_cornerText->Owner()->SetActive(locked);
    if (locked) {
        ContentLoader::SetSprite(GetSpriteFromLockedType(m_info.m_lockedType), m_cornerImage);
        m_cornerText->SetText(Format("{0}", m_info.m_requiredAmount));
    }
}

void AvatarCustomizationGroupButton::Tapped() {
    // Calling an empty std::function throws, so a button without a callback ignores the tap.
    if (m_info.m_callback) {
        m_info.m_callback();
    }
}

SpriteReference AvatarCustomizationGroupButton::GetSpriteFromLockedType(ButtonLockedType lockedType) const {
    switch (lockedType) {
        case ButtonLockedType::Level: return m_levelLockedSprite;
        case ButtonLockedType::Gems: return m_gemsLockedSprite;
        case ButtonLockedType::Prestige: return m_prestigeLockedSprite;
        default: return {};
    }
}

// The scroll views and arrows are optional, which is why SetupScroll tests both for null.
void AvatarCustomizationGroup::Describe(Type<AvatarCustomizationGroup>& type) {
    type.Base<Component>()
        .Field("m_scrollArrowVisibilityDistance", &AvatarCustomizationGroup::m_scrollArrowVisibilityDistance)
        .Field("m_leftHandContainer", &AvatarCustomizationGroup::m_leftHandContainer)
        .Field("m_rightHandContainer", &AvatarCustomizationGroup::m_rightHandContainer)
        .Field("m_buttonTemplate", &AvatarCustomizationGroup::m_buttonTemplate)
        .OptionalField("m_leftScroll", &AvatarCustomizationGroup::m_leftScroll)
        .OptionalField("m_leftScrollArrow", &AvatarCustomizationGroup::m_leftScrollArrow)
        .OptionalField("m_rightScroll", &AvatarCustomizationGroup::m_rightScroll)
        .OptionalField("m_rightScrollArrow", &AvatarCustomizationGroup::m_rightScrollArrow);
}

// A null list leaves its row as it is, while an empty one simply adds no buttons.
void AvatarCustomizationGroup::Setup(const std::vector<AvatarGroupButtonInfo>* left,
                                     const std::vector<AvatarGroupButtonInfo>* right) {
    if (left) {
        Fill(*left, m_leftHandContainer, m_leftHandContainerItems);
    }
    if (right) {
        Fill(*right, m_rightHandContainer, m_rightHandContainerItems);
    }
    // A group of a menu that is not open sets its rows up once it is shown.
    m_scrollsPending = true;
    // A routine for the rows starts now if the group is active; otherwise OnEnable starts it
    // later.
    if (Owner()->IsActiveInHierarchy()) {
        StartPendingScrollSetup();
    }
}

void AvatarCustomizationGroup::OnEnable() {
    StartPendingScrollSetup();
}

void AvatarCustomizationGroup::StartPendingScrollSetup() {
    // The exchange reads and clears the flag in one step, so each Setup leads to one routine at
    // most. Enabling the group again, or before any Setup, does nothing here.
    if (std::exchange(m_scrollsPending, false)) {
        StartRoutine(SetupScrolls(this));
    }
}

void AvatarCustomizationGroup::Fill(const std::vector<AvatarGroupButtonInfo>& infos, const Handle<Transform>& container,
                                    std::vector<Handle<AvatarCustomizationGroupButton>>& items) {
    for (const AvatarGroupButtonInfo& info : infos) {
        const Handle<AvatarCustomizationGroupButton> button = Clone(m_buttonTemplate, container);
        button->Setup(info);
        items.push_back(button);
    }
}

// A static function with a handle by value: the coroutine keeps its own copy of the handle across
// the wait.
Routine AvatarCustomizationGroup::SetupScrolls(Handle<AvatarCustomizationGroup> self) {
    // The rows have their sizes once the layout has run.
    co_await NextFrame();
    self->SetupScroll(self->m_leftScroll, self->m_leftScrollArrow);
    self->SetupScroll(self->m_rightScroll, self->m_rightScrollArrow);
}

// The position runs from 0 at the left end to 1 at the right. For a row of 500 in a view of 300
// the slack is 200, so position 0 gives 200, 0.25 gives 150 and 1 gives 0. A row of 200 has no
// slack and gives -100; a scroll view without content counts as width 0.
float AvatarCustomizationGroup::Overflow(const ScrollView& scroll) {
    const float content = scroll.Content() ? scroll.Content()->Size().x : 0;
    const float view = scroll.GetRect()->Size().x;
    const float slack = std::max(0.f, content - view);
    const float anchoredX = -scroll.NormalizedPosition().x * slack;
    return content - view + anchoredX;
}

void AvatarCustomizationGroup::SetupScroll(const Handle<ScrollView>& scroll, const Handle<SceneObject>& arrow) {
    if (!scroll) {
        return;
    }
    // With the default distance of 40, a row of 330 in a view of 300 hides only 30, so its arrow
    // goes and no listener is added.
    if (Overflow(*scroll) <= m_scrollArrowVisibilityDistance) {
        if (arrow) {
            arrow->SetActive(false);
        }
        return;
    }
    // The arrow is updated only when the row scrolls, and keeps its state until then. For a row of
    // 500 in a view of 300, position 0.75 leaves 50 and shows it, while 0.9 leaves 20 and hides
    // it. The handles are captured by value because the listener runs after this call has ended.
    scroll->OnScrolled.Add(this, [this, scroll, arrow](Vector2) {
        if (arrow) {
            arrow->SetActive(Overflow(*scroll) >= m_scrollArrowVisibilityDistance);
        }
    });
}

} // namespace Velmor
