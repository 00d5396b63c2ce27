#pragma once

#include "engine/data/resources/Resource.h"
#include "platform/scene/Component.h"

namespace Velmor {

class MeshRenderer;
class ResourceLimitContainer;
class ResourceRecord;

/// The stock on the shelves of a container for crafted goods: the more of its category the shop holds, the more of its
/// props show, in the order in which they fill up.
class ShopContainerFillVisualizationMB final : public Component {
public:
    static void Describe(Type<ShopContainerFillVisualizationMB>& type);

    /// The start of the names of a model's props, when the template lists none.
    static constexpr std::string_view PropPrefix = "Fill";

    void UpdateProps(ResourceRecord& resourceRecord, int amountChange);
    /// Prop i of n shows from a fill of (i + 1) / n.
    void SetFillRatio(float fill);

protected:
    void OnStart() override;

private:
    void Refresh();

    Resource::CraftCategory m_craftCategory = Resource::CraftCategory::Alchemy;
    std::vector<Handle<MeshRenderer>> m_props;
    int m_currentAmount = 0;
    int m_maxAmount = 0;
    Ref<ResourceLimitContainer> m_resourceLimitContainer;
};

} // namespace Velmor
