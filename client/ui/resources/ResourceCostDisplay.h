#pragma once

#include <functional>

#include "client/ui/resources/RewardDisplays.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/math/Color.h"

namespace Velmor {

/// A price that follows the player's inventory, and changes colour while it cannot be paid.
class CostDisplay : public ThingDisplay {
public:
    static void Describe(Type<CostDisplay>& type);

    void SetCost(const ResourceAmount& newCost);
    const ResourceAmount& Cost() const { return m_cost; }

    /// Told at every refresh whether the player can pay.
    std::function<void(bool)> m_changeAction;

protected:
    virtual std::string CostText() const = 0;
    virtual void ShowAffordable(bool /*canAfford*/) {}

private:
    void Follow(Ref<ResourceRecord> record);
    void Refresh();
    void OnRecordCreated(ResourceRecord& record, int amount);
    void OnRecordChanged(ResourceRecord& record, int amount);

    Color m_errorColor{1, 0, 0, 1};

    Ref<ResourceRecord> m_record;
    ResourceAmount m_cost;
    std::optional<Color> m_orgColor;
};

/// A price as a number beside an icon.
class ResourceCostDisplay final : public CostDisplay {
public:
    static void Describe(Type<ResourceCostDisplay>& type);

private:
    std::string CostText() const override;
};

/// A price with its icon inside the text.
class ResourceCostTextDisplay final : public CostDisplay {
public:
    static void Describe(Type<ResourceCostTextDisplay>& type);

private:
    std::string CostText() const override;
    void ShowAffordable(bool canAfford) override;

    // A font's material is the colour of its outline.
    std::optional<Color> m_errorMaterial;
    std::optional<Color> m_orgMaterial;
};

} // namespace Velmor
