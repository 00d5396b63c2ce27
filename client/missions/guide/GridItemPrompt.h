#pragma once

#include <optional>
#include <vector>

#include "client/ui/prompts/OnMouseBehaviourPrompt.h"

namespace Velmor {

class GridItemMB;
class LocalMoveTween;
class UIScaleTween;
class WorldMoveTween;

/// The hand over a board item. For a merge it moves from the item to drag to its partner, again and again, and keeps
/// out of the way while the player holds the pointer down.
class GridItemPrompt final : public OnMouseBehaviourPrompt {
public:
    static void Describe(Type<GridItemPrompt>& type);

    bool HideThis() const override;

    bool IsMergePrompt() const { return m_isMergePrompt; }
    const std::optional<std::vector<Handle<GridItemMB>>>& ItemsInMerge() const { return m_itemsInMerge; }

protected:
    void LateUpdate() override;
    void OnSetElement() override;

private:
    void ResetMergeMover() const;

    Handle<LocalMoveTween> m_pointingPromptLocalMoveTween;
    Handle<UIScaleTween> m_pointingPromptScaleTween;
    Handle<WorldMoveTween> m_mergeTweener;
    Handle<GridItemMB> m_gridItemMB;
    bool m_isMergePrompt = false;
    std::optional<std::vector<Handle<GridItemMB>>> m_itemsInMerge;
    /// Seconds that a merge hint stays away after the pointer was let go.
    mutable float m_heldBackTimer = 0;
    bool m_wasShown = false;
};

} // namespace Velmor
