// One element of a mission's guide: a prompt or a blocking prompt, a tutorial, a cutscene, an event or a message.
#include "client/missions/guide/MissionGuideElement.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/missions/guide/OnMouseBehaviourSearchFilter.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/prompts/ButtonSearchFilter.h"
#include "client/ui/prompts/OnMouseBehaviourPrompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

bool IsActiveInHierarchy(const Handle<Button>& button) {
    return button && button->Owner()->IsActiveInHierarchy();
}

} // namespace

void MissionGuideElement::Describe(Type<MissionGuideElement>& type) {
    type.Field("m_triggerOnlyOnce", &MissionGuideElement::m_triggerOnlyOnce)
        .Field("m_guideType", &MissionGuideElement::m_guideType)
        .OptionalField("m_mergeTutorial", &MissionGuideElement::m_mergeTutorial)
        .OptionalField("m_shopTutorial", &MissionGuideElement::m_shopTutorial)
        .OptionalField("m_button", &MissionGuideElement::m_button)
        .OptionalField("m_onMouseBehaviour", &MissionGuideElement::m_onMouseBehaviour)
        .OptionalField("m_buttonSearchFilter", &MissionGuideElement::m_buttonSearchFilter)
        .OptionalField("m_mouseBehaviourSearchFilter", &MissionGuideElement::m_mouseBehaviourSearchFilter)
        .Field("m_searchFilterQuery", &MissionGuideElement::m_searchFilterQuery)
        .Field("m_searchFilterIndex", &MissionGuideElement::m_searchFilterIndex)
        .Field("m_waitToAddPromptUntilButtonIsActive", &MissionGuideElement::m_waitToAddPromptUntilButtonIsActive)
        .Field("m_waitToRemoveBlockPrompt", &MissionGuideElement::m_waitToRemoveBlockPrompt)
        .Field("m_blockPromptText", &MissionGuideElement::m_blockPromptText)
        .OptionalField("m_scriptProgramRef", &MissionGuideElement::m_scriptProgramRef)
        .Field("m_playCutsceneEvenIfWindowIsLoading", &MissionGuideElement::m_playCutsceneEvenIfWindowIsLoading)
        .OptionalField("m_guideEvent", &MissionGuideElement::m_guideEvent)
        .Field("m_stateValidator", &MissionGuideElement::m_stateValidator)
        .Field("m_requirementAmountType", &MissionGuideElement::m_requirementAmountType)
        .Field("m_resourceRequirement", &MissionGuideElement::m_resourceRequirement)
        .Field("m_craftedItemRequirement", &MissionGuideElement::m_craftedItemRequirement)
        .Field("m_idleWorkerRequirement", &MissionGuideElement::m_idleWorkerRequirement)
        .Field("m_moveCameraToPrompt", &MissionGuideElement::m_moveCameraToPrompt)
        .OptionalField("m_completeEvent", &MissionGuideElement::m_completeEvent);
}

std::string MissionGuideElement::ToString() const {
    return Format("MissionGuideElement {0} \"{1}\"", m_guideType, m_searchFilterQuery);
}

bool MissionGuideElement::DoesCurrentAmountPassRequirementType(int current, int requirement) const {
    switch (m_requirementAmountType) {
        case RequirementAmountType::Equals: return current == requirement;
        case RequirementAmountType::GreaterThan: return current > requirement;
        case RequirementAmountType::GreaterThanOrEqual: return current >= requirement;
        case RequirementAmountType::LessThan: return current < requirement;
        case RequirementAmountType::LessThanOrEqual: return current <= requirement;
    }
    throw NotImplementedException(Format("RequirementAmountType {0}", static_cast<int>(m_requirementAmountType)));
}

bool MissionGuideElement::PassesResourceRequirement() const {
    const Ref<Inventory>& inventory = ResourceSaveData::Instance().inventory;
    if (const std::optional<ResourceAmount> cost = m_resourceRequirement.CreateCost()) {
        const Ref<ResourceRecord> record = inventory->GetRecord(cost->resource);
        return DoesCurrentAmountPassRequirementType(record ? record->GetAmount() : 0, cost->amount);
    }
    if (const std::optional<CraftedItemAmount> cost = m_craftedItemRequirement.CreateCraftedItemCost()) {
        const Ref<CraftedItemRecord> record = inventory->GetRecord<CraftedItemRecord>(cost->resource);
        return DoesCurrentAmountPassRequirementType(record ? record->GetQualityAmount(cost->quality) : 0, cost->amount);
    }
    return true;
}

