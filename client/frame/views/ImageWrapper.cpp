/*
 * Loads a sprite into an image when the component wakes and releases it when the component is
 * destroyed, so that each load is paired with a release.
 */
#include "client/frame/views/ImageWrapper.h"

#include "client/frame/assets/ContentLoader.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {

void ImageWrapper::Describe(Type<ImageWrapper>& type) {
    type.Base<Component>().Field("m_spriteRef", &ImageWrapper::m_spriteRef).Field("m_image", &ImageWrapper::m_image);
}

void ImageWrapper::OnWake() {
    ContentLoader::SetSprite(m_spriteRef, m_image, true);
}

void ImageWrapper::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

} // namespace Velmor
