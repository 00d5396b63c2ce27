/*
 * Switches its label on at the start if the URL type is Dev_Remote, and otherwise leaves it as
 * authored, so it has to be authored disabled.
 */
#include "client/frame/dev/PTR_Text.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void PTR_Text::Describe(Type<PTR_Text>& type) {
    type.Base<Component>().Field("m_text", &PTR_Text::m_text);
}

void PTR_Text::OnStart() {
    if (Configuration().m_urlType == URLType::Dev_Remote) {
        m_text->SetEnabled(true);
    }
}

} // namespace Velmor
