#pragma once

#include <vector>

#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class GridItemData;
class GridItemMB;
class Image;
class Label;

/// An item and the next item of its chain.
class TipWindowMergeObject final : public Component {
public:
    static void Describe(Type<TipWindowMergeObject>& type);

    /// The next rank's images are hidden when the chain ends with this item.
    void SetupWithGridItem(const GridItemData& gridItemData);

    std::vector<Handle<Image>> m_currentGridItemImages;
    std::vector<Handle<Image>> m_mergedItemImage;

private:
    void OnDestroy() override;
};

/// Warns that an item is better merged than used up, or that five make more than three.
class GuidingTipWindow final : public Window {
public:
    static void Describe(Type<GuidingTipWindow>& type);

    void SetTip(const GuidingTip& guidingTip, Handle<GridItemMB> affectedGridItemMB,
                Ptr<const GridItemData> mergedItem);
    void DontRemindMeAgainButtonClicked();

    Handle<TipWindowMergeObject> m_mergeTipObject;
    Handle<Label> m_greaterRewardsText;
    Handle<Label> m_fiveMergeText;

private:
    void OnHide() override;
    void SetupSample() override;

    GuidingTip m_guidingTip;
    Handle<GridItemMB> m_affectedGridItemMB;
    Ptr<const GridItemData> m_mergedItem;
};

} // namespace Velmor
