#pragma once

#include "core/OrderedMap.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

enum class CustomizationBuyableType { Undefined = -1, Swatch, AvatarPart, HairStyle };
BOOST_DESCRIBE_ENUM(CustomizationBuyableType, Undefined, Swatch, AvatarPart, HairStyle)

/// Unlocks a colour, a part or a hair style for the player's avatar.
class AvatarCustomizationBuyable final : public Buyable {
public:
    /// From the Id of what is sold to its buyable.
    using Index = OrderedMap<int, Ptr<const AvatarCustomizationBuyable>>;

    static inline Index avatarPartBuyables;
    static inline Index swatchBuyables;
    static inline Index hairStyleBuyables;

    static void Describe(Type<AvatarCustomizationBuyable>& type);

    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void ClearInstances() const override;

    CustomizationBuyableType customizationType = CustomizationBuyableType::Swatch;
    int targetId = 0;
};

} // namespace Velmor
