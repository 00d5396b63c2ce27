/*
 * Decides when the player sees a first-time guide or a tip, and lets a tip hold back the opening
 * of a chest or the collecting of an item. Reports arrive through static methods that do nothing
 * without the settings instance. Guides go through ResolveGuide, which records them in the guide
 * save, while tips go through ShowTip, which opens a window once its conditions hold. Init has to
 * run first, since it fills the guide list and registers the object that the board asks for
 * permission.
 */
#include "client/missions/guide/GeneralGuideSettings.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/merge/energy/EnergyMenu.h"
#include "client/merge/energy/FreeEnergyScratchDisplay.h"
#include "client/merge/items/ChestMB.h"
#include "client/merge/items/GridCollectableMB.h"
#include "client/missions/guide/GuidingTipWindow.h"
#include "client/missions/screens/MissionButton.h"
#include "client/missions/screens/MissionScreens.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/locks/ProgressionLockManager.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "core/time/Clock.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

// A null mission counts as not done. ShowTip depends on this: a blocking name that finds no
// mission keeps its tip from showing.
bool IsDone(Ptr<const MissionDescription> mission) {
    return mission && Missions().IsMissionCompleted(mission);
}

/// Those of the item's chain that are of its kind, in list order.
GridItemDataList ChainOf(const GridItemData& design, const std::function<bool(const GridItemData&)>& ofKind) {
    return Where(GridItemData::GetGridItemsOfMergeType(design.mergeType),
                 [&](const Ptr<const GridItemData>& item) { return ofKind(*item); });
}

} // namespace

void GuidingTip::Describe(Type<GuidingTip>& type) {
    type.Field("m_identifier", &GuidingTip::m_identifier)
        .Field("m_blockingMission", &GuidingTip::m_blockingMission)
        .Field("m_daysToNotShowAfter", &GuidingTip::m_daysToNotShowAfter);
}

void GeneralGuideSettings::Describe(Type<GeneralGuideSettings>& type) {
    type.Base<Component>()
        .Field("m_runOutOfMergeEnergyGuide", &GeneralGuideSettings::m_runOutOfMergeEnergyGuide)
        .Field("m_craftedItemCapacityReachedGuide", &GeneralGuideSettings::m_craftedItemCapacityReachedGuide)
        .Field("m_materialCapacityReachedGuide", &GeneralGuideSettings::m_materialCapacityReachedGuide)
        .Field("m_chestWarningTip", &GeneralGuideSettings::m_chestWarningTip)
        .Field("m_lowestGoldCollectWarningTip", &GeneralGuideSettings::m_lowestGoldCollectWarningTip)
        .Field("m_lowestGemCollectWarningTip", &GeneralGuideSettings::m_lowestGemCollectWarningTip)
        .Field("m_lowestExpansionOrbCollectWarningTip", &GeneralGuideSettings::m_lowestExpansionOrbCollectWarningTip)
        .Field("m_threeMergeWarningTip", &GeneralGuideSettings::m_threeMergeWarningTip);
}

/// The board asks its questions here once the settings are up.
class GeneralGuideWarnings final : public GuideWarnings {
public:
    // The settings are looked up at each question. Without them the answer is yes, so the player
    // is not blocked by a tip that cannot be shown.
    bool AllowGridCollectableToBeCollected(GridCollectableMB& collectable) override {
        const Handle<GeneralGuideSettings>& settings = GeneralGuideSettings::Instance();
        return !settings || settings->AllowGridCollectableToBeCollected(collectable);
    }
    bool AllowChestToBeOpened(ChestMB& chest) override {
        const Handle<GeneralGuideSettings>& settings = GeneralGuideSettings::Instance();
        return !settings || settings->AllowChestToBeOpened(chest);
    }
};

Task<> GeneralGuideSettings::Init() {
    // The list holds copies, so a later change to one of the three fields does not reach it.
    // HasCompletedRequiredGuideForShowingMission searches this list, and while it is empty no
    // mission is held back.
    m_guides = {m_runOutOfMergeEnergyGuide, m_craftedItemCapacityReachedGuide, m_materialCapacityReachedGuide};
    GuideHelper::SetGuideWarnings(MakeRef<GeneralGuideWarnings>());
    return SingletonAsset::Init();
}

void GeneralGuideSettings::RunOutOfEnergy() {
    if (const Handle<GeneralGuideSettings>& settings = Instance()) {
        settings->ResolveGuide(settings->m_runOutOfMergeEnergyGuide);
    }
}

void GeneralGuideSettings::CraftedItemCapacityReached() {
    if (const Handle<GeneralGuideSettings>& settings = Instance()) {
        settings->ResolveGuide(settings->m_craftedItemCapacityReachedGuide);
    }
}

void GeneralGuideSettings::MaterialCapacityReached() {
    if (const Handle<GeneralGuideSettings>& settings = Instance()) {
        settings->ResolveGuide(settings->m_materialCapacityReachedGuide);
    }
}

