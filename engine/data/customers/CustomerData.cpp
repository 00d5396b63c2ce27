/*
 * Describes the table that turns a shop's floor size into its limit of customers, and looks up a
 * row in it.
 */
#include "engine/data/customers/CustomerData.h"

#include "core/Type.h"
#include "engine/data/customers/RangeTable.h"

namespace Velmor {

void CustomerSizeConvert::Describe(Type<CustomerSizeConvert>& type) {
    type.Field("floorTiles", &CustomerSizeConvert::floorTiles)
        .Field("customerAmount", &CustomerSizeConvert::customerAmount);
}

void CustomerData::Describe(Type<CustomerData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Customer")
        .Field("sizeConvert", &CustomerData::sizeConvert);
}

int CustomerData::GetMaxCustomer(int floorTiles) const {
    constexpr std::string_view NoRowError = "Could not find customerAmount with the floorTiles ({0}).";
    // A row holds up to its own number of tiles. With rows of 20 tiles for 3 customers and 40 for
    // 5, a shop of 25 tiles gets 5.
    return FindRangeRow(sizeConvert, &CustomerSizeConvert::floorTiles, floorTiles, NoRowError).customerAmount;
}

} // namespace Velmor
