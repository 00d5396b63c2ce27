#pragma once

#include "client/frame/Singleton.h"

namespace Velmor {

/// Chooses the frame rate from the global state set. A short animation may override it.
class FramerateManager final : public SingletonComponent<FramerateManager> {
public:
    static constexpr int DEFAULT_FRAMERATE = 60;

    struct FramerateState {
        static void Describe(Type<FramerateState>& type);

        std::string m_state;
        int m_framerate = 0;
    };

    static void Describe(Type<FramerateManager>& type);

    static int StateFramerate();
    /// 0 while there is no override.
    static int OverridenFramerate();
    static int ActualFramerate() { return OverridenFramerate() != 0 ? OverridenFramerate() : StateFramerate(); }
    static void OverrideFramerate(int rate);
    static void StopOverriding() { OverrideFramerate(0); }

    int m_defaultFramerate = DEFAULT_FRAMERATE;

private:
    void OnInit() override;
    void OnStateChanged();

    /// The first whose state is in the set counts.
    std::vector<FramerateState> m_framerateStates;
};

} // namespace Velmor
