#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Makes its button send a request that the server must refuse, to try out the handling of errors.
class ServerExceptionButton final : public Component {
public:
    static void Describe(Type<ServerExceptionButton>& type);

    void CauseServerException();

private:
    void OnWake() override;
};

} // namespace Velmor
