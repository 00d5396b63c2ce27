#pragma once

#include <functional>
#include <vector>

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/GridItemUI.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Animator;
class ParticleEmitter;
class SpriteRenderer;
class Tween;
class WorldScaleTween;

/// The sparkle of a house that has just been finished.
class GridItemUI_BuildtHouse final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_BuildtHouse>& type);

    Handle<ParticleEmitter> m_glowParticle;
};

/// The glitter of a chest that cannot be merged any further.
class GridItemUI_Chest final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_Chest>& type);

    Handle<ParticleEmitter> m_finalStageParticle;
};

/// The shimmer of a magic crystal.
class GridItemUI_CrystalPrompt final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_CrystalPrompt>& type);
};

/// Shows whether a farm is ripe, growing or ready to be cleared.
class GridItemUI_Farm final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_Farm>& type);

    void SetHarvestParticle(bool canHarvest);
    void StopParticles();

    Handle<SpriteRenderer> m_workerIndicator;
    Handle<ParticleEmitter> m_recycleParticle;

private:
    Handle<ParticleEmitter> m_harvestParticle;
    Handle<ParticleEmitter> m_rechargingParticle;
};

/// An instant worker at work on another item. It goes away by itself.
class GridItemUI_InstantWorkerAnimator final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_InstantWorkerAnimator>& type);

    void AddOnAnimationEndAction(std::function<void()> callback) {
        m_onAnimationEndActions.push_back(std::move(callback));
    }
    void PlaySplashParticle();
    void AnimationEndCallback();

private:
    void OnStart() override;

    Handle<Animator> m_animator;
    Handle<SceneObject> m_mouse;
    Handle<ParticleEmitter> m_splashParticle;
    std::vector<std::function<void()>> m_onAnimationEndActions;
};

/// A pulsing line round an item's picture. All outlines of a kind share one material, and so glow in step.
class GridItemUI_Outline : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_Outline>& type);

    Handle<WorldScaleTween> m_worldScaleTween;

protected:
    void OnDestroy() override;
    void Attach(const SpriteRenderer& itemSprite, const AssetReference& sprite, const Handle<Transform>& pulsing);
    void Pulse();

    Handle<Tween> m_outlineColorTween;
    Handle<SpriteRenderer> m_outline;
};

/// Marks an item on which the dragged one can be used.
class GridItemUI_ObjectHighlight final : public GridItemUI_Outline {
public:
    static void Describe(Type<GridItemUI_ObjectHighlight>& type);

    void SetItem(Handle<GridItemMB> gridItemMB) override;
    void Show() override;
    void Hide() override;
};

/// Invites a tap on an item that has nothing left to merge into. The view starts the particles.
class GridItemUI_TapPrompt final : public GridItemUI_Outline {
public:
    static void Describe(Type<GridItemUI_TapPrompt>& type);

    void DoScaleTween(const SpriteRenderer& itemSprite, const AssetReference& sprite);

    Handle<ParticleEmitter> m_glimmerParticle;
    Handle<ParticleEmitter> m_clickParticle;
};

} // namespace Velmor
