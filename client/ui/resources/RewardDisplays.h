#pragma once

#include <optional>

#include "engine/state/resources/ResourceAmount.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class GridItemData;
class Image;
class ItemQualityVisuals;
class Label;
struct GridItemReward;

/// An amount, an icon and a name. A template binds those of them that it shows.
class ThingDisplay : public Component {
public:
    static void Describe(Type<ThingDisplay>& type);

    const Handle<Image>& Icon() const { return m_image; }
    const Handle<Label>& AmountText() const { return m_amountText; }
    const Handle<Label>& NameText() const { return m_nameText; }

protected:
    void OnDestroy() override;

    void ShowAmount(std::string_view text) const;
    void ShowName(const Resource& resource) const;
    void ShowName(const GridItemData& item) const;
    void ShowIcon(const AssetReference& spriteRef) const;
    void ShowIcon(const Resource& resource) const;

    Handle<Label> m_amountText;
    Handle<Image> m_image;
    Handle<Label> m_nameText;
};

/// A fixed amount of a resource: "x1 500".
class ResourceAmountDisplay final : public ThingDisplay {
public:
    static void Describe(Type<ResourceAmountDisplay>& type);

    /// With a total, a crafted good reads as "total/amount".
    void SetAmount(const ResourceAmount& amount, std::optional<int> totalAmount = std::nullopt);

    const ResourceAmount& GetResourceAmount() const { return m_resourceAmount; }
    ItemQuality GetItemQuality() const { return m_itemQuality; }
    const Handle<ItemQualityVisuals>& ItemQualityVisual() const { return m_itemQualityVisual; }

private:
    ResourceAmount m_resourceAmount;
    ItemQuality m_itemQuality = ItemQuality::None;
    Handle<ItemQualityVisuals> m_itemQualityVisual;
};

/// A fixed amount of a resource, with its icon inside the text.
class ResourceAmountTextDisplay final : public ThingDisplay {
public:
    static void Describe(Type<ResourceAmountTextDisplay>& type);

    void SetAmount(const ResourceAmount& newAmount) const;

    std::string m_prefix;
};

/// A number of board items that the player is to get.
class GridItemDisplay final : public ThingDisplay {
public:
    static void Describe(Type<GridItemDisplay>& type);

    /// Leaves the icon to SetImage.
    void SetAmount(const GridItemReward& newAmount) const;
    void SetImage(const AssetReference& spriteRef) const { ShowIcon(spriteRef); }
};

/// One reward of a mission: a resource, a board item or energy.
class MissionRewardDisplay final : public ThingDisplay {
public:
    static void Describe(Type<MissionRewardDisplay>& type);

    void SetReward(const ResourceAmount& newReward);
    void SetReward(Ptr<const GridItemData> newReward);
    /// Several of one board item stand in one entry, with their count.
    void SetReward(Ptr<const GridItemData> newReward, int amount);
    void SetEnergyReward(int energyAmount);
    // These remember the reward, and give it as a piece of a line that lists several.
    std::string GetReward(const ResourceAmount& newReward);
    std::string GetEnergyReward(int energyAmount);

    const ResourceAmount& ResourceReward() const { return m_resourceReward; }
    int EnergyAmount() const { return m_energyAmount; }
    Ptr<const GridItemData> GetGridItemReward() const { return m_gridItemReward; }

private:
    Handle<Label> m_amountTextWithTextSprite;

    ResourceAmount m_resourceReward;
    int m_energyAmount = 0;
    Ptr<const GridItemData> m_gridItemReward;
};

} // namespace Velmor
