/*
 * Draws what a foundation or mansion shows on the board: its houses and free places, its level
 * stars and its info button. The figures come from the game item behind m_gridItemMB, so an
 * overlay needs its view before it can draw them. SetHouses relies on that, while UpdateStars
 * leaves everything as it is when there is no view or the item is no mansion.
 */
#include "client/merge/overlays/BuildingOverlays.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "client/merge/windows/MansionInfoPopup.h"
#include "client/ui/pointer/WorldButton.h"
#include "core/Lists.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/Mansion.h"
#include "platform/assets/Authoring.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void GridItemUI_Foundation::Describe(Type<GridItemUI_Foundation>& type) {
    type.Base<GridItemUI>()
        .Field("m_houseRenderers", &GridItemUI_Foundation::m_houseRenderers)
        .Field("m_slotRenderers", &GridItemUI_Foundation::m_slotRenderers)
        .Field("m_normalColor", &GridItemUI_Foundation::m_normalColor)
        .Field("m_fadedColor", &GridItemUI_Foundation::m_fadedColor)
        .Field("m_infoButton", &GridItemUI_Foundation::m_infoButton);
}

void GridItemUI_Foundation::SetHouses(int step, const AssetReference& sprite) {
    // At least one house is shown, and no more than there are renderers. With three renderers,
    // step 0 gives 1, step 2 gives 2 and step 5 gives 3.
    const int shown = std::min(std::max(step, 1), CountOf(m_houseRenderers));
    // Without a valid sprite the houses are left alone, but the places below are still updated.
    for (int i = 0; i < shown && sprite.IsValid(); ++i) {
        ContentLoader::SetSprite(sprite, m_houseRenderers[i]);
        m_houseRenderers[i]->SetColor(step == 0 ? m_fadedColor : m_normalColor);
    }
    const int needed = Cast<Foundation>(m_gridItemMB->m_gridItem)->FoundationData()->amountOfItemsNeeded;
    for (int i = 0; i < CountOf(m_slotRenderers); ++i) {
        // A place is drawn where no house stands and one is still needed. With 4 needed and 2
        // shown, places 2 and 3 are on; at step 0 the faded house covers place 0.
        m_slotRenderers[i]->SetEnabled(i >= shown && i < needed);
    }
}

std::vector<Handle<SpriteRenderer>> GridItemUI_Foundation::Renderers() const {
    std::vector<Handle<SpriteRenderer>> renderers = m_houseRenderers;
    Append(renderers, m_slotRenderers);
    return renderers;
}

void GridItemUI_Foundation::OnDestroy() {
    // The places are left out, as SetHouses loads sprites for the houses alone.
    for (const Handle<SpriteRenderer>& house : m_houseRenderers) {
        ContentLoader::ReleaseSprite(house);
    }
}

void GridItemUI_LevelStar::Describe(Type<GridItemUI_LevelStar>& type) {
    type.Base<GridItemUI>().Field("m_fillStar", &GridItemUI_LevelStar::m_fillStar);
}

void GridItemUI_LevelStar::SetFill(float fill) {
    ShowFill(*m_fillStar, fill);
}

void GridItemUI_MansionLevelIndicator::Describe(Type<GridItemUI_MansionLevelIndicator>& type) {
    type.Base<GridItemUI>()
        .Field("m_fillCurve", &GridItemUI_MansionLevelIndicator::m_fillCurve)
        .Field("m_starHolder", &GridItemUI_MansionLevelIndicator::m_starHolder)
        .Field("m_levelStars", &GridItemUI_MansionLevelIndicator::m_levelStars);
}

void GridItemUI_MansionLevelIndicator::UpdateStars() {
    constexpr int LoneStar = 2;
    const Ref<Mansion> mansion = m_gridItemMB ? As<Mansion>(m_gridItemMB->m_gridItem) : nullptr;
    if (!mansion) {
        return;
    }
    m_starHolder->SetActive(mansion->Built());
    const bool hasLevels = !mansion->MansionData()->xpNeededToLevelups.empty();
    for (int i = 0; i < CountOf(m_levelStars); ++i) {
        GridItemUI_LevelStar& star = *m_levelStars[i];
        // A mansion without levels shows just the star at index 2 and leaves its fill untouched.
        star.Owner()->SetActive(hasLevels ? i < mansion->MaxLevels() : i == LoneStar);
        // With 3 levels, currentLevel 1 and 5 of 10 points, star 0 is full, star 1 gets the
        // curve's value at 0.5 and star 2 is empty. At the highest level no star is partly filled,
        // so the points for a further level are not asked for.
        if (hasLevels && i == mansion->currentLevel && i < mansion->MaxLevels()) {
            star.SetFill(
                m_fillCurve.Evaluate(static_cast<float>(mansion->currentPoints) / mansion->XpNeededToLevelup()));
        } else if (hasLevels) {
            star.SetFill(i < mansion->currentLevel ? 1 : 0);
        }
    }
}

void GridItemUI_MansionInfoButton::Describe(Type<GridItemUI_MansionInfoButton>& type) {
    type.Base<GridItemUI>().Field("m_worldButton", &GridItemUI_MansionInfoButton::m_worldButton);
}

void GridItemUI_MansionInfoButton::OnWake() {
    m_worldButton->MouseUpEvent.Add(this, &GridItemUI_MansionInfoButton::OpenMansionInfoWindow);
}

void GridItemUI_MansionInfoButton::OpenMansionInfoWindow() {
    // The view is read at the click, so OnWake can subscribe before SetItem has been called.
    MansionInfoPopup::ShowFor(m_gridItemMB);
}

} // namespace Velmor
