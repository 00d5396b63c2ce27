/*
 * Keeps a JSON tree as one flat list of entries in reading order, with the text of keys and
 * strings in a shared buffer. The first child directly follows its parent, and the next field of
 * an entry holds the index behind its whole subtree, so iteration hops from sibling to sibling.
 * While writing, Key is kept for the value that follows, Begin pushes an entry on m_open, and End
 * closes the innermost one by setting its next. Root refuses to give out the tree while a
 * container is open.
 */
#include "core/serial/Document.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/Text.h"

namespace Velmor {
namespace {

constexpr size_t LongestKeyInPath = 48;

} // namespace

JsonException::JsonException(const std::string& reason, const std::string& path, int line)
    : Exception(path.empty() ? reason : fmt::format("{} (at {})", reason, path)), m_reason(reason), m_line(line) {}

int Node::Line() const {
    return m_document->m_entries[m_index].line;
}

// Walks down from the root and at each level skips the children whose subtree ends before this
// entry. In [[1, 2], 5] the value 2 is entry 3: the inner array spans entries 1 to 3 and gives
// "/0", then one sibling is skipped, which gives "/0/1". StillOpen exceeds every index, so
// unfinished containers work too.
std::string Node::Path() const {
    const auto& entries = m_document->m_entries;
    std::string path;
    for (uint32_t parent = 0; parent != m_index;) {
        uint32_t child = parent + 1;
        int position = 0;
        for (; entries[child].next <= m_index; child = entries[child].next) {
            ++position;
        }
        path += '/';
        path += entries[parent].kind == NodeKind::Array
                    ? std::to_string(position)
                    : m_document->Text(entries[child].key).substr(0, LongestKeyInPath);
        parent = child;
    }
    return path;
}

bool Node::AsBool() const {
    if (Kind() != NodeKind::Bool) {
        Fail("Expected true or false");
    }
    return m_document->m_entries[m_index].integer != 0;
}

int64_t Node::AsInteger() const {
    if (Kind() == NodeKind::Integer) {
        return m_document->m_entries[m_index].integer;
    }
    const double number = AsDouble();
    // NaN fails the first test, being unequal to itself, and infinity the second. 3.0 passes as 3,
    // while 0x1p63 is the first double above int64_t, for which the cast would be undefined.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) {
        Fail("Expected a whole number");
    }
    return static_cast<int64_t>(number);
}

double Node::AsDouble() const {
    const Document::Entry& entry = m_document->m_entries[m_index];
    if (entry.kind == NodeKind::Integer) {
        return static_cast<double>(entry.integer);
    }
    if (entry.kind != NodeKind::Float && entry.kind != NodeKind::Double) {
        Fail("Expected a number");
    }
    return entry.number;
}

std::string_view Node::AsString() const {
    if (!IsString()) {
        Fail("Expected a string");
    }
    return m_document->Text(m_document->m_entries[m_index].text);
}

Node Node::Elements() const {
    if (!IsArray()) {
        Fail("Expected an array");
    }
    return *this;
}

Node Node::Members() const {
    if (!IsObject()) {
        Fail("Expected an object");
    }
    return *this;
}

// Walks the children, as no count is stored. For a scalar the range is empty and the size 0.
size_t Node::Size() const {
    size_t size = 0;
    for ([[maybe_unused]] const Node child : *this) {
        ++size;
    }
    return size;
}

std::optional<Node> Node::Find(std::string_view key) const {
    int position = 0;
    const std::optional<int> index = IsArray() ? TryParse<int>(key) : std::nullopt;
    for (const Node child : *this) {
        if (IsArray() ? position++ == index : child.Key() == key) {
            return child;
        }
    }
    return std::nullopt;
}

std::optional<Node> Node::FindPath(std::string_view pointer) const {
    std::optional<Node> node = *this;
    for (const std::string_view step : Split(pointer, '/')) {
        // Skips the empty step before the leading slash, and all further steps once one has found
        // nothing.
        if (node && !step.empty()) {
            node = node->Find(step);
        }
    }
    return node;
}

void Node::Fail(const std::string& reason) const {
    throw JsonException(reason, Path(), Line());
}

Node Document::Root() const {
    if (m_entries.empty() || !m_open.empty()) {
        throw JsonException("The document is not complete");
    }
    return {*this, 0};
}

Document& Document::Key(std::string_view key) {
    m_key = Store(key);
    return *this;
}

void Document::String(std::string_view value) {
    const Span text = Store(value);
    Append(NodeKind::String).text = text;
}

void Document::Begin(NodeKind kind) {
    if (m_open.size() >= MaxDepth) {
        Fail("The document is nested too deeply");
    }
    Append(kind).next = StillOpen;
    m_open.push_back(static_cast<uint32_t>(m_entries.size() - 1));
}

void Document::End() {
    // Without an open container the index wraps around and at throws std::out_of_range.
    m_entries.at(m_open.at(m_open.size() - 1)).next = static_cast<uint32_t>(m_entries.size());
    m_open.pop_back();
}

void Document::Copy(Node node) {
    if (node.IsArray() || node.IsObject()) {
        Begin(node.Kind());
        for (const Node child : node) {
            // Elements of an array have an empty key, which is the same as setting none. The key
            // of the outermost node is left to the caller.
            Key(child.Key()).Copy(child);
        }
        End();
    } else if (node.IsString()) {
        String(node.AsString());
    } else if (node.Kind() == NodeKind::Float || node.Kind() == NodeKind::Double) {
        Append(node.Kind()).number = node.AsDouble();
    } else {
        Append(node.Kind()).integer = node.m_document->m_entries[node.m_index].integer;
    }
}

void Document::Fail(const std::string& reason) const {
    throw JsonException(reason, m_open.empty() ? "" : Node(*this, m_open.back()).Path(), m_line);
}

Document::Entry& Document::Append(NodeKind kind) {
    const auto next = static_cast<uint32_t>(m_entries.size() + 1);
    // Taking the key also clears it, so that it names one value only. The reference holds until
    // the next Append, which may move the entries.
    return m_entries.emplace_back(Entry{kind, next, m_line, std::exchange(m_key, {}), {}});
}

Document::Span Document::Store(std::string_view text) {
    // Keys and strings count together, and the limit of 64 MiB keeps their offsets within
    // uint32_t.
    if (m_texts.size() + text.size() > MaxBytes) {
        Fail("The document is too large");
    }
    const Span span{static_cast<uint32_t>(m_texts.size()), static_cast<uint32_t>(text.size())};
    m_texts.append(text);
    return span;
}

} // namespace Velmor
