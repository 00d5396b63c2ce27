/*
 * Keeps a record of position, entry and look for each customer, in one map for ordinary customers
 * and another for trust characters. Two templates serve both maps, so lookup and creation follow
 * the same rules. The records are shared references: what a caller changes on a returned one
 * changes in the save. Cleaning up prunes only the ordinary map.
 */
#include "client/frame/save/ClientCustomerSaveData.h"

#include "client/frame/save/SaveManager.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"

namespace Velmor {
namespace {

template <class Record>
Ref<Record> RecordOf(const OrderedMap<int, Ref<Record>>& records, int id) {
    // A lookup adds no entry, unlike the operator[] in CreateOrUpdate.
    return records.contains(id) ? records.at(id) : nullptr;
}

template <class Record>
Ref<Record> CreateOrUpdate(OrderedMap<int, Ref<Record>>& records, int id, bool isNewCustomer, bool hasEntered) {
    // An unknown id gets an empty entry here. The variable refers into the map, so the assignment
    // below stores the new record there.
    Ref<Record>& record = records[id];
    if (!record) {
        record = MakeRef<Record>();
        // The flag counts only for a record made just now; one that exists keeps its own.
        record->SetHasEntered(hasEntered);
    }
    // This comes last, so a new customer starts outside even if hasEntered was true. A record that
    // is used again keeps its preset index.
    if (isNewCustomer) {
        record->Reset();
    }
    return record;
}

} // namespace

void ClientCustomer::Describe(Type<ClientCustomer>& type) {
    type.Field("m_position", &ClientCustomer::m_position)
        .Field("m_hasEntered", &ClientCustomer::m_hasEntered)
        .Field("m_characterPresetIndex", &ClientCustomer::m_characterPresetIndex);
}

void ClientCustomer::SetHasEntered(bool hasEntered) {
    // Only the step from outside to inside clears the position. A repeated true leaves it, and so
    // does false, which is why Reset clears it itself.
    if (hasEntered && !m_hasEntered) {
        m_position.reset();
    }
    m_hasEntered = hasEntered;
}

void ClientCustomer::Reset() {
    m_position.reset();
    m_hasEntered = false;
}

void ClientCharacterCustomer::Describe(Type<ClientCharacterCustomer>& type) {
    type.Base<ClientCustomer>().Field("m_trustCharacterData", &ClientCharacterCustomer::m_trustCharacterData);
}

void ClientCustomerSaveData::Describe(Type<ClientCustomerSaveData>& type) {
    type.Field("m_customers", &ClientCustomerSaveData::m_customers)
        .Field("m_characterCustomers", &ClientCustomerSaveData::m_characterCustomers);
}

Ref<ClientCustomer> ClientCustomerSaveData::GetCustomer(const BaseCustomer& customer) const {
    return RecordOf(m_customers, customer.customerId);
}

void ClientCustomerSaveData::AddOrUpdateCustomer(const BaseCustomer& customer, Ref<ClientCustomer> record) {
    // Replaces whatever the id had. A null record reads like a missing one, and CreateOrUpdate
    // would fill it.
    m_customers[customer.customerId] = std::move(record);
}

Ref<ClientCustomer> ClientCustomerSaveData::CreateOrUpdateCustomer(const BaseCustomer& customer, bool isNewCustomer) {
    return CreateOrUpdate(m_customers, customer.customerId, isNewCustomer, customer.hasEntered);
}

Ref<ClientCharacterCustomer> ClientCustomerSaveData::GetCharacterCustomer(
    const TrustCharacterData& trustCharacter) const {
    return RecordOf(m_characterCustomers, trustCharacter.Id);
}

void ClientCustomerSaveData::AddOrUpdateCharacterCustomer(const TrustCharacterData& trustCharacter,
                                                          Ref<ClientCharacterCustomer> record) {
    m_characterCustomers[trustCharacter.Id] = std::move(record);
}

Ref<ClientCharacterCustomer> ClientCustomerSaveData::CreateOrUpdateCharacterCustomer(
    const TrustCharacterData& trustCharacter, bool isNewCustomer, bool oldHasEntered) {
    return CreateOrUpdate(m_characterCustomers, trustCharacter.Id, isNewCustomer, oldHasEntered);
}

void ClientCustomerSaveData::CleanUpData() {
    // Without the engine's save there is no list of active customers to compare with.
    if (SaveManager::SaveInstanceIsNull()) {
        return;
    }
    const auto activeIds =
        Select(CustomerSaveData::Instance().customerManager->activeCustomers, &BaseCustomer::customerId);
    // erase returns the entry after the removed one, so the loop header must not step as well.
    // With records 1, 2 and 3 and active ids 1 and 3, only 2 goes.
    for (auto record = m_customers.begin(); record != m_customers.end();) {
        record = Contains(activeIds, record->first) ? std::next(record) : m_customers.erase(record);
    }
}

} // namespace Velmor
