#pragma once

#include "client/ui/hud/HudClearance.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Label;
class SpriteRenderer;
class Tween;

/// How far a marker goes from its place to be clear of the interface, as a share of the screen's smaller side.
constexpr float MarkerReach = 0.4f;

/// The sign on the next cloud: the player level that it needs, or else the neighbour and their trust level.
class CloudAreaUI final : public Component {
public:
    static void Describe(Type<CloudAreaUI>& type);

    static Handle<CloudAreaUI> CreateCloudAreaUI(const Handle<CloudAreaUI>& original, Vector3 position,
                                                 int levelRequirement, int trustLevelRequirement, int trustCharacterID);
    static Handle<CloudAreaUI> CreateCloudAreaUI(const Handle<CloudAreaUI>& original, Ptr<Transform> parent,
                                                 int levelRequirement, int trustLevelRequirement, int trustCharacterID);

    void UpdateCloudText(int level);
    void UpdateCloudIcon(int trustCharacterID);
    void UpdateCloudLock(const AssetReference& sprite);

    AssetReference m_unlockedSpriteRef;

private:
    void LateUpdate() override;
    void OnDestroy() override;

    Handle<Label> m_text;
    /// What the level is written on.
    Handle<SpriteRenderer> m_levelBadge;
    Handle<SpriteRenderer> m_lock;
    Handle<SpriteRenderer> m_icon;
    HudClearance::Keeper m_clearOfHud{MarkerReach};
};

/// The sign on an area that is for sale: how near the player is to its price, or that it is a bonus island.
class LockedAreaUI final : public Component {
public:
    static void Describe(Type<LockedAreaUI>& type);

    static Handle<LockedAreaUI> InstantiateLockedAreaBonusIslandUI(const Handle<LockedAreaUI>& original,
                                                                   Vector3 position);
    static Handle<LockedAreaUI> InstantiateLockedAreaUI(const Handle<LockedAreaUI>& original, Vector3 position,
                                                        float currentAmount, float costAmount);
    static Handle<LockedAreaUI> InstantiateLockedAreaUI(const Handle<LockedAreaUI>& original, Ptr<Transform> parent,
                                                        const std::string& text);

    void UpdateFillBar(float currentAmount, float costAmount);
    void UpdateFreeWorkersNeeded(int freeWorkerAmount);
    void UpdateVisibility(bool visible);

private:
    void LateUpdate() override;
    static Handle<LockedAreaUI> Place(const Handle<LockedAreaUI>& original, Vector3 position, bool isBonusIsland);

    Handle<SceneObject> m_bonusIslandIcon;
    Handle<SceneObject> m_freeWorkersIcon;
    Handle<Label> m_freeWorkersText;
    Handle<SceneObject> m_regularCost;
    Handle<Label> m_costText;
    Handle<SpriteRenderer> m_fillBar;
    /// Plays while the price can be paid.
    Handle<Tween> m_fillColorTween;
    HudClearance::Keeper m_clearOfHud{MarkerReach};
};

} // namespace Velmor
