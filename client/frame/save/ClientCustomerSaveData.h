#pragma once

#include "client/frame/save/ClientSaveSections.h"
#include "engine/data/board/grid/Point.h"

namespace Velmor {

class BaseCustomer;
class TrustCharacterData;

/// Where a customer stands in the shop, and what they look like.
class ClientCustomer : public Object {
public:
    static void Describe(Type<ClientCustomer>& type);

    bool HasEntered() const { return m_hasEntered; }
    /// Entering forgets the position.
    void SetHasEntered(bool hasEntered);
    /// Back to the street, with the same look.
    void Reset();

    std::optional<Point> m_position;
    /// -1 until a look is chosen.
    int m_characterPresetIndex = -1;

private:
    bool m_hasEntered = false;
};

/// The same for a trust character who visits as a customer.
class ClientCharacterCustomer final : public ClientCustomer {
public:
    static void Describe(Type<ClientCharacterCustomer>& type);

    Ptr<const TrustCharacterData> m_trustCharacterData;
};

/// The records of those who are in the shop or on their way to it.
class ClientCustomerSaveData final : public ClientSaveData<ClientCustomerSaveData> {
public:
    static void Describe(Type<ClientCustomerSaveData>& type);

    /// None if there is no record.
    Ref<ClientCustomer> GetCustomer(const BaseCustomer& customer) const;
    void AddOrUpdateCustomer(const BaseCustomer& customer, Ref<ClientCustomer> record);
    Ref<ClientCustomer> CreateOrUpdateCustomer(const BaseCustomer& customer, bool isNewCustomer);

    Ref<ClientCharacterCustomer> GetCharacterCustomer(const TrustCharacterData& trustCharacter) const;
    void AddOrUpdateCharacterCustomer(const TrustCharacterData& trustCharacter, Ref<ClientCharacterCustomer> record);
    Ref<ClientCharacterCustomer> CreateOrUpdateCharacterCustomer(const TrustCharacterData& trustCharacter,
                                                                 bool isNewCustomer, bool oldHasEntered);

    /// Forgets the ordinary customers who have left.
    void CleanUpData() override;

private:
    OrderedMap<int, Ref<ClientCustomer>> m_customers;
    OrderedMap<int, Ref<ClientCharacterCustomer>> m_characterCustomers;
};

} // namespace Velmor
