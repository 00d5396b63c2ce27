#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Image;

/// An image whose sprite is loaded from the catalogue when it wakes.
class ImageWrapper final : public Component {
public:
    static void Describe(Type<ImageWrapper>& type);

private:
    void OnWake() override;
    void OnDestroy() override;

    AssetReferenceT<Sprite> m_spriteRef;
    Handle<Image> m_image;
};

} // namespace Velmor
