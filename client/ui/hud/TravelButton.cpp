/*
 * Loads the scene set in the authored field whenever the operation bound as "Travel" is called.
 */
#include "client/ui/hud/TravelButton.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void TravelButton::Describe(Type<TravelButton>& type) {
    type.Base<Component>().Field("m_scene", &TravelButton::m_scene).Operation("Travel", &TravelButton::Travel);
}

void TravelButton::Travel() {
    SceneLoader::LoadScene(m_scene);
}

} // namespace Velmor
