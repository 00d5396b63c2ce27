#pragma once

#include <functional>
#include <string>

namespace Velmor {

/// Fills a window once it exists and before it is shown.
template <class T>
using WindowLoadedCallback = std::function<void(T&)>;

struct ShowOptions {
    /// The template; if empty, the one named after the class.
    std::string windowKey;
    /// Runs when the window closes.
    std::function<void()> hideAction;
    // What becomes of the window that is on top now.
    bool reloadPrevious = false;
    bool destroyPrevious = false;
    bool deactivatePrevious = false;
    bool invokeQueueAfterHide = true;
    /// In seconds.
    float showDelay = 0;
};

struct QueueOptions {
    std::string windowKey;
    /// From QueueInfo.
    int priority = 0;
    /// Whether it waits until every other window has closed.
    bool waitForManagerToHide = true;
    float showDelay = 0;
    std::function<void()> hideAction;
};

} // namespace Velmor
