#pragma once

#include <functional>

#include "platform/scene/Transform.h"

namespace Velmor {

class Label;

/// A button that goes on to the next of its options at every tap, such as the orders of a list.
class OptionButton final : public Component {
public:
    static void Describe(Type<OptionButton>& type);

    /// Throws if there is no option of that index.
    void Setup(std::vector<std::string> optionStrings, std::function<void(int)> buttonPressCallback, int index = 0);
    void OnButtonClicked();

private:
    void ShowOption(int index);

    Handle<Label> m_buttonText;
    std::vector<std::string> m_optionLabels;
    std::function<void(int)> m_buttonPressCallback;
    int m_index = 0;
};

} // namespace Velmor
