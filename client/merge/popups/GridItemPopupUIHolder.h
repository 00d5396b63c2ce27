#pragma once

#include "client/merge/popups/GridItemPopupUI.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

namespace Velmor {

class GridItemMB;
class SortGroup;

/// Holds the board's one popup. A second tap on its item closes it, and so does any release elsewhere. The camera
/// follows a popup that opens far from the middle of the view, or under the interface.
class GridItemPopupUIHolder final : public Component {
public:
    /// What the last request did.
    enum class State { First, New, Same, NewOpen };
    BOOST_DESCRIBE_NESTED_ENUM(State, First, New, Same, NewOpen)

    static void Describe(Type<GridItemPopupUIHolder>& type);

    /// Made on first use.
    static GridItemPopupUIHolder& GetHolder();
    static bool IsShowing();

    /// None when the request has closed the view's popup.
    template <std::derived_from<GridItemPopupUI> T>
    Handle<T> Show(GridItemMB& gridItemMB) {
        return Cast<T>(Show(gridItemMB, typeid(T)));
    }
    /// Does nothing unless the open popup is that view's.
    void Hide(const GridItemMB& gridItemMB);
    void Close(const GridItemPopupUI& popup);
    void ClickOutside();
    void ResetUI();
    /// A tutorial's shade lies over the usual layer.
    void SetInTutorial(bool inTutorial);
    const Handle<GridItemMB>& CurrentGridItem() const { return m_currentGridItem; }

private:
    void OnWake() override { SetInTutorial(false); }
    void LateUpdate() override;
    Handle<GridItemPopupUI> Show(GridItemMB& gridItemMB, const std::type_info& kind);
    void Open(GridItemMB& gridItemMB, const std::type_info& kind);
    /// Moves the camera, if the interface hides the open popup, until it is clear.
    void BringClearOfHud();

    /// How far from the middle of the view, in parts of it, a popup may open before the camera follows.
    float m_maxViewPortDistFromMiddleOfScreen = 0.3f;
    AssetReference m_bubblePopUpSound;
    Handle<SortGroup> m_spriteSortingGroup;
    std::string m_defaultSpriteSortingLayer;
    std::string m_tutorialSpriteSortingLayer;

    Handle<GridItemPopupUI> m_activePopupUI;
    Handle<GridItemMB> m_currentGridItem;
    /// The release that belongs to the opening tap is still to come.
    bool m_show = false;
    float m_sinceOpened = 0;
    bool m_clearOfHud = false;
    State m_state = State::First;
};

} // namespace Velmor
