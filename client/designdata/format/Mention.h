#pragma once

#include "core/serial/Codecs.h"

namespace Velmor {

/// A text of a design file that can be understood only later, with the line to blame if it then proves wrong.
struct Mention {
    explicit operator bool() const { return !text.empty(); }
    [[noreturn]] void Fail(const std::string& reason) const { throw JsonException(reason, {}, line); }

    /// Gives `understand(text)`, and puts this line on whatever that throws.
    template <class Step>
    auto Resolve(Step understand) const {
        try {
            return understand(text);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    std::string text;
    int line = 0;
};

template <>
struct Codec<Mention> {
    static bool IsNull(const Mention& value) { return !value; }
    static void Write(Writer& writer, const Mention& value) { writer.String(value.text); }
    static void Read(Reader&, Node node, Mention& value) { value = {std::string(node.AsString()), node.Line()}; }
};

} // namespace Velmor
