#pragma once

#include <vector>

#include "client/community/chat/ChatElement.h"
#include "client/frame/state/StateBehaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

/// One choice of the popup.
class ChatOptionButton final : public Component {
public:
    static void Describe(Type<ChatOptionButton>& type);

    Handle<Button> m_button;
    Handle<Label> m_displayText;
};

/// What can be done with one post: delete or report it, or say yes or no to that. The device's back key closes it.
class ChatOptionPopup final : public StateBehaviour {
public:
    static void Describe(Type<ChatOptionPopup>& type);

    /// `optionDesc` is an entry of the sheet "General", or empty for none.
    template <class T>
    void Show(const std::vector<ChatOptionArguments<T>>& optionArgs, Handle<ChatElement<T>> target,
              const std::string& optionDesc) {
        for (size_t index = 0; index < optionArgs.size(); ++index) {
            const Handle<ChatOptionButton> button = ButtonAt(index);
            button->m_button->OnClick().Add(
                this, [popup = Handle<ChatOptionPopup>(this), action = optionArgs[index].m_clickAction, target] {
                    popup->Hide();
                    if (action && target) {
                        action(target);
                    }
                });
            button->m_displayText->SetText(optionArgs[index].m_displayString);
            button->Owner()->SetActive(true);
        }
        ShowOthersAndDescription(optionArgs.size(), optionDesc);
    }

    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The button of that place, cleared of what code bound to it.
    Handle<ChatOptionButton> ButtonAt(size_t index);
    void ShowOthersAndDescription(size_t used, const std::string& optionDesc);

    Handle<Label> m_optionDesc;
    Handle<Transform> m_buttonParent;
    Handle<ChatOptionButton> m_buttonTemplate;
    std::vector<Handle<ChatOptionButton>> m_buttonInstances;
};

} // namespace Velmor
