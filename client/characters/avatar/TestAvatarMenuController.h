#pragma once

#include <string>
#include <vector>

#include "client/characters/avatar/AvatarCustomizationGroup.h"
#include "client/designdata/BaseDataScriptable.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// Fills every group of the customisation window with random buttons, some of them locked, to try the screen with.
class TestAvatarMenuController final : public Component {
public:
    static void Describe(Type<TestAvatarMenuController>& type);

    /// None for `None`.
    SpriteReference GetSpriteReferenceFromLockType(ButtonLockedType lockedType) const;
    /// What the lock tooltip says of a button.
    static std::string GetDummyString(const AvatarGroupButtonInfo& info);

private:
    void OnStart() override;
    std::vector<AvatarGroupButtonInfo> RandomRow(bool colors, const Handle<AvatarCustomizationGroup>& group, bool left);
    void ConditionalShowLockTooltip(const AvatarGroupButtonInfo& info) const;

    SpriteReference m_gemSpriteReference;
    SpriteReference m_prestigeSpriteReference;
    SpriteReference m_levelSpriteReference;
    std::vector<Handle<AvatarCustomizationGroup>> m_customizationGroups;
};

} // namespace Velmor
