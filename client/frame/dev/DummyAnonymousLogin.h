#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Lets the buttons of a test panel go through sign-in and login by hand.
class DummyAnonymousLogin final : public Component {
public:
    static void Describe(Type<DummyAnonymousLogin>& type);

    void SignIn();
    void SignOut();
    void Login();

private:
    void OnWake() override;
};

} // namespace Velmor
