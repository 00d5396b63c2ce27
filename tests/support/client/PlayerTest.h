#pragma once

#include "engine/state/resources/Inventory.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {

/// The shipped texts and design data and a new player's save, but no scene.
class PlayerTest : public ClientTest {
protected:
    PlayerTest();

    static Inventory& inventory();
    static ResourceAmount Amount(std::string_view resource, int count, ItemQuality quality = ItemQuality::None);
    /// Makes a template on a canvas of its own, and plays a frame so that it starts.
    Handle<SceneObject> Show(const std::string& markup);
};

} // namespace Velmor
