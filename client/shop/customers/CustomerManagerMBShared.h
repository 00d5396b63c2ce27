#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/Pointers.h"
#include "core/time/DateTime.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/Point.h"
#include "platform/math/Vectors.h"

namespace Velmor {

class ClientCustomerSaveData;
class CustomerManagerMB;
class MissionContainer;
class ShopGridManagerMB;
class UnlockedTrustCharacter;
using UnlockedTrustCharacters = std::vector<Ref<UnlockedTrustCharacter>>;

/// What the files of the shop's customer director share.
namespace CustomerManagerShared {

/// When the next regular and trust customers may come; for the whole run of the game, across shop visits.
struct Cooldowns {
    DateTime _nextBaseCustomerTime = TimeWrapper::MinValue;
    DateTime _nextTrustCustomerTime = TimeWrapper::MinValue;
};
Cooldowns& NextCustomers();
/// The director of the shop scene that is open.
Handle<CustomerManagerMB> Current();

MissionContainer& Missions();
const UnlockedTrustCharacters& Characters();
ClientCustomerSaveData& Records();

/// A delay between min and max seconds, both ends included.
float RandomDelaySeconds(float min, float max);
/// Over the floor: x and depth.
float FloorDistance(Vector3 a, Vector3 b);
/// The counter's place and facing on the grid; none before the floor has one.
std::optional<std::pair<Point, int>> CounterOnGrid(const Handle<ShopGridManagerMB>& shopGridManager);

template <class List, class T>
void Erase(List& list, const T& item) {
    std::erase_if(list, [&](const auto& entry) { return entry == item; });
}

int CompletedCount(const auto& subOrders) {
    return static_cast<int>(std::ranges::count_if(subOrders, [](const auto& sub) { return sub->orderComplete; }));
}

} // namespace CustomerManagerShared
} // namespace Velmor
