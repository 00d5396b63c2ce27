/*
 * Parses the input once and reads its root as every registered type derived from BaseResponse. An
 * answer that reads without an exception is then turned into text, and a login's save is installed
 * as well, so odd values are put to use and not just parsed.
 */
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ReadAnswer.h"
#include "tests/fuzz/ShippedRules.h"

namespace Velmor {
namespace {

void ReadAs(const TypeInfo& type, Node body) {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    const Ref<Object> answer = type.Create();
    try {
        Reader(settings).ReadRecord(body, type, dynamic_cast<void*>(answer.Get()));
    } catch (const std::exception&) {
        // A body that does not fit the type is an expected result; exceptions from the steps below
        // are not caught here.
        return;
    }
    Cast<BaseResponse>(answer)->ToString();
    if (const Ref<PlayerLoginResponse> login = As<PlayerLoginResponse>(answer); login && login->playerSave) {
        ShippedRules::TryInstall(login->playerSave);
    }
}

} // namespace

/// Reads one body as each class of answer.
void Fuzz(std::string_view input) {
    const ShippedRules rules;
    const std::optional<Document> body = ParseBody(input);
    if (!body) {
        return;
    }
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->IsA(TypeOf<BaseResponse>())) {
            ReadAs(*type, body->Root());
        }
    }
}

} // namespace Velmor
