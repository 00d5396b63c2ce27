#pragma once

#include "engine/data/resources/Resource.h"
#include "engine/state/shop/WorkbenchManager.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Image;
class Label;

/// How many charges of one workbench are used, and how far the next refill is. Nothing uses a charge, so a workbench
/// shows full.
class HeatDisplay final : public Component {
public:
    static void Describe(Type<HeatDisplay>& type);

    void SetWorkbenchState();
    /// Once, however often it is called.
    void AddOnTick();
    void RemoveOnTick();
    void UpdateChargesTexts();
    void UpdateTimer();

private:
    CraftCategory m_workbenchCategory = CraftCategory::NONE;
    Handle<Image> m_heatFill;
    Handle<Label> m_heatText;
    Handle<Image> m_timerFill;
    Ref<WorkbenchManager::WorkbenchState> m_workbenchState;
};

} // namespace Velmor
