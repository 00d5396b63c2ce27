/*
 * Converts between BSON bytes and Document by means of libbson. For reading, ReadChildren and
 * ReadValue call each other down the nested values and replay them as calls that build a Document;
 * for writing, WriteChildren and WriteValue do the same from nodes into a bson_t. A value that
 * does not fit the other side ends the conversion with an error.
 */
#include "core/serial/Bson.h"

#include <memory>
#include <utility>

#include <bson/bson.h>

namespace Velmor {
namespace {

constexpr const char* Malformed = "Malformed BSON";

void ReadChildren(bson_iter_t& cursor, Document& document, bool named);

void ReadValue(const bson_iter_t& cursor, Document& document) {
    switch (bson_iter_type(&cursor)) {
        case BSON_TYPE_NULL: return document.Null();
        case BSON_TYPE_BOOL: return document.Bool(bson_iter_bool(&cursor));
        case BSON_TYPE_INT32: return document.Integer(bson_iter_int32(&cursor));
        case BSON_TYPE_INT64: return document.Integer(bson_iter_int64(&cursor));
        case BSON_TYPE_DOUBLE: return document.Double(bson_iter_double(&cursor));
        case BSON_TYPE_UTF8: {
            uint32_t length = 0;
            const char* text = bson_iter_utf8(&cursor, &length);
            return document.String({text, length});
        }
        case BSON_TYPE_ARRAY:
        case BSON_TYPE_DOCUMENT: {
            bson_iter_t children;
            if (!bson_iter_recurse(&cursor, &children)) {
                document.Fail(Malformed);
            }
            // Array elements have keys in BSON too; they are dropped, and the order of the
            // elements alone counts.
            return ReadChildren(children, document, BSON_ITER_HOLDS_DOCUMENT(&cursor));
        }
        default: document.Fail("A BSON type that JSON does not have");
    }
}

/// The document bounds the depth, and with it this recursion.
void ReadChildren(bson_iter_t& cursor, Document& document, bool named) {
    named ? document.BeginObject() : document.BeginArray();
    // Both are kept aside because bson_iter_next resets the cursor when it finds no further
    // element.
    const uint32_t length = cursor.len;
    uint32_t reached = cursor.next_off;
    for (; bson_iter_next(&cursor); reached = cursor.next_off) {
        if (named) {
            document.Key({bson_iter_key(&cursor), bson_iter_key_len(&cursor)});
        }
        ReadValue(cursor, document);
    }
    // Behind the last element only the closing zero byte may remain. An empty document has 5 bytes
    // and starts at offset 4, so 4 + 1 matches; a zero that ends the elements early leaves a
    // difference.
    if (cursor.err_off != 0 || reached + 1 != length) {
        document.Fail(Malformed);
    }
    document.End();
}

void WriteChildren(Node node, bson_t& target);

// Returns false if libbson refuses the value, for example because the document would outgrow its
// size limit.
bool WriteValue(Node node, bson_t& target, std::string_view name) {
    const char* key = name.data();
    // The length is passed along because a string_view need not end in a zero byte.
    const int size = static_cast<int>(name.size());
    switch (node.Kind()) {
        case NodeKind::Null: return bson_append_null(&target, key, size);
        case NodeKind::Bool: return bson_append_bool(&target, key, size, node.AsBool());
        case NodeKind::Integer: {
            const int64_t number = node.AsInteger();
            // 2147483647 still takes 32 bits and 2147483648 takes 64; ReadValue turns both back
            // into an Integer.
            return std::in_range<int32_t>(number) ? bson_append_int32(&target, key, size, static_cast<int32_t>(number))
                                                  : bson_append_int64(&target, key, size, number);
        }
        case NodeKind::Float:
        case NodeKind::Double: return bson_append_double(&target, key, size, node.AsDouble());
        case NodeKind::String: {
            const std::string_view text = node.AsString();
            return bson_append_utf8(&target, key, size, text.data(), static_cast<int>(text.size()));
        }
        case NodeKind::Array:
        case NodeKind::Object: break;
    }
    // Until the matching end call, the child writes into the buffer of the target, so nothing else
    // may be appended to the target.
    bson_t child;
    if (!(node.IsArray() ? bson_append_array_begin : bson_append_document_begin)(&target, key, size, &child)) {
        return false;
    }
    WriteChildren(node, child);
    return (node.IsArray() ? bson_append_array_end : bson_append_document_end)(&target, &child);
}

void WriteChildren(Node node, bson_t& target) {
    uint32_t position = 0;
    for (const Node child : node) {
        std::string_view name = child.Key();
        // The key may point into this buffer, so it has to outlive the WriteValue call. BSON names
        // array elements "0", "1" and so on.
        char digits[16];
        if (node.IsArray()) {
            const char* key = nullptr;
            const size_t size = bson_uint32_to_string(position++, &key, digits, sizeof digits);
            name = {key, size};
        }
        if (!WriteValue(child, target, name)) {
            child.Fail("The value cannot be written as BSON");
        }
    }
}

} // namespace

Document ParseBson(std::string_view bytes) {
    if (bytes.size() > Document::MaxBytes) {
        throw JsonException("The document is too large");
    }
    bson_iter_t cursor;
    // libbson also checks that the length in the first four bytes equals the size given, so
    // trailing bytes are refused.
    if (bytes.empty() ||
        !bson_iter_init_from_data(&cursor, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        throw JsonException(Malformed);
    }
    Document document;
    ReadChildren(cursor, document, true);
    return document;
}

std::string PrintBson(Node node) {
    bson_t root;
    bson_init(&root);
    // A shared_ptr runs its deleter even for a null pointer, so the buffer is released on return
    // and when WriteChildren throws.
    const std::shared_ptr<void> release(nullptr, [&](void*) { bson_destroy(&root); });
    WriteChildren(node.Members(), root);
    return {reinterpret_cast<const char*>(bson_get_data(&root)), root.len};
}

} // namespace Velmor
