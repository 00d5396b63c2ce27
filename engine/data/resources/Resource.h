#pragma once

#include "core/Enums.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// Something the player owns by the count: a currency, a material from the board, or a good crafted in the shop.
class Resource final : public BaseData<Resource> {
public:
    enum class ResourceType { Unknown, Currency, Material, CraftedItem };
    BOOST_DESCRIBE_NESTED_ENUM(ResourceType, Unknown, Currency, Material, CraftedItem)

    /// What kind of crafted good it is.
    enum class ResourceSubType {
        None = 0,
        Potion = 1,
        Drink = 2,
        Medicine = 4,
        Tome = 8,
        Spell = 32,
        Trinket = 256,
        Ring = 512,
        Necklace = 1024,
        ALL = 1839,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ResourceSubType, None, Potion, Drink, Medicine, Tome, Spell, Trinket, Ring, Necklace,
                               ALL)
    friend void IsFlags(ResourceSubType);

    enum class CraftCategory { NONE, Alchemy, Arcana, Jewelry };
    BOOST_DESCRIBE_NESTED_ENUM(CraftCategory, NONE, Alchemy, Arcana, Jewelry)

    /// Only crafted goods have one.
    enum class ItemQuality { None, Common, Uncommon, Rare, Epic };
    BOOST_DESCRIBE_NESTED_ENUM(ItemQuality, None, Common, Uncommon, Rare, Epic)

    static void Describe(Type<Resource>& type);

    Resource() = default;
    Resource(int id, std::string name, ResourceType resourceType, ResourceSubType resourceSubType);

    /// Flags of several categories give the first of them.
    CraftCategory CraftingCategory() const;
    CraftCategory GetCategory() const { return CraftingCategory(); }

    /// The balance value of one unit.
    int value = 0;
    ResourceType type = ResourceType::Unknown;
    ResourceSubType subType = ResourceSubType::None;
};

using ResourceType = Resource::ResourceType;
using ResourceSubType = Resource::ResourceSubType;
using CraftCategory = Resource::CraftCategory;
using ItemQuality = Resource::ItemQuality;

/// The resources that rules know by name: `Resource::instances[ResourceNames::Gem]`.
namespace ResourceNames {

inline constexpr std::string_view Silver = "silver";
inline constexpr std::string_view Gem = "gem";
inline constexpr std::string_view Experience = "experience";
inline constexpr std::string_view ExpansionOrb = "expansionorb";
inline constexpr std::string_view Blueprint = "blueprint";
inline constexpr std::string_view AlchemyHerbs = "alchemyherbs";
inline constexpr std::string_view Iron = "iron";
inline constexpr std::string_view MagePaper = "magepaper";

} // namespace ResourceNames

} // namespace Velmor
