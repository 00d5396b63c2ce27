/*
 * Builds two rows of random buttons for each customisation group at start, coloured ones on the
 * left and plain ones on the right, and hands them to the group. Some buttons are given a kind of
 * lock and an amount. Each button carries a callback with its own copy of that data. When the
 * callback runs, it shows a tooltip if the button is locked and then logs the side, index and
 * group.
 */
#include "client/characters/avatar/TestAvatarMenuController.h"

#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

constexpr float LockTooltipSeconds = 2;
constexpr float LockChance = 0.2f;

} // namespace

void TestAvatarMenuController::Describe(Type<TestAvatarMenuController>& type) {
    type.Base<Component>()
        .Field("m_gemSpriteReference", &TestAvatarMenuController::m_gemSpriteReference)
        .Field("m_prestigeSpriteReference", &TestAvatarMenuController::m_prestigeSpriteReference)
        .Field("m_levelSpriteReference", &TestAvatarMenuController::m_levelSpriteReference)
        .Field("m_customizationGroups", &TestAvatarMenuController::m_customizationGroups);
}

void TestAvatarMenuController::OnStart() {
    for (const Handle<AvatarCustomizationGroup>& group : m_customizationGroups) {
        const std::vector<AvatarGroupButtonInfo> left = RandomRow(true, group, true);
        const std::vector<AvatarGroupButtonInfo> right = RandomRow(false, group, false);
        // Setup receives pointers to two locals that end with this pass of the loop, so they must
        // not be used after that.
        group->Setup(&left, &right);
    }
}

// The colors flag decides whether buttons get a random colour, while left only chooses the wording
// of the log line.
std::vector<AvatarGroupButtonInfo> TestAvatarMenuController::RandomRow(bool colors,
                                                                       const Handle<AvatarCustomizationGroup>& group,
                                                                       bool left) {
    std::vector<AvatarGroupButtonInfo> row;
    const int count = EngineMath::Random(7, 17);
    for (int index = 0; index < count; ++index) {
        AvatarGroupButtonInfo info;
        info.m_index = index;
        if (colors) {
            const float red = EngineMath::Random(0.f, 1.f);
            const float green = EngineMath::Random(0.f, 1.f);
            const float blue = EngineMath::Random(0.f, 1.f);
            info.m_color = Color(red, green, blue, 1);
        }
        // None is one of the four kinds drawn after a successful roll, so fewer buttons are locked
        // than LockChance suggests: 0.2 times 3/4, or about 15 in 100. A button that draws None
        // still gets an amount, which the tooltip code never reads.
        if (EngineMath::RandomRoll(LockChance)) {
            constexpr std::array Locks{ButtonLockedType::None, ButtonLockedType::Level, ButtonLockedType::Gems,
                                       ButtonLockedType::Prestige};
            info.m_lockedType = Locks[static_cast<size_t>(EngineMath::Random(static_cast<int>(Locks.size())))];
            info.m_requiredAmount = EngineMath::Random(3, 50);
        }
        // The lambda copies info before m_callback is assigned, so the copy holds the index,
        // colour and lock set above but no callback. A field set after this line would be missing
        // from it. The controller is held by handle and checked, because a button may outlive it.
        info.m_callback = [controller = Handle<TestAvatarMenuController>(this), group, info, left] {
            if (!controller) {
                return;
            }
            controller->ConditionalShowLockTooltip(info);
            Log::Info(Format(
                left ? "Clicked left button index: {0}, group: {1}." : "Clicked right button index: {0}, group: {1}.",
                info.m_index, group ? group->Owner()->Name() : std::string()));
        };
        row.push_back(std::move(info));
    }
    return row;
}

SpriteReference TestAvatarMenuController::GetSpriteReferenceFromLockType(ButtonLockedType lockedType) const {
    switch (lockedType) {
        case ButtonLockedType::Level: return m_levelSpriteReference;
        case ButtonLockedType::Gems: return m_gemSpriteReference;
        case ButtonLockedType::Prestige: return m_prestigeSpriteReference;
        default: return {};
    }
}

// The kind of lock decides what the amount means: a colour button locked by Gems with an amount of
// 12 gives "Pay 12 gems to unlock this color".
std::string TestAvatarMenuController::GetDummyString(const AvatarGroupButtonInfo& info) {
    const char* what = info.IsColorButton() ? "color" : "pattern";
    switch (info.m_lockedType) {
        case ButtonLockedType::Level: return Format("Reach level {0} to unlock this {1}", info.m_requiredAmount, what);
        case ButtonLockedType::Gems: return Format("Pay {0} gems to unlock this {1}", info.m_requiredAmount, what);
        case ButtonLockedType::Prestige:
            return Format("Reach Prestige level {0} to unlock this {1}", info.m_requiredAmount, what);
        default: return "";
    }
}

void TestAvatarMenuController::ConditionalShowLockTooltip(const AvatarGroupButtonInfo& info) const {
    // Ends here for an unlocked button, for which the two helpers below would return an empty
    // sprite and an empty text.
    if (info.m_lockedType == ButtonLockedType::None) {
        return;
    }
    TooltipManager::ImageMessage(GetSpriteReferenceFromLockType(info.m_lockedType), GetDummyString(info),
                                 LockTooltipSeconds, true);
}

} // namespace Velmor
