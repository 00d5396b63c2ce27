#pragma once

#include "platform/ui/controls/Toggle.h"

namespace Velmor {

/// A group that toggles are added to by code, and that tells which of those was switched on.
class SubscribableToggleGroup final : public ToggleGroup {
public:
    using NewToggleSelectedHandler = Event<Toggle&>;

    static void Describe(Type<SubscribableToggleGroup>& type);

    void RegisterToggleSub(const Handle<Toggle>& toggle);

    NewToggleSelectedHandler OnNewToggleSelected;
};

} // namespace Velmor
