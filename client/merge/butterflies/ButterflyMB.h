#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/ButterfliesState.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class ParticleEmitter;
class Tween;

/// A butterfly on its way across the island. A quick tap catches it and drops what it carries; held, it can be dragged.
class ButterflyMB : public OnMouseBehaviour {
public:
    static void Describe(Type<ButterflyMB>& type);

    void SetButterfly(Ref<Velmor::Butterfly> butterfly, Vector2 expirePoint);
    /// Takes the save's newer copy of the butterfly that it shows, and flies on.
    void Rebind(Ref<Velmor::Butterfly> butterfly) { m_butterfly = std::move(butterfly); }
    const Ref<Velmor::Butterfly>& Butterfly() const { return m_butterfly; }
    /// Switched on, and not caught.
    bool IsInTheAir() const { return Owner()->IsActiveSelf() && !m_markedForDeactivation; }
    bool WaitingForServer() const { return m_waitingForServer; }
    /// A hidden butterfly waits where it is.
    void SetVisible(bool visible);

    Handle<ParticleEmitter> m_butteflyGlow;

protected:
    virtual void Click();
    /// The burst of a catch, after which it is switched off.
    Routine DeactivateAfterTime();

private:
    void Update() override;
    void OnDisable() override;
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;
    void MouseCanceled() override;
    /// A drag that starts on an item beneath the butterfly is the item's: from then on the press goes to it.
    void PassOnToItemBeneath();

    void SetWaitingForServer(bool waiting);
    bool IsStillATap() const;
    void EndPress();
    void Fly();
    void OnClaimed(int butterflyId, Point from, const GridItemList& spawned);

    float m_deactivateDelaySeconds = 0.5f;
    Vector3 m_travelSpeed;
    Handle<SceneObject> m_visualsParent;
    float m_dragPreventClickDelay = 0.1f;
    Handle<Tween> m_punchTween;
    AssetReference m_tapParticle;
    AssetReference m_claimParticle;
    AssetReference m_butterflyClickSound;

    Ref<Velmor::Butterfly> m_butterfly;
    /// It is gone once it is both right of this and below it.
    Vector2 m_expirePoint;
    DateTime m_mouseDownTime = TimeWrapper::MinValue;
    bool m_isHeld = false;
    bool m_hasPressedMouseDown = false;
    bool m_waitingForServer = false;
    float m_serverTimeoutSeconds = 0;
    bool m_markedForDeactivation = false;
    /// What lay beneath the finger when it came down on the butterfly, and what the press was passed on to.
    Handle<OnMouseBehaviour> m_itemBeneath;
    Handle<OnMouseBehaviour> m_passedOn;
    Vector2 m_pressedAt;
};

/// The butterfly whose gift is had for watching a video.
class AdButterflyMB final : public ButterflyMB {
public:
    static void Describe(Type<AdButterflyMB>& type);

private:
    void Click() override;
    void OnPopupHide();
    bool IsStillOnOffer() const;
};

} // namespace Velmor
