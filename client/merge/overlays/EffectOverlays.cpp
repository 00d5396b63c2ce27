/*
 * Runs the particles, animations and pulsing outlines that draw attention to an item. The outlines
 * share one path: Attach hangs the line on the item's sprite and chooses what is to pulse, and
 * then Pulse starts the scale and colour tweens. The object highlight can be shown and hidden
 * repeatedly, while the worker animation plays once and then destroys its own object.
 */
#include "client/merge/overlays/EffectOverlays.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/ui/tweens/Tween.h"
#include "client/ui/tweens/WorldScaleTween.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void GridItemUI_BuildtHouse::Describe(Type<GridItemUI_BuildtHouse>& type) {
    type.Base<GridItemUI>().Field("m_glowParticle", &GridItemUI_BuildtHouse::m_glowParticle);
}

void GridItemUI_Chest::Describe(Type<GridItemUI_Chest>& type) {
    type.Base<GridItemUI>().Field("m_finalStageParticle", &GridItemUI_Chest::m_finalStageParticle);
}

void GridItemUI_CrystalPrompt::Describe(Type<GridItemUI_CrystalPrompt>& type) {
    type.Base<GridItemUI>();
}

void GridItemUI_Farm::Describe(Type<GridItemUI_Farm>& type) {
    type.Base<GridItemUI>()
        .Field("m_workerIndicator", &GridItemUI_Farm::m_workerIndicator)
        .Field("m_harvestParticle", &GridItemUI_Farm::m_harvestParticle)
        .Field("m_rechargingParticle", &GridItemUI_Farm::m_rechargingParticle)
        .Field("m_recycleParticle", &GridItemUI_Farm::m_recycleParticle);
}

// The two effects exclude each other, so one starts as the other stops. The recycle effect is not
// touched; StopParticles ends all three.
void GridItemUI_Farm::SetHarvestParticle(bool canHarvest) {
    (canHarvest ? m_harvestParticle : m_rechargingParticle)->Play();
    (canHarvest ? m_rechargingParticle : m_harvestParticle)->Stop();
}

void GridItemUI_Farm::StopParticles() {
    m_harvestParticle->Stop();
    m_rechargingParticle->Stop();
    m_recycleParticle->Stop();
}

void GridItemUI_InstantWorkerAnimator::Describe(Type<GridItemUI_InstantWorkerAnimator>& type) {
    type.Base<GridItemUI>()
        .Field("m_animator", &GridItemUI_InstantWorkerAnimator::m_animator)
        .Field("m_mouse", &GridItemUI_InstantWorkerAnimator::m_mouse)
        .OptionalField("m_splashParticle", &GridItemUI_InstantWorkerAnimator::m_splashParticle)
        .Operation("PlaySplashParticle", &GridItemUI_InstantWorkerAnimator::PlaySplashParticle)
        .Operation("AnimationEndCallback", &GridItemUI_InstantWorkerAnimator::AnimationEndCallback);
}

void GridItemUI_InstantWorkerAnimator::OnStart() {
    m_mouse->SetActive(true);
    m_animator->SetTrigger("Play");
}

void GridItemUI_InstantWorkerAnimator::PlaySplashParticle() {
    // This particle is registered as optional, so a worker may come without one.
    if (m_splashParticle) {
        m_splashParticle->Play();
    }
}

void GridItemUI_InstantWorkerAnimator::AnimationEndCallback() {
    constexpr float LingerSeconds = 0.5f;
    // The list is emptied before the actions run, so each runs once, and an action that adds
    // another does not disturb the loop.
    for (const std::function<void()>& action : std::exchange(m_onAnimationEndActions, {})) {
        action();
    }
    m_mouse->SetActive(false);
    // The mouse vanishes at once, but the object stays for half a second, which leaves a splash
    // time to play out.
    Owner()->Destroy(LingerSeconds);
}

void GridItemUI_Outline::Describe(Type<GridItemUI_Outline>& type) {
    type.Base<GridItemUI>()
        .Field("m_worldScaleTween", &GridItemUI_Outline::m_worldScaleTween)
        .Field("m_outlineColorTween", &GridItemUI_Outline::m_outlineColorTween)
        .Field("m_outline", &GridItemUI_Outline::m_outline);
}

void GridItemUI_Outline::OnDestroy() {
    ContentLoader::ReleaseSprite(m_outline);
}

void GridItemUI_Outline::Attach(const SpriteRenderer& itemSprite, const AssetReference& sprite,
                                const Handle<Transform>& pulsing) {
    Transform& outline = *m_outline->GetTransform();
    // The parent comes first, because the position and scale set below are relative to it.
    outline.SetParent(itemSprite.GetTransform());
    // The line is the rim of a solid silhouette, which the item has to cover.
    outline.SetLocalPosition({0, 0.015f, 0.005f});
    outline.SetLocalScale(Vector3(1));
    // This need not be the sprite's own transform: the highlight pulses the controller's object,
    // the tap prompt the sprite itself. As a child of the sprite, the line follows its scale.
    m_worldScaleTween->SetTargetTransform(pulsing);
    ContentLoader::SetSprite(sprite, m_outline, false);
}

void GridItemUI_Outline::Pulse() {
    m_worldScaleTween->Play();
    m_outlineColorTween->Play();
    m_outline->SetEnabled(true);
}

void GridItemUI_ObjectHighlight::Describe(Type<GridItemUI_ObjectHighlight>& type) {
    type.Base<GridItemUI_Outline>();
}

// The view must not be null, since its sprite and controller are read at once.
void GridItemUI_ObjectHighlight::SetItem(Handle<GridItemMB> gridItemMB) {
    GridItemUI::SetItem(gridItemMB);
    Attach(*gridItemMB->GetSpriteRenderer(), gridItemMB->SpriteReference(),
           gridItemMB->m_controller->m_transformObject);
}

void GridItemUI_ObjectHighlight::Show() {
    GridItemUI::Show();
    // Showing it again while it pulses does not start the pulse over.
    if (!m_worldScaleTween->IsPlaying()) {
        Pulse();
    }
}

void GridItemUI_ObjectHighlight::Hide() {
    if (m_worldScaleTween->IsPlaying()) {
        m_worldScaleTween->Stop();
        // Stopping leaves the scale wherever the pulse had got to. What is scaled belongs to the
        // item, which would stay enlarged after the highlight has gone.
        m_worldScaleTween->SetToMinVal();
        m_outlineColorTween->Stop();
        m_outline->SetEnabled(false);
    }
    GridItemUI::Hide();
}

void GridItemUI_TapPrompt::Describe(Type<GridItemUI_TapPrompt>& type) {
    type.Base<GridItemUI_Outline>()
        .Field("m_glimmerParticle", &GridItemUI_TapPrompt::m_glimmerParticle)
        .Field("m_clickParticle", &GridItemUI_TapPrompt::m_clickParticle);
}

// The outline has to be attached first, or the tween would start without its target.
void GridItemUI_TapPrompt::DoScaleTween(const SpriteRenderer& itemSprite, const AssetReference& sprite) {
    Attach(itemSprite, sprite, itemSprite.GetTransform());
    Pulse();
}

} // namespace Velmor
