/*
 * Fills a window with the icons of what a chest may yield and, for a chest that stands on the
 * board, lets the player open it. ShowFor hands the data to Setup, which clones one reward element
 * per spawn entry; each element sets its own icon and releases it when destroyed. OnHide destroys
 * the elements, and Setup calls it too, so a window that is reused starts with an empty list.
 */
#include "client/merge/windows/ChestPopup.h"

#include "client/designdata/board/ProducerScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/merge/grid/Board.h"
#include "client/merge/items/ChestMB.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ChestPopupRewardUIElement::Describe(Type<ChestPopupRewardUIElement>& type) {
    type.Base<Component>()
        .Field("m_image", &ChestPopupRewardUIElement::m_image)
        .Operation("OnInfoButtonClicked", &ChestPopupRewardUIElement::OnInfoButtonClicked);
}

// The data is kept for the info button and must not be null, as its icon is looked up at once.
void ChestPopupRewardUIElement::SetItem(Ptr<const GridItemData> gridItemData) {
    m_gridItemData = gridItemData;
    ContentLoader::SetSprite(Board::IconOf(*gridItemData), m_image);
}

void ChestPopupRewardUIElement::OnInfoButtonClicked() {
    MainUIHelper::ShowGridItemInfo(m_gridItemData, false);
}

void ChestPopupRewardUIElement::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

void ChestPopup::Describe(Type<ChestPopup>& type) {
    type.Base<Window>()
        .Field("m_openButton", &ChestPopup::m_openButton)
        .Field("m_subHeader", &ChestPopup::m_subHeader)
        .Field("m_chestImage", &ChestPopup::m_chestImage)
        .Field("m_finalChestEffect", &ChestPopup::m_finalChestEffect)
        .Field("m_rewardPrefab", &ChestPopup::m_rewardPrefab)
        .Field("m_rewardParent", &ChestPopup::m_rewardParent)
        .Operation("OpenButton", &ChestPopup::OpenButton);
}

void ChestPopup::ShowFor(Handle<ChestMB> gridItemMB, Ptr<const ChestData> chestData) {
    WindowManager::Show<ChestPopup>([=](ChestPopup& window) { window.Setup(gridItemMB, chestData); });
}

void ChestPopup::Setup(Handle<ChestMB> gridItemMB, Ptr<const ChestData> chestData) {
    OnHide();
    m_gridItemMB = std::move(gridItemMB);
    m_openButton->Owner()->SetActive(m_gridItemMB != nullptr);
    m_headline->SetText(LocalizationExtensions::GetLocalizedName(*chestData));
    ContentLoader::SetSprite(Board::IconOf(*chestData), m_chestImage);
    m_finalChestEffect->SetActive(!chestData->mergable);
    for (const SpawnGroup& group : chestData->spawnList->GetActiveSpawnGroups(Board::Missions(), 1)) {
        // An item listed in two groups gets two elements, since duplicates are not merged here.
        for (const SpawnItemChance& entry : group.spawnList) {
            m_rewardsElements.push_back(Clone(m_rewardPrefab, m_rewardParent));
            m_rewardsElements.back()->SetItem(entry.gridItemData);
        }
    }
}

void ChestPopup::SetupSample() {
    Setup(nullptr, ChestScriptable::First()->m_baseData);
    // Setup hides the button for a null chest, so it is switched on again afterwards. A click on
    // it does nothing, since OpenButton checks the handle.
    m_openButton->Owner()->SetActive(true);
}

void ChestPopup::OpenButton() {
    // GuideHelper may refuse, and then the window stays open. The local copy of the handle serves
    // the call after Hide, whatever hiding does to the member.
    if (const Handle<ChestMB> chest = m_gridItemMB; chest && GuideHelper::TryToOpenChest(*chest)) {
        Hide();
        chest->OpenChest();
    }
}

void ChestPopup::OnHide() {
    // The list is emptied before its elements are destroyed, so a second call, as from Setup after
    // a hide, finds nothing left to destroy.
    for (const Handle<ChestPopupRewardUIElement>& element : std::exchange(m_rewardsElements, {})) {
        element->Owner()->Destroy();
    }
}

void ChestPopup::OnDestroy() {
    ContentLoader::ReleaseSprite(m_chestImage);
}

} // namespace Velmor
