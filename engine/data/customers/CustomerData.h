#pragma once

#include <vector>

#include "engine/data/base/BaseData.h"

namespace Velmor {

/// The most customers in a shop of up to `floorTiles`.
struct CustomerSizeConvert {
    static void Describe(Type<CustomerSizeConvert>& type);

    int floorTiles = 0;
    int customerAmount = 0;
};

/// How many customers a shop holds at once.
class CustomerData final : public SingletonBaseData<CustomerData> {
public:
    static void Describe(Type<CustomerData>& type);

    int GetMaxCustomer(int floorTiles) const;

    std::vector<CustomerSizeConvert> sizeConvert;
};

} // namespace Velmor
