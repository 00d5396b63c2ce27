#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "client/ui/prompts/ButtonSearchFilter.h"

namespace Velmor {

/// Finds the button of a list's entry by its place. A query that is not empty must be the filter that the list is on.
class OrganizedMenuDisplaySearchFilter final : public ButtonSearchFilter {
public:
    static void Describe(Type<OrganizedMenuDisplaySearchFilter>& type);

    bool CanGetButton(std::string_view query, int index) const override;
    Handle<Button> GetButton(std::string_view query, int index) const override;
    bool CanStillUseButton(std::string_view query, int index, const Handle<Button>& button) const override;

private:
    Handle<OrganizedMenu<>> m_target;
};

} // namespace Velmor
