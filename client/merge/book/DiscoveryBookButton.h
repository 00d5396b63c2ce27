#pragma once

#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

class Button;
class Image;
class MissionDescriptionScriptable;

/// The book's button in the HUD. It is marked while a reward waits, and a picture of each new discovery flies to it.
class DiscoveryBookButton final : public Component {
public:
    static void Describe(Type<DiscoveryBookButton>& type);

    /// At that item's chain, if there is one.
    void ShowDiscoveryBook(Ptr<const GridItemData> startItem);
    void NotificationCheck();
    void ItemDiscovered(Ptr<const GridItemData> item);

private:
    void OnStart() override;
    void Update() override;

    void Click() { ShowDiscoveryBook(nullptr); }
    void FlyNewItems();

    Handle<Button> m_button;
    Handle<SceneObject> m_notif;
    /// Discoveries fly only once this is completed, or always if there is none.
    Ptr<const MissionDescriptionScriptable> m_flyingRewardDiscoveryMissionRequirement;

    GridItemDataList m_newlyDiscoveredItems;
    float m_showFlyingRewardTimer = 0.1f;
};

} // namespace Velmor
