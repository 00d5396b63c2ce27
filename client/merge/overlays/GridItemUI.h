#pragma once

#include "platform/assets/Instantiate.h"

namespace Velmor {

class GridItemMB;

/// Something that is drawn on or around an item: the base of every overlay.
class GridItemUI : public Component {
public:
    static void Describe(Type<GridItemUI>& type);

    /// Copies a template of the registry under the parent, or else under the view. Throws if it is no T.
    template <std::derived_from<GridItemUI> T = GridItemUI>
    static Handle<T> CreateGridItemUI(Ptr<SceneObject> original, GridItemMB& view, Ptr<Transform> parent = nullptr) {
        const Handle<T> overlay = CreateGridItemUI<T>(original, parent ? parent : TransformOf(view));
        overlay->Adopt(view);
        return overlay;
    }
    /// One that belongs to no view.
    template <std::derived_from<GridItemUI> T = GridItemUI>
    static Handle<T> CreateGridItemUI(Ptr<SceneObject> original, Ptr<Transform> parent) {
        return Clone(original, parent)->template Require<T>();
    }

    virtual void SetItem(Handle<GridItemMB> gridItemMB);
    virtual void Show();
    virtual void Hide();
    void DestroyThis();

protected:
    Handle<GridItemMB> m_gridItemMB;

private:
    static Ptr<Transform> TransformOf(const GridItemMB& view);
    void Adopt(GridItemMB& view);
};

} // namespace Velmor
