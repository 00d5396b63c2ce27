#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "client/frame/Singleton.h"

namespace Velmor {

/// `Special` has no tab.
enum class DiscoveryBookTabType { Unset, Character, Foundation, Material, Chest, Currency, Scrapyard, Special };
BOOST_DESCRIBE_ENUM(DiscoveryBookTabType, Unset, Character, Foundation, Material, Chest, Currency, Scrapyard, Special)

/// The chains of one tab, from the top.
struct TabOrderingList {
    static constexpr int Unlisted = 9999;

    static void Describe(Type<TabOrderingList>& type);

    int GetOrderIndex(const std::string& mergeType) const;

    DiscoveryBookTabType m_tabType = DiscoveryBookTabType::Unset;
    std::vector<std::string> m_tabOrdering;
};

/// The order in which the discovery book lists its chains.
class DiscoveryBookOrderScriptable final : public SingletonAsset<DiscoveryBookOrderScriptable> {
public:
    static void Describe(Type<DiscoveryBookOrderScriptable>& type);

    /// None for a tab that has no order.
    Ptr<const TabOrderingList> GetTabOrdering(DiscoveryBookTabType tabType) const;

private:
    std::vector<TabOrderingList> m_tabOrderings;
};

} // namespace Velmor
