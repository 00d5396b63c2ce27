#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/save/FirstTimeGuide.h"
#include "client/ui/locks/GuideHelper.h"

namespace Velmor {

class ChestMB;
class GridCollectableMB;
class GridItemData;
class GridItemMB;
class MissionDescriptionScriptable;

/// A short warning for the tip window, shown at most once a day.
struct GuidingTip {
    static void Describe(Type<GuidingTip>& type);

    bool IsSet() const { return !m_identifier.empty(); }

    std::string m_identifier;
    /// By name: shown only once this mission is done.
    std::string m_blockingMission;
    /// Shown only in so many days from the account's creation; 0 or less for ever.
    int m_daysToNotShowAfter = -1;
};

/// The first-time guides, which react once to a situation that a new player meets, and the tips.
class GeneralGuideSettings final : public SingletonAsset<GeneralGuideSettings> {
public:
    static void Describe(Type<GeneralGuideSettings>& type);

    // What the board, the crafting and the storage report.
    static void RunOutOfEnergy();
    static void CraftedItemCapacityReached();
    static void MaterialCapacityReached();
    /// After a merge of three or four items, with the design item of the chain before the merge.
    static void TipAboutThreeMerges(Ptr<const GridItemData> mergedItem);
    /// Whether a mission that waits for its first-time guide may be listed and announced.
    static bool HasCompletedRequiredGuideForShowingMission(
        const MissionDescriptionScriptable& missionDescriptionScriptable);

    bool AllowGridCollectableToBeCollected(GridCollectableMB& collectableMB);
    bool AllowChestToBeOpened(ChestMB& chestMB);
    std::vector<const GuidingTip*> Tips() const {
        return {&m_chestWarningTip, &m_lowestGoldCollectWarningTip, &m_lowestGemCollectWarningTip,
                &m_lowestExpansionOrbCollectWarningTip, &m_threeMergeWarningTip};
    }
    /// True when the tip window opened.
    bool ShowTip(const GuidingTip& guidingTip, Handle<GridItemMB> gridItemMB, Ptr<const GridItemData> mergedItem);

    FirstTimeGuide m_runOutOfMergeEnergyGuide;
    FirstTimeGuide m_craftedItemCapacityReachedGuide;
    FirstTimeGuide m_materialCapacityReachedGuide;
    GuidingTip m_chestWarningTip;
    GuidingTip m_lowestGoldCollectWarningTip;
    GuidingTip m_lowestGemCollectWarningTip;
    GuidingTip m_lowestExpansionOrbCollectWarningTip;
    GuidingTip m_threeMergeWarningTip;
    std::vector<FirstTimeGuide> m_guides;

protected:
    Task<> Init() override;

private:
    void ResolveGuide(const FirstTimeGuide& guide);
    /// Whether the tip keeps the player from using up an item that could still be merged.
    bool WarnAboutLowestOfChain(const GuidingTip& tip, const GridItemData& design, bool mergeable,
                                const std::function<bool(const GridItemData&)>& ofKind, Handle<GridItemMB> view);
};

} // namespace Velmor