bool MissionGuideElement::PassesWorkerRequirement() const {
    if (m_idleWorkerRequirement < 0) {
        return true;
    }
    return DoesCurrentAmountPassRequirementType(ResourceSaveData::Instance().workManager->IdleWorkers(),
                                                m_idleWorkerRequirement);
}

std::function<bool(Button&)> MissionGuideElement::FilterReadiness() const {
    const Handle<ButtonSearchFilter> filter = m_buttonSearchFilter;
    return [filter](Button& button) { return !filter || filter->IsButtonReadyForAction(&button); };
}

void MissionGuideElement::ActivateGuideElement() {
    if ((m_triggerOnlyOnce && m_hasBeenTriggered) || m_guideHasBeenActivated) {
        return;
    }
    switch (m_guideType) {
        case GuideType::BlockPrompt: ActivateBlockPromptGuide(); return;
        case GuideType::Prompt: ActivatePromptGuide(); return;
        case GuideType::MergeMapTutorial:
            m_hasBeenTriggered = true;
            QueueMergeMapTutorial(m_mergeTutorial);
            return;
        case GuideType::Event:
            m_hasBeenTriggered = true;
            m_guideEvent.Invoke();
            return;
        case GuideType::Cutscene: {
            m_hasBeenTriggered = true;
            const AssetReference script = m_scriptProgramRef;
            WindowManager::QueueAction([script] { CutsceneManager::PlayCutscene(script); }, "CutsceneManager",
                                       QueueInfo::GetBasePriority("CutsceneManager"),
                                       !m_playCutsceneEvenIfWindowIsLoading, m_playCutsceneEvenIfWindowIsLoading);
            return;
        }
        case GuideType::ShopTutorial:
            m_hasBeenTriggered = true;
            if (m_shopTutorial) {
                ShopTutorialManager::QueueTutorial(m_shopTutorial);
            }
            return;
        case GuideType::ShowMessage:
            ActivateBlockPrompt(PromptManager::BlockPromptMessageButton(), nullptr, false);
            return;
    }
}

void MissionGuideElement::ActivateBlockPromptGuide() {
    if (m_button) {
        if (m_waitToAddPromptUntilButtonIsActive && !IsActiveInHierarchy(m_button)) {
            m_isWaitingForActiveButton = true;
            return;
        }
        ActivateBlockPrompt(m_button, nullptr, true);
    } else if (m_buttonSearchFilter && m_buttonSearchFilter->CanGetButton(m_searchFilterQuery, m_searchFilterIndex)) {
        m_currentSearchFilterButton = m_buttonSearchFilter->GetButton(m_searchFilterQuery, m_searchFilterIndex);
        ActivateBlockPrompt(m_currentSearchFilterButton, FilterReadiness(), true);
    } else {
        m_waitForButtonSearchFilter = true;
    }
}

void MissionGuideElement::ActivatePromptGuide() {
    if (m_button) {
        if (m_waitToAddPromptUntilButtonIsActive && !IsActiveInHierarchy(m_button)) {
            m_isWaitingForActiveButton = true;
            return;
        }
        m_isWaitingForActiveButton = false;
        ActivatePrompt(m_button, nullptr);
    } else if (m_onMouseBehaviour) {
        ActivatePrompt(m_onMouseBehaviour, nullptr);
    } else if (m_buttonSearchFilter) {
        if (m_buttonSearchFilter->CanGetButton(m_searchFilterQuery, m_searchFilterIndex)) {
            m_currentSearchFilterButton = m_buttonSearchFilter->GetButton(m_searchFilterQuery, m_searchFilterIndex);
            ActivatePrompt(m_currentSearchFilterButton, nullptr);
        } else {
            m_waitForButtonSearchFilter = true;
        }
    } else if (m_mouseBehaviourSearchFilter) {
        if (m_mouseBehaviourSearchFilter->CanGetMouseBehaviour(m_searchFilterQuery, m_searchFilterIndex)) {
            const auto [found, parent] =
                m_mouseBehaviourSearchFilter->GetMouseBehaviour(m_searchFilterQuery, m_searchFilterIndex);
            m_currentSearchFilterMouseBehaviour = found;
            ActivatePrompt(found, parent);
        } else {
            m_waitForMouseBehaviourSearchFilter = true;
        }
    }
}

