#pragma once

#include <optional>

#include "client/shop/grid/ShopDraggableMB.h"
#include "platform/math/Color.h"

namespace Velmor {

class Animator;
class PlacedShopObject;

/// A draggable that stands for an object placed in the save: it holds that object, the logic object, and a private
/// copy that the player moves and turns, the edit object. The save changes only when the server agrees, and then the
/// two are brought in line.
class ShopPlaceableMB : public ShopDraggableMB {
public:
    static void Describe(Type<ShopPlaceableMB>& type);

    Point Position() const override;

    void Setup(Ref<PlacedShopObject> placeable, Handle<ShopControllerMB> controllerMB);
    /// None gives each material back the colour it first had.
    void SetColorTint(std::optional<Color> color);
    void SetColorTint(bool invalid);

    Ref<PlacedShopObject> EditPlaceable;
    Ref<PlacedShopObject> LogicPlaceable;
    std::string m_placeableName;

protected:
    Handle<Animator> m_animator;

private:
    /// For each renderer, in the order of m_renderers, each material's first colour.
    std::vector<std::vector<std::optional<Color>>> m_orgColors;
};

} // namespace Velmor
