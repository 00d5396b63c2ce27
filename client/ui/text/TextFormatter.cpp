/*
 * Registers the start string as a field, on top of those of TextWriter.
 */
#include "client/ui/text/TextFormatter.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void TextFormatter::Describe(Type<TextFormatter>& type) {
    type.Base<TextWriter>().Field("m_startString", &TextFormatter::m_startString);
}

} // namespace Velmor
