#pragma once

#include <string_view>

namespace Velmor {

struct ResourceAmount;

/// Where a server records what players spend.
class IResourceAnalyticsRepository {
public:
    virtual ~IResourceAnalyticsRepository() = default;

    virtual void AddResourceAmountSpend(const ResourceAmount& cost, std::string_view source, int sourceId,
                                        std::string_view detail) = 0;
};

/// A server's analytics. The client and the offline backend pass none.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;

    virtual IResourceAnalyticsRepository& ResourceAnalyticsRepository() = 0;
};

} // namespace Velmor
