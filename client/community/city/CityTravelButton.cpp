/*
 * Loads the city scene, whose reference is set in the authored data, when the ClickButton
 * operation is called.
 */
#include "client/community/city/CityTravelButton.h"

#include "client/frame/scenes/SceneLoader.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void CityTravelButton::Describe(Type<CityTravelButton>& type) {
    type.Base<Component>()
        .Field("m_citySceneRef", &CityTravelButton::m_citySceneRef)
        .Operation("ClickButton", &CityTravelButton::ClickButton);
}

void CityTravelButton::ClickButton() {
    SceneLoader::LoadScene(m_citySceneRef);
}

} // namespace Velmor
