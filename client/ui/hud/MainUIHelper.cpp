/*
 * Keeps one handle to the HUD so that other code can reach its counters and buttons without
 * holding a reference. Waking stores that handle first; with a loaded save it then fills in the
 * names and starts to follow their changes. Counters are found by the name of the resource, and
 * both the landing place of rewards and the bounce go through that one lookup. Requests for item
 * info are not answered here but raised as events on the current instance. The window and shop
 * operations are bound by name in Describe and share two local helpers.
 */
#include "client/ui/hud/MainUIHelper.h"

#include "client/frame/save/SaveManager.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "client/ui/windows/PremiumShop.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/spawn/DynamicHouseData.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Written only by OnWake, so the HUD that woke last is the one that Instance returns.
PerRun<Handle<MainUIHelper>> s_instance;

/// A piece that stands for whatever the story needs next becomes that.
Ptr<const GridItemData> PresentFormOf(Ptr<const GridItemData> item) {
    // A character piece needs only the mission state, while a house also looks at what lies on the
    // grid. Both dereference the mission container, so it has to exist before such an item is
    // shown.
    if (const auto piece = As<DynamicTrustCharacterComponentData>(item)) {
        return piece->GetCurrentTrustCharacterSpawned(*MissionSaveData::Instance().MissionContainer);
    }
    if (const auto house = As<DynamicHouseData>(item)) {
        return house->GetCurrentHouseComponentSpawned(*MissionSaveData::Instance().MissionContainer,
                                                      GridSaveData::Instance().gridTileItems);
    }
    return item;
}

void ShowWindow(std::string key) {
    WindowManager::Show<Window>({}, {.windowKey = std::move(key)});
}

void ShowPremiumShopFromHud(const char* origin, PremiumTab tab) {
    // The origin tells the two HUD buttons apart in the event; the tab itself is not logged.
    AnalyticsManager::Instance()->LogEvent("open_menu",
                                           {{"menu_opened", "premium_shop"}, {"open_menu_metadata", origin}});
    ShowPremiumShop(tab);
}

} // namespace

void MainUIHelper::Describe(Type<MainUIHelper>& type) {
    // The two labels are optional and tested before use. m_counters, m_gemDisplay and
    // m_bounceTween are dereferenced without a test, so a HUD has to have them assigned.
    type.Base<Component>()
        .OptionalField("m_playerNameText", &MainUIHelper::m_playerNameText)
        .OptionalField("m_allianceNameText", &MainUIHelper::m_allianceNameText)
        .Field("m_bounceTween", &MainUIHelper::m_bounceTween)
        .Field("m_counters", &MainUIHelper::m_counters)
        .Field("m_goldDisplay", &MainUIHelper::m_goldDisplay)
        .Field("m_gemDisplay", &MainUIHelper::m_gemDisplay)
        .OptionalField("m_bluePrintDisplay", &MainUIHelper::m_bluePrintDisplay)
        .OptionalField("m_expansionOrbDisplay", &MainUIHelper::m_expansionOrbDisplay)
        .OptionalField("m_platinaDisplay", &MainUIHelper::m_platinaDisplay)
        .OptionalField("m_mergeEnergyDisplay", &MainUIHelper::m_mergeEnergyDisplay)
        .OptionalField("m_mergeWorkerDisplay", &MainUIHelper::m_mergeWorkerDisplay)
        .OptionalField("m_haggleEnergyDisplay", &MainUIHelper::m_haggleEnergyDisplay)
        .OptionalField("m_infoCollectionMenuButton", &MainUIHelper::m_infoCollectionMenuButton)
        .OptionalField("m_inventoryButton", &MainUIHelper::m_inventoryButton)
        .OptionalField("m_craftButton", &MainUIHelper::m_craftButton)
        .OptionalField("m_missionsButton", &MainUIHelper::m_missionsButton)
        .OptionalField("m_mergeMarketButton", &MainUIHelper::m_mergeMarketButton)
        .OptionalField("m_discoveryBookButton", &MainUIHelper::m_discoveryBookButton)
        .OptionalField("m_trustCharacterButton", &MainUIHelper::m_trustCharacterButton)
        .OptionalField("m_mergeMapTravelButton", &MainUIHelper::m_mergeMapTravelButton)
        .OptionalField("m_shopTravelButton", &MainUIHelper::m_shopTravelButton)
        .OptionalField("m_cityTravelButton", &MainUIHelper::m_cityTravelButton)
        .Operation("ShowProfileWindow", &MainUIHelper::ShowProfileWindow)
        .Operation("ShowInfoCollectionMenu", &MainUIHelper::ShowInfoCollectionMenu)
        .Operation("ShowExpansionOrbInfoPopup", &MainUIHelper::ShowExpansionOrbInfoPopup)
        .Operation("ShowGemShop", &MainUIHelper::ShowGemShop)
        .Operation("ShowGoldShop", &MainUIHelper::ShowGoldShop);
}

Handle<MainUIHelper> MainUIHelper::Instance() {
    return *s_instance;
}

