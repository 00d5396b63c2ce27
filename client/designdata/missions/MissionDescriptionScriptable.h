#pragma once

#include <array>

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/format/Mention.h"
#include "client/ui/text/LocalizationString.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

class CraftRecipeScriptable;
class IGridItemScriptable;

/// A mission with its rewards, its place in the story, and how it is shown.
class MissionDescriptionScriptable final : public ScriptableOf<MissionDescription, MissionDescriptionScriptable> {
public:
    static void Describe(Type<MissionDescriptionScriptable>& type);

    SpriteReference GetAssetReferenceSprite() const override { return m_missionIconBack; }
    /// Back, then front.
    std::array<SpriteReference, 2> GetMissionIcons() const { return {m_missionIconBack, m_missionIconFront}; }

    void MapScriptableReferencesToBaseData() override;

    std::vector<Ptr<const MissionDescriptionScriptable>> m_missionUnlockRequirements;
    std::vector<Ptr<const MissionDescriptionScriptable>> m_autoSkipMissionRequirements;
    std::vector<ResourceAmountScriptable> m_rewards;
    std::vector<Ptr<const IGridItemScriptable>> m_gridItemRewards;
    std::vector<Ptr<const CraftRecipeScriptable>> m_recipeRewards;
    int m_extraEnergyReward = 0;
    SpriteReference m_missionIconBack;
    SpriteReference m_missionIconFront;
    AssetReference m_startCutscene;
    AssetReference m_finishCutscene;
    /// Empty for a mission that uses the text of its type.
    LocalizationString m_description;
    bool m_onlyShowNewMissionScreenManually = false;
    bool m_shownAfterFirstTimeGuide = false;

private:
    void OnAllRead() override;

    /// The name of what the mission concerns. Its type tells what kind of thing that is.
    Mention m_target;
};

} // namespace Velmor
