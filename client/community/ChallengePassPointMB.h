#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"

namespace Velmor {

class Animator;
class ChallengePassPoint;

/// The star that rises from the board where a deed has earned points for the challenge pass.
class ChallengePassPointMB final : public OnMouseBehaviour {
public:
    static void Describe(Type<ChallengePassPointMB>& type);

    Ref<ChallengePassPoint> m_challengePassPoint;

private:
    void OnStart() override;

    Handle<Animator> m_animator;
};

} // namespace Velmor
