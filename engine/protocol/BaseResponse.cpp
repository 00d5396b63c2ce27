#include "engine/protocol/BaseResponse.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"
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
// buildings: so one that lacks a part is set aside, the player's own stays, and the rest of the answer is taken.
void BaseResponse::CheckAfterRead() {
    if (!alliance) {
        return;
    }
    if (const std::optional<std::string> fault =
            RecordChecks::FaultOf([&] { RecordChecks::WholeAlliance("alliance", *alliance); })) {
        // Named as the save names it, so that a login that brings it twice, in the answer and in its save, tells once.
        RecordChecks::SetAside(Format("The alliance {0}", alliance->Id), *fault);
        alliance = nullptr;
    }
}

std::string BaseResponse::ToString() const {
    return Format("{0}\n{1}", status, DebugMessage);
}

} // namespace Velmor
