#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class Image;
class Label;
class Resource;

/// The card of the recipe that makes one good, opened from a list of goods.
class SingleCraftCardPopup final : public Window {
public:
    static void Describe(Type<SingleCraftCardPopup>& type);

    /// Closes at once for a good that no recipe makes.
    void Setup(Ptr<const Resource> resource);
    void SetupSample() override;

private:
    void OnHide() override;

    Handle<Image> m_image;
    Handle<Label> m_nameText;
};

} // namespace Velmor
