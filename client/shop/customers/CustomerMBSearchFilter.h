#pragma once

#include "client/missions/guide/OnMouseBehaviourSearchFilter.h"

namespace Velmor {

class CustomerMB;
class CustomerManagerMB;

/// Finds a customer for guides and mission help: "regular" (or "regular:surcharge", one who may be surcharged) and
/// "named" (or "named:" and a character's name). The index is not used.
class CustomerMBSearchFilter final : public OnMouseBehaviourSearchFilter {
public:
    static void Describe(Type<CustomerMBSearchFilter>& type);

    static constexpr const char* REGULAR_CUSTOMER_QUERY = "regular";
    static constexpr const char* NAMED_CUSTOMER_QUERY = "named";
    static constexpr const char* SURCHARGE_OPTION_SUFFIX = "surcharge";

    bool CanGetMouseBehaviour(std::string_view query, int index) override;
    bool CanStillUseMouseBehaviour(std::string_view query, int index,
                                   const Handle<OnMouseBehaviour>& onMouseBehaviour) override;
    Found GetMouseBehaviour(std::string_view query, int index) override;

private:
    /// With a customer given, only that one can match.
    Handle<CustomerMB> GetMouseBehaviourInternal(std::string_view query, int index,
                                                 const Handle<CustomerMB>& alreadySearchedCustomer) const;

    Handle<CustomerManagerMB> m_target;
};

} // namespace Velmor
