#pragma once

#include <string>

#include "platform/scene/Transform.h"

namespace Velmor {

struct PromptOptions {
    /// The class whose kind of prompt to use, in place of the one that the element is passed as.
    const TypeInfo* promptType = nullptr;
    /// The element's own, if none.
    Handle<Transform> parentTransform;
    /// Seconds of showing; negative for ever.
    float lifeTime = -1;
    bool setClickEvent = true;
    std::string extraPromptInfo;
    /// Otherwise a change of state ends a prompt that has a lifetime.
    bool keepThroughStateChange = false;
};

/// A small pointing marker that leads the player to one element of the interface or the world.
class Prompt : public Component {
public:
    static void Describe(Type<Prompt>& type);

    /// Binds it and shows it. Throws if the element is not of the prompt's kind.
    void SetElement(Handle<Component> element, const PromptOptions& options);
    const Handle<Component>& GetPromptElement() const { return m_element; }
    const std::string& ExtraInfo() const { return m_extraInfo; }

    /// Whether its own rules hide it, apart from PromptManager::HidePrompts.
    virtual bool HideThis() const;
    /// Whether it has lifetime left.
    bool IsAlive() const { return m_lifeTime < 0 || m_lifeTimeTimer > 0; }

    void OnClick();
    virtual bool CanInvokeOnClick() const;
    void InvokePromptClicked();
    /// Unhooks it from its element, and forgets those who listen for the click.
    void RemoveClickEvent();

    Event<Prompt&> OnPromptClicked;
    Event<> OnPromptDestroyed;

protected:
    friend class PromptManager;

    void OnWake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    virtual void OnSetElement() {}
    virtual void SetClickEvent() = 0;
    virtual void RemoveClickEventInternal() = 0;
    virtual void AfterOnClick() = 0;

    float m_lifeTime = -1;
    float m_lifeTimeTimer = 0;

private:
    void OnStateChanged();

    /// How long it stays hidden after it is bound, and after each change of state.
    float m_showDelay = 0.5f;
    float m_hideTimer = 0;
    bool m_keepThroughStateChange = false;
    std::string m_extraInfo;
    Handle<Component> m_element;
};

/// A prompt for elements of class T.
template <class T>
class PromptFor : public Prompt {
public:
    Handle<T> PromptElement() const { return Cast<T>(GetPromptElement()); }
};

} // namespace Velmor
