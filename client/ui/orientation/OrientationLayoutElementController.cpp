/*
 * Keeps one minimum size per orientation for a layout element, recorded from the element and
 * written back when the orientation is reported.
 */
#include "client/ui/orientation/OrientationLayoutElementController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationLayoutElementController::Describe(Type<OrientationLayoutElementController>& type) {
    type.Base<OrientationController>()
        .Field("m_layoutElement", &OrientationLayoutElementController::m_layoutElement)
        .Field("m_landscapeMinSize", &OrientationLayoutElementController::m_landscapeMinSize)
        .Field("m_portraitMinSize", &OrientationLayoutElementController::m_portraitMinSize);
}

void OrientationLayoutElementController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    (IsLandscape(orientation) ? m_landscapeMinSize : m_portraitMinSize) = m_layoutElement->MinSize();
}

// Sets both dimensions together. A size that was never recorded or filled in keeps its default and
// is applied just the same.
void OrientationLayoutElementController::OnOrientationChanged(ScreenOrientation orientation) {
    m_layoutElement->SetMinSize(IsLandscape(orientation) ? m_landscapeMinSize : m_portraitMinSize);
}

} // namespace Velmor
