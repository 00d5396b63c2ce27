/*
 * Writes the current reachability to its label in every frame, so a change of network appears
 * without any subscription; the label must be assigned in the authored data.
 */
#include "client/frame/dev/InternetReachabilityText.h"

#include "platform/assets/Authoring.h"
#include "platform/services/Reachability.h"
#include "platform/services/Service.h"
#include "platform/ui/Label.h"

namespace Velmor {

void InternetReachabilityText::Describe(Type<InternetReachabilityText>& type) {
    type.Base<Component>().Field("m_reachabilityText", &InternetReachabilityText::m_reachabilityText);
}

void InternetReachabilityText::Update() {
    m_reachabilityText->SetText(Format("InternetReachability: {0}", Service<Reachability>::Get().Current()));
}

} // namespace Velmor
