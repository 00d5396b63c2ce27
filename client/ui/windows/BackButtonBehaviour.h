#pragma once

#include "client/frame/Singleton.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

/// Turns the device's back key into what fits the moment: a screen's own handler, the end of a dialogue, closing the
/// current window, or the offer to leave the game.
class BackButtonBehaviour final : public LazyLoadSingleton<BackButtonBehaviour> {
public:
    static void Describe(Type<BackButtonBehaviour>& type);

    /// Starts listening for the key.
    static void Init();

    using BackButtonClickDelegate = Event<>;

    /// A handler takes the key for itself by changing the set of states. Emptied at every scene change.
    static inline PerRun<BackButtonClickDelegate> OnBackButtonClicked;

private:
    void Update() override;
};

} // namespace Velmor
