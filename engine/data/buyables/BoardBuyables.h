#pragma once

#include "engine/data/buyables/Buyable.h"

// What can be bought on the merge board.
namespace Velmor {

class GridItemData;
class MergeMarketRecord;

/// Finishes a running timer.
class GemSpeedUpBuyable final : public Buyable {
public:
    static void Describe(Type<GemSpeedUpBuyable>& type);

    /// The price follows the time left.
    bool dynamicCost = true;
};

class GridItemBuyable final : public Buyable {
public:
    static void Describe(Type<GridItemBuyable>& type);

    Ptr<const GridItemData> gridItem;
};

class LockedAreaBuyable final : public Buyable {
public:
    static void Describe(Type<LockedAreaBuyable>& type);

    /// Whether it is paid for in gems.
    bool IsBonusIsland() const;
};

class MergeEnergyBuyable final : public Buyable {
public:
    static void Describe(Type<MergeEnergyBuyable>& type);

    int EnergyRefillAmount = 0;
};

/// An offer that the market may put up.
class MergeMarketBuyable final : public Buyable {
public:
    enum class Category { Material, Base, Special, Chest, Pouches };
    BOOST_DESCRIBE_NESTED_ENUM(Category, Material, Base, Special, Chest, Pouches)

    static void Describe(Type<MergeMarketBuyable>& type);

    std::vector<Ptr<const GridItemData>> GetRewards() const;

    int maxPurchasesInMarket = 0;
    int amountOfGridItems = 0;
    Ptr<const GridItemData> gridItemData;
    Category category = Category::Material;
};

/// Replaces the market's offers ahead of their time.
class MergeMarketRefreshBuyable final : public Buyable {
public:
    static void Describe(Type<MergeMarketRefreshBuyable>& type);
};

/// A refresh of the market on its way between server and client. A copy shares the records.
struct MergeMarketRefreshBuyableInfo {
    static void Describe(Type<MergeMarketRefreshBuyableInfo>& type);

    std::vector<Ref<MergeMarketRecord>> records;
    DateTime expireTime;
    Ptr<const Buyable> buyable;
};

} // namespace Velmor
