#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/state/StateValidator.h"
#include "client/ui/pointer/ButtonEventManager.h"
#include "client/ui/prompts/BlockPrompt.h"
#include "client/ui/prompts/Prompt.h"
#include "core/Type.h"

namespace Velmor {

class OnMouseBehaviourPrompt;
class RectTransformPrompt;

/// The markers that the features' objects can have. The manager's template says which class has which.
enum class PromptKind { CityBuildingButton, GridItem, CloudLock, LockedArea, ShopPlaceable, Customer };
BOOST_DESCRIBE_ENUM(PromptKind, CityBuildingButton, GridItem, CloudLock, LockedArea, ShopPlaceable, Customer)

struct AddedPrompt {
    /// False if the element had a prompt already, which is bound anew and keeps its listeners.
    bool created = false;
    Handle<Prompt> prompt;
};

/// Puts prompts on buttons, rectangles and objects of the world, one on each, and runs the blocking prompt.
///
///     PromptManager::AddPrompt(m_buyButton, {.lifeTime = 3}).prompt->OnPromptClicked.Add(this, &Guide::Advance);
class PromptManager final : public SingletonComponent<PromptManager> {
public:
    static void Describe(Type<PromptManager>& type);

    template <class T>
    static AddedPrompt AddPrompt(const Handle<T>& element, const PromptOptions& options = {}) {
        return Instance()->Add(element, TypeOf<T>(), options);
    }
    /// The prompt shows once the camera has brought it into view. It always hears the click.
    template <class T>
    static AddedPrompt AddPromptAndTargetCamera(const Handle<T>& element, PromptOptions options = {}) {
        options.setClickEvent = true;
        return BringIntoView(AddPrompt(element, options));
    }
    /// It can be bound again by AddPrompt.
    static Handle<Prompt> DeactivatePrompt(Handle<Prompt> prompt);
    static Handle<Prompt> DeactivatePromptWithElement(const Handle<Component>& element);
    static void RemovePrompt(const Handle<Prompt>& prompt);
    /// Just after a change of state, while a window waits in the queue, and during a cutscene.
    static bool HidePrompts();

    static void SetBlockButton(const Handle<Button>& button, const BlockButtonOptions& options = {});
    /// A message that the player has to confirm.
    static void ShowBlockPromptMessage(std::string text, bool waitToRemove = false);
    static bool IsButtonCurrentBlockButton(const Handle<Button>& button);
    static void ClearBlockButton();
    /// The blocking prompt's own button, which confirms its message.
    static Handle<Button> BlockPromptMessageButton();
    /// Also safe before the manager is loaded.
    static bool IsBlockPromptActive();
    static void SetIsBlockPromptActive(bool hasButton) { Instance()->m_blockPromptHasButton = hasButton; }

    static ButtonEventManager& ButtonEvents() { return Instance()->m_buttonEventManager; }

private:
    static AddedPrompt BringIntoView(AddedPrompt added);

    void OnInit() override;
    void Update() override;
    void OnStateChanged();
    void OnStartSceneChange();

    AddedPrompt Add(const Handle<Component>& element, const TypeInfo& elementType, const PromptOptions& options);
    Handle<Prompt> PromptOn(const Handle<Component>& element) const;
    Handle<Prompt> GetTemplate(const Component& element, const TypeInfo& elementType, const TypeInfo* promptType) const;
    Handle<Prompt> TemplateOf(PromptKind kind) const;
    bool IsOnCityBuilding(const Component& button) const;
    void UpdateBlockPrompt();

    float m_promptDisableTime = 0.5f;
    Handle<ButtonPrompt> m_buttonPromptTemplate;
    Handle<ButtonPrompt> m_cityBuildingButtonPromptTemplate;
    Handle<RectTransformPrompt> m_rectTransformPromptTemplate;
    Handle<OnMouseBehaviourPrompt> m_onMouseBehaviourPromptTemplate;
    Handle<OnMouseBehaviourPrompt> m_cloudLockPromptTemplate;
    Handle<OnMouseBehaviourPrompt> m_lockedAreaPromptTemplate;
    Handle<OnMouseBehaviourPrompt> m_gridItemPromptTemplate;
    Handle<OnMouseBehaviourPrompt> m_shopPlaceableMBPrompt;
    Handle<OnMouseBehaviourPrompt> m_customerPrompt;
    /// By the exact name of a class.
    OrderedMap<std::string, PromptKind> m_promptKinds;
    Handle<BlockPrompt> m_blockPrompt;
    /// The states in which the blocking prompt may show.
    StateValidator m_blockPromptStateValidator;

    ButtonEventManager m_buttonEventManager;
    std::vector<Handle<Prompt>> m_prompts;
    float m_stateChangeTimer = 0;
    float m_disablePromptTimer = 0;
    bool m_blockPromptHasButton = false;
    bool m_waitToRemoveBlockPrompt = false;
};

} // namespace Velmor
