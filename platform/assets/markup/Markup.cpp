/*
 * Parses XML text with pugixml and copies the tree into MarkupElement values, each with its place
 * in the file. The offsets of the line ends are noted first; then the text is parsed inside its
 * own buffer, and the distance of a name from the start of that buffer gives its line. The result
 * holds its own strings, so it outlives the parser.
 */
#include "platform/assets/markup/Markup.h"

#include <pugixml.hpp>

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"

namespace Velmor {
namespace {

// Bounds the recursion of Convert. The root has depth 0, so an element at depth 60 passes and one
// at 61 is refused.
constexpr int MaxDepth = 60;

/// Parses in place, so that the address of a name tells its line.
class MarkupParser {
public:
    MarkupParser(std::string file, std::string text) : m_file(std::move(file)), m_text(std::move(text)) {
        // Must run before parsing, which alters the buffer. The offsets come out ascending, as the
        // binary search in PlaceAt needs.
        for (size_t end = m_text.find('\n'); end != m_text.npos; end = m_text.find('\n', end + 1)) {
            m_lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
        }
    }

    MarkupElement Parse() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            m_text.data(), m_text.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!result) {
            throw ContentException(PlaceAt(result.offset), result.description());
        }
        const pugi::xml_node root = document.document_element();
        // With parse_default, comments are not kept as nodes, so one after the root is not
        // mistaken for a second root.
        if (const pugi::xml_node second = root.next_sibling()) {
            throw ContentException(PlaceAt(second.offset_debug()), "A file has only one root element");
        }
        return Convert(root, 0);
    }

private:
    SourcePlace PlaceAt(std::ptrdiff_t offset) const {
        return {m_file, static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin()) + 1};
    }

    MarkupElement Convert(pugi::xml_node node, int depth) const {
        MarkupElement element{node.name(), PlaceAt(node.name() - m_text.data())};
        if (depth > MaxDepth) {
            throw ContentException(element.place, "The elements are nested too deeply");
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const SourcePlace place = PlaceAt(attribute.name() - m_text.data());
            if (element.Find(attribute.name())) {
                throw ContentException(place, Format("\"{0}\" is given twice", attribute.name()));
            }
            element.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            } else {
                // Pieces of text around child elements are joined without a separator.
                element.text += child.value();
            }
        }
        return element;
    }

    std::string m_file;
    std::string m_text;
    std::vector<std::ptrdiff_t> m_lineEnds;
};

} // namespace

Ptr<const MarkupAttribute> MarkupElement::Find(std::string_view attribute) const {
    // The pointer leads into `attributes` and is valid only until that vector changes.
    const auto match = std::ranges::find(attributes, attribute, &MarkupAttribute::name);
    return match != attributes.end() ? &*match : nullptr;
}

std::string_view MarkupElement::ValueOf(std::string_view attribute) const {
    const Ptr<const MarkupAttribute> found = Find(attribute);
    return found ? found->value : std::string_view();
}

MarkupElement ParseMarkup(const std::string& file, std::string text) {
    return MarkupParser(file, std::move(text)).Parse();
}

} // namespace Velmor
