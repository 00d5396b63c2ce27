#include "engine/protocol/BaseResponse.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

void BaseResponse::Describe(Type<BaseResponse>& type) {
    type.Field("status", &BaseResponse::status)
        .Field("DebugMessage", &BaseResponse::DebugMessage)
        .Field("alliance", &BaseResponse::alliance)
        .Field("rowVersion", &BaseResponse::rowVersion);
}

std::string BaseResponse::ToString() const {
    return Format("{0}\n{1}", status, DebugMessage);
}

} // namespace Velmor
