#pragma once

#include <map>

#include "engine/state/resources/ResourceAmount.h"
#include "tools/bot/BoardPlayer.h"

namespace Velmor {

class AllianceBigOrder;
class BaseCustomer;
class BaseOrder;
class CraftRecipeRecord;
class CraftSlot;
class CustomerManager;
class Inventory;
class ShopObjectBuyable;
class ShopObjectData;
class UnlockedTrustCharacter;

/// A player's hands in the shop, the city and the avatar editor, without the screens. Like the board's, each action
/// asks the rules what the game would ask, returns false if they refuse, and takes a person's time; nothing spends
/// gems. The shop stands open all the while: customers and trust characters come at the pace of the shop's director,
/// and can be served once they have walked up to the counter.
class ShopPlayer {
public:
    /// From the street to the counter.
    static constexpr TimeSpan WalkTime = TimeSpan::FromSeconds(8);
    /// The director's wait between two customers who come in, or before a trust character comes.
    static constexpr float FewestSecondsBetweenCustomers = 15;
    static constexpr float MostSecondsBetweenCustomers = 60;

    /// Shares the board's save, clock and time.
    explicit ShopPlayer(BoardPlayer& board);

    PlayerSave& Save() const { return m_board.Save(); }
    CustomerManager& Customers() const;
    Inventory& Purse() const;
    /// The customers who stand at the counter, in the order in which they came.
    std::vector<Ref<BaseCustomer>> CustomersAtCounter() const;
    /// The trust or story character at the counter has an order to serve.
    bool IsTrustCharacterAtCounter() const;
    bool IsStoryCharacterAtCounter() const;
    /// No more customers can come in until one leaves.
    bool IsShopFull() const;
    /// The goods that the open orders ask for and that are neither in stock nor being made. Trust and story characters
    /// come first, then the customers in the order in which they came.
    std::vector<CraftedItemAmount> MissingGoods() const;
    /// By customers and characters.
    int OrdersServed() const { return m_ordersServed; }
    /// The silver that customers paid.
    int SilverTaken() const { return m_silverTaken; }
    /// The city's orders delivered, of goods or coins.
    int CityOrdersDelivered() const { return m_cityOrdersDelivered; }
    /// How many pieces of the good the trust and story characters still ask for.
    int AskedByCharacters(Ptr<const Resource> good) const;

    /// Lets customers and trust characters in, and sees off one whose time is up, as the director does while the shop
    /// is open; and renews the city's orders, as the game does when it shows them. The bot calls it before it looks for
    /// something to do.
    void LookAround();

    /// Before the first sale the shop's tutorial brings one customer, the first ever, straight to the counter.
    bool OpenTheShop();
    bool Craft(CraftRecipeRecord& record);
    bool Collect(CraftSlot& slot);
    bool Serve(const Ref<BaseCustomer>& customer);
    /// Sends away a customer whose order cannot be made.
    bool Reject(const Ref<BaseCustomer>& customer);
    bool DeliverToTrustCharacter(int subOrderIndex);
    bool StartStory(const Ref<UnlockedTrustCharacter>& character);
    bool DeliverToStoryCharacter(int subOrderIndex);
    bool Deliver(AllianceBigOrder& order);
    /// Buys with silver only. The piece goes to the furniture inventory.
    bool Buy(Ptr<const ShopObjectBuyable> offer);
    /// Puts an unplaced piece of plain furniture on the first free place of the shop's floor that takes it.
    bool Place(Ptr<const ShopObjectData> design);
    /// Gives the avatar another hair colour that the player owns.
    bool ChangeAvatar();

private:
    int FloorTiles() const;
    bool HasReachedCounter(DateTime came) const;
    void LetCustomersIn(DateTime now);
    void BringTrustCharacter(DateTime now);
    void SeeOffTrustCharacter();
    DateTime NextDelay(DateTime from) const;
    std::vector<Ref<BaseOrder>> CharactersOrders() const;

    BoardPlayer& m_board;
    /// When each customer in the shop came through the door, by id.
    std::map<int, DateTime> m_cameIn;
    DateTime m_nextCustomer;
    DateTime m_nextTrustCharacter;
    DateTime m_trustCharacterCame;
    DateTime m_storyCharacterCame;
    DateTime m_lastLook;
    bool m_hasLetInFirstCustomers = false;
    int m_ordersServed = 0;
    int m_silverTaken = 0;
    int m_cityOrdersDelivered = 0;
};

} // namespace Velmor
