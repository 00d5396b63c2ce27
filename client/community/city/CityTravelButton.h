#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// The button of the HUD that takes the player to the city.
class CityTravelButton final : public Component {
public:
    static void Describe(Type<CityTravelButton>& type);

    void ClickButton();

private:
    AssetReference m_citySceneRef;
};

} // namespace Velmor