// Runs a guide's action unless the save already counts the guide as completed. The board may
// report the same situation many times, and this check is what drops the repeats.
void GeneralGuideSettings::ResolveGuide(const FirstTimeGuide& guide) {
    ClientGuideSaveData& record = ClientGuideSaveData::Instance();
    if (guide.m_identifier.empty() || record.HasCompletedFirstTimeGuide(guide, Missions())) {
        return;
    }
    // Returns without a record, so the guide stays open and a later report can still trigger it
    // once the blocking mission is done. A guide with no blocking mission passes.
    if (guide.BlockingMission() && !IsDone(guide.BlockingMission())) {
        return;
    }
    switch (guide.m_actionType) {
        case FirstTimeGuideActionType::UnlockMission: {
            const Ptr<const MissionDescription> mission = guide.UnlockMission();
            // Leaves the switch before the guide is recorded, as there is no mission left to
            // announce. The update of the locks below still runs.
            if (!mission || IsDone(mission)) {
                break;
            }
            // Recorded before the screen is queued and the previews are refreshed, so that
            // HasCompletedRequiredGuideForShowingMission already lets the mission through if it is
            // asked meanwhile.
            record.AddCompletedFirstTimeGuide(guide);
            // The guide does not start the mission, it only announces one that is already active.
            // If none matches, the record alone remains and no screen is queued.
            const MissionContainer::Missions active = Where(Missions().activeRegularMissions(), [&](const auto& row) {
                return row->MissionDescriptionId == mission->Id;
            });
            if (!active.empty()) {
                NewMissionScreen::QueueNewMissionScreen(active);
                if (const Handle<MainUIHelper> hud = MainUIHelper::Instance(); hud && hud->m_missionsButton) {
                    if (const Handle<MissionButton> button = hud->m_missionsButton->Owner()->Find<MissionButton>()) {
                        button->UpdateMissionPreviews();
                    }
                }
            }
            break;
        }
        // The guide is recorded whatever its window type is, but only EnergyMenu has a window to
        // open here.
        case FirstTimeGuideActionType::QueueWindow:
            record.AddCompletedFirstTimeGuide(guide);
            if (guide.m_windowType == WindowType::EnergyMenu) {
                // The prompt needs a button that belongs to the menu, so it is set from the
                // callback that receives the menu.
                WindowManager::Show<EnergyMenu>([](EnergyMenu& menu) {
                    PromptManager::SetBlockButton(menu.m_freeEnergyScratchDisplay->m_button,
                                                  {.waitToRemoveBlockPrompt = false, .useCutout = true});
                });
            }
            break;
        case FirstTimeGuideActionType::None: break;
    }
    // Reached from each case of the switch, even when nothing was recorded, but not after the
    // early returns above.
    if (const Handle<ProgressionLockManager>& locks = ProgressionLockManager::Instance()) {
        locks->UpdateActualElementsAndLocks();
    }
}

// Holds a mission back only if it is flagged, the settings exist, and a listed guide unlocks it
// but is not completed. A flagged mission that no guide names is let through, or nothing could
// ever release it.
bool GeneralGuideSettings::HasCompletedRequiredGuideForShowingMission(
    const MissionDescriptionScriptable& missionDescriptionScriptable) {
    const Handle<GeneralGuideSettings>& settings = Instance();
    if (!missionDescriptionScriptable.m_shownAfterFirstTimeGuide || !settings) {
        return true;
    }
    const auto guide = std::ranges::find_if(settings->m_guides, [&](const FirstTimeGuide& entry) {
        return entry.m_actionType == FirstTimeGuideActionType::UnlockMission &&
               entry.m_unlockMission == missionDescriptionScriptable.Name();
    });
    return guide == settings->m_guides.end() ||
           ClientGuideSaveData::Instance().HasCompletedFirstTimeGuide(*guide, Missions());
}

// Passes the design and no view, the reverse of WarnAboutLowestOfChain, which passes the view and
// no design.
void GeneralGuideSettings::TipAboutThreeMerges(Ptr<const GridItemData> mergedItem) {
    if (const Handle<GeneralGuideSettings>& settings = Instance(); settings && mergedItem) {
        settings->ShowTip(settings->m_threeMergeWarningTip, nullptr, mergedItem);
    }
}

