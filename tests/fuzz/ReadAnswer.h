#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"

namespace Velmor {

/// The input as a JSON document; none where it is not JSON, which the game would refuse before reading it.
inline std::optional<Document> ParseBody(std::string_view input) {
    try {
        return ParseJson(input);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

/// The body read as the game reads an answer of the server; none where the reader refuses it.
template <class Answer>
Ref<Answer> ReadAnswer(Node body) {
    const Ref<Answer> answer = MakeRef<Answer>();
    try {
        Reader(JsonDefaultSettings::GetDefaultSettings()).ReadRecord(body, TypeOf<Answer>(), answer.Get());
    } catch (const std::exception&) {
        return nullptr;
    }
    return answer;
}

} // namespace Velmor
