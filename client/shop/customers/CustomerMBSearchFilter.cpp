/*
 * Resolves a text query to one customer on the shop floor. The lookups and the recheck all lead to
 * GetMouseBehaviourInternal, which reads the manager's current list anew on each call and returns
 * the first match in list order. Nothing is remembered between calls, so an answer holds only for
 * the moment and can change as customers start walking or finish. Without a manager in m_target,
 * nobody is found.
 */
#include "client/shop/customers/CustomerMBSearchFilter.h"

#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "core/Text.h"
#include "core/Type.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/save/CustomerSaveData.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

// Follows the trust order or the story chain to its character. A missing link on the way gives
// null, as does a customer of another kind, so callers must test the result.
Ptr<const TrustCharacterData> CharacterOf(const Handle<CustomerMB>& customer) {
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(customer)) {
        const Ref<ActiveTrustOrder>& order = trust->CustomerState;
        return order && order->trustOrderData ? order->trustOrderData->trustCharacter : nullptr;
    }
    if (const Handle<StoryCustomerMB> story = As<StoryCustomerMB>(customer)) {
        const Ref<ActiveStoryChain>& chain = story->CustomerState;
        return chain && chain->storyChain ? chain->storyChain->trustCharacter : nullptr;
    }
    return nullptr;
}

} // namespace

void CustomerMBSearchFilter::Describe(Type<CustomerMBSearchFilter>& type) {
    type.Base<Component>().Field("m_target", &CustomerMBSearchFilter::m_target);
}

bool CustomerMBSearchFilter::CanGetMouseBehaviour(std::string_view query, int index) {
    return static_cast<bool>(GetMouseBehaviour(query, index).first);
}

bool CustomerMBSearchFilter::CanStillUseMouseBehaviour(std::string_view query, int index,
                                                       const Handle<OnMouseBehaviour>& onMouseBehaviour) {
    const Handle<CustomerMB> customer = As<CustomerMB>(onMouseBehaviour);
    // The null test comes first because a null customer means no restriction to the search; with
    // nobody matching, null would then equal null and a foreign behaviour would count as usable.
    return customer && GetMouseBehaviourInternal(query, index, customer) == customer;
}

OnMouseBehaviourSearchFilter::Found CustomerMBSearchFilter::GetMouseBehaviour(std::string_view query, int index) {
    const Handle<CustomerMB> customer = GetMouseBehaviourInternal(query, index, nullptr);
    if (!customer) {
        return {nullptr, nullptr};
    }
    return {customer, customer->GetTransform()};
}

Handle<CustomerMB> CustomerMBSearchFilter::GetMouseBehaviourInternal(
    std::string_view query, int /*index*/, const Handle<CustomerMB>& alreadySearchedCustomer) const {
    if (!m_target) {
        return nullptr;
    }
    const std::vector<std::string_view> parts = Split(query, ':');
    // Lower-casing makes the query case-blind: "Regular:Surcharge" gives the kind "regular" and
    // sets the surcharge option below.
    const std::string kind = parts.empty() ? std::string() : ToLower(parts[0]);
    const std::vector<Handle<CustomerMB>>& present = m_target->CustomerMBs();
    if (kind == REGULAR_CUSTOMER_QUERY) {
        const bool surcharge = parts.size() > 1 && ToLower(parts[1]) == SURCHARGE_OPTION_SUFFIX;
        for (const Handle<CustomerMB>& customer : present) {
            const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(customer);
            if (!regular || regular->IsThinking() || regular->IsWalking || regular->IsFinished) {
                continue;
            }
            // A recheck must not be answered by somebody earlier in the list, so everyone but the
            // given customer is passed over.
            if (alreadySearchedCustomer && customer != alreadySearchedCustomer) {
                continue;
            }
            // The state is tested before it is dereferenced, and a customer without one cannot
            // match the surcharge query.
            if (surcharge && (!regular->CustomerState ||
                              !CustomerLogic::CanSurcharge(*regular->CustomerState,
                                                           *SaveData<CustomerSaveData>::Instance().haggleManager))) {
                continue;
            }
            return customer;
        }
        return nullptr;
    }
    if (kind == NAMED_CUSTOMER_QUERY) {
        const std::optional<std::string> name =
            parts.size() > 1 ? std::optional<std::string>(ToLower(parts[1])) : std::nullopt;
        for (const Handle<CustomerMB>& customer : present) {
            if (!customer || customer->IsWalking || customer->IsFinished) {
                continue;
            }
            if (!Is<TrustCustomerMB>(customer) && !Is<StoryCustomerMB>(customer)) {
                continue;
            }
            // Without a name, a trust or story customer matches even if it has no character data;
            // with a name, that data is needed for the comparison.
            if (name) {
                const Ptr<const TrustCharacterData> character = CharacterOf(customer);
                if (!character || ToLower(character->screenName) != *name) {
                    continue;
                }
            }
            return customer;
        }
    }
    return nullptr;
}

} // namespace Velmor
