/*
 * Puts the state that callers hand in onto the sprites, labels and materials of overlays above a
 * grid item. A bar changes no geometry: the two free helpers set shader properties on its
 * material, and the item popups use the same helpers. Icons come through ContentLoader, and the
 * overlay that loads one releases it in OnDestroy on the same renderer handle, so a new load needs
 * its release there too. Charges, amounts and progress stay as last set until the caller sets them
 * again.
 */
#include "client/merge/overlays/StatusOverlays.h"

#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/views/ShaderProperties.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/OverlayTexts.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/time/TimeSpan.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/state/board/items/InstantWorker.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void ShowSegments(SpriteRenderer& bar, float visible, float total) {
    bar.OwnMaterial().SetFloat(ShaderProperties::TotalSegments, total);
    bar.OwnMaterial().SetFloat(ShaderProperties::VisibleSegments, visible);
}

void ShowFill(SpriteRenderer& bar, float fill) {
    bar.OwnMaterial().SetFloat(ShaderProperties::FillAmount, fill);
}

void GridItemUI_ChargeBar::Describe(Type<GridItemUI_ChargeBar>& type) {
    type.Base<GridItemUI>()
        .Field("m_chargeSprite", &GridItemUI_ChargeBar::m_chargeSprite)
        .Field("m_chargeText", &GridItemUI_ChargeBar::m_chargeText);
}

// Bar and text come from the same two numbers, so they agree: 2 of 5 sets VisibleSegments to 2 and
// TotalSegments to 5, and the label reads "2/5".
void GridItemUI_ChargeBar::SetCharges(int currentCharges, int totalCharges) {
    ShowSegments(*m_chargeSprite, static_cast<float>(currentCharges), static_cast<float>(totalCharges));
    m_chargeText->SetText(Format("{0}/{1}", currentCharges, totalCharges));
}

void GridItemUI_CollectNotif::Describe(Type<GridItemUI_CollectNotif>& type) {
    type.Base<GridItemUI>()
        .Field("m_icon", &GridItemUI_CollectNotif::m_icon)
        .Field("m_collectBubble", &GridItemUI_CollectNotif::m_collectBubble)
        .Field("m_errorColor", &GridItemUI_CollectNotif::m_errorColor);
}

void GridItemUI_CollectNotif::Show() {
    GridItemUI::Show();
    // White takes off the tint that SetErrorBubble may have left. For the same reason an error
    // bubble has to be set after Show, not before it.
    m_collectBubble->SetColor({1, 1, 1, 1});
}

void GridItemUI_CollectNotif::SetSprite(const std::optional<AssetReference>& sprite) {
    if (sprite) {
        ContentLoader::SetSprite(*sprite, m_icon);
    }
}

void GridItemUI_CollectNotif::SetErrorBubble(const std::optional<AssetReference>& sprite) {
    // The tint goes on even when no sprite is given, and it lasts until the next Show.
    m_collectBubble->SetColor(m_errorColor);
    SetSprite(sprite);
}

// Pairs with the load in SetSprite. The bubble needs no release, since this class changes only its
// colour.
void GridItemUI_CollectNotif::OnDestroy() {
    ContentLoader::ReleaseSprite(m_icon);
}

void GridItemUI_BuildNotif::Describe(Type<GridItemUI_BuildNotif>& type) {
    type.Base<GridItemUI>()
        .Field("m_notBuiltMaterial", &GridItemUI_BuildNotif::m_notBuiltMaterial)
        .Field("m_normalGridItemMaterial", &GridItemUI_BuildNotif::m_normalGridItemMaterial);
}

void GridItemUI_BuildNotif::FadeSprite(SpriteRenderer& sprite) const {
    sprite.SetSharedMaterial(m_notBuiltMaterial);
}

// Puts on the one normal material; it does not remember what the sprite wore before FadeSprite.
void GridItemUI_BuildNotif::RemoveFade(SpriteRenderer& sprite) const {
    sprite.SetSharedMaterial(m_normalGridItemMaterial);
}

void GridItemUI_AmountBubble::Describe(Type<GridItemUI_AmountBubble>& type) {
    type.Base<GridItemUI>().Field("m_amountText", &GridItemUI_AmountBubble::m_amountText);
}

void GridItemUI_AmountBubble::SetAmount(int amount) {
    m_amountText->SetText(ToText(amount));
}

void GridItemUI_InstantWorkerProgress::Describe(Type<GridItemUI_InstantWorkerProgress>& type) {
    type.Base<GridItemUI>()
        .Field("m_progressBar", &GridItemUI_InstantWorkerProgress::m_progressBar)
        .Field("m_timeLeftText", &GridItemUI_InstantWorkerProgress::m_timeLeftText);
}

float GridItemUI_InstantWorkerProgress::ShareLeft(const InstantWorker& instantWorker) {
    // The data holds minutes and the worker seconds, hence the 60: with 150 seconds left of 10
    // minutes, 150 / 600 gives 0.25. The work time has to be above zero, as it divides.
    return instantWorker.workTimeLeftSeconds / (instantWorker.InstantWorkerData()->workTimeMinutes * 60);
}

std::string GridItemUI_InstantWorkerProgress::TimeLeftText(const InstantWorker& instantWorker) {
    // Made whole seconds before the span is built, so the text carries no fraction of a second.
    return OverlayTexts::Time(TimeSpan::FromSeconds(ToInt(instantWorker.workTimeLeftSeconds)));
}

void GridItemUI_InstantWorkerProgress::UpdateUI(const InstantWorker& instantWorker) {
    ShowFill(*m_progressBar, ShareLeft(instantWorker));
    m_timeLeftText->SetText(TimeLeftText(instantWorker));
}

void GridItemUI_Obstacle::Describe(Type<GridItemUI_Obstacle>& type) {
    type.Base<GridItemUI>().Field("m_obstacleSprite", &GridItemUI_Obstacle::m_obstacleSprite);
}

// Finds the picture in the design data by the item's component id, so the overlay needs its grid
// item before it starts.
AssetReference GridItemUI_Obstacle::SpriteReference() const {
    return GridItemScriptable::Instances[m_gridItemMB->m_gridItem->ComponentDataId()]
        ->GetObstacleAssetReferenceSprite();
}

void GridItemUI_Obstacle::OnStart() {
    // Without a valid reference the renderer keeps what it already has.
    if (const AssetReference sprite = SpriteReference(); sprite.IsValid()) {
        ContentLoader::SetSprite(sprite, m_obstacleSprite);
    }
}

void GridItemUI_Obstacle::OnDestroy() {
    ContentLoader::ReleaseSprite(m_obstacleSprite);
}

} // namespace Velmor