void MainUIHelper::OnWake() {
    *s_instance = this;
    // The instance is already stored at this point, so without a loaded save the HUD can still be
    // found, but it shows no names and follows no changes.
    if (!SaveManager::Loaded()) {
        return;
    }
    ShowAllianceName(AllianceSaveData::Instance().alliance);
    if (PlayerSettings::Loaded()) {
        PlayerSettings::OnPlayerNameUpdate->Add(this, &MainUIHelper::ShowPlayerName);
        AllianceSaveData::OnAllianceUpdated.Add(this, &MainUIHelper::ShowAllianceName);
        // The handlers run on later changes; this call shows the name as it is now.
        ShowPlayerName();
        UpdateRelicNotif();
    }
}

void MainUIHelper::Update() {
    // Asked anew on each update, so no window has to tell the HUD when it opens or closes.
    m_counters->SetCatchesPointers(!WindowManager::IsShowing());
}

void MainUIHelper::ShowPlayerName() const {
    // Also the handler of the name event, which is why it reads the name from the settings instead
    // of taking it as an argument.
    if (m_playerNameText) {
        m_playerNameText->SetText(PlayerSettings::PlayerName());
    }
}

void MainUIHelper::ShowAllianceName(const Ref<Alliance>& alliance) const {
    // Without an alliance the label keeps the text it has.
    if (m_allianceNameText && alliance) {
        m_allianceNameText->SetText(alliance->Name);
    }
}

Handle<ResourceRecordDisplay> MainUIHelper::GetResourceRecordDisplay(Ptr<const Resource> resource) const {
    // Resource names and field names do not line up: "gold" passes over the first four entries and
    // gives m_platinaDisplay, while "silver" gives m_goldDisplay. Pointers to members let one
    // constant table serve whichever instance asks.
    static constexpr std::pair<std::string_view, Handle<ResourceRecordDisplay> MainUIHelper::*> Counters[] = {
        {"silver", &MainUIHelper::m_goldDisplay},         {"gem", &MainUIHelper::m_gemDisplay},
        {"blueprint", &MainUIHelper::m_bluePrintDisplay}, {"expansionorb", &MainUIHelper::m_expansionOrbDisplay},
        {"gold", &MainUIHelper::m_platinaDisplay},
    };
    for (const auto& [name, counter] : Counters) {
        if (resource->Name == name) {
            // A listed name can still give none, because three of these displays are optional.
            // Callers have to test the handle.
            return this->*counter;
        }
    }
    return nullptr;
}

Handle<Transform> MainUIHelper::GetResourceTransform(Ptr<const Resource> resource) const {
    if (const Handle<ResourceRecordDisplay> counter = GetResourceRecordDisplay(resource)) {
        return counter->Icon()->GetTransform();
    }
    // Reached when the counter is absent. A "gold" reward then lands on the inventory button,
    // which may be none itself, but a "blueprint" gets no target at all.
    return resource->Name == "blueprint" ? nullptr : m_inventoryButton;
}

void MainUIHelper::BounceResourceTween(Ptr<const Resource> resource) const {
    // A resource that falls back to the inventory button does not bounce here; that takes a direct
    // call to PlayBounceTween.
    if (const Handle<ResourceRecordDisplay> counter = GetResourceRecordDisplay(resource)) {
        PlayBounceTween(counter->GetTransform());
    }
}

void MainUIHelper::PlayBounceTween(Handle<Transform> transform) const {
    // Lets callers pass on a handle that may be none, such as an optional button or the result of
    // GetResourceTransform.
    if (transform) {
        m_bounceTween->Play(std::move(transform));
    }
}

void MainUIHelper::UpdateRelicNotif() const {
    const std::vector<Ptr<const RelicPackData>> packs = RelicPackData::instances.Values();
    // Only the first pack decides about the mark. The test for emptiness has to stay in front,
    // since front() on an empty vector is undefined, and it also keeps the pack state from being
    // read when there are no packs.
    m_gemDisplay->SetNotification(
        !packs.empty() &&
        RelicPacksLogic::IsAdAvailable(*TrustCharacterSaveData::Instance().RelicPackState, packs.front()));
}

void MainUIHelper::ShowGridItemInfo(Ptr<const GridItemData> gridItemData, bool canOpenChestMenu) {
    // A chest with canOpenChestMenu false takes the other branch and is shown like an ordinary
    // item. Both branches dereference Instance(), so a HUD must have woken before this is called.
    if (const Ptr<const ChestData> chest = As<ChestData>(gridItemData); chest && canOpenChestMenu) {
        Instance()->OnChestInfoWanted.Raise(chest);
    } else {
        Instance()->OnItemInfoWanted.Raise(PresentFormOf(gridItemData));
    }
}

void MainUIHelper::ShowProfileWindow() {
    ShowWindow("ProfileWindow");
}

void MainUIHelper::ShowInfoCollectionMenu() {
    ShowWindow("InfoCollectionMenu");
}

void MainUIHelper::ShowExpansionOrbInfoPopup() {
    ShowWindow("ExpansionOrbInfoPopup");
}

void MainUIHelper::ShowGemShop() {
    ShowPremiumShopFromHud("gem_button", PremiumTab::Gem);
}

void MainUIHelper::ShowGoldShop() {
    ShowPremiumShopFromHud("gold_button", PremiumTab::Gold);
}

} // namespace Velmor
