#pragma once

#include <vector>

#include "client/ui/windows/Window.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class ChestData;
class ChestMB;
class GridItemData;
class Image;

/// One thing that a chest may hold.
class ChestPopupRewardUIElement final : public Component {
public:
    static void Describe(Type<ChestPopupRewardUIElement>& type);

    void SetItem(Ptr<const GridItemData> gridItemData);
    void OnInfoButtonClicked();

private:
    void OnDestroy() override;

    Handle<Image> m_image;
    Ptr<const GridItemData> m_gridItemData;
};

/// Shows what a chest may hold, and opens one that stands on the board.
class ChestPopup final : public Window {
public:
    static void Describe(Type<ChestPopup>& type);

    static void ShowFor(Handle<ChestMB> gridItemMB, Ptr<const ChestData> chestData);

    /// Without a view there is no button.
    void Setup(Handle<ChestMB> gridItemMB, Ptr<const ChestData> chestData);
    void SetupSample() override;
    void OpenButton();

private:
    void OnHide() override;
    void OnDestroy() override;

    Handle<Button> m_openButton;
    Handle<Label> m_subHeader;
    Handle<Image> m_chestImage;
    Handle<SceneObject> m_finalChestEffect;
    Handle<ChestPopupRewardUIElement> m_rewardPrefab;
    Handle<Transform> m_rewardParent;

    std::vector<Handle<ChestPopupRewardUIElement>> m_rewardsElements;
    Handle<ChestMB> m_gridItemMB;
};

} // namespace Velmor
