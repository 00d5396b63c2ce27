/*
 * Links an overlay to the view it decorates and shows, hides or destroys it by way of the scene
 * object that owns it.
 */
#include "client/merge/overlays/GridItemUI.h"

#include "client/merge/items/GridItemMB.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void GridItemUI::Describe(Type<GridItemUI>& type) {
    type.Base<Component>();
}

void GridItemUI::SetItem(Handle<GridItemMB> gridItemMB) {
    m_gridItemMB = std::move(gridItemMB);
}

void GridItemUI::Show() {
    Owner()->SetActive(true);
}

void GridItemUI::Hide() {
    Owner()->SetActive(false);
}

void GridItemUI::DestroyThis() {
    Owner()->Destroy();
}

Ptr<Transform> GridItemUI::TransformOf(const GridItemMB& view) {
    return view.GetTransform();
}

// Goes through the virtual SetItem, so an overlay such as the highlight can attach itself to the
// view.
void GridItemUI::Adopt(GridItemMB& view) {
    SetItem(&view);
}

} // namespace Velmor
