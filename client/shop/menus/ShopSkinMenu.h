#pragma once

#include <functional>

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/ui/lists/OrganizedMenu.h"

namespace Velmor {

/// Every floor skin and wallpaper, with what each costs or waits for. Choosing one that the player may have starts
/// the edit mode of its kind; whether it is owned is asked only once it is applied.
class ShopSkinMenu final : public OrganizedMenu<Ptr<const IShopSkinScriptable>> {
public:
    using SelectCallback = std::function<void(Ptr<const IShopSkinScriptable>)>;

    static void Describe(Type<ShopSkinMenu>& type);

    void Setup(SelectCallback callback) { m_itemSelectedCallback = std::move(callback); }

private:
    void OnShow() override;
    void SetupFilterGroups() override;
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    SelectCallback m_itemSelectedCallback;
};

} // namespace Velmor
