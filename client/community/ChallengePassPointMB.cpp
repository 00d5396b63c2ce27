/*
 * Triggers the click animation as soon as the object starts, and has the object destroyed one
 * second later.
 */
#include "client/community/ChallengePassPointMB.h"

#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void ChallengePassPointMB::Describe(Type<ChallengePassPointMB>& type) {
    type.Base<OnMouseBehaviour>().Field("m_animator", &ChallengePassPointMB::m_animator);
}

void ChallengePassPointMB::OnStart() {
    // This must last as long as the animation, which is otherwise cut off.
    constexpr float LifeSeconds = 1;
    m_animator->SetTrigger("Click");
    Owner()->Destroy(LifeSeconds);
}

} // namespace Velmor
