#include "engine/protocol/BaseResponse.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/protocol/AnswerChecks.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

void BaseResponse::Describe(Type<BaseResponse>& type) {
    type.Field("status", &BaseResponse::status)
        .Field("DebugMessage", &BaseResponse::DebugMessage)
        .Field("alliance", &BaseResponse::alliance)
        .Field("rowVersion", &BaseResponse::rowVersion)
        .AfterRead(&BaseResponse::CheckAfterRead);
}

// The alliance of any answer, also of a refusal, replaces the player's, and every screen of the city reads each of its
// buildings: so one that lacks a part refuses the answer, and the player's own stays.
void BaseResponse::CheckAfterRead() const {
    if (alliance) {
        AnswerChecks::WholeAlliance("alliance", *alliance);
    }
}

std::string BaseResponse::ToString() const {
    return Format("{0}\n{1}", status, DebugMessage);
}

} // namespace Velmor
