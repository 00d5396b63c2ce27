/*
 * Registers requests that carry a single value beside the envelope: a number, a text, a time or an
 * offset.
 */
#include "engine/protocol/requests/CommonRequests.h"

#include "core/Type.h"

namespace Velmor {

void GenericValidationData::Describe(Type<GenericValidationData>& type) {
    type.Base<BaseValidationData>().Field("id", &GenericValidationData::id);
}

void StringValidationData::Describe(Type<StringValidationData>& type) {
    type.Base<BaseValidationData>().Field("text", &StringValidationData::text);
}

void TimeValidationData::Describe(Type<TimeValidationData>& type) {
    type.Base<BaseValidationData>().Field("time", &TimeValidationData::time);
}

// This offset is separate from the envelope's UTC, which the connection stamps; setting one leaves
// the other as it was.
void HourOffsetValidationData::Describe(Type<HourOffsetValidationData>& type) {
    type.Base<BaseValidationData>().Field("hoursOffset", &HourOffsetValidationData::hoursOffset);
}

} // namespace Velmor
