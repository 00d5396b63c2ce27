#pragma once

#include "platform/ui/Layouts.h"

namespace Velmor {

/// Moves chosen children of a grid to other places in its order, depending on the shape that the grid has.
class GridLayoutGroupElementRearranger final : public Component {
public:
    struct RearrangeElement {
        struct RearrangeSetting {
            static void Describe(Type<RearrangeSetting>& type);

            bool m_placeFirst = false;
            bool m_placeLast = false;
            int m_elementIndex = -1;
            GridConstraint m_targetConstraint = GridConstraint::Flexible;
            // 0 or less matches any count.
            int m_targetRowCount = -1;
            int m_targetColumnCount = -1;
        };

        static void Describe(Type<RearrangeElement>& type);

        /// The first that matches.
        std::optional<RearrangeSetting> GetCurrentSetting(GridConstraint constraint, int columnCount,
                                                          int rowCount) const;

        Handle<Transform> m_element;
        bool m_defaultPlaceFirst = false;
        bool m_defaultPlaceLast = false;
        int m_defaultIndex = 0;
        std::vector<RearrangeSetting> m_settings;
    };

    static void Describe(Type<GridLayoutGroupElementRearranger>& type);

    /// It happens late in the frame, once.
    void UpdateElements() { m_doLateUpdate = true; }

private:
    void LateUpdate() override;

    Handle<GridLayout> m_gridLayoutGroup;
    std::vector<RearrangeElement> m_rearrangeElements;
    bool m_doLateUpdate = false;
};

} // namespace Velmor
