/*
 * Explains the chain of a foundation with pictures and texts, in one layout before the mansion is
 * built and another after. ShowFor opens the window, Setup finds the foundation behind the item,
 * and Fill looks up the asset registered for it and spreads its sprites over the image lists. A
 * mansion and its foundation thus end in the same Fill and differ in which parent is switched on.
 * OnDestroy releases the sprites.
 */
#include "client/merge/windows/MansionInfoPopup.h"

#include "client/designdata/board/BuildingScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/merge/items/GridItemMB.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/board/items/Mansion.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void MansionInfoPopup::Describe(Type<MansionInfoPopup>& type) {
    type.Base<Window>()
        .Field("m_foundationInfoParent", &MansionInfoPopup::m_foundationInfoParent)
        .Field("m_mansionInfoParent", &MansionInfoPopup::m_mansionInfoParent)
        .Field("m_mansionImages", &MansionInfoPopup::m_mansionImages)
        .Field("m_scrapyardImages", &MansionInfoPopup::m_scrapyardImages)
        .Field("m_houseComponentImages", &MansionInfoPopup::m_houseComponentImages)
        .Field("m_houseImages", &MansionInfoPopup::m_houseImages)
        .Field("m_seedImages", &MansionInfoPopup::m_seedImages)
        .Field("m_maxSeedImages", &MansionInfoPopup::m_maxSeedImages)
        .Field("m_infoPrefix", &MansionInfoPopup::m_infoPrefix)
        .Field("m_infoTexts", &MansionInfoPopup::m_infoTexts);
}

// Callers have to ask this themselves; neither ShowFor nor Setup checks it.
bool MansionInfoPopup::Explains(const GridItem& item) {
    return item.MergeType() != "forestbarrows";
}

void MansionInfoPopup::ShowFor(Handle<GridItemMB> gridItemMB) {
    // The handle is tested inside the callback, so an item that has gone by the time the window is
    // set up closes it rather than being dereferenced.
    WindowManager::Show<MansionInfoPopup>(
        [gridItemMB](MansionInfoPopup& window) { gridItemMB ? window.Setup(gridItemMB) : window.Hide(); });
}

void MansionInfoPopup::Setup(Handle<GridItemMB> gridItemMB) {
    const Ref<Mansion> mansion = As<Mansion>(gridItemMB->m_gridItem);
    // A built mansion reaches its foundation through its own link; for any other item the
    // component data must itself be a foundation. If neither gives one, nothing is filled.
    const Ptr<const FoundationData> foundation =
        mansion ? mansion->ConnectedFoundationData() : As<FoundationData>(gridItemMB->m_gridItem->componentData);
    if (foundation) {
        Fill(*foundation, mansion != nullptr);
    }
}

void MansionInfoPopup::SetupSample() {
    Fill(*FoundationScriptable::First()->m_baseData, false);
}

void MansionInfoPopup::Fill(const FoundationData& foundation, bool isBuilt) {
    m_headline->SetText(LocalizationExtensions::GetLocalizedMergeType(foundation));
    // Without its asset the window names the chain and shows nothing more.
    const Ptr<const Ptr<const IGridItemScriptable>> registered =
        GridItemScriptable::Instances.TryGetValue(foundation.Id);
    // Both a missing entry and an entry of another type end as null here.
    const Ptr<const FoundationScriptable> found = registered ? As<FoundationScriptable>(*registered) : nullptr;
    if (!found) {
        return;
    }
    const FoundationScriptable& asset = *found;
    const auto show = [](const AssetReference& sprite, const Images& images) {
        for (const Handle<Image>& image : images) {
            ContentLoader::SetSprite(sprite, image);
        }
    };
    show(asset.m_mansionUISprite, m_mansionImages);
    show(asset.m_scrapyardUISprite, m_scrapyardImages);
    show(asset.m_componentUISprite, m_houseComponentImages);
    show(asset.m_houseUISprite, m_houseImages);
    show(asset.m_seedUISprite, m_seedImages);
    show(asset.m_maxSeedUISprite, m_maxSeedImages);
    // The index is appended to the prefix, so with the default prefix the first label reads
    // mansionInfo_0 from the MergeMap table and the second mansionInfo_1. A longer list needs as
    // many texts.
    for (int i = 0; i < CountOf(m_infoTexts); ++i) {
        m_infoTexts[i]->SetText(Localization::GetString("MergeMap", m_infoPrefix + ToText(i)));
    }
    m_foundationInfoParent->SetActive(!isBuilt);
    m_mansionInfoParent->SetActive(isBuilt);
}

void MansionInfoPopup::OnDestroy() {
    // Inactive images count too, since Fill leaves one of the two parents switched off, and images
    // under it were given their sprites all the same.
    for (const Handle<Image>& image : FindAllInChildren<Image>(Inactive::Include)) {
        ContentLoader::ReleaseSprite(image);
    }
}

} // namespace Velmor
