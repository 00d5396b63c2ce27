#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

namespace Velmor {

/// A document could not be read or written. The message says where, and never quotes a value of the document.
class JsonException : public Exception {
public:
    explicit JsonException(const std::string& reason, const std::string& path = {}, int line = 0);

    const std::string& Reason() const { return m_reason; }
    /// From 1; 0 where the document keeps no lines.
    int Line() const { return m_line; }

private:
    std::string m_reason;
    int m_line;
};

/// A `Float` is a `Double` that was written in single precision, and prints with no more digits than that needs.
enum class NodeKind : uint8_t { Null, Bool, Integer, Float, Double, String, Array, Object };

class Document;

/// One value of a Document, valid for as long as that stays where it is. Asking for the wrong kind throws.
class Node {
public:
    class Iterator;

    Node(const Document& document, uint32_t index) : m_document(&document), m_index(index) {}

    NodeKind Kind() const;
    bool IsNull() const { return Kind() == NodeKind::Null; }
    bool IsString() const { return Kind() == NodeKind::String; }
    bool IsArray() const { return Kind() == NodeKind::Array; }
    bool IsObject() const { return Kind() == NodeKind::Object; }
    /// The name under which an object holds this value.
    std::string_view Key() const;
    int Line() const;
    /// The way from the root, as a JSON pointer.
    std::string Path() const;

    bool AsBool() const;
    /// Also a floating-point number that is whole.
    int64_t AsInteger() const;
    double AsDouble() const;
    std::string_view AsString() const;
    /// This node, to be walked, once it has proved to be of that kind.
    Node Elements() const;
    Node Members() const;

    Iterator begin() const;
    Iterator end() const;
    size_t Size() const;
    std::optional<Node> Find(std::string_view key) const;
    /// Follows a JSON pointer such as "/bubbles/0/Id".
    std::optional<Node> FindPath(std::string_view pointer) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    friend class Document;

    const Document* m_document;
    uint32_t m_index;
};

/// A tree of JSON values, between objects on one side and JSON or BSON on the other. It is written front to back, and
/// kept flat, so that a whole save takes a handful of allocations.
class Document {
public:
    static constexpr size_t MaxDepth = 64;
    static constexpr size_t MaxBytes = 64 << 20;

    /// Throws while the document is empty or unfinished.
    Node Root() const;

    /// Names the next value.
    Document& Key(std::string_view key);
    /// Notes the source line of the values that follow.
    void SetLine(int line) { m_line = line; }

    void Null() { Append(NodeKind::Null); }
    void Bool(bool value) { Append(NodeKind::Bool).integer = value; }
    void Integer(int64_t value) { Append(NodeKind::Integer).integer = value; }
    void Float(float value) { Append(NodeKind::Float).number = value; }
    void Double(double value) { Append(NodeKind::Double).number = value; }
    void String(std::string_view value);
    void BeginArray() { Begin(NodeKind::Array); }
    void BeginObject() { Begin(NodeKind::Object); }
    void End();
    /// Appends a value of another document, with all that is in it.
    void Copy(Node node);

    /// Throws for the place that is being written.
    [[noreturn]] void Fail(const std::string& reason) const;

protected:
    bool IsAtRoot() const { return m_open.size() == 1; }

private:
    friend class Node;

    struct Span {
        uint32_t offset;
        uint32_t size;
    };

    struct Entry {
        NodeKind kind;
        /// The index after this entry and all that it contains.
        uint32_t next;
        int line;
        Span key;
        union {
            int64_t integer;
            double number;
            Span text;
        };
    };

    static constexpr uint32_t StillOpen = UINT32_MAX;

    Entry& Append(NodeKind kind);
    void Begin(NodeKind kind);
    Span Store(std::string_view text);
    std::string_view Text(Span span) const { return {m_texts.data() + span.offset, span.size}; }

    std::vector<Entry> m_entries;
    std::string m_texts;
    std::vector<uint32_t> m_open;
    Span m_key{};
    int m_line = 0;
};

class Node::Iterator {
public:
    explicit Iterator(Node node) : m_node(node) {}

    Node operator*() const { return m_node; }
    Iterator& operator++() {
        m_node.m_index = m_node.m_document->m_entries[m_node.m_index].next;
        return *this;
    }
    bool operator==(const Iterator& other) const { return m_node.m_index == other.m_node.m_index; }

private:
    Node m_node;
};

inline NodeKind Node::Kind() const {
    return m_document->m_entries[m_index].kind;
}

inline std::string_view Node::Key() const {
    return m_document->Text(m_document->m_entries[m_index].key);
}

inline Node::Iterator Node::begin() const {
    return Iterator(Node(*m_document, m_index + 1));
}

inline Node::Iterator Node::end() const {
    return ++Iterator(*this);
}

} // namespace Velmor
