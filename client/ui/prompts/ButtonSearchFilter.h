#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Button;

/// Finds a guide the button to point at, among buttons that come and go.
class ButtonSearchFilter : public Component {
public:
    virtual bool CanGetButton(std::string_view query, int index) const = 0;
    virtual Handle<Button> GetButton(std::string_view query, int index) const = 0;
    /// Whether the button that was found earlier still answers the query.
    virtual bool CanStillUseButton(std::string_view query, int index, const Handle<Button>& button) const = 0;
    virtual bool IsButtonReadyForAction(const Handle<Button>& /*button*/) const { return true; }
};

} // namespace Velmor
