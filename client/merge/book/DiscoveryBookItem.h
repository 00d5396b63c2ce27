#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class GridCollectableData;
class GridItemData;
class Image;
class Label;

/// One item of a merge chain, as the book knows it: a shadow, a reward to claim, or its picture.
class DiscoveryBookItem final : public Component {
public:
    static void Describe(Type<DiscoveryBookItem>& type);

    void Setup(Ptr<const GridItemData> gridItem, bool hideClaimButton);
    /// Writes under it what it pays.
    void SetIconText(const GridCollectableData& collectable);
    void SetWorkerIcon(bool needWorker);
    /// True if it shows its claim button.
    bool UpdateItem();
    void ClaimButtonClicked();

    Handle<SceneObject> m_nextArrow;

private:
    void OnDestroy() override;

    Handle<Image> m_icon;
    /// The same picture as a shadow.
    Handle<Image> m_iconMask;
    Handle<Label> m_iconText;
    Handle<SceneObject> m_claimRewardButton;
    Handle<Label> m_stageCounter;
    Handle<SceneObject> m_workerIcon;
    Handle<Image> m_sendWorker;
    Handle<Image> m_harvestable;
    AssetReference m_claimDiscoverySound;

    bool m_hideClaimButton = false;
    Ptr<const GridItemData> m_gridItem;
};

} // namespace Velmor