// Each failed condition returns false before the window is requested. WarnAboutLowestOfChain hands
// that result on, so false here means that the player's action goes ahead.
bool GeneralGuideSettings::ShowTip(const GuidingTip& guidingTip, Handle<GridItemMB> gridItemMB,
                                   Ptr<const GridItemData> mergedItem) {
    if (!guidingTip.IsSet() || MergeMapTutorialManager::HasActiveTutorial() ||
        ShopTutorialManager::HasActiveTutorial() || !PlayerSettings::TipsAndTricksEnabled()) {
        return false;
    }
    // Without a client save the account's age is unknown, and the limit is skipped rather than
    // treated as passed.
    if (guidingTip.m_daysToNotShowAfter > 0 && !SaveManager::ClientSaveInstanceIsNull()) {
        const Clock& clock = Clock::Current();
        // Shifted by the UTC offset to compare with local time. The limit falls at the start of a
        // day: for an account created on the 10th at 15:00 with a limit of 3, the sum is the 13th
        // at 15:00, cut to midnight. The tip can thus show on the 10th, 11th and 12th.
        const DateTime created = SaveManager::ClientSaveInstance().m_accountCreationTime + clock.UtcOffset();
        if (created.AddDays(guidingTip.m_daysToNotShowAfter).Date() < clock.LocalNow()) {
            return false;
        }
    }
    const Ptr<const MissionDescription> blocking =
        MissionDescription::GetInstanceOrDefaultByString(guidingTip.m_blockingMission);
    if (!guidingTip.m_blockingMission.empty() && !IsDone(blocking)) {
        return false;
    }
    if (!ClientGuideSaveData::Instance().ShouldShowTip(guidingTip.m_identifier)) {
        return false;
    }
    // The callback captures copies, so it does not depend on the caller's reference to the tip
    // should it run after this method has returned.
    WindowManager::Show<GuidingTipWindow>([guidingTip, gridItemMB, mergedItem](GuidingTipWindow& window) {
        window.SetTip(guidingTip, gridItemMB, mergedItem);
    });
    return true;
}

// True means that the tip window opened, and both callers turn that into a refusal. The item must
// be the lowest of its chain, able to merge, and not the highest as well.
bool GeneralGuideSettings::WarnAboutLowestOfChain(const GuidingTip& tip, const GridItemData& design, bool mergeable,
                                                  const std::function<bool(const GridItemData&)>& ofKind,
                                                  Handle<GridItemMB> view) {
    if (!tip.IsSet()) {
        return false;
    }
    const GridItemDataList chain = ChainOf(design, ofKind);
    // A rank below 2 counts as lowest without a search. Otherwise the item must be the chain's own
    // minimum: with ranks 2, 3 and 4, the item of rank 2 goes on and that of rank 3 stops here.
    // The comparison is by address, so of two designs that share the lowest rank only the first in
    // the list passes.
    if (design.rank >= 2) {
        const auto lowest = std::ranges::min_element(chain, {}, &GridItemData::rank);
        if (lowest == chain.end() || *lowest != &design) {
            return false;
        }
    }
    if (!mergeable) {
        return false;
    }
    // The first of the highest rank, as a stable pass keeps it.
    Ptr<const GridItemData> highest;
    for (const Ptr<const GridItemData>& item : chain) {
        if (!highest || item->rank > highest->rank) {
            highest = item;
        }
    }
    // An item that is both lowest and highest, as in a chain of one, has nothing higher to grow
    // into, so no warning is due.
    if (highest == &design) {
        return false;
    }
    return ShowTip(tip, std::move(view), nullptr);
}

// The resource's name picks the tip, and "silver" uses the tip with Gold in its field name. A
// collectable with another resource, or with none, may be collected at once.
bool GeneralGuideSettings::AllowGridCollectableToBeCollected(GridCollectableMB& collectableMB) {
    const Ref<GridCollectable> collectable = Cast<GridCollectable>(collectableMB.m_gridItem);
    const Ptr<const Resource> resource = collectable->RewardResource();
    const std::string name = resource ? resource->Name : std::string();
    const GuidingTip* tip = name == "silver"         ? &m_lowestGoldCollectWarningTip
                            : name == "gem"          ? &m_lowestGemCollectWarningTip
                            : name == "expansionorb" ? &m_lowestExpansionOrbCollectWarningTip
                                                     : nullptr;
    if (!tip) {
        return true;
    }
    // Restricts the chain to collectables, so that other items of the same merge type do not
    // affect which one is lowest or highest.
    const auto isCollectable = [](const GridItemData& item) {
        return dynamic_cast<const GridCollectableData*>(&item) != nullptr;
    };
    // Only a tip that really opened stops the collecting. When ShowTip declines on a later try,
    // the same item can be collected.
    return !WarnAboutLowestOfChain(*tip, *collectable->componentData, collectable->Mergable(), isCollectable,
                                   &collectableMB);
}

// Works as for collectables, but one tip serves all chests and the chain is restricted to chest
// designs.
bool GeneralGuideSettings::AllowChestToBeOpened(ChestMB& chestMB) {
    const auto isChest = [](const GridItemData& item) { return dynamic_cast<const ChestData*>(&item) != nullptr; };
    return !WarnAboutLowestOfChain(m_chestWarningTip, *chestMB.m_gridItem->componentData,
                                   chestMB.m_gridItem->Mergable(), isChest, &chestMB);
}

} // namespace Velmor
