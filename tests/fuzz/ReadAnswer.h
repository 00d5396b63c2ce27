#pragma once

#include <exception>

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"

namespace Velmor {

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
