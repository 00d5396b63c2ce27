/*
 * Keeps a list of prompts, at most one for an element, and drives the single blocking prompt. Add
 * looks for a prompt already on the element, or clones a template chosen by the element's class,
 * and then binds it. A change of state starts two timers, one that hides prompts for a while and
 * one that holds back the blocking prompt's input and the removal of its fade. Update counts both
 * down. A change of scene unhooks the listed prompts and forgets them.
 */
#include "client/ui/prompts/PromptManager.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/prompts/ButtonPrompt.h"
#include "client/ui/prompts/OnMouseBehaviourPrompt.h"
#include "client/ui/prompts/RectTransformPrompt.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {

void PromptManager::Describe(Type<PromptManager>& type) {
    type.Base<Component>()
        .Field("m_promptDisableTime", &PromptManager::m_promptDisableTime)
        .Field("m_buttonPromptTemplate", &PromptManager::m_buttonPromptTemplate)
        .Field("m_cityBuildingButtonPromptTemplate", &PromptManager::m_cityBuildingButtonPromptTemplate)
        .Field("m_rectTransformPromptTemplate", &PromptManager::m_rectTransformPromptTemplate)
        .Field("m_onMouseBehaviourPromptTemplate", &PromptManager::m_onMouseBehaviourPromptTemplate)
        .Field("m_cloudLockPromptTemplate", &PromptManager::m_cloudLockPromptTemplate)
        .Field("m_lockedAreaPromptTemplate", &PromptManager::m_lockedAreaPromptTemplate)
        .Field("m_gridItemPromptTemplate", &PromptManager::m_gridItemPromptTemplate)
        .Field("m_shopPlaceableMBPrompt", &PromptManager::m_shopPlaceableMBPrompt)
        .Field("m_customerPrompt", &PromptManager::m_customerPrompt)
        .Field("m_promptKinds", &PromptManager::m_promptKinds)
        .Field("m_blockPrompt", &PromptManager::m_blockPrompt)
        .Field("m_blockPromptStateValidator", &PromptManager::m_blockPromptStateValidator);
}

Handle<Prompt> PromptManager::DeactivatePrompt(Handle<Prompt> prompt) {
    if (prompt && prompt->Owner()->IsActiveSelf()) {
        prompt->Owner()->SetActive(false);
        // Takes only the hook off the element. The listeners of OnPromptClicked stay, so a prompt
        // that is bound again still reports to them.
        prompt->RemoveClickEventInternal();
    }
    return prompt;
}

Handle<Prompt> PromptManager::DeactivatePromptWithElement(const Handle<Component>& element) {
    return DeactivatePrompt(Instance()->PromptOn(element));
}

void PromptManager::RemovePrompt(const Handle<Prompt>& prompt) {
    std::erase(Instance()->m_prompts, prompt);
}

bool PromptManager::HidePrompts() {
    // Without a manager there is no settling time, but the window checks still count.
    const bool settling = Instance() && Instance()->m_disablePromptTimer > 0;
    return settling || !WindowManager::IsQueueEmpty() || WindowManager::PlayingCutscene();
}

void PromptManager::SetBlockButton(const Handle<Button>& button, const BlockButtonOptions& options) {
    PromptManager& manager = *Instance();
    // An ordinary prompt on the same button gives up its click before the blocking prompt takes
    // the button over.
    DeactivatePromptWithElement(button);
    manager.m_blockPromptHasButton = true;
    manager.m_blockPrompt->SetButton(button, options);
    manager.m_waitToRemoveBlockPrompt = options.waitToRemoveBlockPrompt;
    // Switched off first, so that UpdateBlockPrompt alone decides whether it shows now: the window
    // queue must be empty and the state valid.
    manager.m_blockPrompt->Owner()->SetActive(false);
    manager.UpdateBlockPrompt();
}

void PromptManager::ShowBlockPromptMessage(std::string text, bool waitToRemove) {
    // The message uses the blocking prompt's own button as the blocked one, so it follows the same
    // path as any other block button.
    SetBlockButton(Instance()->m_blockPrompt->MessageButton(),
                   {.waitToRemoveBlockPrompt = waitToRemove, .text = std::move(text), .useCutout = false});
}