void MissionGuideElement::QueueMergeMapTutorial(Ptr<const MergeMapTutorial> tutorial) {
    // Nothing on the board reacts until the queue gets to the start, which gives the pointer back.
    OnMouseBehaviour::SetBlockAllMouseBehaviours(true);
    WindowManager::QueueAction(
        [tutorial] {
            // Off the board there is no one to start it, and the pointer must not stay blocked.
            if (const Handle<MergeMapTutorialManager>& manager = MergeMapTutorialManager::Instance()) {
                manager->StartTutorial(tutorial, false);
            } else {
                OnMouseBehaviour::SetBlockAllMouseBehaviours(false);
                WindowManager::OnTutorialFinished();
            }
        },
        "MergeMapTutorial", QueueInfo::GetBasePriority("MergeMapTutorial"), true, false);
}

void MissionGuideElement::DeactivateGuideElement() {
    if (!m_guideHasBeenActivated) {
        m_waitForButtonSearchFilter = false;
        m_waitForMouseBehaviourSearchFilter = false;
        m_isWaitingForActiveButton = false;
        return;
    }
    m_waitForButtonSearchFilter = false;
    m_waitForMouseBehaviourSearchFilter = false;
    switch (m_guideType) {
        case GuideType::BlockPrompt:
            if (m_button) {
                DeactivateBlockPrompt(m_button);
            } else {
                DeactivateBlockPrompt(std::exchange(m_currentSearchFilterButton, nullptr));
            }
            return;
        case GuideType::ShowMessage: DeactivateBlockPrompt(PromptManager::BlockPromptMessageButton()); return;
        case GuideType::Prompt:
            if (m_button) {
                DeactivatePrompt(m_button);
            } else if (m_currentSearchFilterButton) {
                DeactivatePrompt(std::exchange(m_currentSearchFilterButton, nullptr));
            } else if (m_currentSearchFilterMouseBehaviour) {
                DeactivatePrompt(std::exchange(m_currentSearchFilterMouseBehaviour, nullptr));
            } else if (m_onMouseBehaviour) {
                DeactivatePrompt(m_onMouseBehaviour);
            }
            return;
        default: return;
    }
}

void MissionGuideElement::ActivateBlockPrompt(const Handle<Button>& button, std::function<bool(Button&)> readiness,
                                              bool useCutout) {
    if (!button || PromptManager::IsButtonCurrentBlockButton(button)) {
        return;
    }
    PromptManager::SetBlockButton(
        button, {.waitToRemoveBlockPrompt = m_waitToRemoveBlockPrompt,
                 .text = m_blockPromptText.HasValue() ? m_blockPromptText.GetLocalizedString() : std::string(),
                 .buttonReadyForActivationFunction = std::move(readiness),
                 .useCutout = useCutout});
    BlockPrompt::OnButtonClicked->RemoveAll(this);
    BlockPrompt::OnButtonClicked->Add(this, &MissionGuideElement::BlockPrompt_OnButtonClicked);
    m_guideHasBeenActivated = true;
}

void MissionGuideElement::DeactivateBlockPrompt(const Handle<Button>& button) {
    if (!button || !PromptManager::IsButtonCurrentBlockButton(button)) {
        return;
    }
    BlockPrompt::OnButtonClicked->RemoveAll(this);
    PromptManager::ClearBlockButton();
    m_guideHasBeenActivated = false;
}

void MissionGuideElement::BlockPrompt_OnButtonClicked() {
    BlockPrompt::OnButtonClicked->RemoveAll(this);
    m_hasBeenTriggered = true;
    m_completeEvent.Invoke();
}

void MissionGuideElement::ActivatePrompt(const Handle<Component>& target, Handle<Transform> parent) {
    if (!target) {
        return;
    }
    const AddedPrompt added = PromptManager::AddPrompt(target, {.promptType = &target->GetType(),
                                                                .parentTransform = std::move(parent),
                                                                .lifeTime = -1,
                                                                .setClickEvent = true,
                                                                .extraPromptInfo = m_searchFilterQuery,
                                                                .keepThroughStateChange = false});
    if (!added.prompt) {
        return;
    }
    if (m_moveCameraToPrompt) {
        if (const Handle<OnMouseBehaviourPrompt> world = Cast<OnMouseBehaviourPrompt>(added.prompt)) {
            world->m_moveCameraToThis = true;
        }
    }
    added.prompt->OnPromptClicked.RemoveAll(this);
    added.prompt->OnPromptDestroyed.RemoveAll(this);
    added.prompt->OnPromptClicked.Add(this, &MissionGuideElement::PromptClicked);
    added.prompt->OnPromptDestroyed.Add(this, &MissionGuideElement::PromptDestroyed);
    m_currentPrompt = added.prompt;
    m_guideHasBeenActivated = true;
}

