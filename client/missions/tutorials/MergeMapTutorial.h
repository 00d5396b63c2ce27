#pragma once

#include <string>
#include <vector>

#include "client/designdata/BaseDataScriptable.h"
#include "client/ui/text/LocalizationString.h"
#include "engine/data/board/grid/Point.h"

namespace Velmor {

class GridItem;
class MissionDescriptionScriptable;

/// What the player does in one step of the board's tutorial. The objective is what the hand starts at and what the
/// player acts on; the target is where the objective is dragged.
enum class MergeTutorialType {
    MergeItem = 0,
    MergeBonus = 1,
    CollectMaterial = 2,
    CollectTrustCharacter = 3,
    OpenChest = 4,
    AssignWorkerToBuildable = 5,
    AssignInstantWorker = 6,
    FinishBuilding = 7,
    AddHouseToFoundation = 8,
    AssignWorkerToHarvestable = 9,
    ClaimHarvestable = 10,
    UnlockLockArea = 11,
    UnlockCloudArea = 12,
    ClaimProductionFarm = 13
};
BOOST_DESCRIBE_ENUM(MergeTutorialType, MergeItem, MergeBonus, CollectMaterial, CollectTrustCharacter, OpenChest,
                    AssignWorkerToBuildable, AssignInstantWorker, FinishBuilding, AddHouseToFoundation,
                    AssignWorkerToHarvestable, ClaimHarvestable, UnlockLockArea, UnlockCloudArea, ClaimProductionFarm)

/// A board tile that takes part in a step. Items are matched to it by their main tile.
struct TutorialTile {
    static void Describe(Type<TutorialTile>& type);

    std::string m_label;
    Point m_point;
    bool m_isObjectiveTile = false;
    bool m_isTargetTile = false;
    /// Takes input although it is neither objective nor target.
    bool m_unlocked = false;
};

struct MergeMapTutorialStep {
    static void Describe(Type<MergeMapTutorialStep>& type);

    const TutorialTile* FindTile(Point point) const;
    bool IsObjectiveTile(Point point) const;

    MergeTutorialType m_goalType = MergeTutorialType::MergeItem;
    /// Without a value the help panel is hidden.
    LocalizationString m_helptText;
    std::vector<TutorialTile> m_tiles;
    /// Once this mission is done, the step is passed over.
    Ptr<const MissionDescriptionScriptable> m_blockingMission;
};

/// A board tutorial: its steps in order, and the id under which its progress is saved.
class MergeMapTutorial final : public BaseDataScriptable {
public:
    /// One item of a step, and whether the step lets the player act on it.
    struct StepItem {
        Ptr<const GridItem> item;
        bool active = false;
    };

    static void Describe(Type<MergeMapTutorial>& type);

    /// The item that a goal can have the player act on when no tile names one.
    static bool MeetsObjectiveRule(MergeTutorialType goal, const GridItem& item);
    /// Where a goal can have the objective dragged when no tile names it. Only two goals have such a rule.
    static bool HasTargetRule(MergeTutorialType goal);
    static bool MeetsTargetRule(MergeTutorialType goal, const GridItem& item);
    /// Why the step cannot be played with these items, or empty when it can.
    static std::string CheckStep(MergeTutorialType goal, const std::vector<StepItem>& items, int stepIndex);

    /// Every tutorial of the content, in the order of registration.
    static const std::vector<Ptr<const MergeMapTutorial>>& All() { return s_all; }

    void ClearInitialized() override;

    std::string m_id;
    std::vector<MergeMapTutorialStep> m_steps;

private:
    void Register() override;

    static inline std::vector<Ptr<const MergeMapTutorial>> s_all;
};

} // namespace Velmor