bool PromptManager::IsButtonCurrentBlockButton(const Handle<Button>& button) {
    return button && Instance()->m_blockPrompt->BlockButton() == button;
}

Handle<Button> PromptManager::BlockPromptMessageButton() {
    return Instance()->m_blockPrompt->MessageButton();
}

void PromptManager::ClearBlockButton() {
    PromptManager& manager = *Instance();
    BlockPrompt::SetBlockButtonWillBeClearedManually(false);
    manager.m_blockPromptHasButton = false;
    manager.m_blockPrompt->ClearButton();
    // The request to wait holds for one clearing. The fade then stays up until UpdateBlockPrompt
    // finds the state-change timer run out and takes it down.
    if (!std::exchange(manager.m_waitToRemoveBlockPrompt, false)) {
        manager.m_blockPrompt->DeactivateFade();
    }
}

bool PromptManager::IsBlockPromptActive() {
    return Instance() && Instance()->m_blockPromptHasButton &&
           Instance()->m_blockPrompt->Owner()->IsActiveInHierarchy();
}

AddedPrompt PromptManager::BringIntoView(AddedPrompt added) {
    if (const Handle<TargetCamera>& camera = TargetCamera::Instance()) {
        const Handle<SceneObject> marker = added.prompt->Owner();
        // Add has already switched the prompt on, so it is switched off again until the camera
        // arrives. Without a TargetCamera it simply stays on.
        marker->SetActive(false);
        camera->FocusInViewPort(added.prompt->GetTransform()->Position(), [marker] {
            // The prompt may have been destroyed while the camera was moving.
            if (marker) {
                marker->SetActive(true);
            }
        });
    }
    return added;
}

void PromptManager::OnInit() {
    StateManager::OnStateChangedPermanent->Add(this, &PromptManager::OnStateChanged);
    SceneLoader::OnStartSceneChangePermanent->Add(this, &PromptManager::OnStartSceneChange);
}

void PromptManager::Update() {
    // Runs before the countdown, so it sees the timers as the last frame or state change left
    // them. They run on below zero, where only their sign matters.
    UpdateBlockPrompt();
    m_stateChangeTimer -= FrameTime::Delta();
    m_disablePromptTimer -= FrameTime::Delta();
}

void PromptManager::OnStateChanged() {
    // For as long as the event system's disable time lasts, UpdateBlockPrompt reads no input and
    // leaves a leftover fade alone.
    m_stateChangeTimer = EventSystemController::Instance()->DisableTime();
    m_disablePromptTimer = m_promptDisableTime;
    m_blockPromptStateValidator.GetStatesAreValid();
}

void PromptManager::OnStartSceneChange() {
    // A button that outlasts the scene could never get its own click back afterwards.
    for (const Handle<Prompt>& prompt : std::exchange(m_prompts, {})) {
        if (prompt) {
            // Unlike DeactivatePrompt, this also unhooks prompts whose object is already off. The
            // list was emptied beforehand, so a later AddPrompt on a surviving element makes a new
            // prompt.
            prompt->Owner()->SetActive(false);
            prompt->RemoveClickEventInternal();
        }
    }
    // Comes last, because button prompts take their overrides off through this same object.
    m_buttonEventManager.ClearButtonDict();
}

AddedPrompt PromptManager::Add(const Handle<Component>& element, const TypeInfo& elementType,
                               const PromptOptions& options) {
    // An element that has a prompt already keeps it: parentTransform and promptType are then
    // ignored, because they matter only when a prompt is cloned. The remaining options are applied
    // anew by SetElement.
    AddedPrompt added{.prompt = PromptOn(element)};
    if (added.prompt) {
        added.prompt->Owner()->SetActive(false);
    } else {
        const Handle<Prompt> original = GetTemplate(*element, elementType, options.promptType);
        // The template is switched off before cloning, and SetElement switches the prompt on once
        // it is bound.
        original->Owner()->SetActive(false);
        added = {true, Clone(original, options.parentTransform ? options.parentTransform : element->GetTransform())};
        m_prompts.push_back(added.prompt);
    }
    added.prompt->SetElement(element, options);
    return added;
}

