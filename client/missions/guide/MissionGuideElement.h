#pragma once

#include <functional>
#include <string>

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/frame/state/StateValidator.h"
#include "client/ui/text/LocalizationString.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Calls.h"

namespace Velmor {

class Button;
class ButtonSearchFilter;
class MergeMapTutorial;
class ShopTutorial;
class OnMouseBehaviour;
class OnMouseBehaviourSearchFilter;
class Prompt;

/// What an element of a mission guide does while its conditions hold.
enum class GuideType {
    BlockPrompt = 0,
    Prompt = 1,
    MergeMapTutorial = 2,
    Event = 3,
    Cutscene = 4,
    ShopTutorial = 5,
    ShowMessage = 6
};
BOOST_DESCRIBE_ENUM(GuideType, BlockPrompt, Prompt, MergeMapTutorial, Event, Cutscene, ShopTutorial, ShowMessage)

/// How a current amount is held against a required one.
enum class RequirementAmountType {
    Equals = 0,
    GreaterThan = 1,
    GreaterThanOrEqual = 2,
    LessThan = 3,
    LessThanOrEqual = 4
};
BOOST_DESCRIBE_ENUM(RequirementAmountType, Equals, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual)

/// One hint or action of a mission guide: a prompt on a button or a world object, a blocking prompt, a message, or
/// the start of a tutorial or a cutscene. Its target is fixed, or found by a search filter.
class MissionGuideElement final : public Object {
public:
    static void Describe(Type<MissionGuideElement>& type);

    void ActivateGuideElement();
    void DeactivateGuideElement();
    bool PassesResourceRequirement() const;
    bool PassesWorkerRequirement() const;
    bool DoesCurrentAmountPassRequirementType(int current, int requirement) const;
    /// Every half second while its guide is actual.
    void PeriodicUpdate();

    std::string ToString() const;
    bool IsActivated() const { return m_guideHasBeenActivated; }
    bool HasBeenTriggered() const { return m_hasBeenTriggered; }

    bool m_triggerOnlyOnce = false;
    GuideType m_guideType = GuideType::BlockPrompt;
    Ptr<const MergeMapTutorial> m_mergeTutorial;
    Ptr<const ShopTutorial> m_shopTutorial;
    Handle<Button> m_button;
    Handle<OnMouseBehaviour> m_onMouseBehaviour;
    Handle<ButtonSearchFilter> m_buttonSearchFilter;
    Handle<OnMouseBehaviourSearchFilter> m_mouseBehaviourSearchFilter;
    std::string m_searchFilterQuery;
    int m_searchFilterIndex = -1;
    bool m_waitToAddPromptUntilButtonIsActive = false;
    bool m_waitToRemoveBlockPrompt = false;
    LocalizationString m_blockPromptText;
    AssetReference m_scriptProgramRef;
    bool m_playCutsceneEvenIfWindowIsLoading = false;
    Calls m_guideEvent;
    StateValidator m_stateValidator;
    RequirementAmountType m_requirementAmountType = RequirementAmountType::GreaterThanOrEqual;
    ResourceAmountScriptable m_resourceRequirement;
    CraftedItemAmountScriptable m_craftedItemRequirement;
    int m_idleWorkerRequirement = -1;
    bool m_moveCameraToPrompt = false;
    Calls m_completeEvent;

    /// Set by the guide: runs the guide's update of this element.
    std::function<void(MissionGuideElement&)> m_updateAction;

private:
    /// A prompt waits for its button, or for the search filter to find one, and the periodic update tries again.
    void ActivateBlockPromptGuide();
    void ActivatePromptGuide();
    static void QueueMergeMapTutorial(Ptr<const MergeMapTutorial> tutorial);
    void ActivateBlockPrompt(const Handle<Button>& button, std::function<bool(Button&)> readiness, bool useCutout);
    void DeactivateBlockPrompt(const Handle<Button>& button);
    void ActivatePrompt(const Handle<Component>& target, Handle<Transform> parent);
    void DeactivatePrompt(const Handle<Component>& target);
    void BlockPrompt_OnButtonClicked();
    void PromptClicked(Prompt& prompt);
    void PromptDestroyed();
    void RearmFilterWaits();
    std::function<bool(Button&)> FilterReadiness() const;

    bool m_isWaitingForActiveButton = false;
    bool m_waitForButtonSearchFilter = false;
    Handle<Button> m_currentSearchFilterButton;
    bool m_waitForMouseBehaviourSearchFilter = false;
    Handle<OnMouseBehaviour> m_currentSearchFilterMouseBehaviour;
    bool m_hasBeenTriggered = false;
    bool m_guideHasBeenActivated = false;
    Handle<Prompt> m_currentPrompt;
};

} // namespace Velmor
