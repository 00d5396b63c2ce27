#pragma once

#include "client/frame/state/StateBehaviour.h"
#include "client/frame/views/LoadingDots.h"

namespace Velmor {

class Label;

/// Asks the player to wait while the server is slow, and blocks all input meanwhile.
class LoadingScreen final : public SingletonStateBehaviour<LoadingScreen> {
public:
    static void Describe(Type<LoadingScreen>& type);

    static void Show();
    static void Hide();

private:
    void OnInit() override;
    void Update() override;

    Handle<Label> m_loadingText;
    float m_loadingDotsTime = 0.5f;
    LoadingDots m_loadingDots;
};

} // namespace Velmor