Handle<Prompt> PromptManager::PromptOn(const Handle<Component>& element) const {
    // Handles of destroyed prompts are passed over, and the result is null if the element has no
    // prompt.
    return FirstOrDefault(
        m_prompts, [&](const Handle<Prompt>& prompt) { return prompt && prompt->GetPromptElement() == element; });
}

Handle<Prompt> PromptManager::GetTemplate(const Component& element, const TypeInfo& elementType,
                                          const TypeInfo* promptType) const {
    // Buttons and rectangles are told by their actual class, so promptType has no effect on them.
    if (Is<Button>(&element)) {
        return IsOnCityBuilding(element) ? m_cityBuildingButtonPromptTemplate : m_buttonPromptTemplate;
    }
    if (Is<UiRect>(&element)) {
        return m_rectTransformPromptTemplate;
    }
    if (!Is<OnMouseBehaviour>(&element)) {
        throw ArgumentException(Format("There is no prompt for a {0}.", element.ClassName()));
    }
    // The caller's promptType goes before the type that the element was passed as. Neither is the
    // object's actual class, so a derived object held as a plain OnMouseBehaviour gets the general
    // marker unless promptType names a listed class. Passing OnMouseBehaviour itself as promptType
    // ends the search and forces the general marker, even where elementType has an entry.
    for (const TypeInfo* type : {promptType, &elementType}) {
        if (type == &TypeOf<OnMouseBehaviour>()) {
            break;
        }
        if (type && m_promptKinds.contains(type->Name())) {
            return TemplateOf(m_promptKinds.at(type->Name()));
        }
    }
    return m_onMouseBehaviourPromptTemplate;
}

Handle<Prompt> PromptManager::TemplateOf(PromptKind kind) const {
    switch (kind) {
        case PromptKind::GridItem: return m_gridItemPromptTemplate;
        case PromptKind::CloudLock: return m_cloudLockPromptTemplate;
        case PromptKind::LockedArea: return m_lockedAreaPromptTemplate;
        case PromptKind::ShopPlaceable: return m_shopPlaceableMBPrompt;
        case PromptKind::Customer: return m_customerPrompt;
        // CityBuildingButton ends here too, since that kind only serves to recognise buildings
        // above a button.
        default: return m_onMouseBehaviourPromptTemplate;
    }
}

bool PromptManager::IsOnCityBuilding(const Component& button) const {
    const auto isBuilding = [this](const Ref<Component>& component) {
        const auto entry = m_promptKinds.find(component->ClassName());
        return entry != m_promptKinds.end() && entry->second == PromptKind::CityBuildingButton;
    };
    // Starts at the button's own object and climbs to the root, so a building at any height above
    // the button counts. Components are matched by their actual class name.
    for (Ptr<Transform> step = button.GetTransform(); step; step = step->Parent()) {
        if (Any(step->Owner()->Components(), isBuilding)) {
            return true;
        }
    }
    return false;
}

void PromptManager::UpdateBlockPrompt() {
    // The button may have been destroyed since it was set, and a block without a button could not
    // be completed.
    if (m_blockPromptHasButton && !m_blockPrompt->BlockButton()) {
        ClearBlockButton();
    }
    const bool settled = m_stateChangeTimer <= 0;
    if (!m_blockPromptHasButton) {
        // Takes down a fade that ClearBlockButton left standing, but not before the change of
        // state has settled.
        if (settled && m_blockPrompt->IsFadeOn()) {
            m_blockPrompt->DeactivateFade();
        }
        return;
    }
    const bool mayShow = WindowManager::IsQueueEmpty() && m_blockPromptStateValidator.IsCurrentlyValid();
    m_blockPrompt->Owner()->SetActive(mayShow);
    if (mayShow) {
        m_blockPrompt->UpdatePromptVisuals();
        // The prompt may already be visible while the state settles or a window loads, but it does
        // not react to input until both are over.
        if (settled && !WindowManager::IsLoadingWindow()) {
            m_blockPrompt->ReadPromptInput();
        }
    }
}

} // namespace Velmor
