/*
 * Wraps bare text as a document, the form a Reader takes.
 */
#include "core/Type.h"

namespace Velmor {

Document Detail::TextDocument(std::string_view text) {
    Document document;
    document.String(text);
    return document;
}

} // namespace Velmor
