#pragma once

#include "client/ui/windows/Window.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {

/// The window manager and what it rests on, in a scene that has nothing but a camera.
class WindowTest : public ClientTest {
protected:
    WindowTest();

    /// Starts a change to that scene, and plays until it is over.
    void ChangeScene();
    /// Plays until no window is loading, and whatever is queued has had its moment.
    void Settle();
    /// The key of the current window; empty if there is none.
    static std::string Top();
};

} // namespace Velmor
