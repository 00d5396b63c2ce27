#pragma once

#include "client/ui/lists/MenuOptions.h"
#include "client/ui/windows/tabs/ChoiceButton.h"
#include "platform/animation/Curve.h"

namespace Velmor {

/// The button of one filter option of a list. It widens when it is chosen.
class MenuFilterButton final : public ChoiceButton {
public:
    using ClickAction =
        std::function<void(int level, Ref<const MenuFilterOption> option, bool newFilterOption, bool update)>;

    static void Describe(Type<MenuFilterButton>& type);

    MenuFilterButton() : ChoiceButton(2.5f) {}

    const Ref<const MenuFilterOption>& FilterOption() const { return m_filterOption; }
    bool Selected() const { return m_selected; }

    /// `index` is the level of its group.
    void SetOption(Ref<const MenuFilterOption> filterOption, int index, ClickAction clickAction);
    /// Chooses its option, as a tap does.
    void OnButtonClick();
    void SetSelected(bool selected, bool allowLerp);
    void SetButtonEnabled(bool buttonEnabled);
    void UpdateNotification();

private:
    void OnWake() override;
    void OnDisable() override;

    void StartWidthChange();
    Routine ChangeWidth();
    void FinishWidthChange();
    void UpdateTextColor() const;

    /// Without keys, the width changes at once.
    Curve m_scaleCurve;
    float m_scaleTime = 0.5f;
    bool m_completelyDisable = false;
    Color m_selectedColor{0, 1, 1, 1};
    Color m_unselectedColor{1, 0, 0, 1};

    Ref<const MenuFilterOption> m_filterOption;
    ClickAction m_clickAction;
    int m_index = 0;
    bool m_selected = false;
    bool m_shouldUpdateNotification = true;
    std::optional<Color> m_orgButtonColor;
    bool m_isChangingWidth = false;
    RoutineHandle m_widthChange;
    /// Seconds into the change of width.
    float m_timer = 0;
};

} // namespace Velmor
