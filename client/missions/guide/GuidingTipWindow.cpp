/*
 * Fills a tip window about merging with pictures of an item and of what it becomes. SetTip stores
 * the tip and chooses one of two texts, then hands the item's design to TipWindowMergeObject,
 * which looks up the next rank and sets the sprites. The stored tip is needed again later, when
 * the window hides or the player declines further reminders, because its identifier is what goes
 * into the guide save data.
 */
#include "client/missions/guide/GuidingTipWindow.h"

#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/merge/items/GridItemMB.h"
#include "engine/data/board/items/GridItemData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void TipWindowMergeObject::Describe(Type<TipWindowMergeObject>& type) {
    type.Base<Component>()
        .Field("m_currentGridItemImages", &TipWindowMergeObject::m_currentGridItemImages)
        .Field("m_mergedItemImage", &TipWindowMergeObject::m_mergedItemImage);
}

void TipWindowMergeObject::SetupWithGridItem(const GridItemData& gridItemData) {
    for (const Handle<Image>& image : m_currentGridItemImages) {
        ContentLoader::SetSprite(GridItemScriptable::Instances[gridItemData]->GetUIAssetReferenceSprite(), image);
    }
    // The next item has the same merge type and one rank more, so rank 2 looks for rank 3. The
    // lookup gives null at the end of the chain.
    const Ptr<const GridItemData> next = GridItemData::GetGridItemData(gridItemData.rank + 1, gridItemData.mergeType);
    for (const Handle<Image>& image : m_mergedItemImage) {
        // The end of a chain has nothing to become.
        image->Owner()->SetActive(static_cast<bool>(next));
        if (next) {
            ContentLoader::SetSprite(GridItemScriptable::Instances[*next]->GetUIAssetReferenceSprite(), image);
        }
    }
}

// Releases the sprite of each image in both lists, including result images that were hidden
// because there was no next rank.
void TipWindowMergeObject::OnDestroy() {
    for (const std::vector<Handle<Image>>* images : {&m_currentGridItemImages, &m_mergedItemImage}) {
        for (const Handle<Image>& image : *images) {
            ContentLoader::ReleaseSprite(image);
        }
    }
}

void GuidingTipWindow::Describe(Type<GuidingTipWindow>& type) {
    type.Base<Window>()
        .Field("m_mergeTipObject", &GuidingTipWindow::m_mergeTipObject)
        .Field("m_greaterRewardsText", &GuidingTipWindow::m_greaterRewardsText)
        .Field("m_fiveMergeText", &GuidingTipWindow::m_fiveMergeText)
        .Operation("DontRemindMeAgainButtonClicked", &GuidingTipWindow::DontRemindMeAgainButtonClicked);
}

void GuidingTipWindow::SetTip(const GuidingTip& guidingTip, Handle<GridItemMB> affectedGridItemMB,
                              Ptr<const GridItemData> mergedItem) {
    m_guidingTip = guidingTip;
    m_affectedGridItemMB = std::move(affectedGridItemMB);
    m_mergedItem = mergedItem;
    // Everything is hidden first, so a second call leaves nothing from the previous tip. With
    // neither an item nor a merged design, all three stay hidden.
    m_greaterRewardsText->Owner()->SetActive(false);
    m_fiveMergeText->Owner()->SetActive(false);
    m_mergeTipObject->Owner()->SetActive(false);
    // An affected item on the board takes precedence; mergedItem is used only without one.
    if (m_affectedGridItemMB) {
        m_greaterRewardsText->Owner()->SetActive(true);
        m_mergeTipObject->Owner()->SetActive(true);
        m_mergeTipObject->SetupWithGridItem(*m_affectedGridItemMB->m_gridItem->componentData);
    } else if (m_mergedItem) {
        m_fiveMergeText->Owner()->SetActive(true);
        m_mergeTipObject->Owner()->SetActive(true);
        m_mergeTipObject->SetupWithGridItem(*m_mergedItem);
    }
}

void GuidingTipWindow::DontRemindMeAgainButtonClicked() {
    // Uses the identifier that SetTip stored, so SetTip must have run before the button can mean
    // anything.
    ClientGuideSaveData::Instance().SetTipToNotShowAgain(m_guidingTip.m_identifier);
    Hide();
}

void GuidingTipWindow::OnHide() {
    // A tip without an identifier has no key to be recorded under, so nothing is saved for it.
    if (!m_guidingTip.m_identifier.empty()) {
        ClientGuideSaveData::Instance().TriggerTipAsShown(m_guidingTip.m_identifier);
    }
    Window::OnHide();
}

void GuidingTipWindow::SetupSample() {
    // Passing no affected item leads SetTip into its second branch, which shows the five-merge
    // text.
    SetTip({}, nullptr, GridItemData::instances["herb_m1"]);
}

} // namespace Velmor
