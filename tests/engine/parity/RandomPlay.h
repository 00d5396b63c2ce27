#pragma once

#include "engine/base/EngineMath.h"
#include "engine/data/buyables/Buyable.h"
#include "tests/engine/parity/ParityTest.h"

namespace Velmor {

/// What the board's and the shop's random players share.
class RandomPlay : public virtual ParityTest {
protected:
    /// One kind of thing that a player does.
    struct Action {
        std::string name;
        /// How often it is tried, compared with the others.
        int tickets = 1;
        /// False, having played nothing, if the rules do not allow it now.
        std::function<bool()> attempt;
    };

    template <class List>
    static ElementOf<List> Pick(const List& list) {
        return *std::next(std::begin(list), EngineMath::Random(CountOf(list)));
    }

    /// Acts on one of the choices, if there is any.
    template <class List, class Act>
    static bool WithAny(const List& choices, Act act) {
        if (choices.empty()) {
            return false;
        }
        act(Pick(choices));
        return true;
    }

    bool PlayIf(bool allowed, const Variant& server, const Variant& client) {
        if (allowed) {
            Play(server, client);
        }
        return allowed;
    }
    bool PlayIf(bool allowed, const Variant& rule) { return PlayIf(allowed, rule, rule); }

    /// Plays a purchase, which both sides must accept if it is allowed.
    bool BuyIf(bool allowed, const std::function<bool(Side&)>& purchase) {
        return PlayIf(allowed, [&](Side& side) { EXPECT_TRUE(purchase(side)); });
    }

    /// Costs a gem, of which the player has enough for any game.
    template <class Kind>
    static Kind& AddOffer(std::string name) {
        Kind& offer = AddDesign<Kind>(6000 + Buyable::instances.Count(), std::move(name));
        offer.baseCost = Amount(TestResource::Gem, 1);
        return offer;
    }
};

} // namespace Velmor
