/*
 * Writes the configuration's version string into the label once, on waking, so a later change of
 * the configuration does not show.
 */
#include "client/frame/views/KettlewickVersionText.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void KettlewickVersionText::Describe(Type<KettlewickVersionText>& type) {
    type.Base<Component>();
}

void KettlewickVersionText::OnWake() {
    Require<Label>()->SetText(Configuration().VersionString());
}

} // namespace Velmor