void MissionGuideElement::DeactivatePrompt(const Handle<Component>& target) {
    if (const Handle<Prompt> prompt = PromptManager::DeactivatePromptWithElement(target)) {
        prompt->OnPromptClicked.RemoveAll(this);
    }
    m_currentPrompt = nullptr;
    m_guideHasBeenActivated = false;
}

void MissionGuideElement::RearmFilterWaits() {
    if (m_currentSearchFilterButton) {
        m_waitForButtonSearchFilter = true;
    }
    if (m_currentSearchFilterMouseBehaviour) {
        m_waitForMouseBehaviourSearchFilter = true;
    }
}

void MissionGuideElement::PromptClicked(Prompt& /*prompt*/) {
    m_hasBeenTriggered = true;
    m_completeEvent.Invoke();
    if (!m_triggerOnlyOnce) {
        RearmFilterWaits();
    }
}

void MissionGuideElement::PromptDestroyed() {
    m_currentPrompt = nullptr;
    if (!(m_triggerOnlyOnce && m_hasBeenTriggered)) {
        RearmFilterWaits();
    }
}

void MissionGuideElement::PeriodicUpdate() {
    const bool spent = m_triggerOnlyOnce && m_hasBeenTriggered;
    if (m_waitForButtonSearchFilter && m_buttonSearchFilter) {
        if (spent || PromptManager::HidePrompts()) {
            return;
        }
        if (m_buttonSearchFilter->CanGetButton(m_searchFilterQuery, m_searchFilterIndex)) {
            m_currentSearchFilterButton = m_buttonSearchFilter->GetButton(m_searchFilterQuery, m_searchFilterIndex);
            if (m_guideType == GuideType::BlockPrompt) {
                ActivateBlockPrompt(m_currentSearchFilterButton, FilterReadiness(), true);
            } else {
                ActivatePrompt(m_currentSearchFilterButton, nullptr);
            }
            m_waitForButtonSearchFilter = false;
        }
    } else if (m_currentSearchFilterButton && m_buttonSearchFilter &&
               !m_buttonSearchFilter->CanStillUseButton(m_searchFilterQuery, m_searchFilterIndex,
                                                        m_currentSearchFilterButton)) {
        const Handle<Button> stale = std::exchange(m_currentSearchFilterButton, nullptr);
        if (m_guideType == GuideType::BlockPrompt) {
            DeactivateBlockPrompt(stale);
        } else {
            DeactivatePrompt(stale);
        }
        m_waitForButtonSearchFilter = true;
    }
    if (m_waitForMouseBehaviourSearchFilter && m_mouseBehaviourSearchFilter) {
        if (spent || PromptManager::HidePrompts()) {
            return;
        }
        if (m_mouseBehaviourSearchFilter->CanGetMouseBehaviour(m_searchFilterQuery, m_searchFilterIndex)) {
            const auto [found, parent] =
                m_mouseBehaviourSearchFilter->GetMouseBehaviour(m_searchFilterQuery, m_searchFilterIndex);
            m_currentSearchFilterMouseBehaviour = found;
            ActivatePrompt(found, parent);
            m_waitForMouseBehaviourSearchFilter = false;
        }
    } else if (m_currentSearchFilterMouseBehaviour && m_mouseBehaviourSearchFilter &&
               !m_mouseBehaviourSearchFilter->CanStillUseMouseBehaviour(m_searchFilterQuery, m_searchFilterIndex,
                                                                        m_currentSearchFilterMouseBehaviour)) {
        DeactivatePrompt(std::exchange(m_currentSearchFilterMouseBehaviour, nullptr));
        m_waitForMouseBehaviourSearchFilter = true;
    }
    if (m_isWaitingForActiveButton) {
        if (!m_button) {
            Log::Error(
                ToString() +
                " is waiting for an active BlockPrompt target button, but it's button is not specified at all!!!");
        } else if (IsActiveInHierarchy(m_button)) {
            m_isWaitingForActiveButton = false;
            if (m_updateAction) {
                m_updateAction(*this);
            }
        }
    }
}

} // namespace Velmor
