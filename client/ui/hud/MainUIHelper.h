#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Alliance;
class ChestData;
class GridItemData;
class Group;
class Label;
class Resource;
class ResourceRecordDisplay;
class UIScaleTween;

/// The display that stays over the board and the shop, and the place where everybody finds its counters and buttons.
class MainUIHelper final : public Component {
public:
    static void Describe(Type<MainUIHelper>& type);

    /// None in a scene without one.
    static Handle<MainUIHelper> Instance();
    /// A chest's contents or, for anything else, its page of the discovery book.
    static void ShowGridItemInfo(Ptr<const GridItemData> gridItemData, bool canOpenChestMenu = true);

    /// None for a resource without a counter.
    Handle<ResourceRecordDisplay> GetResourceRecordDisplay(Ptr<const Resource> resource) const;
    /// Where a flying reward of that resource lands. It may be none.
    Handle<Transform> GetResourceTransform(Ptr<const Resource> resource) const;
    void BounceResourceTween(Ptr<const Resource> resource) const;
    void PlayBounceTween(Handle<Transform> transform) const;
    void UpdateRelicNotif() const;

    void ShowProfileWindow();
    void ShowInfoCollectionMenu();
    void ShowExpansionOrbInfoPopup();
    void ShowGemShop();
    void ShowGoldShop();

    // The board answers ShowGridItemInfo, by opening its chest popup or its discovery book.
    Event<Ptr<const ChestData>> OnChestInfoWanted;
    Event<Ptr<const GridItemData>> OnItemInfoWanted;

    /// Counts "silver".
    Handle<ResourceRecordDisplay> m_goldDisplay;
    Handle<ResourceRecordDisplay> m_gemDisplay;
    Handle<ResourceRecordDisplay> m_bluePrintDisplay;
    Handle<ResourceRecordDisplay> m_expansionOrbDisplay;
    /// Counts "gold".
    Handle<ResourceRecordDisplay> m_platinaDisplay;

    // What the features put on it; each is none in a scene that lacks it. Their own components are on the same objects:
    // `m_mergeEnergyDisplay->Require<MergeEnergyDisplay>()`.
    Handle<Transform> m_mergeEnergyDisplay;
    Handle<Transform> m_mergeWorkerDisplay;
    Handle<Transform> m_haggleEnergyDisplay;
    Handle<Transform> m_infoCollectionMenuButton;
    Handle<Transform> m_inventoryButton;
    Handle<Transform> m_craftButton;
    Handle<Transform> m_missionsButton;
    Handle<Transform> m_mergeMarketButton;
    Handle<Transform> m_discoveryBookButton;
    Handle<Transform> m_trustCharacterButton;
    Handle<Transform> m_mergeMapTravelButton;
    Handle<Transform> m_shopTravelButton;
    Handle<Transform> m_cityTravelButton;

private:
    void OnWake() override;
    void Update() override;

    void ShowPlayerName() const;
    void ShowAllianceName(const Ref<Alliance>& alliance) const;

    Handle<Label> m_playerNameText;
    Handle<Label> m_allianceNameText;
    Handle<UIScaleTween> m_bounceTween;
    /// The counters stay readable above the windows, but take no taps there.
    Handle<Group> m_counters;
};

} // namespace Velmor
