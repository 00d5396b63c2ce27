/*
 * Supplies random play with shop moves, handed out by ShopActions as a vector of Action. The moves
 * are private and return a bool, and Deal gives customer moves a common form: a filter on the
 * customer plus one step per side. RandomPlay is a virtual base, so a test that joins this class
 * with another one inheriting it virtually still holds a single RandomPlay.
 */
#pragma once

#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "tests/engine/parity/RandomPlay.h"
#include "tests/engine/trust/TrustTest.h"

namespace Velmor {

/// A player who does whatever is allowed in the shop: crafting, serving, earning trust, buying and remodelling.
class RandomShopPlay : public TrustTest, public virtual RandomPlay {
protected:
    void SetUpShop();
    std::vector<Action> ShopActions();

private:
    /// What a customer's panel does, on one side.
    using Dealing = std::function<void(Side&, BaseCustomer&)>;

    void AddTrustLevels(int characterId);

    bool StartCraft();
    bool SpeedUpCraft();
    bool CollectCraft();
    bool BuyCraftSlot();
    bool BuyQuality();
    bool BuyPack();

    bool LetCustomersIn();
    // The client step may be left out. It is then an empty std::function, which throws when
    // called, so it has to be tested before use.
    bool Deal(const std::function<bool(const BaseCustomer&)>& allowed, const Dealing& server,
              const Dealing& client = {});
    bool Serve();
    bool Reject();
    bool Discount();
    bool Surcharge();
    bool Chat();
    bool Propose();

    bool LetRegularIn();
    bool ServeRegular();
    bool SeeRegularOff(bool rejected);
    bool BuyTrust();
    bool StartStory();
    bool ServeStory();
    bool FinishStory();

    bool BuyFurniture();
    bool PlaceObject();
    bool MoveObject();
    bool RemoveObject();
    bool UpgradeObject();
    bool BuyFloorTiles();
    bool PlaceRoom();
    bool MoveRoom();
    bool RemoveRoom();
    bool BuySkin();
    bool Paint();

    std::vector<Ptr<const ResourceBuyable>> m_packs;
    Ptr<const TrustPackBuyable> m_trustPack;
    Ptr<const GemSpeedUpBuyable> m_craftSpeedUp;
};

} // namespace Velmor
