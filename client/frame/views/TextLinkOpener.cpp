#include "client/frame/views/TextLinkOpener.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"

namespace Velmor {

void TextLinkOpener::Describe(Type<TextLinkOpener>& type) {
    type.Base<Component>();
}

void TextLinkOpener::OnWake() {
    // A label may hold what another player wrote. The host opens nothing but http, https and mailto.
    Require<Label>()->OnLinkClicked.Add(this, [](const std::string& link) { World::GetHost().OpenUrl(link); });
}

} // namespace Velmor
