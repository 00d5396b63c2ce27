#pragma once

#include <vector>

#include "client/ui/windows/tabs/Tab.h"
#include "client/ui/windows/tabs/TabMenu.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class DailyMissionsTab;
class MissionContainer;
class MissionDisplay;

/// The page of the regular missions: every one that the player may see, in the order they came.
class MissionsTab final : public Tab {
public:
    static void Describe(Type<MissionsTab>& type);

    void UpdateDisplays();

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    const std::vector<Handle<MissionDisplay>>& Displays() const { return m_displayInstances; }

private:
    void OnShow(bool firstCall) override;
    void OnHide() override {}

    Handle<MissionDisplay> m_displayTemplate;
    Handle<Transform> m_instanceParent;
    AssetReference m_switchMenuTabSound;
    std::vector<Handle<MissionDisplay>> m_displayInstances;
};

/// The missions window: the regular missions and the daily ones.
class MissionsMenu final : public TabMenu {
public:
    static void Describe(Type<MissionsMenu>& type);

    /// The next showing opens at the daily page, or at the regular one.
    void OpenAt(bool dailyMissions);
    void SetupSample() override;

    const Handle<MissionsTab>& RegularTab() const { return m_missionsTab; }
    const Handle<DailyMissionsTab>& DailyTab() const { return m_dailyMissionsTab; }

private:
    std::vector<Handle<Tab>> SetupMenu() override;
    void OnTabButtonClicked(Handle<Tab> tab) override;
    void OnEnable() override;

    Handle<MissionsTab> m_missionsTab;
    Handle<DailyMissionsTab> m_dailyMissionsTab;
};

} // namespace Velmor
