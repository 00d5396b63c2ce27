#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Task.h"

namespace Velmor {

/// One scene is open at a time. Activating another destroys every object that is not kept across scenes.
class Scenes {
public:
    /// Reads the scene and changes nothing. Completes in a later frame.
    static Task<Ptr<const Template>> Load(AssetReference scene);
    /// In the next frame, puts a loaded scene in the place of the open one.
    static Task<> Activate(Ptr<const Template> scene);
    /// Both at once, for the first scene and for tests.
    static void Open(std::string_view key);

    /// Already the new one's while its objects wake. Empty before the first.
    static const std::string& ActiveName();
};

} // namespace Velmor
