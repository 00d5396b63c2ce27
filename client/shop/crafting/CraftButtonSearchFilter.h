#pragma once

#include "client/ui/prompts/ButtonSearchFilter.h"

namespace Velmor {

class CraftButton;
class CraftSlotDisplay;

/// Lets the guides point at craft slot displays: "READY" finds the first finished one, any other query the display
/// at the index.
class CraftButtonSearchFilter final : public ButtonSearchFilter {
public:
    static void Describe(Type<CraftButtonSearchFilter>& type);

    bool CanGetButton(std::string_view query, int index) const override;
    bool CanStillUseButton(std::string_view query, int index, const Handle<Button>& button) const override;
    Handle<Button> GetButton(std::string_view query, int index) const override;
    bool IsButtonReadyForAction(const Handle<Button>& button) const override;

    Handle<CraftButton> m_target;

private:
    Handle<CraftSlotDisplay> GetDisplay(std::string_view query, int index) const;
};

} // namespace Velmor
