/*
 * Builds and updates the signs that stand on closed areas: one kind for clouds, one for areas that
 * can be bought. The static creators clone a template, fill in the clone and return its handle,
 * and the caller then uses that handle for later changes. Cloud signs get their pictures through
 * ContentLoader and give them back when they are destroyed. Both kinds pass their transform to a
 * HudClearance keeper in LateUpdate, so a position set from outside is only where the sign starts
 * from.
 */
#include "client/merge/areas/AreaMarkers.h"

#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/tweens/Tween.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Label.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void CloudAreaUI::Describe(Type<CloudAreaUI>& type) {
    type.Base<Component>()
        .Field("m_text", &CloudAreaUI::m_text)
        .Field("m_levelBadge", &CloudAreaUI::m_levelBadge)
        .Field("m_lock", &CloudAreaUI::m_lock)
        .Field("m_icon", &CloudAreaUI::m_icon)
        .Field("m_unlockedSpriteRef", &CloudAreaUI::m_unlockedSpriteRef);
}

// Clones without a parent through the other overload, then sets the position on the finished sign.
Handle<CloudAreaUI> CloudAreaUI::CreateCloudAreaUI(const Handle<CloudAreaUI>& original, Vector3 position,
                                                   int levelRequirement, int trustLevelRequirement,
                                                   int trustCharacterID) {
    const Handle<CloudAreaUI> marker =
        CreateCloudAreaUI(original, Ptr<Transform>(), levelRequirement, trustLevelRequirement, trustCharacterID);
    marker->GetTransform()->SetPosition(position);
    return marker;
}

Handle<CloudAreaUI> CloudAreaUI::CreateCloudAreaUI(const Handle<CloudAreaUI>& original, Ptr<Transform> parent,
                                                   int levelRequirement, int trustLevelRequirement,
                                                   int trustCharacterID) {
    const Handle<CloudAreaUI> marker = Clone(original, parent);
    // A player level takes precedence over trust. With levelRequirement 12 and trust level 3 the
    // sign reads 12 and has no portrait; with 0 and 3 it reads 3 and shows the character.
    // trustCharacterID is looked up only in this branch, so it doesn't matter when a player level
    // is given.
    if (levelRequirement <= 0) {
        marker->UpdateCloudText(trustLevelRequirement);
        marker->UpdateCloudIcon(trustCharacterID);
    } else {
        marker->UpdateCloudText(levelRequirement);
        marker->m_icon->Owner()->SetActive(false);
    }
    return marker;
}

void CloudAreaUI::UpdateCloudText(int level) {
    m_text->SetText(level > 0 ? std::to_string(level) : "");
    m_levelBadge->Owner()->SetActive(level > 0);
}

// The id must have an entry in Instances, as the result is used at once. Without a valid portrait
// the icon keeps the sprite and the active state that it had.
void CloudAreaUI::UpdateCloudIcon(int trustCharacterID) {
    const AssetReference& portrait = TrustCharacterDataScriptable::Instances[trustCharacterID]->m_portraitRef;
    if (portrait.IsValid()) {
        ContentLoader::SetSprite(portrait, m_icon);
        m_icon->Owner()->SetActive(true);
    }
}

void CloudAreaUI::UpdateCloudLock(const AssetReference& sprite) {
    if (sprite.IsValid()) {
        ContentLoader::SetSprite(sprite, m_lock, false);
    }
}

void CloudAreaUI::LateUpdate() {
    m_clearOfHud.Keep(*GetTransform(), FrameTime::Delta());
}

// Releases the two renderers that ContentLoader may have filled, whether or not it did: a sign
// with a player level never loads a portrait. Another renderer filled through ContentLoader would
// need its release here too.
void CloudAreaUI::OnDestroy() {
    ContentLoader::ReleaseSprite(m_icon);
    ContentLoader::ReleaseSprite(m_lock);
}

void LockedAreaUI::Describe(Type<LockedAreaUI>& type) {
    type.Base<Component>()
        .Field("m_bonusIslandIcon", &LockedAreaUI::m_bonusIslandIcon)
        .Field("m_freeWorkersIcon", &LockedAreaUI::m_freeWorkersIcon)
        .Field("m_freeWorkersText", &LockedAreaUI::m_freeWorkersText)
        .Field("m_regularCost", &LockedAreaUI::m_regularCost)
        .Field("m_costText", &LockedAreaUI::m_costText)
        .Field("m_fillBar", &LockedAreaUI::m_fillBar)
        .Field("m_fillColorTween", &LockedAreaUI::m_fillColorTween);
}

Handle<LockedAreaUI> LockedAreaUI::InstantiateLockedAreaBonusIslandUI(const Handle<LockedAreaUI>& original,
                                                                      Vector3 position) {
    return Place(original, position, true);
}

Handle<LockedAreaUI> LockedAreaUI::InstantiateLockedAreaUI(const Handle<LockedAreaUI>& original, Vector3 position,
                                                           float currentAmount, float costAmount) {
    const Handle<LockedAreaUI> marker = Place(original, position, false);
    marker->UpdateFillBar(currentAmount, costAmount);
    return marker;
}

// Doesn't go through Place, so the cost group and the bonus island icon stay as the template has
// them, and the fill bar isn't set.
Handle<LockedAreaUI> LockedAreaUI::InstantiateLockedAreaUI(const Handle<LockedAreaUI>& original, Ptr<Transform> parent,
                                                           const std::string& text) {
    const Handle<LockedAreaUI> marker = Clone(original, parent);
    marker->m_costText->SetText(text);
    return marker;
}

Handle<LockedAreaUI> LockedAreaUI::Place(const Handle<LockedAreaUI>& original, Vector3 position, bool isBonusIsland) {
    const Handle<LockedAreaUI> marker = Clone(original);
    marker->GetTransform()->SetPosition(position);
    // Exactly one of the two groups is on, whatever the template had switched on.
    marker->m_regularCost->SetActive(!isBonusIsland);
    marker->m_bonusIslandIcon->SetActive(isBonusIsland);
    return marker;
}

void LockedAreaUI::LateUpdate() {
    m_clearOfHud.Keep(*GetTransform(), FrameTime::Delta());
}

void LockedAreaUI::UpdateFillBar(float currentAmount, float costAmount) {
    // 30 of 120 gives 0.25. A cost of 0 counts as paid in full, which also avoids a division by
    // zero.
    const float share = costAmount > 0 ? currentAmount / costAmount : 1;
    m_costText->SetText(Format("{0}/{1}", currentAmount, costAmount));
    m_fillBar->OwnMaterial().SetFloat("_FillAmount", share);
    // Below the full price the tween is stopped before its value is reset, so that it doesn't run
    // on from there. At the full price it is started only if it isn't playing, so repeated updates
    // don't restart it.
    if (share < 1) {
        m_fillColorTween->Stop();
        m_fillColorTween->SetToMinVal();
    } else if (!m_fillColorTween->IsPlaying()) {
        m_fillColorTween->Play();
    }
}

void LockedAreaUI::UpdateFreeWorkersNeeded(int freeWorkerAmount) {
    m_freeWorkersIcon->SetActive(freeWorkerAmount > 0);
    m_freeWorkersText->SetText(std::to_string(freeWorkerAmount));
}

// Switches the whole object, so the handle can be used to show the sign again. CloudLockManager
// hides a sign this way while its area waits for a mission.
void LockedAreaUI::UpdateVisibility(bool visible) {
    Owner()->SetActive(visible);
}

} // namespace Velmor
