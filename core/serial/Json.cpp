/*
 * Turns JSON text into a Document and a Node back into text. The basic_parser of Boost.JSON
 * reports what it reads to DocumentBuilder, which appends it straight to the Document, so no
 * second tree is built in between. ParseJson sets the line number before it feeds each line,
 * because the Document stamps that number on the entries added meanwhile. Printer walks the nodes
 * recursively and borrows the serializer of Boost.JSON to quote strings.
 */
#include "core/serial/Json.h"

#include <cmath>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serializer.hpp>
#include <fmt/format.h>

namespace Velmor {
namespace {

namespace json = boost::json;

/// Builds a Document from the calls of the parser, whose names these are.
struct DocumentBuilder {
    static constexpr size_t max_object_size = Document::MaxBytes;
    static constexpr size_t max_array_size = Document::MaxBytes;
    static constexpr size_t max_key_size = Document::MaxBytes;
    static constexpr size_t max_string_size = Document::MaxBytes;

    using Error = json::error_code;
    using Text = json::string_view;

    Document document;
    /// A key or string arrives in pieces when it holds escapes.
    std::string pending;

    // The handlers return true to let the parser go on; a limit of the Document ends the parse by
    // an exception instead.
    bool on_object_begin(Error&) { return document.BeginObject(), true; }
    bool on_array_begin(Error&) { return document.BeginArray(), true; }
    bool on_object_end(size_t, Error&) { return document.End(), true; }
    bool on_array_end(size_t, Error&) { return document.End(), true; }
    bool on_key_part(Text piece, size_t, Error&) { return Gather(piece), true; }
    bool on_string_part(Text piece, size_t, Error&) { return Gather(piece), true; }
    // The comma runs from left to right, so the Document has copied the gathered key into its own
    // buffer before pending is cleared for the next key or string.
    bool on_key(Text last, size_t, Error&) { return document.Key(Gather(last)), pending.clear(), true; }
    bool on_string(Text last, size_t, Error&) { return document.String(Gather(last)), pending.clear(), true; }
    bool on_int64(int64_t value, Text, Error&) { return document.Integer(value), true; }
    // Called for whole numbers above the range of int64_t, which may lose precision here:
    // 18446744073709551615 becomes 2 to the power of 64, and AsInteger then refuses it.
    bool on_uint64(uint64_t value, Text, Error&) { return document.Double(static_cast<double>(value)), true; }
    bool on_double(double value, Text, Error&) { return document.Double(value), true; }
    bool on_bool(bool value, Error&) { return document.Bool(value), true; }
    bool on_null(Error&) { return document.Null(), true; }
    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_number_part(Text, Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    const std::string& Gather(Text piece) { return pending.append(piece.data(), piece.size()); }
};

class Printer {
public:
    explicit Printer(JsonLayout layout) : m_indented(layout == JsonLayout::Indented) {}

    std::string Print(Node node) && {
        Value(node);
        return std::move(m_text);
    }

private:
    void Value(Node node) {
        switch (node.Kind()) {
            case NodeKind::Null: m_text += "null"; break;
            case NodeKind::Bool: m_text += node.AsBool() ? "true" : "false"; break;
            case NodeKind::Integer: m_text += fmt::format_int(node.AsInteger()).c_str(); break;
            // Narrowed back so that the shortest digits for a float come out: 0.1f prints as 0.1,
            // where its double would print as 0.10000000149011612.
            case NodeKind::Float: Number(static_cast<float>(node.AsDouble())); break;
            case NodeKind::Double: Number(node.AsDouble()); break;
            case NodeKind::String: String(node.AsString()); break;
            case NodeKind::Array: Children(node, '[', ']'); break;
            case NodeKind::Object: Children(node, '{', '}'); break;
        }
    }

    void Number(std::floating_point auto number) {
        if (std::isfinite(number)) {
            fmt::format_to(std::back_inserter(m_text), "{}", number);
        } else {
            // JSON has no literals for these, so they become strings. NaN is tested first, since
            // it is not greater than 0 and would otherwise come out as "-Infinity".
            String(std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
        }
    }

    void String(std::string_view text) {
        char buffer[256];
        for (m_quoter.reset(json::string_view(text.data(), text.size())); !m_quoter.done();) {
            const json::string_view piece = m_quoter.read(buffer);
            m_text.append(piece.data(), piece.size());
        }
    }

    void Children(Node node, char open, char close) {
        m_text += open;
        ++m_depth;
        bool any = false;
        for (const Node child : node) {
            m_text += std::exchange(any, true) ? "," : "";
            NewLine();
            if (node.IsObject()) {
                String(child.Key());
                m_text += m_indented ? ": " : ":";
            }
            Value(child);
        }
        // Lowered before the line break, so that the closing bracket lines up with the line that
        // opened it. An empty container gets no break and stays [] or {}.
        --m_depth;
        if (any) {
            NewLine();
        }
        m_text += close;
    }

    void NewLine() {
        if (m_indented) {
            m_text.append(1, '\n').append(2 * m_depth, ' ');
        }
    }

    bool m_indented;
    size_t m_depth = 0;
    std::string m_text;
    json::serializer m_quoter;
};

} // namespace

Document ParseJson(std::string_view text) {
    if (text.size() > Document::MaxBytes) {
        throw JsonException("The document is too large");
    }
    json::parse_options options;
    options.max_depth = Document::MaxDepth;
    json::basic_parser<DocumentBuilder> parser(options);
    Document& document = parser.handler().document;

    // Fed line by line, so that each value knows its line.
    int line = 0;
    do {
        // Without a line break the minimum picks the last character, so the length covers the
        // rest. For empty text both operands are the largest size_t and the length wraps to 0; the
        // loop still runs once, so that the parser can report the missing value.
        const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        // False for the last piece, which makes the parser report a document that ends too early.
        const bool more = length < text.size();
        document.SetLine(++line);
        json::error_code error;
        const size_t taken = parser.done() ? 0 : parser.write_some(more, text.data(), length, error);
        if (error) {
            document.Fail("Malformed JSON: " + error.message());
        }
        // Once the document is complete only white space may follow: {} and blank lines pass, {} x
        // does not.
        if (text.substr(taken, length - taken).find_first_not_of(" \t\r\n") != text.npos) {
            document.Fail("Malformed JSON: more follows the document");
        }
        text.remove_prefix(length);
    } while (!text.empty());
    // This is a reference into the parser, so without the move the whole tree would be copied.
    return std::move(document);
}

std::string PrintJson(Node node, JsonLayout layout) {
    return Printer(layout).Print(node);
}

} // namespace Velmor
