#include "client/missions/guide/MergeHint.h"

#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/ui/tweens/WorldMoveTween.h"
#include "client/ui/tweens/WorldScaleTween.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/input/Pointers.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor::Tutorial {

void MergeHint::Describe(Type<MergeHint>& type) {
    type.Base<Component>()
        .Field("m_spriteRenderer", &MergeHint::m_spriteRenderer)
        .Field("m_moveTween", &MergeHint::m_moveTween)
        .Field("m_scaleTween", &MergeHint::m_scaleTween)
        .Field("m_showDelay", &MergeHint::m_showDelay);
}

void MergeHint::SetToMoveMode(const Transform& dragItem, const Transform& targetItem) {
    const float depth = GetTransform()->Position().z;
    const Vector3 from = dragItem.Position();
    const Vector3 to = targetItem.Position();
    m_moveTween->m_minVal = {from.x, from.y, depth};
    m_moveTween->m_maxVal = {to.x, to.y, depth};
    m_currentHintMode = HintMode::Move;
}

void MergeHint::SetToScaleMode(const Transform& target) {
    // A drag that is still under way would carry the hand off again.
    m_moveTween->Stop();
    const Vector3 at = target.Position();
    GetTransform()->SetPosition({at.x, at.y, GetTransform()->Position().z});
    m_currentHintMode = HintMode::Scale;
}

void MergeHint::Show() {
    Hide();
    if (m_currentHintMode == HintMode::Scale) {
        m_moveTween->Stop();
    } else if (m_currentHintMode == HintMode::Move) {
        m_scaleTween->Stop();
    }
    if (m_currentHintMode != HintMode::None) {
        m_scaleTween->SetToMinVal();
    }
    SetShowDelayed(true);
}

void MergeHint::Hide() {
    m_spriteRenderer->SetEnabled(false);
}

void MergeHint::SetShowDelayed(bool delayed) {
    if (delayed && !m_showDelayed) {
        m_showTimer = m_showDelay;
    }
    m_showDelayed = delayed;
}

bool MergeHint::IsHandShown() const {
    return m_spriteRenderer->IsEnabled() && Owner()->IsActiveInHierarchy();
}

void MergeHint::Update() {
    const Pointers& pointers = Input::Raw();
    if (pointers.IsHeld() || GridItemPopupUIHolder::IsShowing()) {
        SetShowDelayed(true);
        Hide();
        return;
    }
    if (pointers.WentUp()) {
        Show();
        return;
    }
    if (!m_showDelayed) {
        return;
    }
    if (m_showTimer > 0) {
        m_showTimer -= FrameTime::Delta();
        return;
    }
    m_showDelayed = false;
    m_spriteRenderer->SetEnabled(true);
    if (m_currentHintMode == HintMode::Move) {
        // From the start every time: a drag that is under way would only finish its old way.
        m_moveTween->Stop();
        m_moveTween->SetToMinVal();
        m_moveTween->Play();
    } else if (m_currentHintMode == HintMode::Scale) {
        m_scaleTween->Play();
    }
}

} // namespace Velmor::Tutorial
