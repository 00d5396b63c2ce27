#pragma once

#include "platform/ui/Layouts.h"

namespace Velmor {

/// Makes the cells of its object's grid fill the room there is, with counts of their own for phones and tablets.
class GridLayoutMaximiser final : public Component {
public:
    static void Describe(Type<GridLayoutMaximiser>& type);

    static bool IsTablet();
    static float DeviceDiagonalSizeInInches();

    /// It runs by itself at the start, unless it already has.
    void SetSizes();
    /// A count of 0 or less is left free.
    Vector2 CalculateWidthAndHeight(const Insets& padding, Vector2 spacing, Vector2 cellSize, int columns,
                                    int rows) const;

private:
    void OnStart() override;

    int m_numColumnsOverride = 0;
    int m_numColumnsOverrideTABLET = 0;
    int m_numRowsOverride = 0;
    int m_numRowsOverrideTABLET = 0;
    bool m_onlyOverrideLayoutCount = false;
    bool m_sizesSet = false;
};

} // namespace Velmor
