/*
 * Gives each tile of a closed area its puff of mist, reacts to taps on it and clears it away.
 * Setup must come first, because it stores the manager and the tile that a tap needs, and it
 * derives the look of the puff from the tile's id. MouseUp plays a bounce and calls Tap, where the
 * subclass decides whether CloudLockManager hears of it. DoUnlock ends the piece's use: it takes
 * no more taps while it fades, swells and rises.
 */
#include "client/merge/areas/AreaPieces.h"

#include <random>

#include "client/merge/areas/CloudLockManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/tweens/SpriteRendererColorTween.h"
#include "platform/animation/Motion.h"
#include "platform/assets/Authoring.h"
#include "platform/math/Random.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

constexpr Color ReadyTint{0.7f, 0.98f, 1, 1};
constexpr float SizeVariety = 0.22f;
constexpr float BillowSize = 1.85f;
constexpr Vector3 BillowOffset{0, -0.1f, -1.3f};
constexpr Vector3 GlimpseOffset{0, 0, -2.2f};
constexpr float Scatter = 0.16f;
constexpr float ClearingSwell = 1.45f;
constexpr float ClearingRise = 0.9f;

} // namespace

void AreaPiece::Describe(Type<AreaPiece>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_sprite", &AreaPiece::m_sprite)
        .Field("m_unlockSortingLayerName", &AreaPiece::m_unlockSortingLayerName)
        .Field("m_colorTween", &AreaPiece::m_colorTween)
        .Field("m_minDurationModifier", &AreaPiece::m_minDurationModifier)
        .Field("m_maxDurationModifier", &AreaPiece::m_maxDurationModifier)
        .Field("m_shapes", &AreaPiece::m_shapes)
        .Field("m_glimpses", &AreaPiece::m_glimpses);
}

// Scales and shifts the sprite from where it stands, so this is meant for one call per piece: a
// second call would add to the first.
void AreaPiece::Setup(Handle<CloudLockManager> manager, Ptr<const GridTile> tile, bool isInside) {
    m_cloudLockManager = std::move(manager);
    m_gridTile = tile;

    // Seeded by the tile, so that the mist lies the same on every visit.
    std::mt19937 chance(static_cast<unsigned>(tile->Id));
    // Gives -0.5 to 0.5 in steps of 0.01; a remainder of 75 gives 0.25. Each call uses up one
    // draw, so a draw added or moved in Setup changes the look of the tiles from there on.
    const auto aroundZero = [&] { return static_cast<float>(chance() % 101) / 100 - 0.5f; };
    if (!m_shapes.empty()) {
        m_sprite->SetSprite(m_shapes[chance() % m_shapes.size()]);
    }
    m_sprite->SetFlipX(chance() % 2 == 0);
    Transform& puff = *m_sprite->GetTransform();
    puff.SetLocalScale(puff.LocalScale() * (1 + SizeVariety * aroundZero()));
    // In a braced list the draws run from left to right, so x, y and z get the same ones with
    // every compiler.
    puff.SetLocalPosition(puff.LocalPosition() + Scatter * Vector3{aroundZero(), aroundZero(), aroundZero()});
    // A piece at the edge makes no draw here. Of the inside pieces about one in three billows, and
    // one in five of the others shows a glimpse instead of its shape, which is about two in
    // fifteen.
    if (isInside && chance() % 3 == 0) {
        puff.SetLocalScale(puff.LocalScale() * BillowSize);
        puff.SetLocalPosition(puff.LocalPosition() + BillowOffset);
    } else if (isInside && !m_glimpses.empty() && chance() % 5 == 0) {
        m_sprite->SetSprite(m_glimpses[chance() % m_glimpses.size()]);
        puff.SetLocalPosition(puff.LocalPosition() + GlimpseOffset);
    }
}

float AreaPiece::DoUnlock() {
    SetInteractable(false);
    m_sprite->SetLayer(m_unlockSortingLayerName);
    // Changes the tween's own duration, so a second call would scale it again. With the default
    // modifiers, 2 seconds become 1.5 to 2.3.
    m_colorTween->m_duration *= Random::Between(m_minDurationModifier, m_maxDurationModifier);
    // The fade starts from the present colour, so a piece tinted by Highlight doesn't jump to
    // another one first.
    m_colorTween->m_minVal = m_sprite->GetColor();
    m_colorTween->Play();

    const float seconds = m_colorTween->m_duration;
    const Handle<Transform>& puff = m_sprite->GetTransform();
    const Vector3 drift(Random::Between(-0.5f, 0.5f), ClearingRise, 0);
    Animate(puff, &Transform::SetLocalScale, puff->LocalScale(), puff->LocalScale() * ClearingSwell, seconds);
    Animate(puff, &Transform::SetLocalPosition, puff->LocalPosition(), puff->LocalPosition() + drift, seconds)
        .SetEase(Ease::InOutSine);
    return seconds;
}

void AreaPiece::MouseUp() {
    // Ends at scale 1 on the piece's own transform, while Setup sizes the transform of the sprite.
    // The bounce plays even if the tap is then refused.
    Animate(GetTransform(), &Transform::SetLocalScale, Vector3(1.14f, 0.84f, 1), Vector3(1), 0.35f)
        .SetEase(Ease::OutBack);
    Tap();
}

void CloudAreaMB::Describe(Type<CloudAreaMB>& type) {
    type.Base<AreaPiece>();
}

void CloudAreaMB::Tap() {
    // Unlocked means only that the tap is passed on; the manager still checks whether the cloud
    // can be lifted.
    if (m_canClick == State::Clickable) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CantUnlockArea());
    } else if (m_canClick == State::Unlocked) {
        m_cloudLockManager->UnlockCloudAreas(m_gridTile);
    }
}

void CloudAreaMB::Highlight() {
    m_sprite->SetColor(ReadyTint);
}

void LockedAreaMB::Describe(Type<LockedAreaMB>& type) {
    type.Base<AreaPiece>();
}

void LockedAreaMB::Tap() {
    m_cloudLockManager->UnlockLockedAreas(m_gridTile);
}

} // namespace Velmor
