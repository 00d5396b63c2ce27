#pragma once

#include <string>
#include <vector>

#include "client/designdata/BaseDataScriptable.h"
#include "client/ui/text/LocalizationString.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class CraftRecipeScriptable;
class MainFloorShopObjectScriptable;
class MissionDescriptionScriptable;
class TrustCharacterDataScriptable;

/// One step of the shop's tutorial: a cutscene, the upgrade of a run-down piece of furniture, the service of a first
/// customer, and what the player has gained by it, each where it is set.
struct ShopTutorialStep {
    static void Describe(Type<ShopTutorialStep>& type);

    /// Shown while the player is to press the upgrade button or to tap the customer.
    LocalizationString m_helpText;
    AssetReference m_startCutsceneRef;
    /// The piece of furniture that the step upgrades.
    Ptr<const MainFloorShopObjectScriptable> m_fakeUpgradeObject;
    /// Stands in for that piece until the upgrade.
    AssetReference m_fakeStartShopObject;
    float m_afterParticleBeforeShopObjectSwitchSeconds = 0.5f;
    float m_waitAfterUpgradeSeconds = 0.5f;
    /// The step serves a first customer.
    bool m_finishOrder = false;
    float m_waitAfterCompleteOrderSeconds = 0.5f;
    Ptr<const TrustCharacterDataScriptable> m_customerModelCharacter;
    Ptr<const CraftRecipeScriptable> m_unlockedRecipeToDisplay;
    Ptr<const MissionDescriptionScriptable> m_newMissionToDisplay;
    /// Once this mission is done, the step is passed over.
    Ptr<const MissionDescriptionScriptable> m_blockingMission;
};

/// A shop tutorial: its steps in order, and the id under which its progress is saved.
class ShopTutorial final : public BaseDataScriptable {
public:
    static void Describe(Type<ShopTutorial>& type);

    /// Every shop tutorial of the content, in the order of registration.
    static const std::vector<Ptr<const ShopTutorial>>& All() { return s_all; }

    /// Plays it at once, finished or not.
    void StartThis() const;

    void ClearInitialized() override;

    std::string m_id;
    std::vector<ShopTutorialStep> m_steps;

private:
    void Register() override;

    static inline std::vector<Ptr<const ShopTutorial>> s_all;
};

} // namespace Velmor
